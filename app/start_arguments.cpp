#include "start_arguments.h"

namespace rx57::app {

StartArguments ReadStartArguments(const std::vector<std::string_view>& arguments)
{
    StartArguments read;
    for (std::string_view argument : arguments) {
        if (argument == "--help")
            return {StartRequest::Help, {}};
        if (argument == "--version")
            return {StartRequest::Version, {}};
        if (read.request == StartRequest::Window)
            read = {StartRequest::UnknownArgument, std::string(argument)};
    }
    return read;
}

std::string_view StartUsageText()
{
    return "Použití: rx57 [--help | --version]\n"
           "\n"
           "Filtr kalkulátor: příčkový filtr ze 2 až 10 stejných krystalů podle tří\n"
           "měření jednoho krystalu v oscilátoru. Bez parametrů otevře okno programu.\n"
           "\n"
           "  --help     vypíše tuto nápovědu a skončí\n"
           "  --version  vypíše verzi programu a skončí\n"
           "\n"
           "Přijímá i obecné volby Qt, např. -platform nebo -style.\n"
           "\n"
           "V okně spustí výpočet filtru F9 nebo Ctrl+Enter, průběh filtru otevře\n"
           "Ctrl+P. Vstupní hodnoty se ukládají do souboru rx57/RX57.INI ve složce\n"
           "$XDG_CONFIG_HOME, není-li nastavena, ve složce ~/.config.\n"
           "Zprávu na příkazové řádce vypíše rx57-report (viz rx57-report --help).\n";
}

std::string UnknownArgumentText(std::string_view argument)
{
    return "rx57: neznámý parametr \"" + std::string(argument) + "\"\nNápovědu vypíše rx57 --help.\n";
}

}  // namespace rx57::app
