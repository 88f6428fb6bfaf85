#include "Runtime/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Math/AnimationCurveInternal.h"

using namespace CurveDetail;

namespace
{
    constexpr float kMoveKeySnap = 0.00001f;
    constexpr float kMinSegmentDuration = 0.0001f;
    constexpr float kClampCacheLead = 1000.0f;

    // f + ((x - f) modulo L). A key range of no length (every key at one time)
    // has nothing to repeat over: the first time then stands for every time.
    float RepeatTime(float x, float first, float length)
    {
        if (!(length > 0.0f))
            return first;
        return first + ((x - first) - length * std::floor((x - first) / length));
    }

    float PingPongTime(float x, float first, float length)
    {
        if (!(length > 0.0f))
            return first;
        const float twice = 2.0f * length;
        const float r = (x - first) - twice * std::floor((x - first) / twice) - length;
        return first + (length - std::fabs(r));
    }

    // sign(y) * |y|^(1/3), the logarithm taken in float and the rest in
    // double: the precision the stored curves were authored against.
    float SignedCubeRoot(float y)
    {
        const float logarithm = std::log(std::fabs(y));
        const double root = std::exp(static_cast<double>(logarithm) / 3.0);
        return static_cast<float>(y < 0.0f ? -root : root);
    }

    bool InUnitRange(float u)
    {
        return u >= 0.0f && u <= 1.0f;
    }

    template<class T>
    T HermiteSegmentValue(const KeyframeT<T>& left, const KeyframeT<T>& right, float time)
    {
        const float dt = right.time - left.time;
        float s = 0.0f;
        if (dt != 0.0f)
            s = (time - left.time) / dt;
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        const float h10 = s3 - 2.0f * s2 + s;
        const float h01 = s3 - s2;
        const float h11 = 3.0f * s2 - 2.0f * s3;
        T value;
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            // A zero-length segment uses no slopes: dt * slope could be NaN.
            const float m0 = dt != 0.0f ? dt * Components<T>::At(left.outSlope, i) : 0.0f;
            const float m1 = dt != 0.0f ? dt * Components<T>::At(right.inSlope, i) : 0.0f;
            Components<T>::At(value, i) = Components<T>::At(left.value, i) * h00 + m0 * h10 + m1 * h01 +
                                          Components<T>::At(right.value, i) * h11;
        }
        return value;
    }

    template<class T>
    T WeightedSegmentValue(const KeyframeT<T>& left, const KeyframeT<T>& right, float time)
    {
        const float dt = right.time - left.time;
        if (dt == 0.0f)
            return left.value;
        const float s = (time - left.time) / dt;
        T value;
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            Components<T>::At(value, i) = BezierWeightedValue(
                s, Components<T>::At(left.value, i), dt * Components<T>::At(left.outSlope, i), OutWeight(left, i),
                Components<T>::At(right.value, i), dt * Components<T>::At(right.inSlope, i), InWeight(right, i));
        }
        return value;
    }
} // namespace

namespace CurveDetail
{
    float BezierParameterForTime(float t, float x1, float x2)
    {
        // x(u) = A u^3 + B u^2 + C u for time control points 0, x1, x2, 1.
        const float a = 3.0f * x1 - 3.0f * x2 + 1.0f;
        const float b = 3.0f * x2 - 6.0f * x1;
        const float c = 3.0f * x1;
        const float fallback = t < 0.5f ? 0.0f : 1.0f;

        if (std::fabs(a) > 0.001f)
        {
            // Cardano on the depressed cubic u = y + f.
            const float f = -b / (3.0f * a);
            const float q = f * f * f + (c * b + 3.0f * a * t) / (6.0f * a * a);
            const float p = c / (3.0f * a) - f * f;
            const float d = q * q + p * p * p;
            if (d >= 0.0f)
            {
                const float root = std::sqrt(d);
                const float u = f + SignedCubeRoot(q + root) + SignedCubeRoot(q - root);
                return InUnitRange(u) ? u : fallback;
            }
            // Three real roots: the trigonometric form.
            const float phi = std::atan2(std::sqrt(-d), q);
            const float g = 2.0f * SignedCubeRoot(std::sqrt(q * q - d));
            const float third = phi / 3.0f;
            const float candidates[3] = {f + g * std::cos(third), f + g * std::cos(third + 2.0943952f),
                                         f + g * std::cos(third - 2.0943952f)};
            for (float u : candidates)
            {
                if (InUnitRange(u))
                    return u;
            }
            return fallback;
        }
        if (std::fabs(b) > 0.001f)
        {
            const float e = std::sqrt(c * c + 4.0f * b * t);
            const float candidates[2] = {(-c - e) / (2.0f * b), (e - c) / (2.0f * b)};
            for (float u : candidates)
            {
                if (InUnitRange(u))
                    return u;
            }
            return fallback;
        }
        if (std::fabs(c) > 0.001f)
            return t / c;
        return 0.0f;
    }

    float BezierWeightedValue(float s, float y0, float m0, float wOut, float y1, float m1, float wIn)
    {
        const float u = BezierParameterForTime(s, wOut, 1.0f - wIn);
        const float v = 1.0f - u;
        return v * v * v * y0 + 3.0f * u * v * v * (y0 + m0 * wOut) + 3.0f * u * u * v * (y1 - m1 * wIn) +
               u * u * u * y1;
    }
} // namespace CurveDetail

int32_t WrapCodeFromScript(int32_t scriptMode)
{
    switch (scriptMode)
    {
        case 0: return WrapDefault;
        case 1: return WrapClamp;
        case 2: return WrapRepeat;
        case 3: return WrapClamp;
        case 4: return WrapPingPong;
        default: return WrapClamp;
    }
}

int32_t WrapCodeToScript(int32_t code)
{
    switch (code)
    {
        case WrapPingPong: return 4;
        case WrapRepeat: return 2;
        case WrapDefault: return 0;
        default: return 8;
    }
}

// ---------------------------------------------------------------------------
// KeyframeT and CurveSegmentCache

template<class T>
KeyframeT<T>::KeyframeT() : KeyframeT(0.0f, Splat<T>(0.0f))
{
}

template<class T>
KeyframeT<T>::KeyframeT(float inTime, const T& inValue)
    : time(inTime),
      value(inValue),
      inSlope(Splat<T>(0.0f)),
      outSlope(Splat<T>(0.0f)),
      weightedMode(kNotWeighted),
      inWeight(Splat<T>(kDefaultWeight)),
      outWeight(Splat<T>(kDefaultWeight))
{
}

template<class T>
CurveSegmentCache<T>::CurveSegmentCache() : keyIndex(0), startTime(kInfinity), endTime(0.0f)
{
    for (T& c : coefficients)
        c = Splat<T>(0.0f);
}

template<class T>
T CurveSegmentCache<T>::Evaluate(float time) const
{
    const float u = time - startTime;
    T value;
    for (int i = 0; i < Components<T>::kCount; ++i)
    {
        const float a = Components<T>::At(coefficients[0], i);
        const float b = Components<T>::At(coefficients[1], i);
        const float c = Components<T>::At(coefficients[2], i);
        const float d = Components<T>::At(coefficients[3], i);
        Components<T>::At(value, i) = ((a * u + b) * u + c) * u + d;
    }
    return value;
}

template<class T>
void CurveSegmentCache<T>::Reset()
{
    keyIndex = 0;
    startTime = kInfinity;
}

// ---------------------------------------------------------------------------
// AnimationCurveT

template<class T>
AnimationCurveT<T>::AnimationCurveT(MemLabelId keyLabel)
    : m_Curve(keyLabel), m_PreInfinity(WrapClamp), m_PostInfinity(WrapClamp), m_RotationOrder(4)
{
}

template<class T>
T AnimationCurveT<T>::Evaluate(float time, Cache* cache) const
{
    // An empty curve never looks at its keys, nor at a cache that may have
    // been filled from another curve.
    const int32_t count = GetKeyCount();
    if (count == 0)
        return Splat<T>(0.0f);
    if (count == 1)
        return m_Curve[0].value;

    Cache& c = cache != nullptr ? *cache : segmentCache;
    if (c.Contains(time))
        return c.Evaluate(time);

    const float first = m_Curve[0].time;
    const float last = m_Curve[count - 1].time;
    if (!std::isfinite(first) || !std::isfinite(last))
        return Splat<T>(0.0f);

    float wrapped = time;
    float offset = 0.0f;
    if (time >= last)
    {
        switch (m_PostInfinity)
        {
            case WrapClamp:
                c.startTime = last;
                c.endTime = kInfinity;
                c.coefficients[0] = c.coefficients[1] = c.coefficients[2] = Splat<T>(0.0f);
                c.coefficients[3] = m_Curve[count - 1].value;
                return c.coefficients[3];
            case WrapRepeat:
                wrapped = std::clamp(RepeatTime(time, first, last - first), first, last);
                offset = time - wrapped;
                break;
            default:
                return EvaluateUncached(time);
        }
    }
    else if (time < first)
    {
        switch (m_PreInfinity)
        {
            case WrapClamp:
                c.startTime = time - kClampCacheLead;
                c.endTime = first;
                c.coefficients[0] = c.coefficients[1] = c.coefficients[2] = Splat<T>(0.0f);
                c.coefficients[3] = m_Curve[0].value;
                return c.coefficients[3];
            case WrapRepeat:
                wrapped = RepeatTime(time, first, last - first);
                offset = time - wrapped;
                break;
            default:
                return EvaluateUncached(time);
        }
    }
    return EvaluateSegment(c, wrapped, offset, time);
}

// The segment holding `wrappedTime`, cached shifted by `timeOffset` so that
// later times of the same repeat cycle hit the cache. Weighted segments have
// no cubic in the time variable and are never cached.
template<class T>
T AnimationCurveT<T>::EvaluateSegment(Cache& cache, float wrappedTime, float timeOffset, float time) const
{
    const std::pair<int32_t, int32_t> segment = LocateSegment(cache.keyIndex, wrappedTime);
    if (IsWeightedSegment(m_Curve[segment.first], m_Curve[segment.second]))
        return EvaluateUncached(time);
    FillSegmentCache(cache, segment.first, segment.second, timeOffset);
    return cache.Evaluate(time);
}

template<class T>
T AnimationCurveT<T>::EvaluateClamped(float time, Cache* cache) const
{
    const int32_t count = GetKeyCount();
    if (count == 0)
        return Splat<T>(0.0f);
    if (count == 1)
        return m_Curve[0].value;

    Cache& c = cache != nullptr ? *cache : clampedSegmentCache;
    if (c.Contains(time))
        return c.Evaluate(time);

    const float first = m_Curve[0].time;
    const float last = m_Curve[count - 1].time;
    if (time > last)
    {
        c.startTime = last;
        c.endTime = kInfinity;
        c.coefficients[0] = c.coefficients[1] = c.coefficients[2] = Splat<T>(0.0f);
        c.coefficients[3] = m_Curve[count - 1].value;
        return c.coefficients[3];
    }
    if (time < first)
    {
        c.startTime = time - kClampCacheLead;
        c.endTime = first;
        c.coefficients[0] = c.coefficients[1] = c.coefficients[2] = Splat<T>(0.0f);
        c.coefficients[3] = m_Curve[0].value;
        return c.coefficients[3];
    }
    return EvaluateSegment(c, time, 0.0f, time);
}

template<class T>
T AnimationCurveT<T>::EvaluateUncached(float time) const
{
    const int32_t count = GetKeyCount();
    if (count == 0)
        return Splat<T>(0.0f);
    if (count == 1)
        return m_Curve[0].value;

    const float wrapped = ApplyWrapMode(time);
    // The search hint is always the main cache's, whichever cache the caller
    // evaluates with.
    const std::pair<int32_t, int32_t> segment = LocateSegment(segmentCache.keyIndex, wrapped);
    const Keyframe& left = m_Curve[segment.first];
    const Keyframe& right = m_Curve[segment.second];
    T value = IsWeightedSegment(left, right) ? WeightedSegmentValue(left, right, wrapped)
                                             : HermiteSegmentValue(left, right, wrapped);
    ApplySteps(left, right, value);
    return value;
}

template<class T>
float AnimationCurveT<T>::ApplyWrapMode(float time) const
{
    if (m_Curve.empty())
        return time;
    const float first = m_Curve.front().time;
    const float last = m_Curve.back().time;
    int32_t code;
    if (time < first)
        code = m_PreInfinity;
    else if (time > last)
        code = m_PostInfinity;
    else
        return time;

    if (code == WrapClamp)
        return time < first ? first : last;
    if (code == WrapPingPong)
        return PingPongTime(time, first, last - first);
    return RepeatTime(time, first, last - first);
}

// Tries the segments next to the hint first (a curve is usually evaluated at
// nearby times), then bisects. A time at or after the last key gives
// (n - 1, n - 1); one before the first key gives (0, 0). A hint outside the
// keys (a cache used with another curve) is ignored.
template<class T>
std::pair<int32_t, int32_t> AnimationCurveT<T>::LocateSegment(int32_t hint, float time) const
{
    const int32_t count = GetKeyCount();
    if (hint >= 0 && hint < count)
    {
        if (m_Curve[hint].time < time)
        {
            for (int32_t i = 0; i < 3; ++i)
            {
                if (hint + i + 1 < count && m_Curve[hint + i + 1].time > time)
                    return {hint + i, std::min(hint + i + 1, count - 1)};
            }
        }
        else
        {
            for (int32_t i = 0; i < 3; ++i)
            {
                if (hint - i >= 0 && m_Curve[hint - i].time <= time)
                    return {hint - i, std::min(hint - i + 1, count - 1)};
            }
        }
    }
    const Keyframe* found = std::upper_bound(m_Curve.begin(), m_Curve.end(), time,
                                             [](float t, const Keyframe& key) { return t < key.time; });
    const int32_t p = static_cast<int32_t>(found - m_Curve.begin());
    return {std::max(p - 1, 0), std::min(p, count - 1)};
}

template<class T>
void AnimationCurveT<T>::FillSegmentCache(Cache& cache, int32_t leftIndex, int32_t rightIndex, float timeOffset) const
{
    const int32_t count = GetKeyCount();
    if (leftIndex < 0 || leftIndex >= count || rightIndex < 0 || rightIndex >= count)
        return;
    const Keyframe& left = m_Curve[leftIndex];
    const Keyframe& right = m_Curve[rightIndex];
    cache.startTime = left.time + timeOffset;
    cache.endTime = right.time + timeOffset;
    cache.keyIndex = leftIndex;

    // The Hermite basis expanded into powers of u; the segment is never
    // shorter than 0.0001 s so nothing divides by zero.
    const float dt = std::max(right.time - left.time, kMinSegmentDuration);
    const float inverseDt2 = 1.0f / (dt * dt);
    for (int i = 0; i < Components<T>::kCount; ++i)
    {
        const float v0 = Components<T>::At(left.value, i);
        const float dv = Components<T>::At(right.value, i) - v0;
        const float m0 = Components<T>::At(left.outSlope, i);
        const float m1 = Components<T>::At(right.inSlope, i);
        Components<T>::At(cache.coefficients[0], i) = inverseDt2 * (m0 * dt + dt * m1 - dv - dv) / dt;
        Components<T>::At(cache.coefficients[1], i) = inverseDt2 * (3.0f * dv - 2.0f * m0 * dt - m1 * dt);
        Components<T>::At(cache.coefficients[2], i) = m0;
        Components<T>::At(cache.coefficients[3], i) = v0;
    }

    bool stepped[4];
    if (SteppedComponents(left, right, stepped))
    {
        for (int i = 0; i < Components<T>::kCount; ++i)
        {
            if (!stepped[i])
                continue;
            for (int k = 0; k < 3; ++k)
                Components<T>::At(cache.coefficients[k], i) = 0.0f;
            Components<T>::At(cache.coefficients[3], i) = Components<T>::At(left.value, i);
        }
    }
}

template<class T>
int32_t AnimationCurveT<T>::LowerBound(float time) const
{
    const Keyframe* found = std::lower_bound(m_Curve.begin(), m_Curve.end(), time,
                                             [](const Keyframe& key, float t) { return key.time < t; });
    return static_cast<int32_t>(found - m_Curve.begin());
}

template<class T>
void AnimationCurveT<T>::AssignKeys(const Keyframe* first, const Keyframe* last)
{
    if (first == nullptr || last < first)
        last = first;
    // A range inside this curve's own keys is safe: it never needs more room
    // and is copied front to back onto indices at or below its own.
    m_Curve.assign(first, last);
    DropNonFiniteKeys();
    ResetSegmentCaches();
}

template<class T>
void AnimationCurveT<T>::DropNonFiniteKeys()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_Curve.size(); ++i)
    {
        if (!std::isfinite(m_Curve[i].time) || !AllFinite(m_Curve[i].value))
            continue;
        if (kept != i)
            m_Curve[kept] = m_Curve[i];
        ++kept;
    }
    m_Curve.erase(m_Curve.begin() + kept, m_Curve.end());
}

template<class T>
int32_t AnimationCurveT<T>::AddKey(const Keyframe& key)
{
    ResetSegmentCaches();
    const int32_t position = LowerBound(key.time);
    // Equal times, or a NaN time (which compares as neither less nor more).
    if (position < GetKeyCount() && !(key.time < m_Curve[position].time))
        return -1;
    m_Curve.insert(m_Curve.begin() + position, key);
    return position;
}

template<class T>
std::pair<float, float> AnimationCurveT<T>::KeyTimeRange() const
{
    if (m_Curve.empty())
        return {kInfinity, -kInfinity};
    return {m_Curve.front().time, m_Curve.back().time};
}

template<class T>
void AnimationCurveT<T>::ResetSegmentCaches()
{
    segmentCache.Reset();
    clampedSegmentCache.Reset();
}

template<class T>
void AnimationCurveT<T>::SetPreWrapMode(int32_t scriptMode)
{
    SetPreInfinity(WrapCodeFromScript(scriptMode));
}

template<class T>
void AnimationCurveT<T>::SetPostWrapMode(int32_t scriptMode)
{
    SetPostInfinity(WrapCodeFromScript(scriptMode));
}

template<class T>
void AnimationCurveT<T>::SetPreInfinity(int32_t code)
{
    m_PreInfinity = code;
    ResetSegmentCaches();
}

template<class T>
void AnimationCurveT<T>::SetPostInfinity(int32_t code)
{
    m_PostInfinity = code;
    ResetSegmentCaches();
}

template<class T>
int32_t AnimationCurveT<T>::MoveKey(int32_t index, const Keyframe& key) requires std::is_same_v<T, float>
{
    if (index < 0 || index >= GetKeyCount())
        return -1;
    const Keyframe original = m_Curve[index];
    ResetSegmentCaches();
    m_Curve.erase(m_Curve.begin() + index);

    // A time a hair away from a neighbour would make a segment too short to
    // evaluate sensibly: such a move keeps the key's time.
    Keyframe moved = key;
    const int32_t count = GetKeyCount();
    int32_t segment = -1;
    // Always true (the constraint above); the test keeps the explicit
    // instantiations of the vector and quaternion curves compiling on
    // compilers that instantiate their float-only members too (clang 14).
    if constexpr (std::is_same_v<T, float>)
        segment = LocateInteriorSegment(key.time);
    if (segment >= 0)
    {
        auto isNear = [&](int32_t i) { return std::fabs(key.time - m_Curve[i].time) < kMoveKeySnap; };
        bool snap = isNear(std::min(segment, count - 1)) || isNear(count - 1);
        if (segment >= 1)
            snap = snap || isNear(std::min(segment - 1, count - 1));
        if (segment + 1 < count)
            snap = snap || isNear(std::min(segment + 1, count - 1));
        if (snap)
            moved.time = original.time;
    }

    const int32_t result = AddKey(moved);
    if (result < 0)
    {
        // The time belongs to another key: refuse the move rather than lose
        // the key.
        m_Curve.insert(m_Curve.begin() + index, original);
        ResetSegmentCaches();
    }
    return result;
}

template<class T>
void AnimationCurveT<T>::SetKeys(const Keyframe* keys, size_t count) requires std::is_same_v<T, float>
{
    AssignKeys(keys, keys == nullptr ? nullptr : keys + count);
    std::sort(m_Curve.begin(), m_Curve.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ResetSegmentCaches();
}

template<class T>
void AnimationCurveT<T>::EraseKeyRange(int32_t first, int32_t last) requires std::is_same_v<T, float>
{
    first = std::max(first, 0);
    last = std::min(last, GetKeyCount());
    if (first < last)
        m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
    ResetSegmentCaches();
}

template<class T>
void AnimationCurveT<T>::ScaleKeyTimes(float factor) requires std::is_same_v<T, float>
{
    for (Keyframe& key : m_Curve)
    {
        key.time *= factor;
        if constexpr (std::is_same_v<T, float>) // always true, see MoveKey
        {
            key.inSlope /= factor;
            key.outSlope /= factor;
        }
    }
    ResetSegmentCaches();
}

template<class T>
int32_t AnimationCurveT<T>::LocateInteriorSegment(float time) const requires std::is_same_v<T, float>
{
    const std::pair<float, float> range = KeyTimeRange();
    if (!(range.first < time && time < range.second))
        return -1;
    const int32_t p = LowerBound(time);
    return std::max(0, std::min(p - 1, GetKeyCount() - 2));
}

template struct KeyframeT<float>;
template struct KeyframeT<Vector3f>;
template struct KeyframeT<Quaternionf>;
template struct CurveSegmentCache<float>;
template struct CurveSegmentCache<Vector3f>;
template struct CurveSegmentCache<Quaternionf>;
template class AnimationCurveT<float>;
template class AnimationCurveT<Vector3f>;
template class AnimationCurveT<Quaternionf>;

// ---------------------------------------------------------------------------
// Script entries

namespace AnimationCurveBindings
{
    AnimationCurve* CreateScriptCurve(const Keyframe* keys, size_t count)
    {
        const size_t align = alignof(AnimationCurve) < 16 ? 16 : alignof(AnimationCurve);
        void* memory = LabelledNew(sizeof(AnimationCurve), kMemNewDelete, align, "", __LINE__);
        if (memory == nullptr)
            return nullptr;
        AnimationCurve* curve = new (memory) AnimationCurve(kMemDynamicArray);
        curve->SetKeys(keys, count);
        return curve;
    }

    void DestroyScriptCurve(AnimationCurve* curve)
    {
        NUVEX_DELETE(curve, kMemNewDelete);
    }

    int32_t MoveKey(AnimationCurve& curve, int32_t index, const Keyframe& key, const char*& indexError)
    {
        indexError = nullptr;
        if (index < 0 || index >= curve.GetKeyCount())
        {
            indexError = "MoveKey";
            return -1;
        }
        return curve.MoveKey(index, key);
    }

    Keyframe GetKey(const AnimationCurve& curve, int32_t index, const char*& indexError)
    {
        indexError = nullptr;
        if (index < 0 || index >= curve.GetKeyCount())
        {
            indexError = "GetKey";
            return Keyframe();
        }
        return curve.GetKey(index);
    }

    dynamic_array<Keyframe> GetKeys(const AnimationCurve& curve)
    {
        dynamic_array<Keyframe> view;
        const AnimationCurve::KeyArray& keys = curve.GetKeys();
        // The view never writes through its storage; it only needs the
        // pointer type of the array.
        Keyframe* data = const_cast<Keyframe*>(keys.data());
        view.assign_external(data, keys.size(), keys.size());
        return view;
    }
} // namespace AnimationCurveBindings
