/*
 * Checks the easing curves by their end points, by sample values worked out from the formulas and
 * by symmetry, along with the lookup from a written name to a curve. The tests call plain
 * functions and share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Ease.h"

namespace qm {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndIsFoundByItsName) {
    // The cast relies on the curves being numbered from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        auto curve = static_cast<Ease>(i);
        std::string name(easeName(curve));
        EXPECT_FLOAT_EQ(ease(curve, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(ease(curve, 1.0f), 1.0f) << name;
        EXPECT_FLOAT_EQ(ease(curve, 2.0f), 1.0f) << name << " past the end";
        EXPECT_EQ(easeNamed(name), curve) << name;
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // For instance, InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InExpo at 0.5 is 2^(10 * 0.5 -
    // 10) = 2^-5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuart, 0.75f, 1.0f - 0.5f * std::pow(0.5f, 4.0f)},
        {Ease::OutQuint, 0.5f, 1.0f - std::pow(0.5f, 5.0f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start before it goes
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end on the way
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f) << easeName(c.curve) << " at " << c.t;
}

TEST(EaseTest, InOutCurvesArePointSymmetric) {
    // The second half must mirror the first: the value at 0.9 is 1 minus the value at 0.1.
    for (Ease curve : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(ease(curve, 1.0f - t), 1.0f - ease(curve, t), 1e-5f) << easeName(curve);
}

TEST(EaseTest, NamesAsTheGameWritesThem) {
    EXPECT_EQ(easeNamed("ease-out-back"), Ease::OutBack);
    EXPECT_EQ(easeNamed("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(easeNamed("Ease In Back"), Ease::InBack);
    // The long family name means the same as the short one, and a name with no family, as on the
    // next line, falls back to the quadratic curve.
    EXPECT_EQ(easeNamed("ease-in-out quadratic"), Ease::InOutQuad);
    EXPECT_EQ(easeNamed("ease-in-out"), Ease::InOutQuad);
    EXPECT_EQ(easeNamed("linear"), Ease::Linear);
    EXPECT_EQ(easeNamed("wobble"), std::nullopt);
    EXPECT_EQ(easeNamed(""), std::nullopt);
}

}  // namespace
}  // namespace qm
