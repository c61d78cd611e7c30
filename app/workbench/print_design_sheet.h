// The design sheet on paper: the one part of it that needs Qt Widgets and
// Print Support, kept out of the sheet library that rx57-report links.
#pragma once

#include "sheet/design_sheet.h"

class QWidget;

namespace rx57::app {

// Asks for a printer (A4, the page's own margins) and prints the sheet on it.
void PrintDesignSheet(QWidget* parent, const sheet::DesignSheet& sheet);

}  // namespace rx57::app
