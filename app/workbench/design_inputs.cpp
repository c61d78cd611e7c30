#include "design_inputs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "bandwidth_warning.h"
#include "capacitor_table.h"
#include "czech_text.h"
#include "decimal_point.h"
#include "response_type_box.h"
#include "calc/study/figure_rows.h"
#include "calc/synthesis/response_types.h"
#include "calc/units.h"
#include "side_column.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

using synthesis::ResponseType;

// The response types in the order of the combo box; only Chebyshev has a ripple.
ResponseType DesignTypeAt(int index)
{
    const auto types = synthesis::ResponseTypes();
    return types[std::size_t(std::clamp(index, 0, int(types.size()) - 1))].type;
}

const struct {
    const char* label;
    int edgeDb;
} kLevels[] = {{"-6 dB", 6}, {"-3 dB", 3}};

}  // namespace

DesignInputs::DesignInputs(QWidget* parent) : QWidget(parent)
{
    // Zero is allowed where the main window has not given a value yet: the
    // synthesis then says what is missing.
    edFs = NewNumberBox(0, 1'000'000, 3, 1, 0, " kHz");
    // Eight decimals keep the main window's Lm to about 1e-7 of itself.
    edLm = NewNumberBox(0, 1000, 8, 0.001, 0, " H");
    edC0 = NewNumberBox(0, 100, 1, 0.5, 4, " pF");
    edQ = NewNumberBox(100, 10'000'000, 0, 10'000, 100'000, "");
    sbCrystals = new QSpinBox;
    UseDecimalPoint(*sbCrystals);
    sbCrystals->setRange(synthesis::kFewestCrystals, synthesis::kMostCrystals);
    sbCrystals->setValue(5);
    cbType = NewResponseTypeBox();
    edRipple = NewNumberBox(synthesis::kLeastRippleDb, synthesis::kMostRippleDb, 2, 0.05, 0.1, " dB");
    edB = NewNumberBox(0, 100'000, 3, 0.1, 0, " kHz");
    cbLevel = new QComboBox;
    for (const auto& level : kLevels)
        cbLevel->addItem(QString::fromUtf8(level.label));
    cbValues = NewValueChoiceBox();

    QFormLayout* form = NewWrappingForm(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Sériová rezonance fs:"), edFs);
    form->addRow(tr("Dynamická indukčnost Lm:"), edLm);
    form->addRow(tr("Kapacita držáku C0:"), edC0);
    form->addRow(tr("Činitel jakosti Q:"), edQ);
    form->addRow(tr("Počet krystalů:"), sbCrystals);
    form->addRow(tr("Typ průběhu:"), cbType);
    form->addRow(tr("Zvlnění:"), edRipple);
    form->addRow(tr("Šířka pásma B:"), edB);
    lbBandwidthInHz = NewBandwidthWarning(*edB);
    form->addRow(lbBandwidthInHz);
    form->addRow(tr("B měřena při:"), cbLevel);
    form->addRow(tr("Hodnoty kondenzátorů:"), cbValues);
    lbOwn = new QLabel(tr("Vlastní hodnoty fs, Lm a B: výpočet v hlavním okně je nemění."));
    lbOwn->setWordWrap(true);
    lbOwn->setStyleSheet(QStringLiteral("QLabel { color: #5a4500; }"));
    btnFollow = new QPushButton(tr("Převzít z hlavního okna"));
    btnFollow->setToolTip(tr("Vezme fs, Lm a B posledního výpočtu hlavního okna a znovu se jím řídí."));
    form->addRow(lbOwn);
    form->addRow(btnFollow);
    lbOwn->hide();
    btnFollow->hide();
    connect(btnFollow, &QPushButton::clicked, this, [this] {
        SetOwn(false);
        if (follow_)
            follow_();
    });

    const auto changed = [this] {
        if (changed_)
            changed_();
    };
    for (QDoubleSpinBox* box : {edFs, edLm, edC0, edQ, edRipple, edB})
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    // The values the main window gives become the user's own once edited.
    for (QDoubleSpinBox* box : {edFs, edLm, edB})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!taking_)
                SetOwn(true);
        });
    connect(sbCrystals, &QSpinBox::valueChanged, this, changed);
    for (QComboBox* box : {cbLevel, cbValues})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(cbType, &QComboBox::currentIndexChanged, this, [this, changed] {
        edRipple->setEnabled(DesignTypeAt(cbType->currentIndex()) == ResponseType::Chebyshev);
        changed();
    });
}

void DesignInputs::TakeCrystal(const WorkingValues& values, bool always)
{
    if (own_ && !always)
        return;
    SetOwn(false);
    taking_ = true;
    edFs->setValue(values.Fs);
    edLm->setValue(values.Lm);
    edB->setValue(values.B);
    taking_ = false;
}

void DesignInputs::SetOwn(bool own)
{
    own_ = own;
    lbOwn->setVisible(own);
    btnFollow->setVisible(own);
}

void DesignInputs::OnFollowAsked(std::function<void()> follow) { follow_ = std::move(follow); }

synthesis::SynthesisInputs DesignInputs::Inputs() const
{
    synthesis::SynthesisInputs inputs;
    inputs.fsHz = HzOfKhz(edFs->value());
    inputs.lmH = edLm->value();
    inputs.c0Pf = edC0->value();
    inputs.q = edQ->value();
    inputs.crystals = sbCrystals->value();
    inputs.type = DesignTypeAt(cbType->currentIndex());
    inputs.rippleDb = edRipple->value();
    inputs.bandwidthHz = HzOfKhz(edB->value());
    inputs.edgeDb = kLevels[cbLevel->currentIndex()].edgeDb;
    return inputs;
}

void DesignInputs::Remember(WorkbenchMemory& memory)
{
    memory.Bind(edC0, "design.c0Pf");
    memory.Bind(edQ, "design.q");
    memory.Bind(sbCrystals, "design.crystals");
    memory.Bind(cbType, "design.type");
    memory.Bind(edRipple, "design.rippleDb");
    memory.Bind(cbLevel, "design.edge");
    memory.Bind(cbValues, "design.values");
}

response::ValueChoice DesignInputs::Values() const { return ChosenValues(*cbValues); }

void DesignInputs::OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

}  // namespace rx57::app
