// The group delay of a design under its S21 plot, on the same frequency
// axis, with its return loss |S11| on a second axis at the right, and the
// figures of the delay and the match across the passband: the same in every
// tab that shows a design.
#pragma once

#include <QChartView>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/circuit/port_response.h"
#include "calc/response/filter_response.h"

class QFormLayout;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace rx57::app {

class DelayPlot : public QChartView {
public:
    DelayPlot();

    // The delay of `circuit` at each offset of `curve` (from `fsHz`), in ms,
    // and |S11| there against the circuit's source resistance; the x axis
    // from `loKhz` to `hiKhz` as the plot above it.
    void Show(const circuit::Circuit& circuit, double fsHz, const std::vector<response::CurvePoint>& curve,
              double loKhz, double hiKhz);
    void Clear();
    const std::vector<double>& DelayMs() const { return delayMs_; }
    // 20·log10 |S11| at each point, as computed: the plot holds it above its floor.
    const std::vector<double>& S11Db() const { return s11Db_; }

private:
    QLineSeries* delay_;
    QLineSeries* s11_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisS11_;
    std::vector<double> delayMs_;
    std::vector<double> s11Db_;
};

// The four figures across the -3 dB band, as rows of `form`.
class PassbandRows {
public:
    explicit PassbandRows(QFormLayout& form);

    // Nothing shows dashes.
    void Show(const std::optional<circuit::PassbandFigures>& figures);
    QStringList Texts() const;

private:
    std::vector<QLabel*> values_;
};

}  // namespace rx57::app
