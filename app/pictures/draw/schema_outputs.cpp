/*
 * Draws everything after the oscillator, starting from the emitter node it is given. DrawOutputs
 * places the VT2 stage and carries its emitter line to a split point, from which CounterBranch
 * goes up to the terminal and IndicatorBranch goes right to the LED stage. Heights of the supply
 * and ground lines come from the caller's Rails, while the other positions are mostly fixed here,
 * so the two must be kept in step.
 */
#include "app/pictures/draw/schema_outputs.h"
#include <QCoreApplication>

#include "app/pictures/draw/schema_parts.h"
#include "app/pictures/draw/schema_symbols.h"
#include "app/pictures/draw/style.h"
#include "app/pictures/draw/symbols.h"

#include <QPainter>

namespace rx57::pictures {

namespace {

// Height of VT2's centre and so of its base lead.
constexpr double kFollowerBaseY = 95;
constexpr double kFollowerX = 434;  // centre of VT2
constexpr double kCouplingY = 125;  // VT2's emitter line feeding C7 and C8
constexpr double kCounterY = 60;    // the line from C7 to the counter terminal
constexpr double kSplitX = 510;     // where the counter and the LED branches part

QString FromUtf16(const char16_t* text) { return QString::fromUtf16(text); }

// C7 takes the signal up to the counter terminal.
void CounterBranch(QPainter& p, QPointF split)
{
    // From the split at (510, 125) the line rises to (510, 60), with C7 centred at x 532 and the
    // terminal at 556.
    const QPointF corner(split.x(), kCounterY);
    Wire(p, {split, corner});
    const QPointF terminal(corner.x() + 46, kCounterY);
    const double c7 = corner.x() + 22;
    // The wires stop 2.5 either side of C7's centre, half of the 5 passed to Capacitor; change
    // them together.
    Wire(p, {corner, QPointF(c7 - 2.5, kCounterY)});
    Wire(p, {QPointF(c7 + 2.5, kCounterY), terminal - QPointF(3.2, 0)});
    Capacitor(p, QPointF(c7, kCounterY), Qt::Horizontal, {5, 16});
    NameValue(p, QPointF(c7, kCounterY - 26), FromUtf16(u"C7"), FromUtf16(u"330p"), HAlign::Center);
    Terminal(p, terminal);
    DrawText(p, terminal + QPointF(7, 0), QCoreApplication::translate("Pictures", "čítač"), kPartLettering, HAlign::Left, VAlign::Middle);
}

// C8 and D1 rectify the oscillation into VT3's base; VT3 then carries the
// LED current from the supply through R4.
void IndicatorBranch(QPainter& p, QPointF split, const Rails& rails)
{
    // The node at x 572 where C8, D1 and VT3's base meet.
    const double g = split.x() + 62;
    // Empty texts suppress the label LyingPart would set underneath; the next call puts it above
    // the line instead.
    LyingPart(p, PartKind::Capacitor, kCouplingY, split.x(), g, split.x() + 30, {}, {});
    NameValue(p, QPointF(split.x() + 30, kCouplingY - 24), FromUtf16(u"C8"), FromUtf16(u"330p"), HAlign::Center);
    Junction(p, QPointF(g, kCouplingY));

    const double diodeY = 162;
    Wire(p, {QPointF(g, kCouplingY), QPointF(g, diodeY - 10)});
    // Direction (0, -1) is up, as y grows downwards: the cathode faces the node and the anode the
    // ground. The length of 20 is why the wires stop 10 from the centre.
    Diode(p, QPointF(g, diodeY), QPointF(0, -1), 20);
    Wire(p, {QPointF(g, diodeY + 10), QPointF(g, rails.ground)});
    NameValue(p, QPointF(g - 9, diodeY), FromUtf16(u"D1"), FromUtf16(u"1N4446"), HAlign::Right);
    Junction(p, QPointF(g, rails.ground));

    // Npn sets its collector and emitter leads 6 right of the centre, so this shift puts both
    // exactly on the rails' end.
    const TransistorLeads vt3 = Npn(p, QPointF(rails.end - 6, kCouplingY));
    Wire(p, {QPointF(g, kCouplingY), vt3.base});
    Wire(p, {vt3.emitter, QPointF(vt3.emitter.x(), rails.ground)});
    NameValue(p, QPointF(vt3.emitter.x() + 14, kCouplingY + 20), FromUtf16(u"VT3"), FromUtf16(u"2N2222A"),
              HAlign::Left);

    const double x = vt3.collector.x();
    const double ledY = 82;
    Wire(p, {vt3.collector, QPointF(x, ledY + 10)});
    // The cathode points down to VT3's collector, so current from the supply passes R4 first and
    // then the LED.
    Led(p, QPointF(x, ledY), QPointF(0, 1), 20);
    NameValue(p, QPointF(x + 10, ledY), FromUtf16(u"D2"), FromUtf16(u"LED"), HAlign::Left);
    UprightPart(p, PartKind::Resistor, x, rails.supply, ledY - 10, 45, FromUtf16(u"R4"), FromUtf16(u"1k"));
}

}  // namespace

void DrawOutputs(QPainter& p, QPointF emitter, const Rails& rails)
{
    const TransistorLeads vt2 = Npn(p, QPointF(kFollowerX, kFollowerBaseY));
    // The incoming wire turns 10 before the base lead, at x 409, and changes there from the
    // emitter's height to VT2's.
    const double turnX = vt2.base.x() - 10;
    Wire(p, {emitter, QPointF(turnX, emitter.y()), QPointF(turnX, kFollowerBaseY), vt2.base});
    Wire(p, {vt2.collector, QPointF(vt2.collector.x(), rails.supply)});
    Junction(p, QPointF(vt2.collector.x(), rails.supply));
    NameValue(p, QPointF(vt2.collector.x() + 13, kFollowerBaseY - 4), FromUtf16(u"VT2"), FromUtf16(u"2N2222A"),
              HAlign::Left);

    // VT2's emitter lead is lengthened to the coupling line, where R2 and both branches join it.
    const QPointF follower(vt2.emitter.x(), kCouplingY);
    Wire(p, {vt2.emitter, follower});
    UprightPart(p, PartKind::Resistor, follower.x(), kCouplingY, rails.ground, 162, FromUtf16(u"R2"), FromUtf16(u"1k"));
    Junction(p, follower);
    Junction(p, QPointF(follower.x(), rails.ground));

    const QPointF split(kSplitX, kCouplingY);
    Wire(p, {follower, split});
    Junction(p, split);
    CounterBranch(p, split);
    IndicatorBranch(p, split, rails);
}

}  // namespace rx57::pictures
