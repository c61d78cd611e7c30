// The synthesized filter's transmission beside the main window's table
// design, both against the offset from the crystal's fs.
#pragma once

#include <QChartView>
#include <QCoreApplication>
#include <vector>

#include "calc/response/filter_response.h"

class QLineSeries;
class QValueAxis;

namespace rx57::app {

class ComparisonPlot : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(ComparisonPlot)

public:
    explicit ComparisonPlot(QWidget* parent = nullptr);

    // `table` may be empty: there is no table design to compare with.
    void Show(const std::vector<response::CurvePoint>& synthesized, const std::vector<response::CurvePoint>& table,
              double loOffsetHz, double hiOffsetHz);
    void Clear();
    // The legend's names of the two curves: another tab compares other designs.
    void SetNames(const QString& main, const QString& other);

private:
    void ShowFrame(bool shown);

    QLineSeries* synthesized_;
    QLineSeries* table_;
    QValueAxis* axisX_;
};

}  // namespace rx57::app
