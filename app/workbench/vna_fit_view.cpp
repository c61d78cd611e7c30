/*
 * Shows in a dialog how closely a fitted crystal model follows its measured sweep. SetMeasurements
 * takes the list, fills the choice box and shows one entry; a later choice in the box calls Show,
 * which computes the measured, fitted and difference curves and hands them to three charts made
 * once in the constructor. An index in the box is also an index into measured_, so the two must
 * change together.
 */
#include "vna_fit_view.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "czech_text.h"

namespace rx57::app {

namespace {

// The factor is 20 because S21 is a ratio of amplitudes: 0.5 gives -6.02 dB. An S21 of zero gives
// minus infinity.
double DbOf(std::complex<double> s21) { return 20 * std::log10(std::abs(s21)); }
// std::arg stays between -π and π, so a phase running past 180° reappears near -180° and the curve
// jumps there.
double DegreesOf(std::complex<double> s21) { return std::arg(s21) * 180 / std::numbers::pi; }

// Its axes made once: a chart that swaps its axes for each crystal keeps the
// old ones' room and draws the new labels over it.
QChart* NewFitChart(const QString& title, const QString& yTitle, const char* yFormat)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* x = new QValueAxis;
    x->setTitleText(VnaFitView::tr("odchylka od fs [Hz]"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis;
    y->setTitleText(yTitle);
    y->setLabelFormat(QString::fromLatin1(yFormat));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    return chart;
}

QChartView* NewFitChartView(QChart* chart)
{
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    return view;
}

// The series replace whatever the chart showed, the axes fitted to them.
void ShowSeries(QChart* chart, const std::vector<QXYSeries*>& series)
{
    // This deletes the old series too, so no pointer to them may be kept. addSeries below makes
    // the chart the owner of the new ones.
    chart->removeAllSeries();
    QAbstractAxis* x = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis* y = chart->axes(Qt::Vertical).value(0);
    double xLo = INFINITY, xHi = -INFINITY, yLo = INFINITY, yHi = -INFINITY;
    for (QXYSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        for (const QPointF& p : s->points()) {
            xLo = std::min(xLo, p.x());
            xHi = std::max(xHi, p.x());
            yLo = std::min(yLo, p.y());
            yHi = std::max(yHi, p.y());
        }
    }
    // Without points the limits are still infinite, and with a single frequency there is no width
    // to show; both leave the axes as they were. A flat curve passes, as yHi may equal yLo.
    if (!(xHi > xLo) || !(yHi >= yLo))
        return;
    // Five percent of the span: -60 to 0 dB gives 3, so the axis runs from -63 to 3. A flat curve
    // has no span and takes 5 % of its value, or at least 0.01, so that the axis does not
    // collapse.
    const double margin = yHi > yLo ? 0.05 * (yHi - yLo) : std::max(0.01, 0.05 * std::abs(yHi));
    x->setRange(xLo, xHi);
    y->setRange(yLo - margin, yHi + margin);
}

QScatterSeries* NewMeasuredSeries()
{
    auto* s = new QScatterSeries;
    s->setName(VnaFitView::tr("naměřeno"));
    s->setMarkerSize(5);
    s->setPen(Qt::NoPen);
    return s;
}

QLineSeries* NewFittedSeries(const QString& name)
{
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(QColor(0xb0, 0x00, 0x00));
    pen.setWidthF(1.2);
    s->setPen(pen);
    return s;
}

QString Scaled(double value, double scale, int decimals, const char* unit)
{
    return Decimal(value * scale, decimals) + QString::fromUtf8(unit);
}

}  // namespace

// The fit is in hertz, henries, farads and ohms, and each line scales to its own unit: a Cm of
// 1.45e-14 F times 1e15 is written as 14.5 fF, with four decimals. fp and C0 may be absent and
// then say so.
QString FitValuesText(const vna::CrystalFit& fit)
{
    const QString none = VnaFitView::tr("nelze určit");
    QStringList lines;
    lines << VnaFitView::tr("fs = %1 (sériová rezonance)").arg(Scaled(fit.fsHz, 1e-3, 4, " kHz"));
    lines << QStringLiteral("fp = ") + (fit.fpHz ? Scaled(*fit.fpHz, 1e-3, 4, " kHz") : none);
    lines << QStringLiteral("Lm = ") + Scaled(fit.lmH, 1e3, 4, " mH");
    lines << QStringLiteral("Cm = ") + Scaled(fit.cmF, 1e15, 4, " fF");
    lines << QStringLiteral("Rm = ") + Scaled(fit.rmOhm, 1, 2, " Ω");
    lines << QStringLiteral("Q = ") + Decimal(fit.q, 0);
    lines << QStringLiteral("C0 = ") + (fit.c0F ? Scaled(*fit.c0F, 1e12, 3, " pF") : none);
    lines << VnaFitView::tr("odchylka fitu (RMS) = %1").arg(Scaled(fit.rmsDb, 1, 4, " dB"));
    lines << VnaFitView::tr("přípravek R0 = %1").arg(Scaled(fit.fixtureOhm, 1, 1, " Ω"));
    for (const vna::CrystalFitWarning warning : fit.warnings)
        lines << VnaFitView::tr("Pozor: %1").arg(FromUtf8(vna::CrystalFitWarningText(warning)));
    return lines.join(QLatin1Char('\n'));
}

VnaFitView::VnaFitView(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Fit měření VNA"));
    cbCrystal = new QComboBox;
    lbValues = new QLabel;
    lbValues->setTextInteractionFlags(Qt::TextSelectableByMouse);
    magnitude = NewFitChart(tr("Přenos |S21|"), QStringLiteral("dB"), "%.1f");
    phase = NewFitChart(tr("Fáze S21"), QStringLiteral("°"), "%.0f");
    residual = NewFitChart(tr("Rozdíl naměřeno − fit"), QStringLiteral("dB"), "%.3f");
    auto* close = new QPushButton(tr("Zavřít"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    connect(cbCrystal, &QComboBox::currentIndexChanged, this, [this](int index) { Show(index); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Krystal:")));
    top->addWidget(cbCrystal, 1);
    auto* charts = new QVBoxLayout;
    charts->addWidget(NewFitChartView(magnitude), 2);
    charts->addWidget(NewFitChartView(phase), 2);
    charts->addWidget(NewFitChartView(residual), 2);
    auto* body = new QHBoxLayout;
    body->addLayout(charts, 1);
    body->addWidget(lbValues, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(900, 700);
}

void VnaFitView::SetMeasurements(std::vector<vna::CrystalMeasurement> measured, std::size_t shown)
{
    measured_ = std::move(measured);
    // Clearing, filling and selecting can each change the current index and so call Show while the
    // box does not yet match the list. Blocked, they leave it to the one direct call at the end,
    // which is also needed when the index stays the same.
    const QSignalBlocker quiet(cbCrystal);
    cbCrystal->clear();
    for (const vna::CrystalMeasurement& m : measured_)
        cbCrystal->addItem(FromUtf8(m.id));
    // A position beyond the list falls back to the first entry. For an empty list, Show(0) finds
    // no entry either and clears the page.
    const int index = shown < measured_.size() ? int(shown) : 0;
    cbCrystal->setCurrentIndex(index);
    Show(index);
}

// The pointer leads into measured_ and holds until the next SetMeasurements; it is null when
// nothing is selected.
const vna::CrystalMeasurement* VnaFitView::Shown() const
{
    const int index = cbCrystal->currentIndex();
    return index >= 0 && std::size_t(index) < measured_.size() ? &measured_[std::size_t(index)] : nullptr;
}

void VnaFitView::Show(int index)
{
    if (index < 0 || std::size_t(index) >= measured_.size()) {
        lbValues->clear();
        for (QChart* chart : {magnitude, phase, residual})
            chart->removeAllSeries();
        return;
    }
    const vna::CrystalMeasurement& m = measured_[std::size_t(index)];
    const vna::CrystalFit& fit = m.fit;
    QScatterSeries* measuredDb = NewMeasuredSeries();
    QScatterSeries* measuredPhase = NewMeasuredSeries();
    QLineSeries* fittedDb = NewFittedSeries(tr("fit"));
    QLineSeries* fittedPhase = NewFittedSeries(tr("fit"));
    QLineSeries* difference = NewFittedSeries(tr("naměřeno − fit"));
    for (const vna::SweepPoint& p : m.sweep.points) {
        // The axis counts from the fitted fs: with fs at 8000000 Hz, a point at 8000150 Hz lies at
        // 150.
        const double offset = p.hz - fit.fsHz;
        // The model is evaluated at the measured frequencies themselves, so the difference below
        // needs no interpolation.
        const std::complex<double> fitted = vna::FittedS21(fit, p.hz);
        measuredDb->append(offset, DbOf(p.s21));
        measuredPhase->append(offset, DegreesOf(p.s21));
        fittedDb->append(offset, DbOf(fitted));
        fittedPhase->append(offset, DegreesOf(fitted));
        // A difference of decibels, positive where the crystal passes more than the model: -3.10
        // measured against -3.15 fitted gives 0.05.
        difference->append(offset, DbOf(p.s21) - DbOf(fitted));
    }
    ShowSeries(magnitude, {measuredDb, fittedDb});
    ShowSeries(phase, {measuredPhase, fittedPhase});
    ShowSeries(residual, {difference});
    lbValues->setText(FitValuesText(fit));
}

}  // namespace rx57::app
