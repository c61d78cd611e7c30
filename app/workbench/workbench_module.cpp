// The entry point of the response window's module.
#include <QtGlobal>

#include "workbench.h"
#include "settings/batch_store.h"
#include "settings/workbench_settings.h"

extern "C" Q_DECL_EXPORT rx57::app::ResponseView* rx57_create_response_view(rx57::app::MessageBoxes& boxes,
                                                                            QWidget* parent)
{
    return new rx57::app::ResponseWindow(boxes, parent, rx57::settings::DefaultWorkbenchPath(),
                                         rx57::settings::DefaultBatchPath());
}
