#include "report_output.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

namespace rx57::app {

QString AskReportFileName(QWidget* parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("ReportOutput", "Uložit zprávu"),
                                        QDir(folder).filePath(QStringLiteral("filtr.txt")),
                                        QCoreApplication::translate("ReportOutput", "Textové soubory (*.txt);;Všechny soubory (*)"));
}

std::optional<QString> WriteReportFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

}  // namespace rx57::app
