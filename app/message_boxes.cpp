#include "message_boxes.h"

#include <QMessageBox>

#include "calc/notices.h"

namespace rx57::app {

namespace {

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("RX57"), AsDisplayedText(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ModalMessageBoxes::ShowNotice(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::NoIcon, text);
}

void ModalMessageBoxes::ShowError(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Critical, text);
}

QString AsDisplayedText(const QString& message)
{
    QString text = message;
    text.replace(QString::fromUtf8(kMessageLineBreak.data(), static_cast<qsizetype>(kMessageLineBreak.size())),
                 QStringLiteral("\n"));
    return text;
}

}  // namespace rx57::app
