// The schematic of a circuit with its values, drawn at its natural size so
// that the lettering stays legible: a long ladder is wider than the tab and
// sits in a scroll area.
#pragma once

#include <QWidget>
#include <vector>

#include "app/pictures/draw/ladder.h"

class QScrollArea;

namespace rx57::app {

class LadderView : public QWidget {
public:
    explicit LadderView(QWidget* parent = nullptr);

    void Show(std::vector<pictures::LabelledElement> ladder);
    void Clear();
    const std::vector<pictures::LabelledElement>& Ladder() const { return ladder_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<pictures::LabelledElement> ladder_;
    pictures::LadderStyle style_;
};

// `view` in a scroll area one schematic high, with room for the horizontal
// scroll bar of a long ladder so that it never covers the ground bars.
QScrollArea* NewSchematicArea(LadderView* view);

}  // namespace rx57::app
