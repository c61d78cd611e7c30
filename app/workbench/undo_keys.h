// Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, for a tab's own undo stack, wherever
// the focus is in the tab: on its buttons too, after "Zpět" was clicked,
// not only in its table. The other tabs keep the keys; so does a text
// field being edited, for its own text.
#pragma once

class QUndoStack;
class QWidget;

namespace rx57::app {

void AddUndoKeys(QWidget& tab, QUndoStack& stack);

}  // namespace rx57::app
