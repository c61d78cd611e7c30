// The report out of the window into a text file.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace rx57::app {

// Asks where to save the report; an empty name when the user cancels.
using ReportFileNameAsker = std::function<QString(QWidget* parent)>;

// A save dialog for text files.
QString AskReportFileName(QWidget* parent);

// Writes `text` to `path` as UTF-8, the whole of it or nothing: an existing
// file stays as it was unless the new one is complete. The reason otherwise.
std::optional<QString> WriteReportFile(const QString& path, const QString& text);

}  // namespace rx57::app
