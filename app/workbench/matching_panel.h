// The L-sections that bring a filter's own termination to the system's Z0:
// whether the tab simulates them, with what Z0, inductor Q and form, and what
// parts either form takes for the design shown, so that the builder sees the
// cost of each before choosing. The same box in every tab that shows a design.
#pragma once

#include <QGroupBox>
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
public:
    MatchingPanel();

    // Each tab keeps its own choice under "<tab>.matching.…": a builder
    // comparing the table design with a synthesized one may want only one
    // of them matched. Call before OnChanged.
    void Remember(WorkbenchMemory& memory, std::string_view tab);
    void OnChanged(std::function<void()> changed);

    // The matching asked for, its parts fitted as `values`; nothing while
    // the box is unchecked.
    std::optional<circuit::Matching> Chosen(response::ValueChoice values) const;

    // The sections of both forms for `filter`, exact at `centreHz`, fitted as `values`.
    void ShowSections(const circuit::Circuit& filter, double centreHz, response::ValueChoice values);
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
    circuit::Matching MatchingOfForm(circuit::MatchingForm form, response::ValueChoice values) const;
    void MarkChosenForm();
};

}  // namespace rx57::app
