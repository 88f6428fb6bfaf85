#include "Runtime/Math/AnimationCurveUtility.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Math/AnimationCurveInternal.h"
#include "Runtime/Math/FloatConversion.h"

using namespace CurveDetail;

namespace
{
    constexpr float kMinNeighbourGap = 0.00001f;
    constexpr float kSplitTolerance = 0.00001f;
    constexpr float kRangeTolerance = 0.001f;
    // Below this segment length (one hundredth of a degree in radians) the
    // slope of a split is not computed; the large constant stands in for it.
    constexpr float kMinSplitDuration = 1.7453293e-7f;
    constexpr float kSteepSlope = 5729578.0f;

    template<class T>
    using KeyArray = typename AnimationCurveT<T>::KeyArray;

    // Secant slope s per component; keys i and i + 1 get it as out and in
    // slope.
    template<class T>
    void MakeSegmentLinear(KeyframeT<T>& left, KeyframeT<T>& right)
    {
        const float dt = left.time - right.time;
        for (int c = 0; c < Components<T>::kCount; ++c)
        {
            const float s = (Components<T>::At(left.value, c) - Components<T>::At(right.value, c)) / dt;
            Components<T>::At(left.outSlope, c) = s;
            Components<T>::At(right.inSlope, c) = s;
        }
    }

    template<class T>
    int32_t FirstKeyNotBefore(const AnimationCurveT<T>& curve, float time)
    {
        const KeyArray<T>& keys = curve.GetKeys();
        const KeyframeT<T>* found = std::lower_bound(keys.begin(), keys.end(), time,
                                                     [](const KeyframeT<T>& key, float t) { return key.time < t; });
        return static_cast<int32_t>(found - keys.begin());
    }

    // A key at `time` with `value`, flat and unweighted.
    template<class T>
    KeyframeT<T> FlatKey(float time, const T& value)
    {
        return KeyframeT<T>(time, value);
    }

    // floor(y + 0.5) as the key sampler rounds it: truncation toward zero,
    // one step down for negative values; saturating, so no rate or time can
    // make the conversion undefined.
    int32_t RoundSampleIndex(float y)
    {
        const float v = y + 0.5f;
        if (v >= 0.0f)
            return SaturateToInt(v);
        return SaturateToInt(v - 0.99999994f);
    }
} // namespace

// ---------------------------------------------------------------------------
// Tangents

void SmoothTangentAt(AnimationCurve& curve, int32_t index, float bias)
{
    const int32_t count = curve.GetKeyCount();
    if (count < 2 || index < 0 || index >= count)
        return;
    auto secant = [&](int32_t j, int32_t k) {
        return (curve.GetKey(k).value - curve.GetKey(j).value) / (curve.GetKey(k).time - curve.GetKey(j).time);
    };
    Keyframe& key = curve.GetKey(index);
    if (index == 0)
    {
        key.inSlope = key.outSlope = secant(0, 1);
        key.outWeight = kDefaultWeight;
    }
    else if (index == count - 1)
    {
        key.inSlope = key.outSlope = secant(count - 2, count - 1);
        key.inWeight = kDefaultWeight;
    }
    else
    {
        const Keyframe& previous = curve.GetKey(index - 1);
        const Keyframe& next = curve.GetKey(index + 1);
        const float incoming = std::fabs(key.time - previous.time) > kMinNeighbourGap ? secant(index - 1, index) : 0.0f;
        const float outgoing = std::fabs(next.time - key.time) > kMinNeighbourGap ? secant(index, index + 1) : 0.0f;
        key.inSlope = key.outSlope = (1.0f + bias) * 0.5f * incoming + (1.0f - bias) * 0.5f * outgoing;
        key.inWeight = key.outWeight = kDefaultWeight;
    }
    curve.ResetSegmentCaches();
}

void SmoothAllTangents(AnimationCurve& curve)
{
    for (int32_t i = 0; i < curve.GetKeyCount(); ++i)
        SmoothTangentAt(curve, i, 0.0f);
}

void LinearizeAllTangents(AnimationCurve& curve)
{
    for (int32_t i = 0; i + 1 < curve.GetKeyCount(); ++i)
        LinearTangentAt(curve, i);
}

template<class T>
void LinearTangentAt(AnimationCurveT<T>& curve, int32_t segment)
{
    if (curve.GetKeyCount() < 2 || segment < 0 || segment + 1 >= curve.GetKeyCount())
        return;
    MakeSegmentLinear(curve.GetKey(segment), curve.GetKey(segment + 1));
}

template<class T>
void SmoothTangentWrapped(AnimationCurveT<T>& curve, int32_t index, float bias)
{
    const int32_t count = curve.GetKeyCount();
    if (count < 2 || index < 0 || index >= count)
        return;
    const int32_t previousIndex = index == 0 ? count - 2 : index - 1;
    const int32_t nextIndex = index == count - 1 ? 1 : index + 1;
    const KeyframeT<T> previous = curve.GetKey(previousIndex);
    const KeyframeT<T> next = curve.GetKey(nextIndex);
    KeyframeT<T>& key = curve.GetKey(index);
    // Raw times: across the wrap the differences are negative spans, not
    // periods.
    const float dtPrevious = key.time - previous.time;
    const float dtNext = next.time - key.time;
    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        const float v = Components<T>::At(key.value, c);
        const float incoming =
            std::fabs(dtPrevious) > kMinNeighbourGap ? (v - Components<T>::At(previous.value, c)) / dtPrevious : 0.0f;
        const float outgoing =
            std::fabs(dtNext) > kMinNeighbourGap ? (Components<T>::At(next.value, c) - v) / dtNext : 0.0f;
        const float slope = (1.0f + bias) * 0.5f * incoming + (1.0f - bias) * 0.5f * outgoing;
        Components<T>::At(key.inSlope, c) = slope;
        Components<T>::At(key.outSlope, c) = slope;
    }
    curve.ResetSegmentCaches();
}

template<class T>
void CloseLoopAt(AnimationCurveT<T>& curve, float time)
{
    if (curve.IsEmpty())
        return;
    const std::pair<float, float> range = curve.KeyTimeRange();
    if (!std::isfinite(range.first) || !std::isfinite(range.second))
        return;
    const KeyframeT<T>& first = curve.GetKey(0);
    KeyframeT<T> closing(time, first.value);
    closing.inSlope = first.outSlope;
    closing.outSlope = first.outSlope;
    curve.AddKey(closing);
    SmoothTangentWrapped(curve, 0, 0.0f);
    SmoothTangentWrapped(curve, curve.GetKeyCount() - 1, 0.0f);
}

void AlignLastQuaternionKey(AnimationCurveT<Quaternionf>& curve)
{
    const int32_t count = curve.GetKeyCount();
    if (count < 2)
        return;
    Quaternionf& last = curve.GetKey(count - 1).value;
    if (Dot(curve.GetKey(count - 2).value, last) < 0.0f)
        last = Quaternionf(-last.x, -last.y, -last.z, -last.w);
    SmoothTangentWrapped(curve, count - 1, 0.0f);
}

// ---------------------------------------------------------------------------
// Splitting segments

template<class T>
int32_t ClosestKeyIndex(const AnimationCurveT<T>& curve, float time)
{
    const int32_t count = curve.GetKeyCount();
    if (count == 0)
        return -1;
    const int32_t p = FirstKeyNotBefore(curve, time);
    if (p == count)
        return count - 1;
    const int32_t q = std::max(p - 1, 0);
    return std::fabs(curve.GetKey(p).time - time) < std::fabs(curve.GetKey(q).time - time) ? p : q;
}

namespace
{
    // The shared early outs of both splits: a flat segment, or a time
    // outside it. Answers true with `key` made.
    template<class T>
    bool SplitOutsideOrFlat(const KeyframeT<T>& left, const KeyframeT<T>& right, float time, float s, KeyframeT<T>& key)
    {
        if (s < -kSplitTolerance)
        {
            key = FlatKey(time, left.value);
            return true;
        }
        if (s > 1.0f + kSplitTolerance)
        {
            key = FlatKey(time, right.value);
            return true;
        }
        return false;
    }

    template<class T>
    bool IsFlatSegment(const KeyframeT<T>& left, const KeyframeT<T>& right)
    {
        return AllEqual(left.value, right.value) && AllZero(left.outSlope) && AllZero(right.inSlope);
    }
} // namespace

template<class T>
KeyframeT<T> SplitSegmentHermite(const KeyframeT<T>& left, const KeyframeT<T>& right, float time)
{
    if (IsFlatSegment(left, right))
        return FlatKey(time, left.value);
    const float dt = right.time - left.time;
    const float s = (time - left.time) / dt;
    KeyframeT<T> key;
    if (SplitOutsideOrFlat(left, right, time, s, key))
        return key;

    key = FlatKey(time, left.value);
    const float s2 = s * s;
    const float s3 = s2 * s;
    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        const float y0 = Components<T>::At(left.value, c);
        const float y1 = Components<T>::At(right.value, c);
        const float m0 = Components<T>::At(left.outSlope, c);
        const float m1 = Components<T>::At(right.inSlope, c);
        Components<T>::At(key.value, c) = y0 * (2.0f * s3 - 3.0f * s2 + 1.0f) + dt * m0 * (s3 - 2.0f * s2 + s) +
                                          dt * m1 * (s3 - s2) + y1 * (3.0f * s2 - 2.0f * s3);
        float slope = kSteepSlope;
        if (dt > kMinSplitDuration)
        {
            slope = ((6.0f * s2 - 6.0f * s) * y0 + dt * m0 * (3.0f * s2 - 4.0f * s + 1.0f) +
                     dt * m1 * (3.0f * s2 - 2.0f * s) + (6.0f * s - 6.0f * s2) * y1) /
                    dt;
        }
        if (m0 == kInfinity || m1 == kInfinity)
            slope = kInfinity;
        Components<T>::At(key.inSlope, c) = slope;
        Components<T>::At(key.outSlope, c) = slope;
    }
    ApplySteps(left, right, key.value);
    return key;
}

template<class T>
void SplitSegmentWeighted(const KeyframeT<T>& left, const KeyframeT<T>& right, float time, KeyframeT<T>& key,
                          KeyframeT<T>& newLeft, KeyframeT<T>& newRight)
{
    // Work on copies: the outputs may alias the inputs.
    const KeyframeT<T> l = left;
    const KeyframeT<T> r = right;
    newLeft = l;
    newRight = r;
    if (IsFlatSegment(l, r))
    {
        key = l;
        key.time = time;
        return;
    }
    const float dt = r.time - l.time;
    const float s = (time - l.time) / dt;
    if (SplitOutsideOrFlat(l, r, time, s, key))
        return;

    key = FlatKey(time, l.value);
    key.weightedMode = kBothWeighted;
    if ((newLeft.weightedMode & kOutWeighted) == 0)
    {
        newLeft.weightedMode |= kOutWeighted;
        newLeft.outWeight = Splat<T>(kDefaultWeight);
    }
    if ((newRight.weightedMode & kInWeighted) == 0)
    {
        newRight.weightedMode |= kInWeighted;
        newRight.inWeight = Splat<T>(kDefaultWeight);
    }

    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        const float wOut = OutWeight(l, c);
        const float wIn = InWeight(r, c);
        const float y0 = Components<T>::At(l.value, c);
        const float y1 = Components<T>::At(r.value, c);
        const float m0 = dt * Components<T>::At(l.outSlope, c);
        const float m1 = dt * Components<T>::At(r.inSlope, c);

        float value, slope, keyIn, keyOut, leftOut, rightIn;
        if (m0 == kInfinity || m1 == kInfinity)
        {
            value = y0;
            slope = kInfinity;
            keyIn = keyOut = leftOut = rightIn = 0.0f;
        }
        else
        {
            // De Casteljau at u splits the Bezier into two Beziers meeting at
            // the new key; their inner control points give the new weights
            // (handle lengths over each half's duration) and the slope.
            const float u = BezierParameterForTime(s, wOut, 1.0f - wIn);
            const float v = 1.0f - u;
            const float p0 = y0, p1 = y0 + m0 * wOut, p2 = y1 - m1 * wIn, p3 = y1;
            const float x0 = 0.0f, x1 = wOut, x2 = 1.0f - wIn, x3 = 1.0f;
            const float p01 = v * p0 + u * p1, p12 = v * p1 + u * p2, p23 = v * p2 + u * p3;
            const float p012 = v * p01 + u * p12, p123 = v * p12 + u * p23;
            const float x01 = v * x0 + u * x1, x12 = v * x1 + u * x2, x23 = v * x2 + u * x3;
            const float x012 = v * x01 + u * x12, x123 = v * x12 + u * x23;
            value = v * p012 + u * p123;
            keyIn = (s - x012) / s;
            keyOut = (x123 - s) / (1.0f - s);
            slope = (p123 - p012) / (x123 - x012);
            leftOut = x01 / s;
            rightIn = (1.0f - x23) / (1.0f - s);
        }
        Components<T>::At(key.value, c) = value;
        Components<T>::At(key.inSlope, c) = slope / dt;
        Components<T>::At(key.outSlope, c) = slope / dt;
        Components<T>::At(key.inWeight, c) = keyIn;
        Components<T>::At(key.outWeight, c) = keyOut;
        Components<T>::At(newLeft.outWeight, c) = leftOut;
        Components<T>::At(newRight.inWeight, c) = rightIn;
    }
    ApplySteps(l, r, key.value);
}

// ---------------------------------------------------------------------------
// Range extraction and baking

template<class T>
bool ExtractTimeRange(const AnimationCurveT<T>& src, AnimationCurveT<T>& dst, float start, float end)
{
    if (src.IsEmpty())
        return false;
    const std::pair<float, float> range = src.KeyTimeRange();
    if (!std::isfinite(range.first) || !std::isfinite(range.second))
        return false;
    const float from = std::clamp(start, range.first, range.second);
    const float to = std::clamp(end, range.first, range.second);
    // Also refuses an end before the start (and NaN ends), which would
    // otherwise select a negative run of keys.
    if (!(to - from > kRangeTolerance))
        return false;

    const int32_t count = src.GetKeyCount();
    int32_t first = ClosestKeyIndex(src, from);
    int32_t last = ClosestKeyIndex(src, to);
    const float startGap = std::fabs(from - src.GetKey(first).time);
    const float endGap = std::fabs(to - src.GetKey(last).time);
    if (first > 0 && src.GetKey(first).time - from > kRangeTolerance)
        --first;
    if (last < count - 1 && to - src.GetKey(last).time > kRangeTolerance)
        ++last;

    // AssignKeys copies a range of the curve's own keys safely, so `src` and
    // `dst` may be one curve.
    const KeyArray<T>& keys = src.GetKeys();
    dst.AssignKeys(keys.begin() + first, keys.begin() + last + 1);

    // Non-finite keys may have dropped out: split only a segment that is there.
    if (startGap > kRangeTolerance && dst.GetKeyCount() >= 2)
    {
        KeyframeT<T>& k0 = dst.GetKey(0);
        KeyframeT<T>& k1 = dst.GetKey(1);
        if (IsWeightedSegment(k0, k1))
        {
            KeyframeT<T> key, newLeft, newRight;
            SplitSegmentWeighted(k0, k1, from, key, newLeft, newRight);
            k0 = key;
            k1 = newRight;
        }
        else
        {
            k0 = SplitSegmentHermite(k0, k1, from);
        }
    }
    const int32_t m = dst.GetKeyCount();
    if (endGap > kRangeTolerance && m >= 2)
    {
        KeyframeT<T>& k0 = dst.GetKey(m - 2);
        KeyframeT<T>& k1 = dst.GetKey(m - 1);
        if (IsWeightedSegment(k0, k1))
        {
            KeyframeT<T> key, newLeft, newRight;
            SplitSegmentWeighted(k0, k1, to, key, newLeft, newRight);
            k0 = newLeft;
            k1 = key;
        }
        else
        {
            k1 = SplitSegmentHermite(k0, k1, to);
        }
    }

    // Shifted by the requested start, not the clamped one.
    for (int32_t i = 0; i < dst.GetKeyCount(); ++i)
        dst.GetKey(i).time -= start;
    dst.ResetSegmentCaches();

    if (dst.IsEmpty())
        return false;
    const std::pair<float, float> result = dst.KeyTimeRange();
    return std::isfinite(result.first) && std::isfinite(result.second);
}

template<class T>
bool HasWeightedTangents(const AnimationCurveT<T>& curve)
{
    if (curve.GetKeyCount() < 2)
        return false;
    for (const KeyframeT<T>& key : curve.GetKeys())
    {
        if (key.weightedMode != kNotWeighted)
            return true;
    }
    return false;
}

template<class T>
bool BakeWeightedSegments(const AnimationCurveT<T>& src, AnimationCurveT<T>& dst, float sampleRate)
{
    const int32_t count = src.GetKeyCount();
    if (count < 2)
        return false;
    // Built aside and handed over at the end: `src` and `dst` may be one curve.
    KeyArray<T> baked(dst.GetKeys().get_memory_label());
    auto appendLinear = [&](const KeyframeT<T>& key) {
        baked.push_back(key);
        const size_t n = baked.size();
        MakeSegmentLinear(baked[n - 2], baked[n - 1]);
    };

    bool converting = false;
    for (int32_t p = 0; p + 1 < count; ++p)
    {
        const KeyframeT<T>& left = src.GetKey(p);
        const KeyframeT<T>& right = src.GetKey(p + 1);
        if (!IsWeightedSegment(left, right))
        {
            if (converting)
                baked.push_back(right);
            continue;
        }
        if (!converting)
        {
            for (int32_t k = 0; k < p; ++k)
                baked.push_back(src.GetKey(k));
        }
        // The segment's own side of each end key is rebuilt (flat, then
        // linear); the outer sides keep their slopes, so that the unweighted
        // neighbours (a step among them) keep their shape. Once converting,
        // the left key is in already: this second copy makes a zero-length
        // segment, which evaluation takes as the left value.
        KeyframeT<T> leftCopy = FlatKey(left.time, left.value);
        leftCopy.inSlope = left.inSlope;
        baked.push_back(leftCopy);
        const int32_t firstSample = RoundSampleIndex(left.time * sampleRate) + 1;
        const int32_t lastSample = RoundSampleIndex(right.time * sampleRate) - 1;
        for (int64_t k = firstSample; k <= lastSample; ++k)
        {
            const float t = static_cast<float>(k) / sampleRate;
            appendLinear(FlatKey(t, src.Evaluate(t)));
        }
        KeyframeT<T> rightCopy = FlatKey(right.time, right.value);
        rightCopy.outSlope = right.outSlope;
        appendLinear(rightCopy);
        converting = true;
    }
    if (!converting)
        return false;
    dst.AssignKeys(baked.begin(), baked.end());
    return true;
}

#define INSTANTIATE_CURVE_UTILITY(T)                                                                                \
    template void LinearTangentAt<T>(AnimationCurveT<T>&, int32_t);                                                \
    template void SmoothTangentWrapped<T>(AnimationCurveT<T>&, int32_t, float);                                    \
    template void CloseLoopAt<T>(AnimationCurveT<T>&, float);                                                      \
    template int32_t ClosestKeyIndex<T>(const AnimationCurveT<T>&, float);                                         \
    template KeyframeT<T> SplitSegmentHermite<T>(const KeyframeT<T>&, const KeyframeT<T>&, float);                 \
    template void SplitSegmentWeighted<T>(const KeyframeT<T>&, const KeyframeT<T>&, float, KeyframeT<T>&,          \
                                          KeyframeT<T>&, KeyframeT<T>&);                                           \
    template bool ExtractTimeRange<T>(const AnimationCurveT<T>&, AnimationCurveT<T>&, float, float);               \
    template bool HasWeightedTangents<T>(const AnimationCurveT<T>&);                                               \
    template bool BakeWeightedSegments<T>(const AnimationCurveT<T>&, AnimationCurveT<T>&, float);

INSTANTIATE_CURVE_UTILITY(float)
INSTANTIATE_CURVE_UTILITY(Vector3f)
INSTANTIATE_CURVE_UTILITY(Quaternionf)
