// The main window: the schematic panel with the size and value inputs above,
// the report below. It owns its controls and handlers and pushes the work to
// the calculation library and the settings store.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calc/calc_filter.h"
#include "calc/working_values.h"
#include "picture_box.h"
#include "report_output.h"
#include "settings/ini_file.h"
#include "workbench_view.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace rx57::app {

class MessageBoxes;

class TfrmFiltr : public QWidget {
public:
    // Without a factory, "Průběh filtru" reports that the window is missing.
    explicit TfrmFiltr(MessageBoxes& boxes, WorkbenchViewFactory workbenchFactory = {}, QWidget* parent = nullptr);
    ~TfrmFiltr() override;

    // 1..8 for the checked size button, the highest if several are checked.
    int GetFilterIndex() const;

    void FormShow();
    void rbSchemaClick();
    void rbFiltryClick();
    void tbAClick();
    void btnVypocetClick();
    void ShowPicture();
    // The user's inputs between the window and RX57.INI: stored when `Save`,
    // else loaded into the fields and the size buttons.
    std::optional<settings::WriteFailure> ExchangeSettings(bool Save);
    void Calculate();
    // Opens the workbench, or raises it when it is open.
    void btnPrubehClick();
    // The report's context menu: the memo's own entries, then "Uložit
    // zprávu…" and "Tisk…", which need a report.
    std::unique_ptr<QMenu> CreateReportMenu();
    void SaveReport();
    void PrintReport();
    // Replaces the file dialog that asks where "Uložit zprávu…" saves.
    void SetReportFileNameAsker(ReportFileNameAsker asker) { askReportFileName_ = std::move(asker); }

    // The controls, public as the rest of the program and the tests reach them.
    QPlainTextEdit* meRest;  // the report
    QWidget* Panel1;  // the panel above the report: the picture, the buttons and both groups
    PictureBox* imSchema;  // "Schéma měření": the test oscillator the frequencies are measured in
    PictureBox* imgFiltr2x;
    PictureBox* imgFiltr3x;
    PictureBox* imgFiltr4x;
    PictureBox* imgFiltr5x;
    PictureBox* imgFiltr6x;
    PictureBox* imgFiltr7x;
    PictureBox* imgFiltr8x;
    PictureBox* imgFiltr9x;  // the filter of 10 crystals, as tbH
    QPushButton* btnVypocet;
    QPushButton* btnPrubeh;
    QRadioButton* rbSchema;
    QRadioButton* rbFiltry;
    QGroupBox* GroupBox1;  // "Výběr filtru": the number of crystals
    QRadioButton* tbA;  // 2 crystals, filter index 1
    QRadioButton* tbB;  // 3 crystals, filter index 2
    QRadioButton* tbC;  // 4 crystals, filter index 3
    QRadioButton* tbD;  // 5 crystals, filter index 4
    QRadioButton* tbE;  // 6 crystals, filter index 5
    QRadioButton* tbF;  // 7 crystals, filter index 6
    QRadioButton* tbG;  // 8 crystals, filter index 7
    QRadioButton* tbH;  // 10 crystals, filter index 8
    QGroupBox* GroupBox2;  // "Hodnoty krystalu": the five fields and their captions
    QLabel* lbSerMin;  // edfs's caption, which the calculation reads back
    QLineEdit* edfs;  // fs: the series resonance, kHz
    QLabel* Label2;  // "kHz" after edfs
    QLabel* lb20p;  // edfs1's caption, which the calculation reads back
    QLineEdit* edfs1;  // f20: the frequency with the 20 pF load, kHz
    QLabel* Label4;  // "kHz" after edfs1
    QLabel* lb30p;  // edfs2's caption, which the calculation reads back
    QLineEdit* edfs2;  // f30: the frequency with the 30 pF load, kHz
    QLabel* Label9;  // "kHz" after edfs2
    QLabel* Label8;  // edB's caption
    QLineEdit* edB;  // B: the bandwidth at -6 dB, kHz
    QLabel* Label7;  // "kHz" after edB
    QLabel* Label10;  // edRozC's caption
    QLineEdit* edRozC;  // ΔC: the difference of the two load capacitors, 30p - 20p, pF
    QLabel* Label11;  // "pF" after edRozC

    const WorkingValues& Values() const { return values_; }
    WorkbenchView* Response() const { return workbench_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadSettings(const settings::IniFile& ini);
    std::optional<settings::WriteFailure> StoreSettings(settings::IniFile& ini) const;
    void CreatePanel();
    void CreateSizeGroup();
    void CreateValueGroup();
    void ConnectHandlers();
    void CreateShortcuts();
    void FitIntoScreen();
    std::array<QRadioButton*, 8> SizeButtons() const;
    std::array<PictureBox*, 8> FilterPictures() const;
    std::array<QLineEdit*, 5> Fields() const;
    // Before the first calculation: what the fields would give, computed on
    // copies and shown marked in the workbench, with no box, no report, no
    // store and no change of the working values.
    void ShowFieldDesign();
    // Shows what escaped a handler in the error box; the program goes on.
    template <typename Handler> void Guarded(Handler handler);

    MessageBoxes& boxes_;
    WorkingValues values_;
    bool shown_ = false;
    // The design of the report shown, for the workbench: nothing
    // before the first calculation and after one that gave no design.
    std::optional<std::pair<DesignValues, WorkingValues>> lastDesign_;
    bool calculated_ = false;  // a run has written a report
    // The field texts and size the workbench's provisional design is of.
    QStringList provisionalFrom_;
    WorkbenchViewFactory workbenchFactory_;
    WorkbenchView* workbench_ = nullptr;  // a child window, owned by this one
    ReportFileNameAsker askReportFileName_ = AskReportFileName;
};

}  // namespace rx57::app
