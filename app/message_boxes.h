// The two kinds of box the window shows. Tests put their own in place so
// that no box waits for a click.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace rx57::app {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A notice of the calculation: caption "RX57", no icon, one OK button.
    virtual void ShowNotice(QWidget* parent, const QString& text) = 0;
    // A failure that ended a handler: caption "RX57", error icon, OK.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // A question with one button per choice, the last one the way out
    // (Escape): the index of the choice taken.
    virtual int Ask(QWidget* parent, const QString& text, const QStringList& choices) = 0;
};

// Modal boxes that wait for the user.
class ModalMessageBoxes : public MessageBoxes {
public:
    void ShowNotice(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    int Ask(QWidget* parent, const QString& text, const QStringList& choices) override;
};

// Message texts break lines with LF then CR; a box wants one break.
QString AsDisplayedText(const QString& message);

}  // namespace rx57::app
