#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/message_boxes.h"
#include "workbench_memory.h"

namespace rx57::app {

void SaveThroughDialog(QWidget* parent, MessageBoxes& boxes, WorkbenchMemory* memory, const SaveRequest& request)
{
    const QString folder = memory ? memory->Folder() : QString();
    const QString offered = folder.isEmpty() ? request.fileName : QDir(folder).filePath(request.fileName);
    const QString path = QFileDialog::getSaveFileName(parent, request.title, offered, request.filter);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = request.save(path)) {
        boxes.ShowError(parent, *failure);
        return;
    }
    if (memory)
        memory->SetFolder(QFileInfo(path).absolutePath());
}

}  // namespace rx57::app
