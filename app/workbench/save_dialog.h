// The workbench's save actions: a file dialog that opens in the folder the
// workbench last saved to, the save itself, and a box when it fails.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace rx57::app {

class MessageBoxes;
class WorkbenchMemory;

struct SaveRequest {
    QString title;
    QString fileName;  // offered in the folder last used
    QString filter;
    // Writes the file; a failure text for the user, or nothing.
    std::function<std::optional<QString>(const QString& path)> save;
};

// Without a memory, the dialog opens in the working folder.
void SaveThroughDialog(QWidget* parent, MessageBoxes& boxes, WorkbenchMemory* memory, const SaveRequest& request);

}  // namespace rx57::app
