/*
 * Maps progress t from 0 to 1 onto an easing curve. Eased settles both ends itself and then picks
 * a curve, so the helpers see only values within 0 to 1. Most families supply one "in" function,
 * which Out and InOut take as a pointer and mirror or halve; Back and Elastic pass InOut a variant
 * of their own, and Bounce starts from its "out" form.
 */
#include "platform/ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Overshoot of the Back curves (about 10 %); the in-out form swings further so each half overshoots alike.
constexpr float kBack = 1.70158f;
constexpr float kInOutBack = kBack * 1.525f;
// Period of the Elastic wobble, in units of t; the in-out form stretches it over its two halves.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;

// Every family is its "in" curve; "out" is that curve turned about the centre, "in-out" its two halves.
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
// At t = 0 this is 2^-10, about 0.001, not 0; the early return in Eased gives the exact start.
float InExpo(float t) {
    return std::exp2(10 * t - 10);
}
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float InBackBy(float t, float overshoot) {
    return (overshoot + 1) * t * t * t - overshoot * t * t;
}
float InBack(float t) {
    return InBackBy(t, kBack);
}
// Dips to about -0.2, which InOut halves to the same -0.1 that InBack reaches.
float InOutBackHalf(float t) {
    return InBackBy(t, kInOutBack);
}
float InElasticOf(float t, float period) {
    // The period / 4 shift puts the sine at -1 when t = 1, so the curve ends on 1 for any period.
    return -std::exp2(10 * t - 10) * std::sin(2 * kPi * (t - 1 - period / 4) / period);
}
float InElastic(float t) {
    return InElasticOf(t, kElasticPeriod);
}
float InOutElasticHalf(float t) {
    return InElasticOf(t, kInOutElasticPeriod);
}
// Four parabolas that meet at 1. As k is d squared, the first reaches 1 at t = 1 / d; the others
// are centred on their own stretch and bottom out at 0.75, 0.9375 and 0.984375. Changing k or d
// alone would break the joins.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// With InQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// The halves join at 0.5 because in(1) is 1. With InQuad, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Exact ends, also for t outside the range, where InCirc would take the root of a negative
    // number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InOutBackHalf, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InOutElasticHalf, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // A value that matches no case eases linearly.
    return t;
}

}  // namespace engine
