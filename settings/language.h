// The language the program speaks: Czech, its own, or English. The choice
// on the command line wins, then the one kept in workbench.ini, then the
// desktop's; a desktop in neither language gets English, one with none
// (C, POSIX, unset, as on build machines) gets Czech.
#pragma once

#include <QStringList>
#include <vector>

class QCoreApplication;
class QTranslator;
#include <optional>
#include <string_view>

namespace rx57::settings {

class WorkbenchSettings;

enum class Language { Czech, English };

inline constexpr std::string_view kLanguageKey = "language";

// "cs" or "en" as --lang and workbench.ini write them; nothing for others.
std::optional<Language> LanguageNamed(std::string_view code);
std::string_view LanguageCode(Language language);

// From the desktop's languages, most wanted first (QLocale::uiLanguages).
Language LanguageOfDesktop(const QStringList& uiLanguages);
Language DesktopLanguage();

std::optional<Language> StoredLanguage(const WorkbenchSettings& settings);

// Loads the English translations and routes the core's texts through them;
// Czech takes nothing and leaves every text as written. Call once at start,
// before any thread. False when a translation could not be loaded (the
// program then speaks Czech).
bool SpeakLanguage(Language language);
Language SpokenLanguage();

// The loaded translations, for QCoreApplication::installTranslator; they
// live as long as the program.
std::vector<QTranslator*> LoadedTranslators();

// Qt's tr() in the language spoken, which is also left on the application
// for the workbench's module: it carries its own copy of the core.
void InstallProgramTexts(QCoreApplication& application);

// In the workbench's module: speak what the program speaks.
void SpeakProgramLanguage();

}  // namespace rx57::settings
