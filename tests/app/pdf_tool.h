// What one of poppler's tools (pdfinfo, pdftotext, pdffonts) prints of a
// saved PDF, for the tests that read a sheet back; empty when it fails.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace rx57::app::test {

inline QString PdfToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace rx57::app::test
