#include "language_option.h"

#include "calc/texts.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kLanguageOption = "--lang";
constexpr std::string_view kLanguageAssigned = "--lang=";

}  // namespace

LanguageOption TakeLanguageOption(const std::vector<std::string_view>& arguments)
{
    LanguageOption taken;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> code;
        if (!optionsEnded && argument == kLanguageOption)
            code = ++i < arguments.size() ? arguments[i] : std::string_view();
        else if (!optionsEnded && argument.starts_with(kLanguageAssigned))
            code = argument.substr(kLanguageAssigned.size());
        if (!code) {
            optionsEnded = optionsEnded || argument == "--";
            taken.rest.push_back(argument);
            continue;
        }
        // A wrong one is refused even when a right one follows: the user
        // meant something by it.
        taken.language = settings::LanguageNamed(*code);
        taken.unknown = taken.unknown || !taken.language;
    }
    if (taken.unknown)
        taken.language.reset();
    return taken;
}

std::string UnknownLanguageProblem() { return Tr("LanguageOption", "--lang musí být cs nebo en"); }

}  // namespace rx57::cli
