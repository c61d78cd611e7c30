/*
 * Saves bytes through a QSaveFile, which collects them in a temporary file and puts that in the
 * target's place on commit.
 */
#include "whole_file.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "write_failure.h"

namespace rx57::settings {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // A short write counts as a failure too. Without a commit the temporary file is discarded, and
    // only then is the cause looked for.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const std::filesystem::path where(QFile::encodeName(path).toStdString());
        return SaveFailureText(where, WhyNotWritten(where));
    }
    return std::nullopt;
}

std::optional<QString> WriteWholeFile(const QString& path, std::string_view text)
{
    return WriteWholeFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace rx57::settings
