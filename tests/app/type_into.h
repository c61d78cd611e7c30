// Types into a spin box as a user does: everything selected, then the keys.
#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <QTest>

namespace rx57::test {

inline void Type(QAbstractSpinBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace rx57::test
