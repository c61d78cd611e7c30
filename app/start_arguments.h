// What rx57's command line asks for. The window's one option is --lang:
// --help and --version answer without the window, Qt's options (-platform,
// -style, ...) are QApplication's, and anything else is a mistake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/language.h"

namespace rx57::app {

enum class StartRequest { Window, Help, Version, UnknownArgument, UnknownLanguage };

struct StartArguments {
    StartRequest request = StartRequest::Window;
    std::string unknown;  // the first argument that is neither, or the language not known
    std::optional<settings::Language> language;  // --lang cs|en
};

// --help or --version anywhere wins over any other argument.
StartArguments ReadStartArguments(const std::vector<std::string_view>& arguments);

// In the language spoken (settings::SpeakLanguage).
std::string StartUsageText();
std::string UnknownArgumentText(std::string_view argument);
std::string UnknownLanguageText(std::string_view language);

}  // namespace rx57::app
