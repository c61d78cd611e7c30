#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>

namespace rx57::batch {

namespace {

// glibc's converters rather than tables of our own: they know every byte
// Windows-1250 leaves undefined, and reject a broken UTF-8 sequence.
std::optional<std::string> Convert(std::string_view bytes, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// Windows-1250 puts an accented letter before others that UTF-8 reads as a
// valid sequence ("čšž" is one CJK character), so valid UTF-8 alone does not
// decide. A European file's characters lie below U+0800 (Latin, Greek,
// Cyrillic), or among the punctuation and symbols ("„“", "–", "Ω", "€").
bool LooksLikeEuropeanText(const std::string& utf32le)
{
    for (std::size_t i = 0; i + 4 <= utf32le.size(); i += 4) {
        const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(utf32le[i + k])); };
        const char32_t c = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        if (c >= 0x800 && !(c >= 0x2000 && c < 0x2C00))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> DecodeToUtf8(std::string_view bytes)
{
    const std::string_view original = bytes;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const bool marked = bytes.size() != original.size();
    // From UTF-8 to UTF-8 glibc only copies; to UTF-32 it checks every sequence.
    const std::optional<std::string> codePoints = Convert(bytes, "UTF-8", "UTF-32LE");
    if (codePoints && (marked || LooksLikeEuropeanText(*codePoints)))
        return std::string(bytes);
    if (std::optional<std::string> fromWindows = Convert(bytes, "CP1250", "UTF-8"))
        return fromWindows;
    if (codePoints)
        return std::string(bytes);
    return std::nullopt;
}

}  // namespace rx57::batch
