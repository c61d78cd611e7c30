#pragma once

namespace rx57::test {

struct CurvePoint {
    double hz = 0;
    double s21Db = 0;
};

}  // namespace rx57::test
