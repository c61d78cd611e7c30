// An independent model of which lines of RX57.INI the six stored keys own,
// for checking that a store changes nothing else: lines end at LF (a CR
// before it is part of the ending); the first section whose trimmed name is
// DATA (any ASCII case) runs to the next section header; in it, the first
// non-comment line whose trimmed name before "=" is "1" ... "6" is that key's
// line.
#pragma once

#include <string>
#include <string_view>

namespace rx57::fuzz {

struct WithoutKeyLines {
    std::string rest;  // the file without the six key lines (and their endings)
    bool dataSection = false;
};

WithoutKeyLines RemoveSixKeyLines(std::string_view file);

// The ending added lines get: CRLF when the file's first LF follows a CR.
std::string_view AddedLineEnding(std::string_view file);

}  // namespace rx57::fuzz
