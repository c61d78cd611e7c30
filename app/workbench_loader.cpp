#include "workbench_loader.h"

#include "module_loader.h"

namespace rx57::app {

ResponseViewFactory ModuleResponseFactory()
{
    using CreateFunction = ResponseView* (*)(MessageBoxes&, QWidget*);
    return [create = CreateFunction{}](MessageBoxes& boxes, QWidget* parent) mutable {
        if (!create)
            create = reinterpret_cast<CreateFunction>(
                ModuleFunction(QStringLiteral("rx57-response.so"), "rx57_create_response_view",
                               QStringLiteral("Okno průběhu filtru nelze otevřít, chybí jeho modul rx57-response.so")));
        return create(boxes, parent);
    };
}

}  // namespace rx57::app
