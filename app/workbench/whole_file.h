#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace rx57::app {

// The whole file or nothing: the old file stays when any step fails.
// Returns the failure for the user, naming the file, or nothing.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace rx57::app
