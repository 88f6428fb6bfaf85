#pragma once
// Animation curves: a time in seconds mapped to a value by piecewise-cubic
// interpolation between keys. The curve is generic over its value type and
// built for three: float (`AnimationCurve`, keys `Keyframe`), Vector3f and
// Quaternionf. Vector and quaternion values are interpolated component by
// component; quaternions are never normalised.
//
// Each segment between two keys is a cubic Hermite segment given by the two
// values and the left key's out slope and the right key's in slope, or, when
// one of its handles is weighted, a cubic Bezier segment whose handle lengths
// are the weights. An out slope (or the next key's in slope) of +infinity
// makes the segment stepped: it holds the left value. -infinity is an
// ordinary slope.
//
// A curve keeps two small caches holding the polynomial of the last segment
// evaluated, so that evaluations inside one segment cost one polynomial and no
// key search. Every edit resets them. Evaluation writes the cache it uses, so
// threads that share one curve must each pass their own cache.
//
// Users of the Vector3f and Quaternionf curves include Vector3.h or
// Quaternion.h themselves.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Runtime/Utilities/DynamicArray.h"

struct Vector3f;
struct Quaternionf;

// Bits of KeyframeT::weightedMode.
enum KeyframeWeightedMode : int32_t
{
    kNotWeighted = 0,
    kInWeighted = 1,  // the in handle uses inWeight
    kOutWeighted = 2, // the out handle uses outWeight
    kBothWeighted = 3
};

template<class T>
struct KeyframeT
{
    float time;            // seconds
    T value;
    T inSlope;             // value per second arriving from the left; +infinity: stepped
    T outSlope;            // value per second leaving to the right; +infinity: stepped
    int32_t weightedMode;  // KeyframeWeightedMode bits
    T inWeight;            // in handle length, fraction of the segment duration
    T outWeight;           // out handle length, fraction of the segment duration

    // Time 0, value zero; as below.
    KeyframeT();
    // Slopes zero, not weighted, both weights 1/3 in every component.
    KeyframeT(float time, const T& value);

    static const char* GetTypeString() { return "Keyframe"; }

    // Serialized form, in this order: "time", "value", "inSlope", "outSlope",
    // "weightedMode", "inWeight", "outWeight".
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
        transfer.Transfer(inSlope, "inSlope");
        transfer.Transfer(outSlope, "outSlope");
        transfer.Transfer(weightedMode, "weightedMode");
        transfer.Transfer(inWeight, "inWeight");
        transfer.Transfer(outWeight, "outWeight");
    }
};

// The cubic of one segment: value(x) = ((a*u + b)*u + c)*u + d with
// u = x - startTime, valid for startTime <= x < endTime.
template<class T>
struct CurveSegmentCache
{
    int32_t keyIndex;   // left key of the segment; the next search starts here
    float startTime;    // inclusive
    float endTime;      // exclusive
    T coefficients[4];  // a, b, c, d

    // Key 0, start +infinity (no time hits it), end 0, zero coefficients.
    CurveSegmentCache();

    bool Contains(float time) const { return startTime <= time && time < endTime; }
    T Evaluate(float time) const;
    // Key 0 and start +infinity; the other fields stay.
    void Reset();
};

// What a curve does outside its key range (the curve's own codes; the script
// API numbers modes differently, see WrapCodeFromScript).
enum CurveWrapCode : int32_t
{
    WrapPingPong = 0, // time reflected back and forth over the key range
    WrapRepeat = 1,   // time taken modulo the key range
    WrapClamp = 2,    // value of the nearest end key
    WrapDefault = 3   // repeats, but is never cached
};

// Script wrap-mode number to curve code: 0 -> 3, 1 -> 2, 2 -> 1, 3 -> 2,
// 4 -> 0, anything else -> 2.
int32_t WrapCodeFromScript(int32_t scriptMode);
// Curve code to script number: 0 -> 4, 1 -> 2, 2 -> 8, 3 -> 0, anything else
// -> 8 (so script mode 1 reads back as 8).
int32_t WrapCodeToScript(int32_t code);

template<class T>
class AnimationCurveT
{
public:
    typedef KeyframeT<T> Keyframe;
    typedef CurveSegmentCache<T> Cache;
    typedef dynamic_array<KeyframeT<T>> KeyArray;

    // No keys, both ends WrapClamp, rotation order 4. The owner chooses the
    // key array's label.
    AnimationCurveT() : AnimationCurveT(kMemDynamicArray) {}
    explicit AnimationCurveT(MemLabelId keyLabel);

    // The value at `time` in seconds, the ends handled by the wrap codes.
    // Empty curve: zero; one key: its value; a curve whose first or last key
    // time is not finite: zero. Uses and refills `cache`, or the curve's own
    // cache when null.
    T Evaluate(float time, Cache* cache = nullptr) const;
    // As Evaluate, but the ends always clamp. Empty curve: zero.
    T EvaluateClamped(float time, Cache* cache = nullptr) const;

    // Replaces the keys with [first, last), then drops every key whose time
    // or value is infinite or NaN. Keys are not sorted. Resets the caches.
    void AssignKeys(const Keyframe* first, const Keyframe* last);
    // Inserts `key` at its sorted place and answers its index, or -1 when a
    // key has that time already (or the time is NaN and the curve has keys).
    // Resets the caches.
    int32_t AddKey(const Keyframe& key);

    // (first key time, last key time); (+infinity, -infinity) when empty.
    std::pair<float, float> KeyTimeRange() const;

    // Writes the cubic of segment (leftIndex, rightIndex) into `cache`,
    // covering [left time + timeOffset, right time + timeOffset). Stepped
    // components are constant. Indices out of range leave the cache as it
    // was.
    void FillSegmentCache(Cache& cache, int32_t leftIndex, int32_t rightIndex, float timeOffset) const;
    // `time` brought into the key range by the wrap code of the end it lies
    // beyond; a time inside the range (the last key time included) is kept.
    float ApplyWrapMode(float time) const;

    void ResetSegmentCaches();

    // Wrap modes as script numbers (converted both ways; setters reset the
    // caches).
    void SetPreWrapMode(int32_t scriptMode);
    void SetPostWrapMode(int32_t scriptMode);
    int32_t GetPreWrapMode() const { return WrapCodeToScript(m_PreInfinity); }
    int32_t GetPostWrapMode() const { return WrapCodeToScript(m_PostInfinity); }
    // Wrap modes as curve codes (CurveWrapCode); setters reset the caches.
    void SetPreInfinity(int32_t code);
    void SetPostInfinity(int32_t code);
    int32_t GetPreInfinity() const { return m_PreInfinity; }
    int32_t GetPostInfinity() const { return m_PostInfinity; }

    // Stored and serialized for the rotation curves' owner; no curve
    // operation reads it.
    int32_t GetRotationOrder() const { return m_RotationOrder; }
    void SetRotationOrder(int32_t order) { m_RotationOrder = order; }

    int32_t GetKeyCount() const { return static_cast<int32_t>(m_Curve.size()); }
    bool IsEmpty() const { return m_Curve.empty(); }
    // Key access; `index` must be in range. Edits through the non-const
    // form keep the keys sorted and are followed by ResetSegmentCaches unless
    // the curve has not been evaluated since it was built.
    const Keyframe& GetKey(int32_t index) const { return m_Curve[static_cast<size_t>(index)]; }
    Keyframe& GetKey(int32_t index) { return m_Curve[static_cast<size_t>(index)]; }
    const KeyArray& GetKeys() const { return m_Curve; }

    const Cache& GetSegmentCache() const { return segmentCache; }
    const Cache& GetClampedSegmentCache() const { return clampedSegmentCache; }

    // Float curves only.
    //
    // Moves key `index` to `key` (its time and everything else). A time
    // within 0.00001 s of a neighbouring key keeps the key's old time. When
    // the time is taken by another key, or `index` is out of range, answers
    // -1 and leaves the curve as it was; else the key's new index.
    int32_t MoveKey(int32_t index, const Keyframe& key) requires std::is_same_v<T, float>;
    // AssignKeys, then sorts by time (the order of equal times is not
    // defined).
    void SetKeys(const Keyframe* keys, size_t count) requires std::is_same_v<T, float>;
    // Erases keys [first, last), clipped to the keys.
    void EraseKeyRange(int32_t first, int32_t last) requires std::is_same_v<T, float>;
    // Multiplies every key time by `factor` and divides every slope by it.
    void ScaleKeyTimes(float factor) requires std::is_same_v<T, float>;
    // For a time strictly inside the key range, the index of the left key of
    // the segment holding it (at most count - 2); else -1.
    int32_t LocateInteriorSegment(float time) const requires std::is_same_v<T, float>;

    // Serialized form, in this order: "m_Curve" (a vector of Keyframe),
    // "m_PreInfinity", "m_PostInfinity", "m_RotationOrder". The caches are
    // reset, as after any change of the keys. Stored as "AnimationCurve".
    static const char* GetTypeString() { return "AnimationCurve"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Curve, "m_Curve");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
        transfer.Transfer(m_RotationOrder, "m_RotationOrder");
        ResetSegmentCaches();
    }

private:
    T EvaluateUncached(float time) const;
    T EvaluateSegment(Cache& cache, float wrappedTime, float timeOffset, float time) const;
    std::pair<int32_t, int32_t> LocateSegment(int32_t hint, float time) const;
    void DropNonFiniteKeys();
    int32_t LowerBound(float time) const;

    mutable Cache segmentCache;        // cache of Evaluate
    mutable Cache clampedSegmentCache; // cache of EvaluateClamped
    KeyArray m_Curve;                  // ascending times
    int32_t m_PreInfinity;             // CurveWrapCode before the first key
    int32_t m_PostInfinity;            // CurveWrapCode after the last key
    int32_t m_RotationOrder;
};

typedef KeyframeT<float> Keyframe;
typedef AnimationCurveT<float> AnimationCurve;
typedef AnimationCurveT<Vector3f> AnimationCurveVec3;
typedef AnimationCurveT<Quaternionf> AnimationCurveQuat;

// The member functions are compiled once, in AnimationCurve.cpp, for the three
// value types.

// The native side of the script class AnimationCurve. Entries that take an
// index answer a bad one through `indexError`: set to the message of the
// IndexOutOfRangeException the binding layer raises once the call has
// returned (null when there is none).
namespace AnimationCurveBindings
{
    // "Internal_Create": a new curve (label NewDelete) whose key array uses
    // label DynamicArray, holding `keys` as SetKeys leaves them. Null when
    // the allocation fails.
    AnimationCurve* CreateScriptCurve(const Keyframe* keys, size_t count);
    // "Internal_Destroy": frees the key array, then the curve. Null is ignored.
    void DestroyScriptCurve(AnimationCurve* curve);
    // "MoveKey": as AnimationCurve::MoveKey; an index outside the keys sets
    // `indexError` to "MoveKey", changes nothing and answers -1.
    int32_t MoveKey(AnimationCurve& curve, int32_t index, const Keyframe& key, const char*& indexError);
    // "GetKey": a copy of the key; an index outside the keys sets
    // `indexError` to "GetKey" and answers Keyframe().
    Keyframe GetKey(const AnimationCurve& curve, int32_t index, const char*& indexError);
    // "GetKeys": a view of the curve's keys that does not own them (valid
    // until the curve changes); the binding layer copies it into a script
    // array.
    dynamic_array<Keyframe> GetKeys(const AnimationCurve& curve);
} // namespace AnimationCurveBindings
