/*
 * Reshapes a progress that runs from 0 to 1, with no state kept between calls. The InOut curves
 * split at t = 0.5, where both halves meet at 0.5. Elastic and back curves leave the range 0 to 1
 * on the way, so whatever receives the result must cope with values below 0 or above 1.
 */
#include "actions/curves.h"

#include <cmath>
#include <numbers>

namespace actions::curves {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;
constexpr float kWideOvershoot = 2.5949094F;

/// The swing of a spring `offset` away from the moment at which it is let go.
float Swing(float offset, float period) {
    // At offset 0 this is sin(-pi / 2) = -1, which lets ElasticOut leave 0 without a jump and the
    // halves of ElasticInOut meet at 0.5. The period must not be 0.
    return std::sin((offset - period / 4) * (2 * kPi) / period);
}

bool AtAnEnd(float t) {
    return t == 0 || t == 1;
}

float Arc(float t, float middle, float dip) {
    const float u = t - middle;
    return 7.5625F * u * u + dip;
}

}  // namespace

float PowerIn(float t, float rate) {
    return std::pow(t, rate);
}

float PowerOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}

float PowerInOut(float t, float rate) {
    const float u = 2 * t;
    return u < 1 ? 0.5F * std::pow(u, rate) : 1 - 0.5F * std::pow(2 - u, rate);
}

float ExponentialIn(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1)) - 0.001F;
}

float ExponentialOut(float t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}

float ExponentialInOut(float t) {
    const float a = 2 * t - 1;
    return a < 0 ? 0.5F * std::exp2(10 * a) : 0.5F * (2 - std::exp2(-10 * a));
}

float SineIn(float t) {
    return 1 - std::cos(t * (kPi / 2));
}

float SineOut(float t) {
    return std::sin(t * (kPi / 2));
}

float SineInOut(float t) {
    return -0.5F * (std::cos(kPi * t) - 1);
}

float ElasticIn(float t, float period) {
    // The swing has not quite faded out at t = 0, so the ends are returned as they are, before
    // anything divides by the period.
    return AtAnEnd(t) ? t : -std::exp2(10 * (t - 1)) * Swing(t - 1, period);
}

float ElasticOut(float t, float period) {
    return AtAnEnd(t) ? t : std::exp2(-10 * t) * Swing(t, period) + 1;
}

float ElasticInOut(float t, float period) {
    if (AtAnEnd(t)) return t;
    const float a = 2 * t - 1;
    return a < 0 ? -0.5F * std::exp2(10 * a) * Swing(a, period)
                 : std::exp2(-10 * a) * Swing(a, period) * 0.5F + 1;
}

float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}

float BounceOut(float t) {
    // The factor 7.5625 is 2.75 squared, so the arcs join at 1: the second is 0.5 / 2.75 from its
    // middle there, which gives 0.25 + 0.75.
    if (t < 1 / 2.75F) return Arc(t, 0, 0);
    if (t < 2 / 2.75F) return Arc(t, 1.5F / 2.75F, 0.75F);
    if (static_cast<double>(t) < 2.5 / 2.75) return Arc(t, 2.25F / 2.75F, 0.9375F);
    return Arc(t, 2.625F / 2.75F, 0.984375F);
}

float BounceInOut(float t) {
    return t < 0.5F ? BounceIn(2 * t) * 0.5F : BounceOut(2 * t - 1) * 0.5F + 0.5F;
}

float BackIn(float t) {
    // Negative until t passes about 0.63: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float BackOut(float t) {
    const float u = t - 1;
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}

float BackInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u * ((kWideOvershoot + 1) * u - kWideOvershoot) * 0.5F;
    const float v = u - 2;
    return v * v * ((kWideOvershoot + 1) * v + kWideOvershoot) * 0.5F + 1;
}

}  // namespace actions::curves
