#include "whole_file.h"

#include <QSaveFile>

namespace rx57::app {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return QStringLiteral("Soubor %1 nelze uložit: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace rx57::app
