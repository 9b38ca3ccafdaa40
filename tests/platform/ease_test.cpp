#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ease.h"

namespace engine {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    double half;  // the curve at t = 0.5, worked out from its definition
};

// Back overshoots by s = 1.70158: in(0.5) = (s + 1) / 8 - s / 4. Elastic at 0.5 is 2^-5 times the sine of a
// multiple of 30 degrees; bounce at 0.5 is on its second arc, 7.5625 * (0.125 / 2.75)^2 + 0.75.
constexpr double kBack = 1.70158;
constexpr double kInBackHalf = (kBack + 1) / 8 - kBack / 4;
constexpr double kOutBounceHalf = 0.765625;

const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5},
    {"InSine", Ease::InSine, 1 - std::sqrt(0.5)},
    {"OutSine", Ease::OutSine, std::sqrt(0.5)},
    {"InOutSine", Ease::InOutSine, 0.5},
    {"InQuad", Ease::InQuad, 0.25},
    {"OutQuad", Ease::OutQuad, 0.75},
    {"InOutQuad", Ease::InOutQuad, 0.5},
    {"InCubic", Ease::InCubic, 0.125},
    {"OutCubic", Ease::OutCubic, 0.875},
    {"InOutCubic", Ease::InOutCubic, 0.5},
    {"InQuart", Ease::InQuart, 0.0625},
    {"OutQuart", Ease::OutQuart, 0.9375},
    {"InOutQuart", Ease::InOutQuart, 0.5},
    {"InQuint", Ease::InQuint, 0.03125},
    {"OutQuint", Ease::OutQuint, 0.96875},
    {"InOutQuint", Ease::InOutQuint, 0.5},
    {"InExpo", Ease::InExpo, 0.03125},
    {"OutExpo", Ease::OutExpo, 0.96875},
    {"InOutExpo", Ease::InOutExpo, 0.5},
    {"InCirc", Ease::InCirc, 1 - std::sqrt(0.75)},
    {"OutCirc", Ease::OutCirc, std::sqrt(0.75)},
    {"InOutCirc", Ease::InOutCirc, 0.5},
    {"InBack", Ease::InBack, kInBackHalf},
    {"OutBack", Ease::OutBack, 1 - kInBackHalf},
    {"InOutBack", Ease::InOutBack, 0.5},
    {"InElastic", Ease::InElastic, -0.015625},
    {"OutElastic", Ease::OutElastic, 1.015625},
    {"InOutElastic", Ease::InOutElastic, 0.5},
    {"InBounce", Ease::InBounce, 1 - kOutBounceHalf},
    {"OutBounce", Ease::OutBounce, kOutBounceHalf},
    {"InOutBounce", Ease::InOutBounce, 0.5},
};

TEST(EaseTest, EveryCurveStartsAtZeroPassesItsHalfwayValueAndEndsAtOne) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(Eased(c.ease, 0), 0.f) << c.name;
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.half, 1e-5) << c.name;
        EXPECT_EQ(Eased(c.ease, 1), 1.f) << c.name;
    }
}

TEST(EaseTest, InOutCurvesAreTheInCurveSqueezedIntoTheFirstHalf) {
    // At t = 0.25 an in-out curve is half of its in curve at 0.5 (Back and Elastic: below).
    const struct {
        Ease in, inOut;
    } pairs[] = {{Ease::InSine, Ease::InOutSine},   {Ease::InQuad, Ease::InOutQuad},
                 {Ease::InCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::InOutQuart},
                 {Ease::InQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::InOutExpo},
                 {Ease::InCirc, Ease::InOutCirc},   {Ease::InBounce, Ease::InOutBounce}};
    for (const auto& p : pairs) {
        EXPECT_NEAR(Eased(p.inOut, 0.25f), Eased(p.in, 0.5f) / 2, 1e-6) << static_cast<int>(p.inOut);
        EXPECT_NEAR(Eased(p.inOut, 0.75f), 1 - Eased(p.in, 0.5f) / 2, 1e-6) << static_cast<int>(p.inOut);
    }
}

TEST(EaseTest, InOutBackAndElasticSwingWiderThanTheirInCurves) {
    // In-out Back overshoots by 1.525 s; in-out Elastic has the period 0.45, so at 0.25 its sine is at -490
    // deg.
    constexpr double wide = kBack * 1.525;
    EXPECT_NEAR(Eased(Ease::InOutBack, 0.25f), ((wide + 1) / 8 - wide / 4) / 2, 1e-6);
    EXPECT_NEAR(Eased(Ease::InOutElastic, 0.25f), std::sin(50 * std::numbers::pi / 180) / 64, 1e-6);
}

TEST(EaseTest, OutsideTheUnitRangeTheCurvesHoldTheirEnds) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(Eased(c.ease, -0.5f), 0.f) << c.name;
        EXPECT_EQ(Eased(c.ease, 1.5f), 1.f) << c.name;
    }
}

}  // namespace
}  // namespace engine
