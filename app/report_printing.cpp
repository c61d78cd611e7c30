#include "report_printing.h"
#include <QCoreApplication>

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "message_boxes.h"

namespace rx57::app {

void RenderReport(const QPlainTextEdit& report, QPrinter& printer)
{
    report.print(&printer);
}

void PrintReportAsked(QWidget* parent, const QPlainTextEdit& report, MessageBoxes& boxes)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("RX57"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ReportPrinting", "Tisk zprávy"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    RenderReport(report, printer);
    if (printer.printerState() == QPrinter::Error)
        boxes.ShowError(parent, QCoreApplication::translate("ReportPrinting", "Zprávu se nepodařilo vytisknout."));
}

}  // namespace rx57::app
