#include "workbench_loader.h"
#include <QCoreApplication>

#include "module_loader.h"

namespace rx57::app {

WorkbenchViewFactory ModuleWorkbenchFactory()
{
    using CreateFunction = WorkbenchView* (*)(MessageBoxes&, QWidget*);
    return [create = CreateFunction{}](MessageBoxes& boxes, QWidget* parent) mutable {
        if (!create)
            create = reinterpret_cast<CreateFunction>(
                ModuleFunction(QStringLiteral("rx57-workbench.so"), "rx57_create_workbench",
                               QCoreApplication::translate("TfrmFiltr", "Okno průběhu filtru nelze otevřít, chybí jeho modul rx57-workbench.so")));
        return create(boxes, parent);
    };
}

}  // namespace rx57::app
