// The workbench that "Průběh filtru" opens: one window, a tab for each tool
// (app/workbench/), every tab told of the main window's last design.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/workbench/design_tab.h"
#include "app/workbench/response_tab.h"
#include "app/workbench/workbench_memory.h"
#include "calc/calc_filter.h"
#include "calc/working_values.h"
#include "response_view.h"

class QTabWidget;

namespace rx57::app {

class ResponseWindow : public QWidget, public ResponseView {
public:
    // With `memoryPath` (the program gives settings::DefaultWorkbenchPath())
    // the tabs start with the inputs the user last left there and store
    // every change; without, they start from their defaults and store
    // nothing, so a test or a screenshot does not depend on the user's file.
    explicit ResponseWindow(MessageBoxes& boxes, QWidget* parent = nullptr,
                            std::optional<std::filesystem::path> memoryPath = std::nullopt);
    ~ResponseWindow() override;

    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    QWidget* Widget() override { return this; }

    QTabWidget* tabs;
    ResponseTab* responseTab;  // "Průběh"
    DesignTab* designTab;      // "Návrh"

private:
    template <class Tab>
    Tab* AddTab(Tab* tab, const QString& title);

    // Made before the tabs and outliving them: their boxes report to it.
    // Null without a memory path.
    std::unique_ptr<WorkbenchMemory> memory_;
    std::vector<WorkbenchTab*> tabs_;
};

}  // namespace rx57::app
