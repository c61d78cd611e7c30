// Reads a translation file as lupdate left it after reading the sources
// again, and names every text a user would see untranslated: one with no
// English, one new in the sources, or an English that drops or invents a
// placeholder, a line break or the blanks a report line is aligned by.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Message {
    QString context, source, translation, type;
};

// A set ignores order and repetition, so an English text may move or repeat a placeholder: "%1 of
// %2" and "%2: %1, %1" both give {%1, %2}.
QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Counts spaces only and stops at the first other character, a tab included: "  Total" gives 2.
int LeadingBlanks(const QString& text)
{
    int count = 0;
    while (count < text.size() && text[count] == QLatin1Char(' '))
        ++count;
    return count;
}

// Accepts any whitespace, a line break included, and tells only whether some is there, not how
// much.
bool EndsWithBlank(const QString& text) { return !text.isEmpty() && text.back().isSpace(); }

// Returns the first fault found, or an empty string for a sound message; main counts a fault by
// that emptiness.
QString Fault(const Message& message)
{
    if (message.type == QLatin1StringView("unfinished") || message.translation.isEmpty())
        return QStringLiteral("no English");
    // Any other type left on the message is reported under its own word, even when its text is
    // filled in.
    if (!message.type.isEmpty())
        return QStringLiteral("marked ") + message.type;
    if (Placeholders(message.source) != Placeholders(message.translation))
        return QStringLiteral("placeholders differ");
    if (message.source.count(QLatin1Char('\n')) != message.translation.count(QLatin1Char('\n')))
        return QStringLiteral("line breaks differ");
    if (LeadingBlanks(message.source) != LeadingBlanks(message.translation)
        || EndsWithBlank(message.source) != EndsWithBlank(message.translation))
        return QStringLiteral("blanks at the ends differ");
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: translation-check FILE.ts\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 2;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    int faults = 0, messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The message is judged at its end tag, once its source and translation have been
            // read. readElementText consumes the end tags of those inner elements, so they don't
            // arrive here.
            if (xml.isEndElement() && xml.name() == QLatin1StringView("message")) {
                ++messages;
                const QString fault = Fault(message);
                if (!fault.isEmpty()) {
                    ++faults;
                    std::fprintf(stderr, "%s: [%s] \"%s\": %s\n", argv[1], qPrintable(message.context),
                                 message.source.toUtf8().constData(), qPrintable(fault));
                }
            }
            continue;
        }
        if (xml.name() == QLatin1StringView("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1StringView("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1StringView("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1StringView("translation")) {
            // The attribute must be read before readElementText moves the reader past the start
            // tag. A message without this element keeps the empty translation set at its start and
            // counts as "no English".
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    // The loop also ends on malformed XML, so a broken file returns 2 here instead of passing on
    // the messages read so far.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(xml.errorString()));
        return 2;
    }
    std::printf("%s: %d texts, %d without a proper English\n", argv[1], messages, faults);
    return faults == 0 ? 0 : 1;
}
