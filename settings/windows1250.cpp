#include "settings/windows1250.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace rx57::settings::detail {
namespace {

constexpr const char* kCodePage = "windows-1250";

bool BreaksLine(QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; }

// Encoding one character at a time keeps a failure to that character. ICU
// writes 0x1A for a missing character and may pick a look-alike letter, so
// only a byte that decodes back to the same character is accepted.
char EncodeOne(QStringEncoder& encoder, QStringDecoder& decoder, QChar c)
{
    const QByteArray bytes = encoder.encode(QStringView(&c, 1));
    if (bytes.size() != 1) {
        return '?';
    }
    const QString back = decoder.decode(bytes);
    return back.size() == 1 && back.front() == c ? bytes.front() : '?';
}

}  // namespace

std::string EncodeWindows1250(QStringView text)
{
    QStringEncoder encoder(kCodePage);
    QStringDecoder decoder(kCodePage);
    const bool codecAvailable = encoder.isValid() && decoder.isValid();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSurrogate()) {
            // Outside the Basic Multilingual Plane, so certainly missing: one
            // '?' for the pair, not two.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
            }
            out += '?';
        } else if (BreaksLine(c)) {
            out += '?';
        } else if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
        } else {
            out += codecAvailable ? EncodeOne(encoder, decoder, c) : '?';
        }
    }
    return out;
}

QString DecodeWindows1250(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid()) {
        // A Qt without ICU still gives ASCII right, which all defaults are.
        return QString::fromLatin1(view);
    }
    return decoder.decode(view);
}

}  // namespace rx57::settings::detail
