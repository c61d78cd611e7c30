// The L-sections that bring a filter's own termination to the system's Z0:
// whether the tab simulates them, with what Z0, inductor Q and form, and what
// parts either form takes for the design shown, so that the builder sees the
// cost of each before choosing. The same box in every tab that shows a design.
#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "calc/circuit/circuit.h"
#include "calc/circuit/matching.h"
#include "calc/response/filter_response.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace rx57::app {

class WorkbenchMemory;

class MatchingPanel : public QGroupBox {
    Q_DECLARE_TR_FUNCTIONS(MatchingPanel)

public:
    MatchingPanel();

    // Each tab keeps its own choice under "<tab>.matching.…": a builder
    // comparing the table design with a synthesized one may want only one
    // of them matched. Call before OnChanged.
    void Remember(WorkbenchMemory& memory, std::string_view tab);
    void OnChanged(std::function<void()> changed);

    // Z0, coil Q and the chosen form, and whether the filter is simulated
    // matched: what a study takes.
    circuit::Matching Parts() const;
    bool On() const;

    // The sections of both forms, as a study lists them: the filter matched
    // in each form (MatchingForm's order).
    void ShowSections(const std::array<circuit::Circuit, 2>& matchedForms);
    void Clear();

    QCheckBox* cbOn;
    QDoubleSpinBox* edZ0;
    QDoubleSpinBox* edInductorQ;
    QComboBox* cbForm;
    // By form (MatchingForm's order), then input and output end; the chosen
    // form's caption is bold.
    QLabel* lbFormCaptions[2];
    QLabel* lbSections[2][2];

private:
    void MarkChosenForm();
};

}  // namespace rx57::app
