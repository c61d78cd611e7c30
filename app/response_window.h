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

    // The "Průběh" tab's, where tests and the benchmark have always reached them.
    std::optional<QString> SavePlot(const QString& path) const { return responseTab->SavePlot(path); }
    std::optional<QString> SaveData(const QString& path) const { return responseTab->SaveData(path); }
    const std::vector<response::CurvePoint>& Curve() const { return responseTab->Curve(); }
    const response::Figures& CurrentFigures() const { return responseTab->CurrentFigures(); }
    bool HasDesign() const { return responseTab->HasDesign(); }
    QDoubleSpinBox* edC0;
    QDoubleSpinBox* edQ;
    QComboBox* cbValues;
    QComboBox* cbVariant;
    QTableWidget* tbCapacitors;
    QChartView* chartView;

private:
    template <class Tab>
    Tab* AddTab(Tab* tab, const QString& title);

    std::vector<WorkbenchTab*> tabs_;
};

}  // namespace rx57::app
