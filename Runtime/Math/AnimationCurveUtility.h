#pragma once
// Operations that rewrite a curve's tangents or build a new curve from an old
// one: automatic and linear tangents, cutting a time range out of a curve
// with exact splits at its ends, closing a curve into a loop, keeping
// quaternion keys in one hemisphere, and replacing weighted (Bezier) segments
// by sampled keys for consumers that only evaluate Hermite segments.
//
// The templates are compiled for float, Vector3f and Quaternionf curves
// (AnimationCurveUtility.cpp); they work per component, with the stepped and
// weight rules of AnimationCurve.h. Keys made here are unweighted with
// weights 1/3 unless stated. Invalid inputs (too few keys, non-finite end
// times, indices outside the keys) leave the curve as it was.
#include <cstdint>

#include "Runtime/Math/AnimationCurve.h"

// Float curves only.
//
// Automatic tangent of key `index`: both slopes become the mix
// (1 + bias)/2 * incoming secant + (1 - bias)/2 * outgoing secant (a
// neighbour closer than 0.00001 s contributes 0); the first and last keys take
// their one secant. The key's weights on the smoothed side(s) return to 1/3;
// its weighted mode stays. Resets the caches.
void SmoothTangentAt(AnimationCurve& curve, int32_t index, float bias);
// SmoothTangentAt with bias 0 for every key, in index order.
void SmoothAllTangents(AnimationCurve& curve);
// LinearTangentAt for every segment.
void LinearizeAllTangents(AnimationCurve& curve);

// Makes segment (segment, segment + 1) a straight line: the left key's out
// slope and the right key's in slope become the secant. The caches are NOT
// reset: meant for curves built just before and not evaluated since.
template<class T>
void LinearTangentAt(AnimationCurveT<T>& curve, int32_t segment);

// Automatic tangent of key `index` whose neighbours wrap around the ends
// (the first key's previous neighbour is key n - 2, the last key's next one
// is key 1; their raw times are used). Weights and weighted mode stay.
// Resets the caches.
template<class T>
void SmoothTangentWrapped(AnimationCurveT<T>& curve, int32_t index, float bias);

// Closes the curve into a loop ending at `time`: adds a key there with the
// first key's value and out slope (unless a key has that time already), then
// smooths the first and last keys' tangents across the wrap. Nothing for an
// empty curve or one whose end times are not finite.
template<class T>
void CloseLoopAt(AnimationCurveT<T>& curve, float time);

// Keeps a closed quaternion loop in one hemisphere: negates the last key's
// value when it points away from the key before it, then smooths the last
// key's tangent across the wrap.
void AlignLastQuaternionKey(AnimationCurveT<Quaternionf>& curve);

// The key nearest `time` (the earlier of two equally near); -1 when empty.
template<class T>
int32_t ClosestKeyIndex(const AnimationCurveT<T>& curve, float time);

// The key at `time` on the unweighted segment (left, right), with the
// segment's value and slope there. Times beyond the segment take the nearer
// key's value and flat slopes.
template<class T>
KeyframeT<T> SplitSegmentHermite(const KeyframeT<T>& left, const KeyframeT<T>& right, float time);

// The key at `time` on the weighted segment (left, right), weighted so that
// (newLeft, key, newRight) trace exactly the original segment: `newLeft` and
// `newRight` are copies of the neighbours with their facing handles
// shortened.
template<class T>
void SplitSegmentWeighted(const KeyframeT<T>& left, const KeyframeT<T>& right, float time, KeyframeT<T>& key,
                          KeyframeT<T>& newLeft, KeyframeT<T>& newRight);

// Makes `dst` the part of `src` between `start` and `end` (clamped to the key
// range), shifted so that `start` becomes time 0, with the end segments split
// exactly. Answers true when `dst` then holds a usable curve. An empty or
// non-finite source, a range of 0.001 s or less, or an end before the start
// answer false and leave `dst` as it was. The wrap codes of `dst` stay.
template<class T>
bool ExtractTimeRange(const AnimationCurveT<T>& src, AnimationCurveT<T>& dst, float start, float end);

// At least two keys and some key with a weighted handle.
template<class T>
bool HasWeightedTangents(const AnimationCurveT<T>& curve);

// Makes `dst` a copy of `src` whose weighted segments are replaced by keys
// sampled `sampleRate` times per second, joined by straight lines; the
// unweighted segments keep their shape. A weighted segment that follows
// another repeats their shared key (a zero-length segment). Evaluates `src`
// with its own cache. Answers false, leaving `dst` as it was, when no segment
// is weighted.
template<class T>
bool BakeWeightedSegments(const AnimationCurveT<T>& src, AnimationCurveT<T>& dst, float sampleRate);
