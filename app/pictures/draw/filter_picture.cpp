#include "app/pictures/draw/filter_picture.h"
#include <QCoreApplication>

#include "app/pictures/draw/ladder.h"
#include "app/pictures/draw/legend_text.h"

#include <QPainter>
#include <algorithm>

namespace rx57::pictures {

namespace {

constexpr double kMargin = 8;
// Terminals keep clear of the picture box's frame.
constexpr double kSideMargin = 12;
constexpr double kMinGap = 8;
constexpr Lettering kCountLettering{14};
constexpr Lettering kTitleLettering{12};
constexpr Lettering kLegendLettering{12};
constexpr Lettering kNoteLettering{11};

// The ten-crystal picture shows its number in a caption instead of a label
// and is too long for anything else on the ladder's row.
bool IsLongest(const Design& design) { return design.crystals >= 10; }

// The heading row: crystal count, and for the two-crystal picture a title.
// Returns where the row ends.
double DrawHeadingRow(QPainter& painter, QSizeF drawn, const Design& design)
{
    if (IsLongest(design))
        return kMargin;
    DrawText(painter, QPointF(kSideMargin, kMargin), QStringLiteral("n = %1").arg(design.crystals),
             kCountLettering, HAlign::Left, VAlign::Top);
    if (design.crystals == 2)
        DrawText(painter, QPointF(drawn.width() / 2, kMargin),
                 QCoreApplication::translate("Pictures", "Příčkový krystalový filtr – 2 krystaly, zvlnění 1 dB"),
                 {13, false, true}, HAlign::Center, VAlign::Top);
    return kMargin + CapHeight(kCountLettering);
}

// Three crystals come in two forms: series capacitors at the ends, or
// capacitors to ground there instead. Both are drawn side by side.
void DrawBothForms(QPainter& painter, QSizeF drawn, const Design& design, double pathY,
                   const LadderStyle& style)
{
    const double middle = drawn.width() / 2;
    const double titleY = kMargin;
    DrawText(painter, QPointF((kSideMargin + middle) / 2, titleY), QCoreApplication::translate("Pictures", "a) se sériovými C_S"),
             kTitleLettering, HAlign::Center, VAlign::Top);
    DrawText(painter, QPointF((middle + drawn.width()) / 2, titleY),
             QCoreApplication::translate("Pictures", "b) s C_G na zem místo C_S"), kTitleLettering, HAlign::Center, VAlign::Top);
    DrawLadder(painter, design.ladder, kSideMargin, middle - 18, pathY, style);
    DrawLadder(painter, WithGroundedEnds(design.ladder), middle + 18, drawn.width() - kSideMargin, pathY,
               style);
}

}  // namespace

void DrawFilterPicture(QPainter& painter, QSizeF drawn, const Design& design)
{
    const double bandBottom = DrawHeadingRow(painter, drawn, design);
    const LadderStyle style = IsLongest(design) ? CompactLadderStyle()
        : drawn.height() < 200                  ? ShortLadderStyle()
                                                : LadderStyle{};
    const Legend legend({CoefficientLines(design), FormulaLines(design)}, kLegendLettering,
                        IsLongest(design) ? 2 : 1);

    const QString caption = QCoreApplication::translate("Pictures", "Obr.: Příčkový filtr s %1 krystaly").arg(design.crystals);
    const double captionHeight = IsLongest(design) ? CapHeight(kNoteLettering) + kMinGap : 0;
    const double bottom = drawn.height() - kMargin - captionHeight;

    const double ladderHeight = LadderAbove(style) + LadderBelow(style);
    const double legendRoom = bottom - bandBottom - ladderHeight - 2 * kMinGap;
    const int rows = legend.RowsFor(legendRoom);
    const QSizeF legendSize = legend.Size(rows);

    // The explanation of the letters goes in only where there is room to spare.
    const double noteHeight = CapHeight(kNoteLettering) + kNoteLettering.px * 0.3 + kMinGap;
    const bool withNote = legendRoom - legendSize.height() > noteHeight + 2 * kMinGap;

    const double content = ladderHeight + legendSize.height() + (withNote ? noteHeight : 0);
    const double spare = std::max(0.0, bottom - bandBottom - content - 2 * kMinGap);
    const double pathY = bandBottom + kMinGap + spare * 0.3 + LadderAbove(style);
    const double legendTop = pathY + LadderBelow(style) + kMinGap + spare * 0.4;

    if (design.crystals == 3)
        DrawBothForms(painter, drawn, design, pathY, style);
    else
        DrawLadder(painter, design.ladder, kSideMargin, drawn.width() - kSideMargin, pathY, style);

    const double legendLeft = 16;
    legend.Draw(painter, QPointF(legendLeft, legendTop), rows);
    if (withNote)
        DrawText(painter, QPointF(legendLeft, legendTop + legendSize.height() + kMinGap),
                 SymbolsExplanation(), kNoteLettering, HAlign::Left, VAlign::Top);
    if (IsLongest(design))
        DrawText(painter, QPointF(drawn.width() - kSideMargin, drawn.height() - kMargin), caption, kNoteLettering,
                 HAlign::Right, VAlign::Baseline);
}

}  // namespace rx57::pictures
