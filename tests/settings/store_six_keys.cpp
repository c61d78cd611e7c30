// store_six_keys PATH [TEXT1 ... TEXT6]: loads the settings file at PATH,
// writes keys "1" to "6" of section DATA as the window's calculate button
// does, and commits. The fault-injection tests run it under strace and as
// other users, where a test process of their own could not go.
// Exit status: 0 stored; 1 the store reported a failure (its message on
// standard error); 2 wrong usage.
#include "settings/ini_file.h"
#include "settings/rx57_settings.h"

#include <QString>
#include <array>
#include <cstdio>
#include <optional>

namespace {

using rx57::settings::IniFile;
using rx57::settings::WriteFailure;

// What the window stores when nothing was typed.
std::array<QString, 6> DefaultTexts()
{
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < rx57::settings::kFieldKeys.size(); ++i) {
        texts[i] = rx57::settings::kFieldKeys[i].defaultText;
    }
    texts[5] = rx57::settings::kFilterIndexDefault;
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 8) {
        std::fputs("usage: store_six_keys PATH [TEXT1 ... TEXT6]\n", stderr);
        return 2;
    }
    std::array<QString, 6> texts = DefaultTexts();
    for (int i = 2; i < argc; ++i) {
        texts[static_cast<std::size_t>(i - 2)] = QString::fromUtf8(argv[i]);
    }

    IniFile ini(argv[1]);
    for (std::size_t i = 0; i < rx57::settings::kFieldKeys.size(); ++i) {
        ini.WriteString(rx57::settings::kSection, rx57::settings::kFieldKeys[i].key, texts[i]);
    }
    ini.WriteString(rx57::settings::kSection, rx57::settings::kFilterIndexKey, texts[5]);

    if (const std::optional<WriteFailure> failure = ini.Commit()) {
        std::fprintf(stderr, "%s\n", failure->message.toUtf8().constData());
        return 1;
    }
    return 0;
}
