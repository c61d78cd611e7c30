#include "start_arguments.h"

#include "calc/texts.h"

namespace rx57::app {

StartArguments ReadStartArguments(const std::vector<std::string_view>& arguments)
{
    StartArguments read;
    std::optional<StartRequest> answer;
    const auto mistake = [&read](StartRequest request, std::string_view what) {
        if (read.request == StartRequest::Window)
            read.request = request, read.unknown = std::string(what);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "--version") {
            if (!answer)
                answer = argument == "--help" ? StartRequest::Help : StartRequest::Version;
            continue;
        }
        std::optional<std::string_view> code;
        if (argument == "--lang" && i + 1 < arguments.size())
            code = arguments[++i];
        else if (argument.starts_with("--lang="))
            code = argument.substr(7);
        if (!code) {
            mistake(StartRequest::UnknownArgument, argument);
            continue;
        }
        read.language = settings::LanguageNamed(*code);
        if (!read.language)
            mistake(StartRequest::UnknownLanguage, *code);
    }
    if (answer)
        return {*answer, {}, read.language};
    return read;
}

std::string StartUsageText()
{
    return Tr("Start",
              "Použití: rx57 [--lang cs|en] [--help | --version]\n"
              "\n"
              "Filtr kalkulátor: příčkový filtr ze 2 až 10 stejných krystalů podle tří\n"
              "měření jednoho krystalu v oscilátoru. Bez parametrů otevře okno programu.\n"
              "\n"
              "  --lang cs|en  jazyk programu: čeština nebo angličtina (jinak podle volby\n"
              "                v okně průběhu filtru, pak podle jazyka pracovní plochy)\n"
              "  --help        vypíše tuto nápovědu a skončí\n"
              "  --version     vypíše verzi programu a skončí\n"
              "\n"
              "Přijímá i obecné volby Qt, např. -platform nebo -style.\n"
              "\n"
              "V okně spustí výpočet filtru F9 nebo Ctrl+Enter, průběh filtru otevře\n"
              "Ctrl+P. Vstupní hodnoty se ukládají do souboru rx57/RX57.INI ve složce\n"
              "$XDG_CONFIG_HOME, není-li nastavena, ve složce ~/.config.\n"
              "Zprávu na příkazové řádce vypíše rx57-report (viz rx57-report --help).\n");
}

std::string UnknownArgumentText(std::string_view argument)
{
    return Fill(Tr("Start", "rx57: neznámý parametr \"%1\"\nNápovědu vypíše rx57 --help.\n"), {argument});
}

std::string UnknownLanguageText(std::string_view language)
{
    return Fill(Tr("Start", "rx57: neznámý jazyk \"%1\", známé jsou cs a en\nNápovědu vypíše rx57 --help.\n"),
                {language});
}

}  // namespace rx57::app
