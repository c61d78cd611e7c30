// Qt's own texts in Czech: the file dialogs and their overwrite question,
// the standard buttons, the text boxes' context menus. Qt's translation
// ships in Debian's qt6-translations-l10n; without it they stay English.
#pragma once

class QCoreApplication;

namespace rx57::app {

// The program is Czech whatever the desktop's language, so Czech it is.
// False when the translation is not installed.
bool InstallCzechQtTexts(QCoreApplication& application);

}  // namespace rx57::app
