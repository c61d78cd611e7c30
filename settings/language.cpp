/*
 * Holds the language in use and its translators as state of the process, and picks a language from
 * a code, a stored setting or the desktop's list. SpeakLanguage fills the translator list, hands
 * the text catalogue a lookup into it and then records the language. InstallProgramTexts leaves
 * the language's code as a property of the application, and SpeakProgramLanguage reads it back, so
 * the first has to run before the second.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "calc/texts.h"
#include "settings/workbench_settings.h"

namespace rx57::settings {

namespace {

Language spokenLanguage = Language::Czech;

constexpr const char* kLanguageProperty = "rx57Language";

std::vector<std::unique_ptr<QTranslator>>& Translators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

std::string TranslatedByQt(const char* context, const char* czech)
{
    for (const std::unique_ptr<QTranslator>& translator : Translators()) {
        // The first translator with a non-empty answer wins, in the order the files were loaded;
        // an empty return means that none has the text.
        const QString text = translator->translate(context, czech);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return {};
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view code)
{
    if (code == "cs")
        return Language::Czech;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "cs"; }

Language LanguageOfDesktop(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Czech;
    // Only the most wanted language counts: de-DE before cs-CZ gives English. The separator tested
    // after "cs" keeps a longer code such as csb-PL from passing as Czech.
    const QString first = uiLanguages.front();
    if (first.isEmpty() || first == QLatin1StringView("C") || first == QLatin1StringView("POSIX")
        || first == QLatin1StringView("cs") || first.startsWith(QLatin1StringView("cs-"))
        || first.startsWith(QLatin1StringView("cs_")))
        return Language::Czech;
    return Language::English;
}

Language DesktopLanguage() { return LanguageOfDesktop(QLocale::system().uiLanguages()); }

std::optional<Language> StoredLanguage(const WorkbenchSettings& settings)
{
    const std::optional<std::string> code = settings.String(kLanguageKey);
    return code ? LanguageNamed(*code) : std::nullopt;
}

bool SpeakLanguage(Language language)
{
    if (language == Language::Czech)
        return true;
    const QDir folder(QStringLiteral(":/i18n"));
    const QStringList files = folder.entryList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return false;
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        // All files or none: one that fails also drops those loaded before it, while the catalogue
        // and the recorded language are still untouched.
        if (!translator->load(folder.filePath(file))) {
            Translators().clear();
            return false;
        }
        Translators().push_back(std::move(translator));
    }
    InstallTextCatalogue(&TranslatedByQt);
    spokenLanguage = language;
    return true;
}

Language SpokenLanguage() { return spokenLanguage; }

std::vector<QTranslator*> LoadedTranslators()
{
    std::vector<QTranslator*> list;
    for (const std::unique_ptr<QTranslator>& translator : Translators())
        list.push_back(translator.get());
    return list;
}

void InstallProgramTexts(QCoreApplication& application)
{
    for (QTranslator* translator : LoadedTranslators())
        QCoreApplication::installTranslator(translator);
    // Reading data() without a length is valid because LanguageCode returns views of whole string
    // literals, which end in NUL.
    application.setProperty(kLanguageProperty, QString::fromLatin1(LanguageCode(spokenLanguage).data()));
}

void SpeakProgramLanguage()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Once a language other than Czech is set here, a repeated call must not load the translators
    // a second time.
    if (spokenLanguage != Language::Czech || !application)
        return;
    const QString code = application->property(kLanguageProperty).toString();
    // A property never set reads as an empty text, which LanguageNamed rejects, so Czech stays.
    if (const std::optional<Language> language = LanguageNamed(code.toStdString()))
        SpeakLanguage(*language);
}

}  // namespace rx57::settings
