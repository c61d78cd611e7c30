// What rx57's command line asks for. The window takes no arguments of its
// own: --help and --version answer without it, Qt's options (-platform,
// -style, ...) are QApplication's, and anything else is a mistake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rx57::app {

enum class StartRequest { Window, Help, Version, UnknownArgument };

struct StartArguments {
    StartRequest request = StartRequest::Window;
    std::string unknown;  // the first argument that is neither
};

// --help or --version anywhere wins over any other argument.
StartArguments ReadStartArguments(const std::vector<std::string_view>& arguments);

std::string_view StartUsageText();
std::string UnknownArgumentText(std::string_view argument);

}  // namespace rx57::app
