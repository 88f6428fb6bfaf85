#pragma once
// Curve builders shared by the animation curve tests.
#include <initializer_list>
#include <limits>

#include "Runtime/Math/AnimationCurve.h"

namespace curvetest
{
inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr float kThird = 0.33333334f;

inline Keyframe Key(float time, float value, float inSlope = 0.0f, float outSlope = 0.0f)
{
    Keyframe key(time, value);
    key.inSlope = inSlope;
    key.outSlope = outSlope;
    return key;
}

inline AnimationCurve Curve(std::initializer_list<Keyframe> keys)
{
    AnimationCurve curve;
    curve.AssignKeys(keys.begin(), keys.end());
    return curve;
}

// True when the segment cache holds nothing (as after any change of keys).
inline bool IsReset(const CurveSegmentCache<float>& cache)
{
    return cache.keyIndex == 0 && cache.startTime == kInf;
}
} // namespace curvetest
