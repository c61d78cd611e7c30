// The 8-bit code page of RX57.INI.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace rx57::settings::detail {

// One byte per character. A character the code page lacks becomes '?', and
// so do CR, LF and NUL, which would split or cut the line they are written
// on; nothing else of the text changes.
std::string EncodeWindows1250(QStringView text);

QString DecodeWindows1250(std::string_view bytes);

}  // namespace rx57::settings::detail
