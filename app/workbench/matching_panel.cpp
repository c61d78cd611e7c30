#include "matching_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <string>

#include "calc/circuit/unit_scale.h"
#include "czech_text.h"
#include "decimal_point.h"
#include "side_column.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

constexpr circuit::MatchingForm kForms[] = {circuit::MatchingForm::LowPass, circuit::MatchingForm::HighPass};
const QString kNoValue = QStringLiteral("—");

// The parts of one end's section, in the order met from the outside, as
// the design sheet writes them.
QString SectionText(const circuit::Circuit& matched, char end)
{
    QStringList parts;
    for (const circuit::Element& element : matched.elements) {
        const bool section = element.name.size() == 3 && element.name.back() == end &&
                             (element.name.starts_with("LM") || element.name.starts_with("CM"));
        if (!section)
            continue;
        const bool inductor =
            element.kind == circuit::ElementKind::SeriesL || element.kind == circuit::ElementKind::ShuntL;
        parts.append(FromUtf8(element.name) + QLatin1Char(' ') +
                     (inductor ? Decimal(circuit::UhFromHenries(element.value), 3) + QStringLiteral(" µH")
                               : Decimal(circuit::PfFromFarads(element.value), 1) + QStringLiteral(" pF")));
    }
    // A termination already at Z0 gets no section at that end.
    return parts.isEmpty() ? MatchingPanel::tr("není třeba") : parts.join(QLatin1Char('\n'));
}

}  // namespace

MatchingPanel::MatchingPanel() : QGroupBox(tr("Přizpůsobení"))
{
    cbOn = new QCheckBox(tr("Přizpůsobit na Z0"));
    edZ0 = NewNumberBox(1, 10'000, 0, 1, 50, " ohm");
    edInductorQ = NewNumberBox(0, 10'000, 0, 10, 100, "");
    edInductorQ->setSpecialValueText(tr("bez ztrát"));
    cbForm = new QComboBox;
    // Short, so the side column stays narrow; the tool tips say it whole.
    cbForm->addItem(tr("dolní propust"));
    cbForm->setItemData(0, tr("L v sérii, C paralelně: potlačí i harmonické"), Qt::ToolTipRole);
    cbForm->addItem(tr("horní propust"));
    cbForm->setItemData(1, tr("C v sérii, L paralelně: nepropustí stejnosměrné napětí"), Qt::ToolTipRole);

    auto* inputs = NewWrappingForm();
    inputs->addRow(cbOn);
    inputs->addRow(QStringLiteral("Z0:"), edZ0);
    inputs->addRow(tr("Q cívek:"), edInductorQ);
    inputs->addRow(tr("Tvar článku:"), cbForm);

    // Each form's caption above its two cells rather than beside them: the
    // side column stays as narrow as before the box was added.
    auto* sections = new QGridLayout;
    sections->addWidget(new QLabel(tr("vstup")), 0, 0);
    sections->addWidget(new QLabel(tr("výstup")), 0, 1);
    for (std::size_t form = 0; form < std::size(kForms); ++form) {
        const int row = 2 * static_cast<int>(form) + 1;
        lbFormCaptions[form] = new QLabel(cbForm->itemText(static_cast<int>(form)) + QLatin1Char(':'));
        sections->addWidget(lbFormCaptions[form], row, 0, 1, 2);
        for (int end = 0; end < 2; ++end) {
            QLabel*& cell = lbSections[form][end];
            cell = new QLabel(kNoValue);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            sections->addWidget(cell, row + 1, end);
        }
    }

    auto* column = new QVBoxLayout(this);
    column->addLayout(inputs);
    column->addLayout(sections);
    connect(cbForm, &QComboBox::currentIndexChanged, this, [this] { MarkChosenForm(); });
    MarkChosenForm();
}

void MatchingPanel::Remember(WorkbenchMemory& memory, std::string_view tab)
{
    const std::string prefix = std::string(tab) + ".matching.";
    memory.Bind(cbOn, prefix + "on");
    memory.Bind(edZ0, prefix + "z0");
    memory.Bind(edInductorQ, prefix + "q");
    memory.Bind(cbForm, prefix + "form");
}

void MatchingPanel::OnChanged(std::function<void()> changed)
{
    connect(cbOn, &QCheckBox::toggled, this, changed);
    connect(edZ0, &QDoubleSpinBox::valueChanged, this, changed);
    connect(edInductorQ, &QDoubleSpinBox::valueChanged, this, changed);
    connect(cbForm, &QComboBox::currentIndexChanged, this, changed);
}

circuit::Matching MatchingPanel::Parts() const
{
    return circuit::Matching{edZ0->value(), edInductorQ->value(), kForms[cbForm->currentIndex()],
                             response::ValueChoice::Exact};
}

bool MatchingPanel::On() const { return cbOn->isChecked(); }

void MatchingPanel::ShowSections(const std::array<circuit::Circuit, 2>& matchedForms)
{
    for (std::size_t form = 0; form < matchedForms.size(); ++form) {
        lbSections[form][0]->setText(SectionText(matchedForms[form], '1'));
        lbSections[form][1]->setText(SectionText(matchedForms[form], '2'));
    }
}

void MatchingPanel::Clear()
{
    for (auto& form : lbSections)
        for (QLabel* cell : form)
            cell->setText(kNoValue);
}

void MatchingPanel::MarkChosenForm()
{
    for (std::size_t form = 0; form < std::size(kForms); ++form) {
        QFont font = lbFormCaptions[form]->font();
        font.setBold(static_cast<int>(form) == cbForm->currentIndex());
        lbFormCaptions[form]->setFont(font);
    }
}

}  // namespace rx57::app
