// Lets GoogleTest show a QString as text in failure messages.
#pragma once

#include <QString>
#include <ostream>

// Global, beside QString, where GoogleTest's lookup finds it.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << "\" (" << text.size() << " characters)";
}
