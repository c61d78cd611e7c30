#pragma once

#include <gtest/gtest.h>

#include "tests/support/run_ngspice.h"

namespace rx57::test {

// tools/install-deps installs ngspice, so these tests skip only on a machine
// set up some other way.
template <class Base = testing::Test>
class NeedsNgspice : public Base {
protected:
    void SetUp() override
    {
        if (!NgspiceOnPath())
            GTEST_SKIP() << "ngspice is not on PATH; tools/install-deps installs it";
    }
};

}  // namespace rx57::test
