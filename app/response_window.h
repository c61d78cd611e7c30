// The workbench that "Průběh filtru" opens: one window, a tab for each tool
// (app/workbench/), every tab told of the main window's last design.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/workbench/design_tab.h"
#include "app/workbench/response_tab.h"
#include "calc/calc_filter.h"
#include "calc/working_values.h"
#include "response_view.h"

class QTabWidget;

namespace rx57::app {

class ResponseWindow : public QWidget, public ResponseView {
public:
    explicit ResponseWindow(MessageBoxes& boxes, QWidget* parent = nullptr);

    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    QWidget* Widget() override { return this; }

    QTabWidget* tabs;
    ResponseTab* responseTab;  // "Průběh"
    DesignTab* designTab;      // "Návrh"

private:
    template <class Tab>
    Tab* AddTab(Tab* tab, const QString& title);

    std::vector<WorkbenchTab*> tabs_;
};

}  // namespace rx57::app
