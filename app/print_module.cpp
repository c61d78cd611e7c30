// The entry point of the printing module.
#include <QtGlobal>

#include "report_printing.h"

extern "C" Q_DECL_EXPORT void rx57_print_report(QWidget* parent, const QPlainTextEdit& report,
                                                rx57::app::MessageBoxes& boxes)
{
    rx57::app::PrintReportAsked(parent, report, boxes);
}
