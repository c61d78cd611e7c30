// A measured crystal as the simulation takes it: Lm from the readings as
// the main window derives it, the defaults where nothing was measured.
#include "calc/batch/batch_crystals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rx57::batch {
namespace {

TEST(BatchCrystals, InductanceFromTheReadingsIsTheMainWindows)
{
    // The main window's Lm for these readings, as its report and the
    // exported netlists carry it.
    EXPECT_EQ(InductanceFromReadings(4432.19, 4433.33, 4433.00, 10), 0.10212121371361625);
    EXPECT_FALSE(InductanceFromReadings(4432.19, 4433.00, 4433.33, 10)) << "f20 below f30";
    EXPECT_FALSE(InductanceFromReadings(4432.19, 4433.33, 4433.33, 10)) << "equal readings";
    EXPECT_FALSE(InductanceFromReadings(4432.19, 4433.33, 4433.00, 0)) << "no load difference";
}

TEST(BatchCrystals, MeasuredValuesWinOverReadingsAndDefaults)
{
    const CrystalDefaults defaults{12, 3.5, 80'000};
    MeasuredCrystal read;
    read.id = "A";
    read.fsKhz = 4432.19;
    read.f20Khz = 4433.33;
    read.f30Khz = 4433.00;
    const std::optional<BatchCrystal> fromReadings = ToBatchCrystal(read, defaults);
    ASSERT_TRUE(fromReadings);
    EXPECT_EQ(fromReadings->id, "A");
    EXPECT_EQ(fromReadings->parameters.fsHz, 4432190);
    EXPECT_EQ(fromReadings->parameters.lmH, *InductanceFromReadings(4432.19, 4433.33, 4433.00, 12));
    EXPECT_EQ(fromReadings->parameters.c0F, 3.5e-12);
    EXPECT_NEAR(fromReadings->parameters.rmOhm,
                2 * std::numbers::pi * 4432190 * fromReadings->parameters.lmH / 80'000, 1e-9);

    MeasuredCrystal analysed = read;
    analysed.lmH = 0.0987;
    analysed.c0Pf = 4.2;
    analysed.q = 150'000;
    analysed.rmOhm = 19.5;
    const std::optional<BatchCrystal> measured = ToBatchCrystal(analysed, defaults);
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->parameters.lmH, 0.0987);
    EXPECT_EQ(measured->parameters.c0F, 4.2e-12);
    EXPECT_EQ(measured->parameters.rmOhm, 19.5);

    analysed.rmOhm.reset();
    EXPECT_NEAR(ToBatchCrystal(analysed, defaults)->parameters.rmOhm, 2 * std::numbers::pi * 4432190 * 0.0987 / 150'000,
                1e-9);
}

TEST(BatchCrystals, NoCrystalWithoutAnInductance)
{
    MeasuredCrystal bad;
    bad.id = "B";
    bad.fsKhz = 4432.19;
    bad.f20Khz = 4433.00;
    bad.f30Khz = 4433.33;
    EXPECT_FALSE(ToBatchCrystal(bad, {}));
}

}  // namespace
}  // namespace rx57::batch
