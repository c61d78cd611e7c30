// The group delay of a design under its S21 plot, on the same frequency
// axis, with its return loss |S11| on a second axis at the right, and the
// figures of the delay and the match across the passband: the same in every
// tab that shows a design.
#pragma once

#include <QChartView>
#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/circuit/port_response.h"
#include "calc/response/filter_response.h"
#include "calc/study/design_study.h"

class QFormLayout;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace rx57::app {

class DelayPlot : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(DelayPlot)

public:
    DelayPlot();

    // The study's delay in ms and |S11| at each point of its sweep; the x
    // axis over the study's span, as the plot above it.
    void Show(const study::DesignStudy& study);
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

// The delay across the -3 dB band and the match over the passband proper,
// as rows of `form`.
class PassbandRows {
public:
    explicit PassbandRows(QFormLayout& form);

    // The passband's rows of a study's figures (PassbandFigureRows), their
    // captions too, as the match's names the band it is read over; none
    // shows dashes.
    void Show(const study::FigureRows& rows);
    QStringList Texts() const;
    QStringList Captions() const;

private:
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> values_;
};

}  // namespace rx57::app
