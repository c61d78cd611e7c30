#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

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

int ModalMessageBoxes::Ask(QWidget* parent, const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("RX57"), AsDisplayedText(text), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i)
        buttons.append(box.addButton(choices[i], i + 1 < choices.size() ? QMessageBox::AcceptRole
                                                                         : QMessageBox::RejectRole));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    const qsizetype taken = buttons.indexOf(box.clickedButton());
    return taken >= 0 ? int(taken) : int(choices.size()) - 1;
}

QString AsDisplayedText(const QString& message)
{
    QString text = message;
    text.replace(QString::fromUtf8(kMessageLineBreak.data(), static_cast<qsizetype>(kMessageLineBreak.size())),
                 QStringLiteral("\n"));
    return text;
}

}  // namespace rx57::app
