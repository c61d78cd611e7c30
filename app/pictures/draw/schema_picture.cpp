/*
 * Draws the crystal test oscillator in fixed coordinates, stage by stage from left to right
 * between a supply rail and a ground line. Supply lays both rails, CrystalAndLoad adds the crystal
 * with its switched load, and Oscillator builds the VT1 stage and returns the emitter node from
 * which DrawOutputs continues. The stages share the rail heights, the node height and the x of
 * VT1's base, so moving one of these constants moves wires in several functions. The two caption
 * lines alone follow the picture's height.
 */
#include "app/pictures/draw/schema_picture.h"
#include <QCoreApplication>

#include "app/pictures/draw/schema_outputs.h"
#include "app/pictures/draw/schema_parts.h"
#include "app/pictures/draw/schema_symbols.h"
#include "app/pictures/draw/style.h"
#include "app/pictures/draw/symbols.h"

#include <QPainter>
#include <cmath>
#include <numbers>
#include <tuple>

namespace rx57::pictures {

namespace {

// The supply rail along the top and the ground return along the bottom: every
// stage hangs between the two, which keeps the dense drawing orderly.
constexpr double kRail = 22;
// This and the next constant also reach DrawOutputs through Rails, which hangs its last transistor
// on the rail's end.
constexpr double kGround = 194;
constexpr double kRailEnd = 620;
constexpr Lettering kSmall{10};
constexpr Lettering kCaption{11};

constexpr double kNodeY = 110;      // crystal, load capacitors and VT1's base
constexpr double kBase = 303;       // x of VT1's base node
constexpr double kEmitterY = 140;   // VT1's emitter node

// For part names and values that stay the same in every language; wording goes through translate
// instead.
QString Text(const char16_t* text) { return QString::fromUtf16(text); }

void Supply(QPainter& p)
{
    const double x = 20;
    const auto ends = Battery(p, QPointF(x, 104));
    // The battery's upper end is the positive one. Its wire stops at x 34, where the switch
    // begins.
    Wire(p, {ends[0], QPointF(x, kRail), QPointF(34, kRail)});
    Wire(p, {ends[1], QPointF(x, kGround), QPointF(kRailEnd, kGround)});
    DrawText(p, ends[0] + QPointF(-8, -4), Text(u"+"), kSmall, HAlign::Center, VAlign::Baseline);
    NameValue(p, QPointF(x + 13, 104), Text(u"G1"), Text(u"9 V"), HAlign::Left);

    ToggleSwitch(p, QPointF(34, kRail), QPointF(54, kRail));
    DrawText(p, QPointF(44, kRail + 6), Text(u"S2"), kPartLettering, HAlign::Center, VAlign::Top);
    // The rail resumes at x 54, so everything further right is fed through S2.
    Wire(p, {QPointF(54, kRail), QPointF(kRailEnd, kRail)});

    // One ground mark for the whole return line.
    Wire(p, {QPointF(x, kGround), QPointF(x, kGround + 5)});
    Ground(p, QPointF(x, kGround + 5), 14);

    // Both tuples must have one type for the list to compile, so the positions are written as
    // doubles.
    for (const auto& [cx, name, value] : {std::tuple{70.0, u"C5", u"10n"}, std::tuple{112.0, u"C6", u"100n"}}) {
        UprightPart(p, PartKind::Capacitor, cx, kRail, kGround, 104, Text(name), Text(value));
        Junction(p, QPointF(cx, kRail));
        Junction(p, QPointF(cx, kGround));
    }
}

// C2 as the handbook corrected it: the printed 15 struck out, 12p written in.
void CorrectedC2Label(QPainter& p, QPointF baselineLeft)
{
    // Each piece starts 3 after the right edge of the one before, using the rectangle DrawText
    // returns, so the label adapts to the real text widths.
    const QRectF name = DrawText(p, baselineLeft, Text(u"C2"), kPartLettering);
    const QRectF old = DrawText(p, QPointF(name.right() + 3, baselineLeft.y()), Text(u"15"), kPartLettering);
    // Covers the pen and also the shift and tilt below, which would otherwise carry over to all
    // later drawing.
    p.save();
    p.setPen(InkPen(0.9));
    const double middle = baselineLeft.y() - CapHeight(kPartLettering) / 2;
    // The stroke rises from left to right by 5 and overhangs the old figure by 1 at each side.
    p.drawLine(QPointF(old.left() - 1, middle + 2.5), QPointF(old.right() + 1, middle - 2.5));
    // Moving the origin to the start of the new value makes the rotation pivot there; a negative
    // angle tilts the text upwards.
    p.translate(old.right() + 3, baselineLeft.y() - 1);
    p.rotate(-8);
    DrawText(p, QPointF(0, 0), Text(u"12p"), {11, true}, HAlign::Left, VAlign::Baseline);
    p.restore();
}

void CrystalAndLoad(QPainter& p)
{
    const double x = 194;
    const QPointF nodeA(x, kNodeY);
    // An empty value leaves the name alone, centred beside the crystal.
    UprightPart(p, PartKind::Crystal, x, kNodeY, kGround, 154, Text(u"EQ1"), {}, Side::Left);
    Junction(p, QPointF(x, kGround));

    const QPointF pivot(x, 60);
    Wire(p, {nodeA, pivot});
    std::array<QPointF, 3> contacts;
    for (int i = 0; i < 3; ++i) {
        // Angles of -50, 0 and 50 degrees at radius 26 put the contacts near (210.7, 40.1), (220,
        // 60) and (210.7, 79.9). Since y grows downwards, contact 1 is the top one.
        const double angle = (i - 1) * 50.0 * std::numbers::pi / 180;
        contacts[std::size_t(i)] = pivot + 26 * QPointF(std::cos(angle), std::sin(angle));
    }
    // The last argument is an index, so the blade points to contact 2.
    Selector(p, pivot, contacts, 1);
    DrawText(p, contacts[0] + QPointF(0, -5), Text(u"1"), kSmall, HAlign::Center);
    DrawText(p, contacts[1] + QPointF(5, 0), Text(u"2"), kSmall, HAlign::Left, VAlign::Middle);
    DrawText(p, contacts[2] + QPointF(0, 5), Text(u"3"), kSmall, HAlign::Center, VAlign::Top);

    // The positions, in the order of the contacts.
    const double listX = 146;
    DrawText(p, QPointF(listX, 34), Text(u"S1"), kPartLettering, HAlign::Left, VAlign::Top);
    const QString positions[] = {QCoreApplication::translate("Pictures", "1 série"), Text(u"2 20 pF"),
                                 Text(u"3 30 pF")};
    for (int i = 0; i < 3; ++i)
        DrawText(p, QPointF(listX, 50 + 12.5 * i), positions[i], kSmall, HAlign::Left, VAlign::Top);

    // Position 1 bridges C1; position 3 puts C2 beside it.
    const double bridgeX = kBase - 10;
    // Contact 1 runs to x 293 and down to the wire right of C1, which shorts C1 out. Contact 2
    // gets no wire, so that position leaves C1 alone in series. The wires start 2 right of the
    // contacts' centres, at the edge of their circles.
    Wire(p, {contacts[0] + QPointF(2, 0), QPointF(bridgeX, contacts[0].y()), QPointF(bridgeX, kNodeY)});
    // C2 sits at contact 3's height, 22 left of the bridge, and its second wire ends on the
    // bridge. That places it in parallel with C1.
    const QPointF c2(bridgeX - 22, contacts[2].y());
    Wire(p, {contacts[2] + QPointF(2, 0), c2 - QPointF(2.5, 0)});
    Wire(p, {c2 + QPointF(2.5, 0), QPointF(bridgeX, c2.y())});
    Capacitor(p, c2, Qt::Horizontal, {5, 16});
    // Above C2, between contact 2's number and the bridge.
    CorrectedC2Label(p, QPointF(c2.x() - 35, c2.y() - 12));
    Junction(p, QPointF(bridgeX, c2.y()));
    Junction(p, QPointF(bridgeX, kNodeY));

    // The span must reach past the bridge at x 293, since the bridge lands on this wire.
    LyingPart(p, PartKind::Capacitor, kNodeY, x, kBase, 226, Text(u"C1"), Text(u"18p"));
    Junction(p, nodeA);
}

// Returns VT1's emitter node, which drives the buffer.
QPointF Oscillator(QPainter& p)
{
    // R3 feeds the base from the supply. C3 and C4 form a capacitive divider from base to ground,
    // and its tap goes to the emitter as feedback.
    UprightPart(p, PartKind::Resistor, kBase, kRail, kNodeY, 60, Text(u"R3"), Text(u"100k"));
    // C3 and C4 carry their labels on the left, as VT1 and its wires take up the right.
    UprightPart(p, PartKind::Capacitor, kBase, kNodeY, kEmitterY, 125, Text(u"C3"), Text(u"470p"), Side::Left);
    UprightPart(p, PartKind::Capacitor, kBase, kEmitterY, kGround, 167, Text(u"C4"), Text(u"120p"), Side::Left);
    Junction(p, QPointF(kBase, kRail));
    Junction(p, QPointF(kBase, kNodeY));
    Junction(p, QPointF(kBase, kEmitterY));
    Junction(p, QPointF(kBase, kGround));

    const TransistorLeads vt1 = Npn(p, QPointF(kBase + 42, kNodeY));
    Wire(p, {QPointF(kBase, kNodeY), vt1.base});
    Wire(p, {vt1.collector, QPointF(vt1.collector.x(), kRail)});
    // The emitter lead ends near y 123.8 and is drawn on to 140, so that the divider's tap, R1 and
    // the output meet on one level.
    const QPointF emitter(vt1.emitter.x(), kEmitterY);
    Wire(p, {vt1.emitter, emitter});
    Wire(p, {QPointF(kBase, kEmitterY), emitter});
    Junction(p, QPointF(vt1.collector.x(), kRail));
    Junction(p, emitter);
    NameValue(p, QPointF(vt1.collector.x() + 10, 80), Text(u"VT1"), Text(u"2N2222A"), HAlign::Left);
    UprightPart(p, PartKind::Resistor, emitter.x(), kEmitterY, kGround, 167, Text(u"R1"), Text(u"1k"));
    Junction(p, QPointF(emitter.x(), kGround));
    return emitter;
}

}  // namespace

void DrawSchemaPicture(QPainter& painter, QSizeF drawn)
{
    Supply(painter);
    CrystalAndLoad(painter);
    // Oscillator runs while the arguments are evaluated, so VT1 is drawn before the stages that
    // start at its emitter.
    DrawOutputs(painter, Oscillator(painter), {kRail, kGround, kRailEnd});

    const double left = 12;
    // At a height of 250 the captions are placed at y 224 and 239, below the ground line at 194.
    // The circuit does not scale with the height, so a lower picture would bring them into it.
    DrawText(painter, QPointF(left, drawn.height() - 26),
             QCoreApplication::translate("Pictures", "Obr.: Oscilátor pro měření krystalů. S1: 1 – sériová "
                                                     "rezonance, 2 – zátěž 20 pF, 3 – zátěž 30 pF."),
             kCaption);
    DrawText(painter, QPointF(left, drawn.height() - 11),
             QCoreApplication::translate("Pictures", "Výstup na čítač přes C7; LED D2 svítí, když oscilátor kmitá."),
             kCaption);
}

}  // namespace rx57::pictures
