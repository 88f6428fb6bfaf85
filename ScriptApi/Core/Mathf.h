#pragma once
// Mathf: the script API's single-precision math functions. The formulas,
// the order of their tests and their constants are fixed, because game code
// relies on them bit for bit (ties in rounding, the tolerance of
// comparisons, interval ends): every product and sum is rounded on its own
// (no fused multiply-add), trigonometric and exponential functions go
// through double precision, Sqrt, Ceil, Floor and Abs stay in single
// precision. Nothing here allocates; only ClosestPowerOfTwo and the two
// colour-space curves call into the engine. Any thread.
#include <cmath>
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/FloatLimits.h"

namespace NuvexEngine
{
class Mathf : public ScriptingObject
{
public:
    // The smallest float step: 1.17549435e-38 here, since flush-to-zero holds.
    static constexpr float Epsilon = NuvexEngineInternal::FloatLimits::flushToZero ? NuvexEngineInternal::FloatLimits::minNormal
                                                                                    : NuvexEngineInternal::FloatLimits::minDenormal;

    static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
    static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
    static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
    static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
    static float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
    static float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
    static float Pow(float f, float p) { return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p))); }
    static float Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
    static float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
    // log(f) / log(p) in double; a zero quotient comes back as +0.
    static float Log(float f, float p);
    static float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
    static float Sqrt(float f) { return std::sqrt(f); }

    static float Abs(float f) { return std::fabs(f); }
    // The most negative int stays itself.
    static int32_t Abs(int32_t value) { return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // The smallest element (an element is taken only when strictly smaller);
    // 0 for an empty array; NullReferenceException for null.
    static float Min(ScriptingArrayOf<float>* values);

    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    // Half to even, computed in double: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    static float Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
    // Toward +infinity / -infinity, then to int32 saturating (NaN gives 0).
    static int32_t CeilToInt(float f) { return SaturateToInt32(std::ceil(static_cast<double>(f))); }
    static int32_t FloorToInt(float f) { return SaturateToInt32(std::floor(static_cast<double>(f))); }
    // Round's double result truncated to int32 (saturating).
    static int32_t RoundToInt(float f) { return SaturateToInt32(RoundHalfToEven(f)); }
    // 0, -0 and NaN give 1.
    static float Sign(float f) { return f < 0.0f ? -1.0f : 1.0f; }

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) { return value < min ? min : (value > max ? max : value); }
    // Below 0 gives 0, else the smaller of the value and 1; NaN stays NaN.
    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    static float Lerp(float a, float b, float t) { return (b - a) * Clamp01(t) + a; }
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    // Target when within maxDelta, else one maxDelta step towards it (a
    // negative maxDelta steps away).
    static float StepTowards(float current, float target, float maxDelta)
    {
        const float d = target - current;
        return std::fabs(d) <= maxDelta ? target : current + Sign(d) * maxDelta;
    }
    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon), strictly.
    static bool Approximately(float a, float b)
    {
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // A critically damped spring from current towards target; updates
    // velocity and never passes the target (it stops on it with zero
    // velocity). smoothTime below 0.0001 counts as 0.0001.
    static float DampTowards(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
    // t - floor(t / length) * length, clamped to [0, length].
    static float Wrap(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

    // Natives (binding wrappers).
    static int32_t ClosestPowerOfTwo(int32_t value);
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    static double RoundHalfToEven(float f);
    static int32_t SaturateToInt32(double value)
    {
        if (value != value)
            return 0;
        if (value <= -2147483648.0)
            return INT32_MIN;
        if (value >= 2147483647.0)
            return INT32_MAX;
        return static_cast<int32_t>(value);
    }
};
}  // namespace NuvexEngine
