// The column of inputs and figures beside each tab's plot, made so that the
// workbench fits a small screen without cutting a text: its rows put a value
// below its caption when the column is narrow, and the column scrolls rather
// than squeezing its rows when the window is low.
#pragma once

class QFormLayout;
class QScrollArea;
class QWidget;

namespace rx57::app {

QFormLayout* NewWrappingForm(QWidget* parent = nullptr);

// Takes `content` and is as narrow as its rows allow.
QScrollArea* NewSideColumn(QWidget* content);

}  // namespace rx57::app
