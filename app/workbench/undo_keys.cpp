/*
 * Ties shortcuts that act while the focus is in a tab or its children to the undo stack passed
 * with it.
 */
#include "undo_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QUndoStack>
#include <QWidget>

namespace rx57::app {

void AddUndoKeys(QWidget& tab, QUndoStack& stack)
{
    auto* undo = new QShortcut(&tab);
    undo->setKey(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Both of the desktop's habits: Windows' Ctrl+Y, KDE's and GNOME's Ctrl+Shift+Z.
    auto* redo = new QShortcut(&tab);
    redo->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QShortcut* shortcut : {undo, redo})
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // The shortcuts belong to the tab, the stack does not; Qt drops these connections when either
    // side is destroyed.
    QObject::connect(undo, &QShortcut::activated, &stack, &QUndoStack::undo);
    QObject::connect(redo, &QShortcut::activated, &stack, &QUndoStack::redo);
}

}  // namespace rx57::app
