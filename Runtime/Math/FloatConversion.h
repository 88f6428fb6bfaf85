#pragma once
// Scalar helpers of the math library: the constants, comparisons and the
// float-to-int conversions. A plain static_cast from float to int is undefined
// for NaN and for values outside the int range; every conversion here is
// defined for all inputs instead: NaN gives 0 and out-of-range values
// saturate to the nearest end of the destination range.
#include <cmath>
#include <cstdint>

constexpr float kPI = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPI / 180.0f;
constexpr float kRad2Deg = 180.0f / kPI;

inline float Deg2Rad(float degrees) { return degrees * kDeg2Rad; }
inline float Rad2Deg(float radians) { return radians * kRad2Deg; }

// True when |a - b| <= epsilon; a NaN difference gives false.
inline bool CompareApproximately(float a, float b, float epsilon = 1e-6f)
{
    return std::fabs(a - b) <= epsilon;
}

inline float Clamp(float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Truncates toward zero. NaN gives 0; values beyond the int32 range give
// INT32_MIN or INT32_MAX. Works in double, which holds every int32 exactly.
inline int32_t SaturateToInt(double value)
{
    if (value != value)
        return 0;
    if (value <= -2147483648.0)
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// Truncates toward zero into 0..UINT32_MAX; NaN and negative values give 0.
inline uint32_t SaturateToUInt(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 4294967295.0)
        return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

// Rounding conversions; all saturate and map NaN to 0 as SaturateToInt does.
inline int32_t TruncateToInt(float f) { return SaturateToInt(f); }
inline uint32_t TruncateToUInt(float f) { return SaturateToUInt(f); }
inline int32_t FloorfToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f))); }
inline int32_t CeilfToInt(float f) { return SaturateToInt(std::ceil(static_cast<double>(f))); }
// Nearest integer, halves rounded up (toward +infinity): 2.5 gives 3, -2.5 gives -2.
// The half is added in double so values just below a half do not round up.
inline int32_t RoundfToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f) + 0.5)); }
inline uint32_t FloorfToUInt(float f) { return SaturateToUInt(std::floor(static_cast<double>(f))); }
inline uint32_t RoundfToUInt(float f) { return SaturateToUInt(std::floor(static_cast<double>(f) + 0.5)); }
