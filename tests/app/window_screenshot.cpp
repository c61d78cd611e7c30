// Renders the main window after a calculation to a PNG for the README:
//   xvfb-run -a rx57-window-screenshot data/screenshots/main-window-en.png en
//   xvfb-run -a rx57-window-screenshot data/screenshots/main-window.png cs
// The default inputs, five crystals, the filter's schematic.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <string_view>

#include "app/frm_filtr.h"
#include "recording_boxes.h"
#include "settings/language.h"

int main(int argc, char** argv)
{
    const std::string_view code = argc == 3 ? argv[2] : "";
    const std::optional<rx57::settings::Language> language = rx57::settings::LanguageNamed(code);
    if (!language) {
        std::fprintf(stderr, "usage: %s OUTPUT.png cs|en\n", argv[0]);
        return 2;
    }
    rx57::settings::SpeakLanguage(*language);
    QApplication application(argc, argv);
    rx57::settings::InstallProgramTexts(application);
    rx57::app::RecordingBoxes boxes;
    rx57::app::TfrmFiltr window(boxes);
    window.show();
    window.tbD->setChecked(true);
    QTest::mouseClick(window.btnVypocet, Qt::LeftButton);
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
