#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace rx57::settings {

// The whole file or nothing: the old file stays when any step fails.
// Returns the failure for the user, naming the file, or nothing.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);
// The same of a text the core made (UTF-8 or plain ASCII).
std::optional<QString> WriteWholeFile(const QString& path, std::string_view text);

}  // namespace rx57::settings
