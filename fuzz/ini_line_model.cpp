#include "fuzz/ini_line_model.h"

#include <array>

namespace rx57::fuzz {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsData(std::string_view name)
{
    if (name.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if ((name[i] | 0x20) != "data"[i])
            return false;
    return true;
}

// The text between "[" and the first "]" of a header line, trimmed.
bool IsHeader(std::string_view content, std::string_view& name)
{
    const std::string_view text = Trimmed(content);
    if (text.empty() || text.front() != '[')
        return false;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return false;
    name = Trimmed(text.substr(1, close - 1));
    return true;
}

// 1..6 for a line of one of the six keys, else 0.
int KeyNumber(std::string_view content)
{
    const std::string_view trimmed = Trimmed(content);
    const std::size_t equals = content.find('=');
    if (trimmed.empty() || trimmed.front() == ';' || equals == std::string_view::npos)
        return 0;
    const std::string_view name = Trimmed(content.substr(0, equals));
    return name.size() == 1 && name[0] >= '1' && name[0] <= '6' ? name[0] - '0' : 0;
}

}  // namespace

WithoutKeyLines RemoveSixKeyLines(std::string_view file)
{
    WithoutKeyLines result;
    std::array<bool, 7> seen{};
    bool inData = false;
    bool dataEnded = false;
    for (std::size_t begin = 0; begin < file.size();) {
        const std::size_t lf = file.find('\n', begin);
        const std::size_t end = lf == std::string_view::npos ? file.size() : lf + 1;
        std::size_t contentEnd = lf == std::string_view::npos ? file.size() : lf;
        if (contentEnd > begin && lf != std::string_view::npos && file[lf - 1] == '\r')
            --contentEnd;
        const std::string_view line = file.substr(begin, end - begin);
        const std::string_view content = file.substr(begin, contentEnd - begin);
        begin = end;

        std::string_view name;
        if (IsHeader(content, name)) {
            if (inData) {
                inData = false;
                dataEnded = true;
            } else if (!dataEnded && !result.dataSection && IsData(name)) {
                inData = true;
                result.dataSection = true;
            }
            result.rest += line;
            continue;
        }
        const int key = inData ? KeyNumber(content) : 0;
        if (key != 0 && !seen[static_cast<std::size_t>(key)]) {
            seen[static_cast<std::size_t>(key)] = true;
            continue;
        }
        result.rest += line;
    }
    return result;
}

std::string_view AddedLineEnding(std::string_view file)
{
    const std::size_t lf = file.find('\n');
    return lf != std::string_view::npos && lf > 0 && file[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace rx57::fuzz
