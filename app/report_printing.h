// The report onto paper. Its own module, with Qt Print Support behind it:
// the window loads it the first time the user prints.
#pragma once

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace rx57::app {

class MessageBoxes;

// The report on the printer's pages, in the report's own font.
void RenderReport(const QPlainTextEdit& report, QPrinter& printer);

// Asks for a printer and prints the report on it; a printer that fails is
// reported in a box.
void PrintReportAsked(QWidget* parent, const QPlainTextEdit& report, MessageBoxes& boxes);

}  // namespace rx57::app
