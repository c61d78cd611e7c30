// Message boxes that record what the window would have shown, so no test
// waits for a click.
#pragma once

#include <QString>
#include <QStringList>

#include "app/message_boxes.h"

namespace rx57::app {

class RecordingBoxes : public MessageBoxes {
public:
    void ShowNotice(QWidget*, const QString& text) override { notices.append(text); }
    void ShowError(QWidget*, const QString& text) override { errors.append(text); }
    void Clear()
    {
        notices.clear();
        errors.clear();
    }

    QStringList notices;
    QStringList errors;
};

}  // namespace rx57::app
