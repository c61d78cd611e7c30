/*
 * Turns arbitrary bytes into field text and predicts how that text reads back. Both directions use
 * the one table kPicks: TextFromBytes takes its characters from it, and ExpectedReadBack looks up
 * there whether a character survives or becomes a question mark.
 */
#include "fuzz/stored_text.h"

#include <array>

namespace rx57::fuzz {
namespace {

constexpr std::size_t kReadLimit = 2047;

struct Pick {
    char16_t unit;
    bool inCodePage;
};

// Czech and other Central European letters the code page holds, then
// characters it lacks.
constexpr std::array<Pick, 32> kPicks{{
    {u'á', true},  {u'č', true},  {u'ď', true},  {u'é', true},  {u'ě', true},  {u'í', true},
    {u'ň', true},  {u'ó', true},  {u'ř', true},  {u'š', true},  {u'ť', true},  {u'ú', true},
    {u'ů', true},  {u'ý', true},  {u'ž', true},  {u'Č', true},  {u'Ř', true},  {u'Š', true},
    {u'Ž', true},  {u'Ů', true},  {u'€', true},  {u'ß', true},  {u'ą', true},  {u'ł', true},
    {u'Ж', false}, {u'Ω', false}, {u'中', false}, {u'ñ', false}, {u'\u2603', false},
    {0xD83D, false},  // high surrogate: with a following low one, a single character
    {0xDE00, false},  // low surrogate
    {0xFFFD, false},
}};

bool InCodePage(QChar c)
{
    for (const Pick& pick : kPicks)
        if (pick.unit == c.unicode())
            return pick.inCodePage;
    // A character outside the table counts as lacking. Text from TextFromBytes has no such
    // character from 0x80 up, so a new source of text may need more entries.
    return false;
}

}  // namespace

QString TextFromBytes(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // The low five bits index the 32 entries, so 0x80 and 0xA0 both give the first one. Bytes
        // 0x9D 0x9E give a high and a low surrogate in a row, which form a pair.
        text += QChar(b < 0x80 ? static_cast<char16_t>(b) : kPicks[b & 0x1F].unit);
    }
    return text;
}

QString ExpectedReadBack(const QString& written)
{
    QString expected;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written[i];
        if (c.isHighSurrogate() && i + 1 < written.size() && written[i + 1].isLowSurrogate()) {
            // Steps over the low half, so the pair yields one question mark. A lone surrogate
            // reaches the table lookup below and yields one as well.
            ++i;
            expected += u'?';
        } else if (c.unicode() < 0x80) {
            expected += (c == u'\r' || c == u'\n' || c == u'\0') ? QChar(u'?') : c;
        } else {
            expected += InCodePage(c) ? c : QChar(u'?');
        }
    }
    // Cut after the replacement, so a surrogate pair uses up one place of the limit and not two.
    return expected.left(static_cast<qsizetype>(kReadLimit));
}

}  // namespace rx57::fuzz
