// Message boxes that record what the window would have shown, so no test
// waits for a click.
#pragma once

#include <QString>
#include <QStringList>

#include "app/message_boxes.h"

namespace rx57::app {

class RecordingBoxes : public MessageBoxes {
public:
    void ShowNotice(QWidget*, const QString& text) override
    {
        notices.append(text);
        shown.append(text);
    }
    void ShowError(QWidget*, const QString& text) override
    {
        errors.append(text);
        shown.append(text);
    }
    // Records the question and takes the choice named by `answer`, or the
    // way out when there is none.
    int Ask(QWidget*, const QString& text, const QStringList& choices) override
    {
        questions.append(text);
        const qsizetype taken = choices.indexOf(answer);
        return taken >= 0 ? int(taken) : int(choices.size()) - 1;
    }
    void Clear()
    {
        notices.clear();
        errors.clear();
        shown.clear();
        questions.clear();
    }

    QStringList notices;
    QStringList errors;
    QStringList shown;  // notices and errors together, in the order shown
    QStringList questions;
    QString answer;
};

}  // namespace rx57::app
