// The workbench that "Průběh filtru" opens: one window, a tab for each tool
// (each in files of its own beside this one), every tab told of the main
// window's design.
#pragma once

#include <QCoreApplication>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/workbench/batch_tab.h"
#include "app/workbench/design_tab.h"
#include "app/workbench/measured_tab.h"
#include "app/workbench/response_tab.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/workbench_memory.h"
#include "app/workbench_view.h"
#include "calc/calc_filter.h"
#include "calc/working_values.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace rx57::app {

class Workbench : public QWidget, public WorkbenchView {
    Q_DECLARE_TR_FUNCTIONS(Workbench)

public:
    // The size it opens at on a screen that has room. The least size is
    // that of its layout, at which every label, axis title and legend entry
    // of both tabs still reads whole.
    static constexpr QSize kPreferredSize{1200, 800};
    // What a window manager typically adds around a window, known only once
    // the window is shown; enough to keep the title bar on the screen.
    static constexpr QMargins kFrameAllowance{4, 30, 4, 4};

    // With `memoryPath` (the program gives settings::DefaultWorkbenchPath())
    // the tabs start with the inputs the user last left there, the window
    // where it was left, and every change is stored; without, they start
    // from their defaults and store nothing, so a test or a screenshot does
    // not depend on the user's file. `batchPath` (the program gives
    // settings::DefaultBatchPath()) is where "Krystaly" keeps the batch.
    explicit Workbench(MessageBoxes& boxes, QWidget* parent = nullptr,
                       std::optional<std::filesystem::path> memoryPath = std::nullopt,
                       std::optional<std::filesystem::path> batchPath = std::nullopt);
    ~Workbench() override;

    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    void ShowProvisionalDesign(const DesignValues& design, const WorkingValues& values) override;
    void ShowNoDesign() override;
    QWidget* Widget() override { return this; }

    bool ShowsProvisionalDesign() const;

    QTabWidget* tabs;
    ResponseTab* responseTab;  // "Průběh"
    DesignTab* designTab;      // "Návrh"
    BatchTab* batchTab;        // "Krystaly"
    MeasuredTab* measuredTab;  // "Měření", of a built filter against its design
    ToleranceTab* toleranceTab;  // "Tolerance", of the design one of the others shows
    QLabel* lbProvisional;     // the mark of a design not yet calculated
    // The program's language from its next start on: Czech, then English.
    // Its caption and items read the same in both, so a user who cannot
    // read the one spoken still finds them. A choice other than the language
    // spoken is noted in a box: a note beside the tabs would take their room
    // on a small screen.
    QComboBox* cbLanguage;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    template <class Tab>
    Tab* AddTab(Tab* tab, const QString& title);
    void MarkProvisional(bool provisional);
    QWidget* NewLanguageChoice();
    void LanguageChosen(int index);

    MessageBoxes& boxes_;
    void Place();
    void RememberPlace();

    // Made before the tabs and outliving them: their boxes report to it.
    // Null without a memory path.
    std::unique_ptr<WorkbenchMemory> memory_;
    std::vector<WorkbenchTab*> tabs_;
};

}  // namespace rx57::app
