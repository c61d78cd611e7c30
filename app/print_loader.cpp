#include "print_loader.h"
#include <QCoreApplication>

#include "module_loader.h"

namespace rx57::app {

void PrintReportThroughModule(QWidget* parent, const QPlainTextEdit& report, MessageBoxes& boxes)
{
    using PrintFunction = void (*)(QWidget*, const QPlainTextEdit&, MessageBoxes&);
    static PrintFunction print = nullptr;
    if (!print)
        print = reinterpret_cast<PrintFunction>(
            ModuleFunction(QStringLiteral("rx57-print.so"), "rx57_print_report",
                           QCoreApplication::translate("ReportPrinting", "Zprávu nelze vytisknout, chybí modul tisku rx57-print.so")));
    print(parent, report, boxes);
}

}  // namespace rx57::app
