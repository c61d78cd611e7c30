#include "print_design_sheet.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace rx57::app {

void PrintDesignSheet(QWidget* parent, const sheet::DesignSheet& sheet)
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PrintDesignSheet", "Tisk návrhu"));
    if (dialog.exec() == QDialog::Accepted)
        sheet::PaintDesignSheet(printer, sheet);
}

}  // namespace rx57::app
