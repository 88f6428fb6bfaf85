#pragma once
// Shared by the curve sources only: component access to the three curve value
// types, the stepped-segment test and the Bezier helpers. Curve arithmetic
// goes component by component through these rather than through the value
// types' operators, because a quaternion's `*` is the Hamilton product.
#include <cmath>
#include <limits>

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

namespace CurveDetail
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The float nearest 1/3: the handle length of an unweighted key.
    constexpr float kDefaultWeight = 1.0f / 3.0f;

    template<class T>
    struct Components;

    template<>
    struct Components<float>
    {
        static constexpr int kCount = 1;
        // A stepped component steps alone.
        static constexpr bool kStepWholeValue = false;
        static float& At(float& v, int) { return v; }
        static float At(const float& v, int) { return v; }
    };

    template<>
    struct Components<Vector3f>
    {
        static constexpr int kCount = 3;
        static constexpr bool kStepWholeValue = false;
        static float& At(Vector3f& v, int i) { return v[i]; }
        static float At(const Vector3f& v, int i) { return v[i]; }
    };

    template<>
    struct Components<Quaternionf>
    {
        static constexpr int kCount = 4;
        // A quaternion steps as a whole: one stepped component steps all four.
        static constexpr bool kStepWholeValue = true;
        static float& At(Quaternionf& v, int i) { return v[i]; }
        static float At(const Quaternionf& v, int i) { return v[i]; }
    };

    template<class T>
    inline T Splat(float f)
    {
        T v;
        for (int i = 0; i < Components<T>::kCount; ++i)
            Components<T>::At(v, i) = f;
        return v;
    }

    template<class T>
    inline bool AllFinite(const T& v)
    {
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            if (!std::isfinite(Components<T>::At(v, i)))
                return false;
        }
        return true;
    }

    template<class T>
    inline bool AllEqual(const T& a, const T& b)
    {
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            if (Components<T>::At(a, i) != Components<T>::At(b, i))
                return false;
        }
        return true;
    }

    template<class T>
    inline bool AllZero(const T& v)
    {
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            if (Components<T>::At(v, i) != 0.0f)
                return false;
        }
        return true;
    }

    // Which components of segment (left, right) are stepped: a component
    // steps when the left out slope or the right in slope is +infinity; for
    // quaternions one stepped component steps all four. Answers whether any
    // does.
    template<class T>
    inline bool SteppedComponents(const KeyframeT<T>& left, const KeyframeT<T>& right, bool stepped[4])
    {
        bool any = false;
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            stepped[i] = Components<T>::At(left.outSlope, i) == kInfinity ||
                         Components<T>::At(right.inSlope, i) == kInfinity;
            any = any || stepped[i];
        }
        if (Components<T>::kStepWholeValue && any)
        {
            for (int i = 0; i < Components<T>::kCount; ++i)
                stepped[i] = true;
        }
        return any;
    }

    // Replaces the stepped components of `value` by the left key's value.
    template<class T>
    inline void ApplySteps(const KeyframeT<T>& left, const KeyframeT<T>& right, T& value)
    {
        bool stepped[4];
        if (!SteppedComponents(left, right, stepped))
            return;
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            if (stepped[i])
                Components<T>::At(value, i) = Components<T>::At(left.value, i);
        }
    }

    // The out weight of `left` and the in weight of `right` in component i:
    // the key's weight when its handle is weighted, else 1/3.
    template<class T>
    inline float OutWeight(const KeyframeT<T>& left, int i)
    {
        return (left.weightedMode & kOutWeighted) != 0 ? Components<T>::At(left.outWeight, i) : kDefaultWeight;
    }
    template<class T>
    inline float InWeight(const KeyframeT<T>& right, int i)
    {
        return (right.weightedMode & kInWeighted) != 0 ? Components<T>::At(right.inWeight, i) : kDefaultWeight;
    }

    template<class T>
    inline bool IsWeightedSegment(const KeyframeT<T>& left, const KeyframeT<T>& right)
    {
        return (left.weightedMode & kOutWeighted) != 0 || (right.weightedMode & kInWeighted) != 0;
    }

    // The Bezier parameter u whose time is t on the curve with time control
    // points 0, x1, x2, 1; 0 or 1 (whichever end t is nearer) when no root lies
    // in [0, 1].
    float BezierParameterForTime(float t, float x1, float x2);
    // The value at normalised time s of the Bezier segment from y0 to y1 with
    // scaled end slopes m0, m1 and handle lengths wOut, wIn.
    float BezierWeightedValue(float s, float y0, float m0, float wOut, float y1, float m1, float wIn);
} // namespace CurveDetail
