/*
 * Builds the form of tolerances, build count, seed and target, and turns it into a
 * ToleranceSettings and back. The boxes start from a default-constructed ToleranceSettings, and
 * Settings() reads them into a new one, so the ranges given here bound what an analysis can be
 * asked for. Signals from all the inputs lead to two callbacks, one for each change and one for a
 * finished edit. Both are looked up when a signal fires, so they may be set or replaced after
 * construction.
 */
#include "tolerance_inputs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "decimal_point.h"
#include "side_column.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// The box is made without a parent; the form's addRow gives it one, which then owns it.
QSpinBox* NewWholeNumberBox(int lo, int hi, int step, int value)
{
    auto* box = new QSpinBox;
    UseDecimalPoint(*box);
    // The range has to come before the value: a new QSpinBox allows 0 to 99 and clamps, so 1000
    // set first would be left at 99.
    box->setRange(lo, hi);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

}  // namespace

ToleranceInputs::ToleranceInputs(QWidget* parent) : QWidget(parent)
{
    const ToleranceSettings defaults;
    // Up to 50 %: a wider uniform spread could draw a capacitor of nothing.
    edCapacitor = NewNumberBox(0, 50, 1, 1, defaults.spreads.capacitorPercent, " %");
    cbDistribution = new QComboBox;
    // The order must stay that of tolerance::Spread, because the index is cast from the enum here
    // and back to it in Settings().
    cbDistribution->addItems({QCoreApplication::translate("ToleranceInputs", "rovnoměrné"),
                              QCoreApplication::translate("ToleranceInputs", "normální (±tol. = 2σ)")});
    cbDistribution->setCurrentIndex(static_cast<int>(defaults.spreads.distribution));
    edFsSigma = NewNumberBox(0, 10'000, 1, 5, defaults.spreads.fsSigmaHz, " Hz");
    edLm = NewNumberBox(0, 50, 1, 1, defaults.spreads.lmPercent, " %");
    edC0 = NewNumberBox(0, 10, 2, 0.1, defaults.spreads.c0Pf, " pF");
    sbTrials = NewWholeNumberBox(1, tolerance::kMostTrials, 100, defaults.trials);
    // A spin box holds an int, so the seeds on offer end at 2147483647 although the setting has 64
    // bits.
    sbSeed = NewWholeNumberBox(0, std::numeric_limits<int>::max(), 1, static_cast<int>(defaults.seed));
    // Starts at 0.1, not 0, so the band a build may fall in always has some width.
    edBandwidth = NewNumberBox(0.1, 100, 1, 1, defaults.target.bandwidthPercent, " %");
    edRipple = NewNumberBox(0, 30, 2, 0.1, defaults.target.rippleDb, " dB");
    edLoss = NewNumberBox(0, 60, 1, 0.5, defaults.target.lossDb, " dB");

    auto* spreads = new QGroupBox(QCoreApplication::translate("ToleranceInputs", "Tolerance součástek"));
    // Given the group as parent, the form installs itself as its layout, and the boxes added below
    // become the group's children.
    QFormLayout* spreadRows = NewWrappingForm(spreads);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "Kondenzátory ±:"), edCapacitor);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "Rozdělení:"), cbDistribution);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "fs krystalů, σ:"), edFsSigma);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "Lm krystalů ±:"), edLm);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "C0 krystalů ±:"), edC0);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "Počet sestavení:"), sbTrials);
    spreadRows->addRow(QCoreApplication::translate("ToleranceInputs", "Semínko náhody:"), sbSeed);

    auto* target = new QGroupBox(QCoreApplication::translate("ToleranceInputs", "Dobrý filtr má"));
    QFormLayout* targetRows = NewWrappingForm(target);
    targetRows->addRow(QCoreApplication::translate("ToleranceInputs", "Šířku -6 dB v rozmezí B ±:"),
                       edBandwidth);
    targetRows->addRow(QCoreApplication::translate("ToleranceInputs", "Zvlnění nejvýše:"), edRipple);
    targetRows->addRow(QCoreApplication::translate("ToleranceInputs", "Útlum nejvýše:"), edLoss);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(spreads);
    column->addWidget(target);

    // The callback is empty until OnChanged() sets it, and calling an empty std::function would
    // throw.
    const auto changed = [this] {
        if (changed_)
            changed_();
    };
    const auto finished = [this] {
        if (finished_)
            finished_();
    };
    // Typing emits valueChanged as the number changes, while editingFinished waits for Enter or
    // loss of focus. A value set from code emits only the first, so it reaches `changed` but not
    // `finished`.
    for (QDoubleSpinBox* box : {edCapacitor, edFsSigma, edLm, edC0, edBandwidth, edRipple, edLoss}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
        connect(box, &QDoubleSpinBox::editingFinished, this, finished);
    }
    for (QSpinBox* box : {sbTrials, sbSeed}) {
        connect(box, &QSpinBox::valueChanged, this, changed);
        connect(box, &QSpinBox::editingFinished, this, finished);
    }
    // A choice in the list is a change and a finished edit at once. Qt calls slots in the order
    // they were connected, so `changed` runs before `finished`.
    connect(cbDistribution, &QComboBox::currentIndexChanged, this, changed);
    connect(cbDistribution, &QComboBox::currentIndexChanged, this, finished);
}

ToleranceSettings ToleranceInputs::Settings() const
{
    // Every field but target.bandwidthHz is overwritten below; that one belongs to the design, and
    // ToleranceRequest fills it in.
    ToleranceSettings settings;
    settings.spreads.capacitorPercent = edCapacitor->value();
    settings.spreads.distribution = static_cast<tolerance::Spread>(cbDistribution->currentIndex());
    settings.spreads.fsSigmaHz = edFsSigma->value();
    settings.spreads.lmPercent = edLm->value();
    settings.spreads.c0Pf = edC0->value();
    settings.trials = sbTrials->value();
    // The box's range starts at 0, so the cast to unsigned cannot wrap a negative number into a
    // huge seed.
    settings.seed = static_cast<std::uint64_t>(sbSeed->value());
    settings.target.bandwidthPercent = edBandwidth->value();
    settings.target.rippleDb = edRipple->value();
    settings.target.lossDb = edLoss->value();
    return settings;
}

void ToleranceInputs::Remember(WorkbenchMemory& memory)
{
    // These keys identify the stored inputs: under a renamed key, a value stored earlier would no
    // longer be found.
    memory.Bind(edCapacitor, "tolerance.capacitorPercent");
    memory.Bind(cbDistribution, "tolerance.distribution");
    memory.Bind(edFsSigma, "tolerance.fsSigmaHz");
    memory.Bind(edLm, "tolerance.lmPercent");
    memory.Bind(edC0, "tolerance.c0Pf");
    memory.Bind(sbTrials, "tolerance.trials");
    memory.Bind(sbSeed, "tolerance.seed");
    memory.Bind(edBandwidth, "tolerance.bandwidthPercent");
    memory.Bind(edRipple, "tolerance.rippleDb");
    memory.Bind(edLoss, "tolerance.lossDb");
}

// Replaces any earlier callback and does not call the new one for the values already in the boxes.
void ToleranceInputs::OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

void ToleranceInputs::OnFinished(std::function<void()> finished) { finished_ = std::move(finished); }

}  // namespace rx57::app
