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

enum class Body { Capacitor, Resistor, Inductor };

// A junction on the path with a part hanging from it to ground; returns the
// part's centre, which its name is set beside.
QPointF HangToGround(QPainter& painter, QPointF at, const TwoPole& size, Body body, const LadderStyle& style)
{
    Junction(painter, at);
    const QPointF centre(at.x(), at.y() + style.capacitorDrop);
    const QPointF ground(at.x(), at.y() + style.groundDrop);
    Wire(painter, {at, StartOf(centre, Qt::Vertical, size)});
    Wire(painter, {EndOf(centre, Qt::Vertical, size), ground});
    switch (body) {
    case Body::Capacitor: Capacitor(painter, centre, Qt::Vertical, size); break;
    case Body::Resistor: Resistor(painter, centre, Qt::Vertical, size); break;
    case Body::Inductor: Inductor(painter, centre, Qt::Vertical, size); break;
    }
    Ground(painter, ground);
    return centre;
}

// Its name goes on the outer side, mirroring the ladder, which also keeps
// the names at the ends clear of the terminals' edge of the picture.
void DrawToGround(QPainter& painter, QPointF at, const TwoPole& size, bool capacitor,
                  const QString& name, bool nameLeft, const LadderStyle& style)
{
    const QPointF centre =
        HangToGround(painter, at, size, capacitor ? Body::Capacitor : Body::Resistor, style);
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

// The labelled ladder: any circuit element, its name and value beside it.

bool InPath(circuit::ElementKind kind)
{
    using circuit::ElementKind;
    return kind == ElementKind::SeriesC || kind == ElementKind::Crystal || kind == ElementKind::SeriesL;
}

struct Shape {
    TwoPole size;
    Body body;
};

Shape ShapeOf(circuit::ElementKind kind, const LadderStyle& style)
{
    using circuit::ElementKind;
    switch (kind) {
    case ElementKind::Termination: return {style.resistor, Body::Resistor};
    case ElementKind::SeriesC:
    case ElementKind::ShuntC: return {style.capacitor, Body::Capacitor};
    case ElementKind::Crystal: return {style.crystal, Body::Capacitor};
    case ElementKind::SeriesL:
    case ElementKind::ShuntL: return {style.inductor, Body::Inductor};
    }
    return {style.capacitor, Body::Capacitor};
}

// How far a hanging part reaches across to its label's side: a coil bulges
// to one side by its whole width.
double AcrossHalf(const Shape& shape) { return shape.body == Body::Inductor ? shape.size.width : shape.size.width / 2; }

// Room between the labels of neighbours, and the least step that still
// shows a wire between two parts.
constexpr double kLabelClearance = 10;
constexpr double kLeastPitch = 34;

double LabelWidth(const LabelledElement& element, const LadderStyle& style)
{
    return std::max(TextWidth(element.name, style.label), TextWidth(element.value, style.label));
}

struct Reach {
    double before, after;  // along the path from the element's centre
};

Reach ReachOf(const LabelledElement& element, bool labelLeft, const LadderStyle& style)
{
    const Shape shape = ShapeOf(element.kind, style);
    if (InPath(element.kind)) {
        const double half = std::max(shape.size.length / 2, LabelWidth(element, style) / 2);
        return {half, half};
    }
    const double body = AcrossHalf(shape);
    const double labelled = body + LabelGap(style) + LabelWidth(element, style);
    return labelLeft ? Reach{labelled, body} : Reach{body, labelled};
}

bool LabelLeft(std::size_t index, std::size_t count) { return double(index) > double(count - 1) / 2; }

// The centre of every element and, last, the output terminal, from an input
// terminal at 0.
std::vector<double> Positions(std::span<const LabelledElement> ladder, const LadderStyle& style)
{
    std::vector<double> at;
    double previousAfter = 0;
    double x = 0;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const Reach reach = ReachOf(ladder[i], LabelLeft(i, ladder.size()), style);
        x += i == 0 ? std::max(style.lead, reach.before + kLabelClearance)
                    : std::max(kLeastPitch, previousAfter + reach.before + kLabelClearance);
        at.push_back(x);
        previousAfter = reach.after;
    }
    at.push_back(x + std::max(style.lead, previousAfter + kLabelClearance));
    return at;
}

void DrawInPath(QPainter& painter, const LabelledElement& element, const Shape& shape, QPointF at,
                const LadderStyle& style)
{
    switch (shape.body) {
    case Body::Capacitor:
        if (element.kind == circuit::ElementKind::Crystal)
            Crystal(painter, at, Qt::Horizontal, shape.size);
        else
            Capacitor(painter, at, Qt::Horizontal, shape.size);
        break;
    case Body::Resistor: Resistor(painter, at, Qt::Horizontal, shape.size); break;
    case Body::Inductor: Inductor(painter, at, Qt::Horizontal, shape.size); break;
    }
    const double across = shape.body == Body::Inductor ? shape.size.width : shape.size.width / 2;
    DrawText(painter, QPointF(at.x(), at.y() - across - LabelGap(style)), element.name, style.label, HAlign::Center);
    if (!element.value.isEmpty())
        DrawText(painter, QPointF(at.x(), at.y() + shape.size.width / 2 + LabelGap(style)), element.value,
                 style.label, HAlign::Center, VAlign::Top);
}

void DrawHanging(QPainter& painter, const LabelledElement& element, const Shape& shape, QPointF at,
                 bool labelLeft, const LadderStyle& style)
{
    const QPointF centre = HangToGround(painter, at, shape.size, shape.body, style);
    const double offset = AcrossHalf(shape) + LabelGap(style);
    const double x = labelLeft ? at.x() - offset : at.x() + offset;
    const HAlign align = labelLeft ? HAlign::Right : HAlign::Left;
    if (element.value.isEmpty()) {
        DrawText(painter, QPointF(x, centre.y()), element.name, style.label, align, VAlign::Middle);
        return;
    }
    // Two lines centred on the part, a line's pitch apart.
    const double pitch = style.label.px * 1.3;
    DrawText(painter, QPointF(x, centre.y() - pitch / 2), element.name, style.label, align, VAlign::Middle);
    DrawText(painter, QPointF(x, centre.y() + pitch / 2), element.value, style.label, align, VAlign::Middle);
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

double LadderWidth(std::span<const LabelledElement> ladder, const LadderStyle& style)
{
    return ladder.empty() ? 0 : Positions(ladder, style).back();
}

void DrawLadder(QPainter& painter, std::span<const LabelledElement> ladder, double left, double right,
                double pathY, const LadderStyle& style)
{
    if (ladder.empty())
        return;
    const std::vector<double> at = Positions(ladder, style);
    const double start = left + std::max(0.0, (right - left - at.back()) / 2);
    double wireFrom = start;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const QPointF centre(start + at[i], pathY);
        const Shape shape = ShapeOf(ladder[i].kind, style);
        const bool inPath = InPath(ladder[i].kind);
        const double half = inPath ? shape.size.length / 2 : 0;
        Wire(painter, {QPointF(wireFrom, pathY), QPointF(centre.x() - half, pathY)});
        wireFrom = centre.x() + half;
        if (inPath)
            DrawInPath(painter, ladder[i], shape, centre, style);
        else
            DrawHanging(painter, ladder[i], shape, centre, LabelLeft(i, ladder.size()), style);
    }
    const QPointF output(start + at.back(), pathY);
    Wire(painter, {QPointF(wireFrom, pathY), output});
    Terminal(painter, QPointF(start, pathY));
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
