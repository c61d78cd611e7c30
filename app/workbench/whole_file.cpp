#include "whole_file.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "settings/write_failure.h"

namespace rx57::app {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const std::filesystem::path where(QFile::encodeName(path).toStdString());
        return settings::SaveFailureText(where, settings::WhyNotWritten(where));
    }
    return std::nullopt;
}

}  // namespace rx57::app
