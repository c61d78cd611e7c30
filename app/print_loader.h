// Printing as the window asks for it: through the module rx57-print.so, so
// that Qt Print Support loads only when the user first prints.
#pragma once

class QPlainTextEdit;
class QWidget;

namespace rx57::app {

class MessageBoxes;

// PrintReportAsked of the module, which is loaded on the first call; throws
// std::runtime_error naming the module when it is missing.
void PrintReportThroughModule(QWidget* parent, const QPlainTextEdit& report, MessageBoxes& boxes);

}  // namespace rx57::app
