// The capacitors as both tabs offer and list them: the choice of standard
// values, and the table of what the design computed beside the part fitted,
// so that the two tabs read the same.
#pragma once

#include <QString>
#include <vector>

#include "calc/response/filter_response.h"

class QComboBox;
class QTableWidget;

namespace rx57::app {

struct CapacitorRow {
    QString name;
    double calculatedPf = 0;
    QString usedText;
};

QTableWidget* NewCapacitorTable();
void ShowCapacitors(QTableWidget& table, const std::vector<CapacitorRow>& rows);

// The four value choices, in the order of response::ValueChoice.
QComboBox* NewValueChoiceBox();
response::ValueChoice ChosenValues(const QComboBox& box);

}  // namespace rx57::app
