// The block of lettering under a ladder: lines flowing down columns, each
// group starting a column of its own so that coefficients and formulas do
// not mix.
#pragma once

#include "app/pictures/draw/style.h"

#include <QSizeF>
#include <vector>

class QPainter;

namespace rx57::pictures {

struct LegendLine {
    QString main;  // "K_01 = 0,712"
    QString note;  // "pro C_1", aligned in a column of its own; may be empty
};

using LegendGroup = std::vector<LegendLine>;

class Legend {
public:
    Legend(std::vector<LegendGroup> groups, Lettering lettering, int minColumnsFirstGroup = 1);

    double LineHeight() const;
    // The fewest rows, hence the most columns, that still fit `height`.
    int RowsFor(double height) const;
    QSizeF Size(int rows) const;
    void Draw(QPainter& painter, QPointF topLeft, int rows) const;

private:
    struct Column {
        std::vector<LegendLine> lines;
        double mainWidth = 0;
        double width = 0;
        bool startsGroup = false;
    };
    std::vector<Column> Columns(int rows) const;

    std::vector<LegendGroup> groups_;
    Lettering lettering_;
    int minColumnsFirstGroup_;
};

}  // namespace rx57::pictures
