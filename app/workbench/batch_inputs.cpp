#include "batch_inputs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <optional>

#include "bandwidth_warning.h"
#include "capacitor_table.h"
#include "decimal_point.h"
#include "response_type_box.h"
#include "calc/study/figure_rows.h"
#include "calc/synthesis/response_types.h"
#include "calc/units.h"
#include "czech_text.h"
#include "side_column.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

using synthesis::ResponseType;

// First the main window's own table design, as rx57-report --batch takes
// it without --type, so that the two agree as they start; then the
// syntheses of the "Návrh" tab.
std::optional<ResponseType> BatchTypeAt(int index)
{
    const auto types = synthesis::ResponseTypes();
    if (index <= 0 || index > int(types.size()))
        return std::nullopt;
    return types[std::size_t(index - 1)].type;
}
constexpr int kEdgesDb[] = {6, 3};

}  // namespace

BatchInputs::BatchInputs(QWidget* parent) : QWidget(parent)
{
    sbCrystals = new QSpinBox;
    UseDecimalPoint(*sbCrystals);
    sbCrystals->setRange(synthesis::kFewestCrystals, synthesis::kMostCrystals);
    sbCrystals->setValue(5);
    cbType = NewResponseTypeBox();
    cbType->insertItem(0, QCoreApplication::translate("BatchInputs", "jako hlavní okno"));
    cbType->setItemData(0, QCoreApplication::translate("BatchInputs", "návrh z tabulek hlavního okna"),
                        Qt::ToolTipRole);
    cbType->setCurrentIndex(0);
    edRipple = NewNumberBox(synthesis::kLeastRippleDb, synthesis::kMostRippleDb, 2, 0.05, 0.1, " dB");
    edB = NewNumberBox(0.01, 100'000, 3, 0.1, 2.4, " kHz");
    cbLevel = new QComboBox;
    cbLevel->addItems({QStringLiteral("-6 dB"), QStringLiteral("-3 dB")});
    cbValues = NewValueChoiceBox();
    edDeltaC = NewNumberBox(0.1, 1000, 1, 1, 10, " pF");
    edC0 = NewNumberBox(0, 100, 1, 0.5, 4, " pF");
    edQ = NewNumberBox(100, 10'000'000, 0, 10'000, 100'000, "");

    QFormLayout* form = NewWrappingForm(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QCoreApplication::translate("BatchInputs", "Počet krystalů N:"), sbCrystals);
    form->addRow(QCoreApplication::translate("BatchInputs", "Typ průběhu:"), cbType);
    form->addRow(QCoreApplication::translate("BatchInputs", "Zvlnění:"), edRipple);
    form->addRow(QCoreApplication::translate("BatchInputs", "Šířka pásma B:"), edB);
    lbBandwidthInHz = NewBandwidthWarning(*edB);
    form->addRow(lbBandwidthInHz);
    form->addRow(QCoreApplication::translate("BatchInputs", "B měřena při:"), cbLevel);
    form->addRow(QCoreApplication::translate("BatchInputs", "Hodnoty kondenzátorů:"), cbValues);
    form->addRow(QCoreApplication::translate("BatchInputs", "Rozdíl zátěží ΔC:"), edDeltaC);
    form->addRow(QCoreApplication::translate("BatchInputs", "C0 neměřených:"), edC0);
    form->addRow(QCoreApplication::translate("BatchInputs", "Q neměřených:"), edQ);

    const auto changed = [this] {
        if (changed_)
            changed_();
    };
    for (QDoubleSpinBox* box : {edRipple, edB, edDeltaC, edC0, edQ})
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    connect(sbCrystals, &QSpinBox::valueChanged, this, changed);
    for (QComboBox* box : {cbLevel, cbValues})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(cbType, &QComboBox::currentIndexChanged, this, [this, changed] {
        TypeChanged();
        changed();
    });
}

// The table designs have no ripple of their own and are given at -6 dB.
void BatchInputs::TypeChanged()
{
    const std::optional<ResponseType> type = BatchTypeAt(cbType->currentIndex());
    edRipple->setEnabled(type == ResponseType::Chebyshev);
    cbLevel->setEnabled(type && *type != ResponseType::Tables);
}

batch::BatchRequest BatchInputs::Request(std::vector<batch::MeasuredCrystal> crystals) const
{
    batch::BatchRequest request;
    request.batch = std::move(crystals);
    request.defaults = {edDeltaC->value(), edC0->value(), edQ->value()};
    request.crystals = std::size_t(sbCrystals->value());
    request.bandwidthHz = HzOfKhz(edB->value());
    request.values = ChosenValues(*cbValues);
    if (const std::optional<ResponseType> type = BatchTypeAt(cbType->currentIndex())) {
        synthesis::SynthesisInputs in;
        in.c0Pf = edC0->value();
        in.q = edQ->value();
        in.crystals = sbCrystals->value();
        in.type = *type;
        in.rippleDb = edRipple->value();
        in.bandwidthHz = request.bandwidthHz;
        in.edgeDb = kEdgesDb[cbLevel->currentIndex()];
        request.synthesis = in;
    }
    return request;
}

void BatchInputs::Remember(WorkbenchMemory& memory)
{
    memory.Bind(sbCrystals, "batch.crystals");
    memory.Bind(cbType, "batch.type");
    memory.Bind(edRipple, "batch.rippleDb");
    memory.Bind(edB, "batch.bandwidthKhz");
    memory.Bind(cbLevel, "batch.edge");
    memory.Bind(cbValues, "batch.values");
    memory.Bind(edDeltaC, "batch.deltaCPf");
    memory.Bind(edC0, "batch.c0Pf");
    memory.Bind(edQ, "batch.q");
    TypeChanged();
}

void BatchInputs::OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

}  // namespace rx57::app
