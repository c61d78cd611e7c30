/*
 * Breaks each group of legend lines into columns of nearly equal length, then measures or paints
 * those columns from left to right. RowsFor turns an available height into the row count that Size
 * and Draw take. Both of these rebuild the columns through Columns and add the same gaps, so one
 * row count gives a painted block that matches its measured width. Nothing is cached between
 * calls.
 */
#include "app/pictures/draw/legend.h"

#include <QPainter>
#include <algorithm>

namespace rx57::pictures {

namespace {

// Gaps scale with the lettering: at 10 px they are 6 before a note, 20 between columns and 30
// between groups.
double NoteGap(Lettering lettering) { return lettering.px * 0.6; }
double ColumnGap(Lettering lettering) { return lettering.px * 2.0; }
double GroupGap(Lettering lettering) { return lettering.px * 3.0; }

// Rounds up: 7 lines over 3 rows give (7 + 2) / 3 = 3. The divisor must be positive.
int CeilDiv(std::size_t a, int b) { return int((a + std::size_t(b) - 1) / std::size_t(b)); }

}  // namespace

Legend::Legend(std::vector<LegendGroup> groups, Lettering lettering, int minColumnsFirstGroup)
    : groups_(std::move(groups)), lettering_(lettering), minColumnsFirstGroup_(minColumnsFirstGroup)
{
}

double Legend::LineHeight() const { return lettering_.px * 1.32; }

// Takes the rows that fit, but no more than the longest column needs. Groups of 7 lines in at
// least 2 columns and 3 lines in one need 4 rows; a height of 50 at 10 px fits int(50 / 13.2) = 3,
// so the result is 3.
int Legend::RowsFor(double height) const
{
    std::size_t longest = 1;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const int minColumns = g == 0 ? minColumnsFirstGroup_ : 1;
        longest = std::max<std::size_t>(longest, std::size_t(CeilDiv(groups_[g].size(), minColumns)));
    }
    // At least one row even when the height is below a line, because Columns divides by the row
    // count.
    const int fitting = std::max(1, int(height / LineHeight()));
    return std::min(int(longest), fitting);
}

std::vector<Legend::Column> Legend::Columns(int rows) const
{
    std::vector<Column> columns;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const LegendGroup& group = groups_[g];
        const int minColumns = g == 0 ? minColumnsFirstGroup_ : 1;
        const int count = std::max(minColumns, CeilDiv(group.size(), rows));
        // Balanced columns read better than full ones beside a stub: the
        // first columns take one line more where the lines do not divide evenly.
        const std::size_t base = group.size() / std::size_t(count);
        // With 7 lines and 3 rows, count is 3, base 2 and longer 1, giving columns of 3, 2 and 2
        // lines.
        const std::size_t longer = group.size() % std::size_t(count);
        std::size_t i = 0;
        // The test on i stops early when a group has fewer lines than its minimum of columns, so
        // no empty column arises; an empty group yields none at all.
        for (std::size_t c = 0; c < std::size_t(count) && i < group.size(); ++c) {
            Column column;
            column.startsGroup = c == 0;
            const std::size_t end = i + base + (c < longer ? 1 : 0);
            column.lines.assign(group.begin() + qsizetype(i), group.begin() + qsizetype(end));
            // The notes' common offset must be known before any width is. Lines without a note are
            // left out, so a long formula does not push the notes away.
            for (const LegendLine& line : column.lines)
                if (!line.note.isEmpty())
                    column.mainWidth = std::max(column.mainWidth, TextWidth(line.main, lettering_));
            for (const LegendLine& line : column.lines) {
                const double width = line.note.isEmpty()
                    ? TextWidth(line.main, lettering_)
                    : column.mainWidth + NoteGap(lettering_) + TextWidth(line.note, lettering_);
                column.width = std::max(column.width, width);
            }
            columns.push_back(std::move(column));
            i = end;
        }
    }
    return columns;
}

QSizeF Legend::Size(int rows) const
{
    double width = 0;
    std::size_t tallest = 0;
    const std::vector<Column> columns = Columns(rows);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            width += columns[i].startsGroup ? GroupGap(lettering_) : ColumnGap(lettering_);
        width += columns[i].width;
        tallest = std::max(tallest, columns[i].lines.size());
    }
    // The last line needs its subscripts, not a whole line's leading.
    const double height = tallest == 0 ? 0
        : double(tallest - 1) * LineHeight() + CapHeight(lettering_) + lettering_.px * 0.34;
    return {width, height};
}

void Legend::Draw(QPainter& painter, QPointF topLeft, int rows) const
{
    double x = topLeft.x();
    const std::vector<Column> columns = Columns(rows);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        if (i > 0)
            x += column.startsGroup ? GroupGap(lettering_) : ColumnGap(lettering_);
        double top = topLeft.y();
        // Notes start at the column's shared offset, not after their own main text, which is what
        // aligns them.
        for (const LegendLine& line : column.lines) {
            DrawText(painter, QPointF(x, top), line.main, lettering_, HAlign::Left, VAlign::Top);
            if (!line.note.isEmpty())
                DrawText(painter, QPointF(x + column.mainWidth + NoteGap(lettering_), top), line.note,
                         lettering_, HAlign::Left, VAlign::Top);
            top += LineHeight();
        }
        x += column.width;
    }
}

}  // namespace rx57::pictures
