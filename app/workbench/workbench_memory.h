// The workbench's inputs as the user last left them: each bound box takes its
// stored value when bound and stores every change. Both tabs share one
// memory, since they share one file.
#pragma once

#include <QRect>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string_view>

#include "settings/language.h"
#include "settings/workbench_settings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace rx57::app {

class MessageBoxes;

class WorkbenchMemory {
public:
    // Reads `path` now. Failures are shown in boxes parented to `window`.
    WorkbenchMemory(MessageBoxes& boxes, QWidget* window, std::filesystem::path path);
    // Stores a change still waiting for the event loop.
    ~WorkbenchMemory();
    WorkbenchMemory(const WorkbenchMemory&) = delete;
    WorkbenchMemory& operator=(const WorkbenchMemory&) = delete;

    // A stored value the box cannot show is left out: a spin box clamps it
    // to its range, a combo box keeps its choice for an index it lacks. Bind
    // before connecting the box elsewhere, or the restore looks like a change.
    void Bind(QDoubleSpinBox* box, std::string_view key);
    void Bind(QSpinBox* box, std::string_view key);
    void Bind(QComboBox* box, std::string_view key);
    void Bind(QCheckBox* box, std::string_view key);  // stored as 1 or 0

    // The folder a file of the workbench was last saved to, for every save
    // dialog of the tabs; empty before the first save or when it is gone.
    QString Folder() const;
    void SetFolder(const QString& folder);

    // The window's place (of its frame) and size (inside the frame) as the
    // user last left it; nothing before the first session.
    std::optional<QRect> Geometry() const;
    void SetGeometry(const QRect& geometry);

    // The language chosen for the program's next start (the program reads
    // it from the same file before any window opens); nothing when none is.
    std::optional<settings::Language> StoredLanguage() const;
    // Written at once with everything else waiting. False when it could not
    // be; the failure is then shown, however many were shown before: the
    // user asked for this one.
    bool StoreLanguage(settings::Language language);

    // For tests: a store is waiting for the event loop.
    bool StorePending() const { return timer_.isActive(); }

private:
    void Changed(bool differs);
    // A burst of changes (typing a number) is written once.
    void Store();

    MessageBoxes& boxes_;
    QWidget* window_;
    settings::WorkbenchSettings settings_;
    QTimer timer_;
    // One box per session: the same failure on every keystroke would make
    // the workbench unusable.
    bool failureShown_ = false;
};

}  // namespace rx57::app
