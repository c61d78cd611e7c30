// --lang cs|en, the language of every text rx57-report writes: taken off
// the command line before anything else is read, since even a refusal of
// the other options is written in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/language.h"

namespace rx57::cli {

struct LanguageOption {
    std::optional<settings::Language> language;  // as asked; none for the desktop's
    bool unknown = false;                        // --lang without cs or en after it
    std::vector<std::string_view> rest;          // the command line without --lang
};

// --lang counts wherever it stands before "--", as "--lang en" or
// "--lang=en"; of several the last one wins, and any unknown one is
// refused.
LanguageOption TakeLanguageOption(const std::vector<std::string_view>& arguments);

// The refusal of a --lang with no language the program speaks.
std::string UnknownLanguageProblem();

}  // namespace rx57::cli
