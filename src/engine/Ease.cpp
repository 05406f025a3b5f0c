/*
 * Evaluates the easing curves and translates between them and their names. ease() clamps the
 * progress, then picks a family of curves by comparing enum positions, and the family's function
 * picks the in, out or in-out form. The helpers rely on that clamp and don't repeat it. Names are
 * compared in a squeezed form, so the table holds just one spelling of each.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace qm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot (about 10 %), and the wider one of the in-out variant.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// One elastic oscillation takes a third of the run (a fifth of each half in the in-out variant).
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;
// The bounce: four falls of shrinking height.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceStep = 2.75f;

// Indexed by the enum's value, so the order must match Ease exactly. A name left out would leave
// an empty entry at the end, while one too many fails to compile.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "linear",
    "ease-in-sine",
    "ease-out-sine",
    "ease-in-out-sine",
    "ease-in-quad",
    "ease-out-quad",
    "ease-in-out-quad",
    "ease-in-cubic",
    "ease-out-cubic",
    "ease-in-out-cubic",
    "ease-in-quart",
    "ease-out-quart",
    "ease-in-out-quart",
    "ease-in-quint",
    "ease-out-quint",
    "ease-in-out-quint",
    "ease-in-expo",
    "ease-out-expo",
    "ease-in-out-expo",
    "ease-in-circ",
    "ease-out-circ",
    "ease-in-out-circ",
    "ease-in-back",
    "ease-out-back",
    "ease-in-out-back",
    "ease-in-elastic",
    "ease-out-elastic",
    "ease-in-out-elastic",
    "ease-in-bounce",
    "ease-out-bounce",
    "ease-in-out-bounce",
};

// Each piece is a parabola that meets its neighbour at 1, since the scale is 2.75 squared. The
// second spans half a step either side of 1.5 / 2.75 and rises 7.5625 * (0.5 / 2.75)² = 0.25 above
// its low point of 0.75. At t = 0.5 it gives 0.015625 + 0.75 = 0.765625.
float outBounce(float t) {
    if (t < 1.0f / kBounceStep) return kBounceScale * t * t;
    if (t < 2.0f / kBounceStep) {
        t -= 1.5f / kBounceStep;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceStep) {
        t -= 2.25f / kBounceStep;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceStep;
    return kBounceScale * t * t + 0.984375f;
}

// The in-out variant of a power curve: the in curve on the first half, mirrored on the second.
float inOutPower(float t, float power) {
    // With power 2, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.5² / 2 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5f ? std::pow(2.0f * t, power) / 2.0f : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float elastic(Ease curve, float t) {
    // The decaying wave doesn't land exactly on 0 and 1 by itself, so the ends are returned as
    // they are.
    if (t <= 0.0f || t >= 1.0f) return t;
    switch (curve) {
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
        default: {
            float wave = std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
        }
    }
}

float expo(Ease curve, float t) {
    // Powers of two never reach zero: without this, InExpo would start at 2^-10, about 0.001, and
    // OutExpo would end as far short of 1.
    if (t <= 0.0f || t >= 1.0f) return t;
    switch (curve) {
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        default:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
}

float back(Ease curve, float t) {
    constexpr float c = kBackOvershoot;
    constexpr float d = kBackOvershootInOut;
    switch (curve) {
        case Ease::InBack:
            // The square term wins early on and pulls the curve below 0: at t = 0.5 it gives 0.338
            // - 0.425, about -0.088. OutBack mirrors this and rises above 1.
            return (c + 1.0f) * t * t * t - c * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
        }
        default:
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((d + 1.0f) * 2.0f * t - d)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((d + 1.0f) * (t * 2.0f - 2.0f) + d) + 2.0f) /
                             2.0f;
    }
}

// Needs t within 0..1; beyond 1 the InCirc root would be taken of a negative number and give NaN.
float circ(Ease curve, float t) {
    switch (curve) {
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        default:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    }
}

float bounce(Ease curve, float t) {
    switch (curve) {
        case Ease::InBounce:
            // Easing in is easing out run backwards and upside down. The in-out form fits one of
            // each into its halves: t = 0.25 gives (1 - outBounce(0.5)) / 2, about 0.117.
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        default:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

// Quad to quint: the curve's power and whether it eases in, out or both.
float power(Ease curve, float t) {
    // Relies on the enum listing in, out and in-out for each power in turn, from InQuad.
    // InOutQuart is 8 places on: 8 / 3 = 2 gives exponent 4, and 8 % 3 = 2 selects the in-out
    // form.
    int index = static_cast<int>(curve) - static_cast<int>(Ease::InQuad);
    const int step = index / 3;  // three curves (in, out, in-out) to each power
    const auto exponent = static_cast<float>(2 + step);
    switch (index % 3) {
        case 0:
            return std::pow(t, exponent);
        case 1:
            return 1.0f - std::pow(1.0f - t, exponent);
        default:
            return inOutPower(t, exponent);
    }
}

float sine(Ease curve, float t) {
    switch (curve) {
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        default:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    }
}

std::string squeeze(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The tests run in enum order and the first match wins, so a new curve must be placed within
    // its family and a new family needs its own line here.
    if (curve <= Ease::Linear) return t;
    if (curve <= Ease::InOutSine) return sine(curve, t);
    if (curve <= Ease::InOutQuint) return power(curve, t);
    if (curve <= Ease::InOutExpo) return expo(curve, t);
    if (curve <= Ease::InOutCirc) return circ(curve, t);
    if (curve <= Ease::InOutBack) return back(curve, t);
    if (curve <= Ease::InOutElastic) return elastic(curve, t);
    return bounce(curve, t);
}

std::optional<Ease> easeNamed(std::string_view name) {
    std::string wanted = squeeze(name);
    // "Ease-In-Out Quadratic" is squeezed to "easeinoutquadratic", shortened here to
    // "easeinoutquad", and so matches InOutQuad. A name that matches nothing, the empty one
    // included, gives nullopt.
    if (auto at = wanted.find("quadratic"); at != std::string::npos) wanted.replace(at, 9, "quad");
    if (wanted == "easein" || wanted == "easeout" || wanted == "easeinout") wanted += "quad";
    for (int i = 0; i < kEaseCount; ++i)
        if (squeeze(kNames[i]) == wanted) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view easeName(Ease curve) {
    // A negative value turns into a huge index, so this one bound catches both ends and falls back
    // to "linear".
    auto index = static_cast<size_t>(curve);
    return index < kNames.size() ? kNames[index] : "linear";
}

}  // namespace qm
