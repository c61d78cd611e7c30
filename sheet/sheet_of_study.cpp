/*
 * Turns a study's content, held in standard strings and rows, into the Qt form the page painter
 * takes. Small local helpers convert single texts, caption and value rows, and curves, while the
 * schematic goes through LadderLabels.
 */
#include "sheet_of_study.h"

#include "ladder_labels.h"

namespace rx57::sheet {

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::vector<std::pair<QString, QString>> Rows(const study::FigureRows& rows)
{
    std::vector<std::pair<QString, QString>> texts;
    texts.reserve(rows.size());
    for (const auto& [caption, value] : rows)
        texts.emplace_back(Text(caption), Text(value));
    return texts;
}

SheetCurve Curve(const study::SheetCurve& curve) { return {Text(curve.title), curve.points}; }

}  // namespace

DesignSheet SheetOfStudy(const study::SheetContent& content, QDate date)
{
    // The optional `measured` page is not set here, so the result describes the design page alone.
    DesignSheet sheet;
    sheet.title = Text(content.title);
    sheet.subtitle = Text(content.subtitle);
    sheet.date = date;
    sheet.crystal = Rows(content.crystal);
    sheet.capacitors = content.capacitors;
    // The same capacitor list feeds the table and the schematic, so both show the same fitted
    // parts.
    sheet.schematic = LadderLabels(content.exact, content.capacitors);
    sheet.figures = Rows(content.figures);
    sheet.s21 = Curve(content.s21);
    sheet.delay = Curve(content.delay);
    return sheet;
}

}  // namespace rx57::sheet
