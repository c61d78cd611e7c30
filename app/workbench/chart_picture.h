// A plot saved as the picture the user named: SVG, to edit or scale in a
// document, for a name ending in .svg, PNG for any other.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace rx57::app {

// The widget as drawn now, written whole or not at all; the failure for
// the user otherwise. `title` goes into the SVG's metadata.
std::optional<QString> SaveChartPicture(QWidget& chart, const QString& path, const QString& title);

}  // namespace rx57::app
