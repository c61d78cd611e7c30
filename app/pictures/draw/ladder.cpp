#include "app/pictures/draw/ladder.h"

#include <QPainter>
#include <algorithm>

namespace rx57::pictures {

namespace {

// Half the extent of an element along the path: the wire stops there.
double HalfLength(const LadderElement& element, const LadderStyle& style)
{
    switch (element.part) {
    case LadderPart::Crystal: return style.crystal.length / 2;
    case LadderPart::Series: return style.capacitor.length / 2;
    case LadderPart::Shunt:
    case LadderPart::Termination: return 0;
    }
    return 0;
}

// Room for the subscript that hangs below a name's baseline.
double LabelGap(const LadderStyle& style) { return style.label.px * 0.5; }

void DrawSeries(QPainter& painter, const LadderElement& element, QPointF at, const LadderStyle& style)
{
    Capacitor(painter, at, Qt::Horizontal, style.capacitor);
    const QPointF labelAt(at.x(), at.y() - style.capacitor.width / 2 - LabelGap(style));
    DrawText(painter, labelAt, Subscripted(QuantityName(element.capacitor)), style.label, HAlign::Center);
}

// A junction on the path with a part hanging from it to ground. Its name goes
// on the outer side, mirroring the ladder, which also keeps the names at the
// ends clear of the terminals' edge of the picture.
void DrawToGround(QPainter& painter, QPointF at, const TwoPole& size, bool capacitor,
                  const QString& name, bool nameLeft, const LadderStyle& style)
{
    Junction(painter, at);
    const QPointF centre(at.x(), at.y() + style.capacitorDrop);
    const QPointF ground(at.x(), at.y() + style.groundDrop);
    Wire(painter, {at, StartOf(centre, Qt::Vertical, size)});
    Wire(painter, {EndOf(centre, Qt::Vertical, size), ground});
    if (capacitor)
        Capacitor(painter, centre, Qt::Vertical, size);
    else
        Resistor(painter, centre, Qt::Vertical, size);
    Ground(painter, ground);
    const double offset = size.width / 2 + LabelGap(style);
    if (nameLeft)
        DrawText(painter, QPointF(at.x() - offset, centre.y()), name, style.label, HAlign::Right,
                 VAlign::Middle);
    else
        DrawText(painter, QPointF(at.x() + offset, centre.y()), name, style.label, HAlign::Left,
                 VAlign::Middle);
}

void DrawElement(QPainter& painter, const LadderElement& element, QPointF at, bool nameLeft,
                 const LadderStyle& style)
{
    switch (element.part) {
    case LadderPart::Crystal: Crystal(painter, at, Qt::Horizontal, style.crystal); break;
    case LadderPart::Series: DrawSeries(painter, element, at, style); break;
    case LadderPart::Shunt:
        DrawToGround(painter, at, style.capacitor, true, Subscripted(QuantityName(element.capacitor)),
                     nameLeft, style);
        break;
    case LadderPart::Termination:
        DrawToGround(painter, at, style.resistor, false, QStringLiteral("R"), nameLeft, style);
        break;
    }
}

}  // namespace

LadderStyle ShortLadderStyle()
{
    LadderStyle style;
    style.capacitorDrop = 22;
    style.groundDrop = 40;
    return style;
}

LadderStyle CompactLadderStyle()
{
    LadderStyle style;
    style.lead = 14;
    style.crystal = {14, 18};
    style.capacitor = {5, 15};
    style.capacitorDrop = 22;
    style.groundDrop = 40;
    style.label = {11};
    return style;
}

double LadderAbove(const LadderStyle& style)
{
    return std::max(style.crystal.width, style.capacitor.width) / 2 + LabelGap(style) +
           CapHeight(style.label);
}

double LadderBelow(const LadderStyle& style) { return style.groundDrop + 2.2; }

void DrawLadder(QPainter& painter, std::span<const LadderElement> ladder, double left, double right,
                double pathY, const LadderStyle& style)
{
    if (ladder.empty())
        return;
    const double steps = double(ladder.size() - 1);
    const double pitch = std::min(style.pitchMax, (right - left - 2 * style.lead) / std::max(steps, 1.0));
    const double width = 2 * style.lead + steps * pitch;
    const double start = left + (right - left - width) / 2;

    const QPointF input(start, pathY);
    const QPointF output(start + width, pathY);
    double wireFrom = input.x();
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const double x = start + style.lead + double(i) * pitch;
        const double half = HalfLength(ladder[i], style);
        Wire(painter, {QPointF(wireFrom, pathY), QPointF(x - half, pathY)});
        wireFrom = x + half;
        DrawElement(painter, ladder[i], QPointF(x, pathY), double(i) > steps / 2, style);
    }
    Wire(painter, {QPointF(wireFrom, pathY), output});
    Terminal(painter, input);
    Terminal(painter, output);
}

std::vector<LadderElement> WithGroundedEnds(std::span<const LadderElement> ladder)
{
    std::vector<LadderElement> result(ladder.begin(), ladder.end());
    if (result.empty())
        return result;
    for (LadderElement* end : {&result.front(), &result.back()})
        if (end->part == LadderPart::Series)
            *end = {LadderPart::Shunt, Quantity::CG};
    return result;
}

}  // namespace rx57::pictures
