// The entry point of the workbench's module.
#include <QtGlobal>

#include "workbench.h"
#include "settings/batch_store.h"
#include "settings/language.h"
#include "settings/workbench_settings.h"

extern "C" Q_DECL_EXPORT rx57::app::WorkbenchView* rx57_create_workbench(rx57::app::MessageBoxes& boxes,
                                                                        QWidget* parent)
{
    rx57::settings::SpeakProgramLanguage();
    return new rx57::app::Workbench(boxes, parent, rx57::settings::DefaultWorkbenchPath(),
                                    rx57::settings::DefaultBatchPath());
}
