#include "window_font.h"

namespace rx57::app {

namespace {

QFont Narrow(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont WindowFont() { return Narrow(11); }

QFont ReportFont() { return Narrow(16); }

}  // namespace rx57::app
