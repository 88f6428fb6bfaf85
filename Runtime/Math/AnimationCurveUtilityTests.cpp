#include "Runtime/Math/AnimationCurveUtility.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/CurveTestHelpers.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

using curvetest::Curve;
using curvetest::IsReset;
using curvetest::Key;
using curvetest::kInf;
using curvetest::kThird;

namespace
{
    Keyframe Weighted(Keyframe key, int32_t mode, float inWeight, float outWeight)
    {
        key.weightedMode = mode;
        key.inWeight = inWeight;
        key.outWeight = outWeight;
        return key;
    }

    // Keys (0, 0), (1, 1), (2, 0): a peak.
    AnimationCurve Peak()
    {
        return Curve({Key(0, 0), Key(1, 1), Key(2, 0)});
    }


    // A two-segment curve with a weighted middle: used by the range, split
    // and bake tests.
    AnimationCurve WeightedCurve()
    {
        return Curve({Key(0, 0, 0, 1), Weighted(Key(1, 2, 2, 0.5f), kOutWeighted, kThird, 0.2f),
                      Weighted(Key(3, 1, 0.5f, -1), kInWeighted, 0.6f, kThird), Key(4, 0)});
    }

    // The Hermite value and slope of a segment in double, independent of the
    // curve code.
    double HermiteValue(const Keyframe& l, const Keyframe& r, double x)
    {
        const double dt = double(r.time) - l.time, s = (x - l.time) / dt, s2 = s * s, s3 = s2 * s;
        return l.value * (2 * s3 - 3 * s2 + 1) + dt * l.outSlope * (s3 - 2 * s2 + s) + dt * r.inSlope * (s3 - s2) +
               r.value * (3 * s2 - 2 * s3);
    }
    double HermiteSlope(const Keyframe& l, const Keyframe& r, double x)
    {
        const double h = 1e-6;
        return (HermiteValue(l, r, x + h) - HermiteValue(l, r, x - h)) / (2 * h);
    }
} // namespace

// ---------------------------------------------------------------------------
// Tangents

TEST(AnimationCurveUtility, SmoothTangentAtMixesTheSecantsByBias)
{
    const struct
    {
        int32_t index;
        float bias, expected;
    } cases[] = {{1, 0.0f, 0.0f}, {1, 1.0f, 1.0f}, {1, -1.0f, -1.0f}, {1, 0.5f, 0.5f},
                 {0, 0.0f, 1.0f}, {0, 1.0f, 1.0f}, {2, 0.0f, -1.0f}, {2, -1.0f, -1.0f}};
    for (const auto& c : cases)
    {
        AnimationCurve curve = Peak();
        SmoothTangentAt(curve, c.index, c.bias);
        EXPECT_FLOAT_EQ(c.expected, curve.GetKey(c.index).inSlope) << c.index << " bias " << c.bias;
        EXPECT_FLOAT_EQ(c.expected, curve.GetKey(c.index).outSlope) << c.index << " bias " << c.bias;
    }
}

TEST(AnimationCurveUtility, SmoothTangentAtResetsTheSmoothedWeightsOnly)
{
    const struct
    {
        int32_t index;
        float inWeight, outWeight;
    } cases[] = {{0, 0.5f, kThird}, {1, kThird, kThird}, {2, kThird, 0.5f}};
    for (const auto& c : cases)
    {
        AnimationCurve curve = Peak();
        for (int i = 0; i < 3; ++i)
            curve.GetKey(i) = Weighted(curve.GetKey(i), kBothWeighted, 0.5f, 0.5f);
        curve.Evaluate(0.5f);
        SmoothTangentAt(curve, c.index, 0.0f);
        const Keyframe& key = curve.GetKey(c.index);
        EXPECT_EQ(c.inWeight, key.inWeight) << c.index;
        EXPECT_EQ(c.outWeight, key.outWeight) << c.index;
        EXPECT_EQ(kBothWeighted, key.weightedMode) << "the mode stays";
        EXPECT_TRUE(IsReset(curve.GetSegmentCache()));
    }
}

TEST(AnimationCurveUtility, SmoothTangentAtIgnoresANeighbourTooClose)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(0.000005f, 1), Key(1, 2)});
    SmoothTangentAt(curve, 1, 0.0f);
    EXPECT_NEAR(0.5f, curve.GetKey(1).outSlope, 1e-5f) << "only the outgoing secant counts";
}

TEST(AnimationCurveUtility, SmoothTangentAtNeedsTwoKeysAndAValidIndex)
{
    AnimationCurve one = Curve({Key(0, 1, 3, 3)});
    SmoothTangentAt(one, 0, 0.0f);
    EXPECT_EQ(3.0f, one.GetKey(0).outSlope);
    AnimationCurve curve = Peak();
    SmoothTangentAt(curve, 3, 0.0f);
    SmoothTangentAt(curve, -1, 0.0f);
    for (const Keyframe& key : curve.GetKeys())
        EXPECT_EQ(0.0f, key.outSlope);
}

TEST(AnimationCurveUtility, SmoothAllTangentsSmoothsEveryKey)
{
    AnimationCurve curve = Peak();
    SmoothAllTangents(curve);
    const float expected[] = {1.0f, 0.0f, -1.0f};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(expected[i], curve.GetKey(i).inSlope);
        EXPECT_FLOAT_EQ(expected[i], curve.GetKey(i).outSlope);
    }
}

TEST(AnimationCurveUtility, LinearizeAllTangentsMakesStraightSegments)
{
    AnimationCurve two = Curve({Key(0, -1, 7, 7), Key(1, 1, 7, 7)});
    LinearizeAllTangents(two);
    EXPECT_EQ(2.0f, two.GetKey(0).outSlope);
    EXPECT_EQ(2.0f, two.GetKey(1).inSlope);
    EXPECT_EQ(7.0f, two.GetKey(0).inSlope) << "outer slopes stay";
    EXPECT_EQ(7.0f, two.GetKey(1).outSlope) << "outer slopes stay";

    AnimationCurve three = Curve({Key(0, 0), Key(1, 2), Key(3, 0)});
    LinearizeAllTangents(three);
    EXPECT_EQ(2.0f, three.GetKey(0).outSlope);
    EXPECT_EQ(2.0f, three.GetKey(1).inSlope);
    EXPECT_EQ(-1.0f, three.GetKey(1).outSlope);
    EXPECT_EQ(-1.0f, three.GetKey(2).inSlope);
    EXPECT_NEAR(1.0f, three.Evaluate(0.5f), 1e-6f);

    AnimationCurve one = Curve({Key(0, 1, 5, 5)});
    LinearizeAllTangents(one);
    EXPECT_EQ(5.0f, one.GetKey(0).outSlope);
}

TEST(AnimationCurveUtility, LinearTangentAtLeavesTheCachesAlone)
{
    AnimationCurve curve = Peak();
    curve.Evaluate(0.5f);
    const CurveSegmentCache<float> before = curve.GetSegmentCache();
    LinearTangentAt(curve, 0);
    EXPECT_EQ(1.0f, curve.GetKey(0).outSlope);
    EXPECT_EQ(before.startTime, curve.GetSegmentCache().startTime);
    EXPECT_EQ(before.coefficients[2], curve.GetSegmentCache().coefficients[2]);
    LinearTangentAt(curve, 2);
    LinearTangentAt(curve, -1);
    EXPECT_EQ(0.0f, curve.GetKey(2).inSlope) << "no segment 2";
}

TEST(AnimationCurveUtility, SmoothTangentWrappedUsesNeighboursAcrossTheEnds)
{
    const struct
    {
        int32_t index;
        float bias, expected;
    } cases[] = {{0, 0.0f, 1.0f}, {2, 0.0f, -1.0f}, {1, 0.0f, 0.0f}, {1, 1.0f, 1.0f}, {0, 1.0f, 1.0f}};
    for (const auto& c : cases)
    {
        AnimationCurve curve = Peak();
        curve.GetKey(c.index) = Weighted(curve.GetKey(c.index), kInWeighted, 0.7f, 0.6f);
        curve.Evaluate(0.5f);
        SmoothTangentWrapped(curve, c.index, c.bias);
        const Keyframe& key = curve.GetKey(c.index);
        EXPECT_FLOAT_EQ(c.expected, key.inSlope) << c.index;
        EXPECT_FLOAT_EQ(c.expected, key.outSlope) << c.index;
        EXPECT_EQ(0.7f, key.inWeight) << "weights stay";
        EXPECT_EQ(kInWeighted, key.weightedMode);
        EXPECT_TRUE(IsReset(curve.GetSegmentCache()));
    }

    AnimationCurveVec3 vectors;
    vectors.AddKey(KeyframeT<Vector3f>(0.0f, Vector3f(0, 0, 0)));
    vectors.AddKey(KeyframeT<Vector3f>(1.0f, Vector3f(1, -2, 0)));
    vectors.AddKey(KeyframeT<Vector3f>(2.0f, Vector3f(0, 0, 4)));
    SmoothTangentWrapped(vectors, 2, 0.0f);
    // Previous neighbour key 1 (1 s before), next neighbour key 1 (1 s after
    // through the wrap, raw time difference -1).
    EXPECT_EQ(Vector3f(-1, 2, 4), vectors.GetKey(2).inSlope);
}

TEST(AnimationCurveUtility, CloseLoopAtAddsTheClosingKeyAndSmoothsTheEnds)
{
    AnimationCurve curve = Curve({Key(0, 0, 0, 3), Key(1, 1)});
    CloseLoopAt(curve, 2.0f);
    ASSERT_EQ(3, curve.GetKeyCount());
    EXPECT_EQ(2.0f, curve.GetKey(2).time);
    EXPECT_EQ(0.0f, curve.GetKey(2).value);
    EXPECT_EQ(0, curve.GetKey(2).weightedMode);
    EXPECT_FLOAT_EQ(1.0f, curve.GetKey(0).outSlope);
    EXPECT_FLOAT_EQ(1.0f, curve.GetKey(0).inSlope);
    EXPECT_FLOAT_EQ(-1.0f, curve.GetKey(2).inSlope);
    EXPECT_EQ(0.0f, curve.GetKey(1).outSlope) << "the middle stays";

    curve.SetPostInfinity(WrapRepeat);
    EXPECT_NEAR(curve.Evaluate(0.25f), curve.Evaluate(2.25f), 1e-6f);
}

TEST(AnimationCurveUtility, CloseLoopAtAnExistingTimeOnlySmooths)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(1, 1)});
    CloseLoopAt(curve, 1.0f);
    ASSERT_EQ(2, curve.GetKeyCount());
    // With two keys each end is its own wrapped neighbour on one side.
    EXPECT_FLOAT_EQ(0.5f, curve.GetKey(0).outSlope);
    EXPECT_FLOAT_EQ(0.5f, curve.GetKey(1).inSlope);
}

TEST(AnimationCurveUtility, CloseLoopAtNeedsFiniteKeys)
{
    AnimationCurve empty;
    CloseLoopAt(empty, 1.0f);
    EXPECT_EQ(0, empty.GetKeyCount());

    AnimationCurve open;
    open.AddKey(Key(0, 0));
    open.AddKey(Key(kInf, 1));
    CloseLoopAt(open, 2.0f);
    EXPECT_EQ(2, open.GetKeyCount());
    EXPECT_EQ(0.0f, open.GetKey(0).outSlope);
}

TEST(AnimationCurveUtility, AlignLastQuaternionKeyFlipsIntoTheSameHemisphere)
{
    AnimationCurveQuat curve;
    curve.AddKey(KeyframeT<Quaternionf>(0.0f, Quaternionf(0, 0, 0, 1)));
    curve.AddKey(KeyframeT<Quaternionf>(1.0f, Quaternionf(0, 0, 0, -1)));
    AlignLastQuaternionKey(curve);
    const Quaternionf last = curve.GetKey(1).value;
    EXPECT_TRUE(std::signbit(last.x) && std::signbit(last.y) && std::signbit(last.z)) << "sign bits flipped";
    EXPECT_EQ(1.0f, last.w);

    AnimationCurveQuat aligned;
    aligned.AddKey(KeyframeT<Quaternionf>(0.0f, Quaternionf(0, 0, 0, 1)));
    aligned.AddKey(KeyframeT<Quaternionf>(1.0f, Quaternionf(0, 0.6f, 0, 0.8f)));
    AlignLastQuaternionKey(aligned);
    EXPECT_EQ(Quaternionf(0, 0.6f, 0, 0.8f), aligned.GetKey(1).value);
    // Its tangent is smoothed across the wrap: prev key 0 (1 s before), next
    // key 1 itself.
    EXPECT_FLOAT_EQ(0.3f, aligned.GetKey(1).inSlope.y);

    AnimationCurveQuat single;
    single.AddKey(KeyframeT<Quaternionf>(0.0f, Quaternionf(0, 0, 0, -1)));
    AlignLastQuaternionKey(single);
    EXPECT_EQ(-1.0f, single.GetKey(0).value.w);
}

// ---------------------------------------------------------------------------
// Splitting segments

TEST(AnimationCurveUtility, ClosestKeyIndexPrefersTheEarlierOnATie)
{
    const AnimationCurve curve = Peak();
    const struct
    {
        float time;
        int32_t expected;
    } cases[] = {{-1.0f, 0}, {0.4f, 0}, {0.5f, 0}, {0.6f, 1}, {1.0f, 1}, {1.5f, 1}, {1.7f, 2}, {5.0f, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ClosestKeyIndex(curve, c.time)) << c.time;
    EXPECT_EQ(-1, ClosestKeyIndex(AnimationCurve(), 0.0f));
}

TEST(AnimationCurveUtility, SplitSegmentHermiteLiesOnTheSegment)
{
    const Keyframe l = Key(1, 2, 0, 3);
    const Keyframe r = Key(3, -1, -2, 0);
    for (float x : {1.0f, 1.3f, 2.0f, 2.5f, 2.9f, 3.0f})
    {
        const Keyframe k = SplitSegmentHermite(l, r, x);
        EXPECT_EQ(x, k.time);
        EXPECT_NEAR(HermiteValue(l, r, x), k.value, 1e-5) << x;
        EXPECT_NEAR(HermiteSlope(l, r, x), k.inSlope, 1e-3) << x;
        EXPECT_EQ(k.inSlope, k.outSlope);
        EXPECT_EQ(0, k.weightedMode);
        EXPECT_EQ(kThird, k.inWeight);
    }
}

TEST(AnimationCurveUtility, SplitSegmentHermiteSpecialCases)
{
    const struct
    {
        Keyframe l, r;
        float time;
        float value, slope;
        const char* why;
    } cases[] = {
        {Key(0, 3), Key(2, 3), 1.0f, 3.0f, 0.0f, "flat segment"},
        {Key(0, 0, 0, 1), Key(2, 4), -1.0f, 0.0f, 0.0f, "before the segment: the left value, flat"},
        {Key(0, 0, 0, 1), Key(2, 4), 3.0f, 4.0f, 0.0f, "after the segment: the right value, flat"},
        {Key(0, 0, 0, kInf), Key(2, 4), 1.0f, 0.0f, kInf, "stepped"},
        {Key(0, 0, 0, 1), Key(1e-7f, 1e-7f, 1, 0), 0.5e-7f, 0.5e-7f, 5729578.0f, "too short for a slope"},
    };
    for (const auto& c : cases)
    {
        const Keyframe k = SplitSegmentHermite(c.l, c.r, c.time);
        EXPECT_EQ(c.time, k.time) << c.why;
        EXPECT_NEAR(c.value, k.value, 1e-12f) << c.why;
        EXPECT_EQ(c.slope, k.inSlope) << c.why;
        EXPECT_EQ(c.slope, k.outSlope) << c.why;
    }
}

TEST(AnimationCurveUtility, SplitSegmentHermiteStepsVectorComponentsAlone)
{
    KeyframeT<Vector3f> l(0.0f, Vector3f(1, 0, 0));
    l.outSlope = Vector3f(kInf, 0, 0);
    const KeyframeT<Vector3f> r(2.0f, Vector3f(5, 2, 2));
    const KeyframeT<Vector3f> k = SplitSegmentHermite(l, r, 1.0f);
    EXPECT_EQ(1.0f, k.value.x);
    EXPECT_EQ(kInf, k.inSlope.x);
    EXPECT_NEAR(1.0f, k.value.y, 1e-6f);
    EXPECT_NEAR(1.5f, k.inSlope.y, 1e-6f);
}

TEST(AnimationCurveUtility, SplitSegmentWeightedKeepsTheCurveShape)
{
    const struct
    {
        Keyframe l, r;
        float time;
    } cases[] = {
        {Weighted(Key(0, 0, 0, 2), kOutWeighted, kThird, 0.2f), Weighted(Key(2, 1, 0.5f, 0), kInWeighted, 0.6f, kThird), 0.7f},
        {Weighted(Key(0, 0, 0, 2), kOutWeighted, kThird, 0.2f), Weighted(Key(2, 1, 0.5f, 0), kInWeighted, 0.6f, kThird), 1.6f},
        {Key(0, 1, 0, -1), Weighted(Key(1, 3, 4, 0), kInWeighted, 0.1f, kThird), 0.5f},
        {Weighted(Key(-1, 2, 0, 1), kOutWeighted, kThird, 0.5f), Key(1, 0, -3, 0), -0.25f},
    };
    for (const auto& c : cases)
    {
        Keyframe key, newLeft, newRight;
        SplitSegmentWeighted(c.l, c.r, c.time, key, newLeft, newRight);
        EXPECT_EQ(c.time, key.time);
        EXPECT_EQ(kBothWeighted, key.weightedMode);
        EXPECT_NE(0, newLeft.weightedMode & kOutWeighted);
        EXPECT_NE(0, newRight.weightedMode & kInWeighted);
        EXPECT_EQ(c.l.time, newLeft.time);
        EXPECT_EQ(c.r.value, newRight.value);

        const AnimationCurve original = Curve({c.l, c.r});
        const AnimationCurve split = Curve({newLeft, key, newRight});
        for (int i = 0; i <= 16; ++i)
        {
            const float t = c.l.time + (c.r.time - c.l.time) * float(i) / 16.0f;
            EXPECT_NEAR(original.Evaluate(t), split.Evaluate(t), 5e-4f) << "split at " << c.time << ", t " << t;
        }
    }
}

TEST(AnimationCurveUtility, SplitSegmentWeightedSpecialCases)
{
    Keyframe key, newLeft, newRight;
    const Keyframe flatLeft = Weighted(Key(0, 3), kOutWeighted, 0.4f, 0.3f);
    SplitSegmentWeighted(flatLeft, Key(2, 3), 1.0f, key, newLeft, newRight);
    EXPECT_EQ(1.0f, key.time) << "flat: a copy of the left key";
    EXPECT_EQ(0.3f, key.outWeight);
    EXPECT_EQ(kOutWeighted, key.weightedMode);
    EXPECT_EQ(0.3f, newLeft.outWeight) << "neighbours unchanged";

    const Keyframe stepped = Weighted(Key(0, 5, 0, kInf), kOutWeighted, kThird, 0.5f);
    const Keyframe right = Weighted(Key(2, 1), kInWeighted, 0.5f, kThird);
    SplitSegmentWeighted(stepped, right, 1.0f, key, newLeft, newRight);
    EXPECT_EQ(5.0f, key.value);
    EXPECT_EQ(kInf, key.inSlope);
    EXPECT_EQ(0.0f, key.inWeight);
    EXPECT_EQ(0.0f, key.outWeight);
    EXPECT_EQ(0.0f, newLeft.outWeight);
    EXPECT_EQ(0.0f, newRight.inWeight);

    const Keyframe plainLeft = Key(0, 0, 0, 1);
    SplitSegmentWeighted(plainLeft, right, 5.0f, key, newLeft, newRight);
    EXPECT_EQ(1.0f, key.value) << "after the segment: the right value";
    EXPECT_EQ(0, newLeft.weightedMode) << "neighbours unchanged";
}

// ---------------------------------------------------------------------------
// Range extraction

TEST(AnimationCurveUtility, ExtractTimeRangeSplitsBothEndsOfOneSegment)
{
    const AnimationCurve src = Curve({Key(0, 0, 1, 1), Key(10, 10, 1, 1)});
    AnimationCurve dst;
    ASSERT_TRUE(ExtractTimeRange(src, dst, 4.0f, 6.0f));
    ASSERT_EQ(2, dst.GetKeyCount());
    EXPECT_FLOAT_EQ(0.0f, dst.GetKey(0).time);
    EXPECT_FLOAT_EQ(4.0f, dst.GetKey(0).value);
    EXPECT_FLOAT_EQ(2.0f, dst.GetKey(1).time);
    EXPECT_FLOAT_EQ(6.0f, dst.GetKey(1).value);
    for (const Keyframe& k : dst.GetKeys())
    {
        EXPECT_NEAR(1.0f, k.inSlope, 1e-5f);
        EXPECT_NEAR(1.0f, k.outSlope, 1e-5f);
    }
}

TEST(AnimationCurveUtility, ExtractTimeRangeClampsToTheKeysButShiftsByTheRequest)
{
    const AnimationCurve src = Curve({Key(0, 0, 1, 1), Key(10, 10, 1, 1)});
    AnimationCurve dst;
    ASSERT_TRUE(ExtractTimeRange(src, dst, -5.0f, 20.0f));
    ASSERT_EQ(2, dst.GetKeyCount());
    EXPECT_EQ(5.0f, dst.GetKey(0).time);
    EXPECT_EQ(15.0f, dst.GetKey(1).time);
    EXPECT_EQ(10.0f, dst.GetKey(1).value);
}

TEST(AnimationCurveUtility, ExtractTimeRangeRefusesWhatGivesNoCurve)
{
    AnimationCurve nonFinite;
    nonFinite.AddKey(Key(0, 0));
    nonFinite.AddKey(Key(kInf, 1));
    const struct
    {
        AnimationCurve src;
        float start, end;
        const char* why;
    } cases[] = {
        {Curve({Key(0, 0), Key(10, 10)}), 4.0f, 4.0005f, "range too short"},
        {Curve({Key(0, 0), Key(10, 10)}), 20.0f, 30.0f, "range wholly after the keys"},
        {Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3), Key(4, 4), Key(5, 5), Key(6, 6), Key(7, 7), Key(8, 8)}),
         7.5f, 3.5f, "end before start"},
        {Curve({Key(0, 0), Key(10, 10)}), std::numeric_limits<float>::quiet_NaN(), 5.0f, "no start"},
        {AnimationCurve(), 0.0f, 1.0f, "empty source"},
        {nonFinite, 0.0f, 1.0f, "non-finite source"},
    };
    for (const auto& c : cases)
    {
        AnimationCurve dst = Curve({Key(0, 42)});
        EXPECT_FALSE(ExtractTimeRange(c.src, dst, c.start, c.end)) << c.why;
        ASSERT_EQ(1, dst.GetKeyCount()) << c.why;
        EXPECT_EQ(42.0f, dst.GetKey(0).value) << c.why << ": destination untouched";
    }
}

TEST(AnimationCurveUtility, ExtractTimeRangeReproducesTheSourceOverTheRange)
{
    const struct
    {
        AnimationCurve src;
        float start, end;
        float tolerance;
    } cases[] = {
        {Curve({Key(0, 0, 0, 1), Key(1, 2, -1, 2), Key(2, 1, 0, 0), Key(3, -1, 3, -2), Key(4, 0)}), 1.5f, 3.25f, 1e-5f},
        {Curve({Key(0, 0, 0, 1), Key(1, 2, -1, 2), Key(2, 1, 0, 0), Key(3, -1, 3, -2), Key(4, 0)}), 0.2f, 0.7f, 1e-5f},
        {Curve({Key(0, 0, 0, 1), Key(1, 2, -1, 2), Key(2, 1, 0, 0), Key(3, -1, 3, -2), Key(4, 0)}), 2.0f, 4.0f, 1e-5f},
        {WeightedCurve(), 1.4f, 3.5f, 5e-4f},
        {WeightedCurve(), 1.2f, 2.6f, 5e-4f},
        {WeightedCurve(), 0.5f, 3.0f, 5e-4f},
    };
    for (const auto& c : cases)
    {
        AnimationCurve dst(kMemAnimation);
        dst.SetPostInfinity(WrapPingPong);
        ASSERT_TRUE(ExtractTimeRange(c.src, dst, c.start, c.end));
        EXPECT_EQ(WrapPingPong, dst.GetPostInfinity()) << "wrap codes stay";
        EXPECT_EQ(kMemAnimation, dst.GetKeys().get_memory_label());
        EXPECT_NEAR(0.0f, dst.GetKey(0).time, 1e-6f);
        EXPECT_NEAR(c.end - c.start, dst.GetKey(dst.GetKeyCount() - 1).time, 1e-6f);
        for (int i = 0; i <= 20; ++i)
        {
            const float t = (c.end - c.start) * float(i) / 20.0f;
            EXPECT_NEAR(c.src.Evaluate(c.start + t), dst.Evaluate(t), c.tolerance)
                << "[" << c.start << ", " << c.end << "] at " << t;
        }
    }
}

TEST(AnimationCurveUtility, ExtractTimeRangeIntoItsOwnSource)
{
    AnimationCurve curve = Curve({Key(0, 0, 1, 1), Key(10, 10, 1, 1)});
    ASSERT_TRUE(ExtractTimeRange(curve, curve, 4.0f, 6.0f));
    ASSERT_EQ(2, curve.GetKeyCount());
    EXPECT_FLOAT_EQ(6.0f, curve.GetKey(1).value);
}

// ---------------------------------------------------------------------------
// Baking

TEST(AnimationCurveUtility, HasWeightedTangentsNeedsTwoKeysAndAWeightedKey)
{
    const struct
    {
        AnimationCurve curve;
        bool expected;
    } cases[] = {
        {Curve({Weighted(Key(0, 0), kBothWeighted, 0.5f, 0.5f)}), false},
        {Curve({Key(0, 0), Key(1, 1)}), false},
        {Curve({Weighted(Key(0, 0), kInWeighted, 0.5f, 0.5f), Key(1, 1)}), true},
        {WeightedCurve(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, HasWeightedTangents(c.curve));
}

TEST(AnimationCurveUtility, BakeSamplesAWeightedSegmentIntoLinearKeys)
{
    const AnimationCurve src =
        Curve({Weighted(Key(0, 0, 0, 3), kOutWeighted, kThird, 0.1f), Weighted(Key(1, 1, -1, 0), kInWeighted, 0.7f, kThird)});
    AnimationCurve dst;
    ASSERT_TRUE(BakeWeightedSegments(src, dst, 10.0f));
    ASSERT_EQ(11, dst.GetKeyCount());
    for (int i = 0; i < 11; ++i)
    {
        const Keyframe& k = dst.GetKey(i);
        EXPECT_FLOAT_EQ(float(i) / 10.0f, k.time) << i;
        EXPECT_NEAR(src.Evaluate(k.time), k.value, 1e-6f) << i;
        EXPECT_EQ(0, k.weightedMode) << i;
        if (i + 1 < 11)
        {
            const Keyframe& n = dst.GetKey(i + 1);
            const float secant = (k.value - n.value) / (k.time - n.time);
            EXPECT_EQ(secant, k.outSlope) << i;
            EXPECT_EQ(secant, n.inSlope) << i;
        }
    }
    EXPECT_EQ(0.0f, dst.GetKey(0).inSlope);
    EXPECT_EQ(0.0f, dst.GetKey(10).outSlope);
}

TEST(AnimationCurveUtility, BakeKeepsUnweightedSegmentsAsTheyAre)
{
    const AnimationCurve src = WeightedCurve(); // segment 1 .. 3 weighted
    AnimationCurve dst;
    ASSERT_TRUE(BakeWeightedSegments(src, dst, 2.0f));
    // Key 0; flat key 1; samples at 1.5, 2, 2.5; flat key 3; key 4.
    const float times[] = {0.0f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f};
    ASSERT_EQ(7, dst.GetKeyCount());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(times[i], dst.GetKey(i).time) << i;
    EXPECT_EQ(1.0f, dst.GetKey(0).outSlope) << "copied whole";
    EXPECT_EQ(src.GetKey(1).inSlope, dst.GetKey(1).inSlope) << "outer slopes of the weighted segment stay";
    EXPECT_EQ(src.GetKey(2).outSlope, dst.GetKey(5).outSlope) << "outer slopes of the weighted segment stay";
    EXPECT_FLOAT_EQ((dst.GetKey(2).value - dst.GetKey(1).value) / 0.5f, dst.GetKey(1).outSlope)
        << "its inner side is the line to the first sample";
    EXPECT_FALSE(HasWeightedTangents(dst));
    for (float t : {0.5f, 3.5f})
        EXPECT_NEAR(src.Evaluate(t), dst.Evaluate(t), 1e-6f) << "unweighted segments unchanged at " << t;
}

TEST(AnimationCurveUtility, BakeKeepsAStepAfterAWeightedSegment)
{
    const AnimationCurve src =
        Curve({Weighted(Key(0, 0, 0, 1), kOutWeighted, kThird, 0.2f), Key(1, 1, 0, kInf), Key(2, 5)});
    AnimationCurve dst;
    ASSERT_TRUE(BakeWeightedSegments(src, dst, 4.0f));
    for (float t : {1.0f, 1.5f, 1.99f})
        EXPECT_EQ(1.0f, dst.Evaluate(t)) << t;
    EXPECT_EQ(5.0f, dst.Evaluate(2.0f));
}

TEST(AnimationCurveUtility, BakeOfNeighbouringWeightedSegmentsRepeatsTheSharedKey)
{
    const AnimationCurve src = Curve({Weighted(Key(0, 0), kOutWeighted, kThird, 0.2f),
                                      Weighted(Key(1, 1), kBothWeighted, 0.2f, 0.2f),
                                      Weighted(Key(2, 0), kInWeighted, 0.2f, kThird)});
    AnimationCurve dst;
    ASSERT_TRUE(BakeWeightedSegments(src, dst, 2.0f));
    const float times[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.5f, 2.0f};
    ASSERT_EQ(6, dst.GetKeyCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(times[i], dst.GetKey(i).time) << i;
    for (float t : {0.9f, 1.0f, 1.1f})
        EXPECT_TRUE(std::isfinite(dst.Evaluate(t))) << "the zero-length segment evaluates at " << t;
    EXPECT_EQ(1.0f, dst.Evaluate(1.0f));
}

TEST(AnimationCurveUtility, BakeRoundsSampleTimesOnBothSidesOfZero)
{
    const AnimationCurve src =
        Curve({Weighted(Key(-1, 0, 0, 1), kOutWeighted, kThird, 0.25f), Key(0, 1), Key(1, 1)});
    AnimationCurve dst;
    ASSERT_TRUE(BakeWeightedSegments(src, dst, 10.0f));
    ASSERT_EQ(12, dst.GetKeyCount()) << "-1, -0.9 .. -0.1, 0, then the unweighted key 1";
    EXPECT_FLOAT_EQ(-0.9f, dst.GetKey(1).time);
    EXPECT_FLOAT_EQ(-0.1f, dst.GetKey(9).time);
}

TEST(AnimationCurveUtility, BakeWithoutWeightedSegmentsLeavesTheDestination)
{
    const struct
    {
        AnimationCurve src;
        float rate;
    } cases[] = {
        {Curve({Key(0, 0), Key(1, 1), Key(2, 0)}), 10.0f},
        {Curve({Weighted(Key(0, 0), kBothWeighted, 0.5f, 0.5f)}), 10.0f},
        {Curve({Weighted(Key(1, 1), kInWeighted, 0.5f, 0.5f), Key(2, 0)}), 10.0f},
    };
    for (const auto& c : cases)
    {
        AnimationCurve dst = Curve({Key(0, 42)});
        EXPECT_FALSE(BakeWeightedSegments(c.src, dst, c.rate));
        ASSERT_EQ(1, dst.GetKeyCount());
        EXPECT_EQ(42.0f, dst.GetKey(0).value);
    }
}

TEST(AnimationCurveUtility, BakeWithABadRateKeepsTheSegmentEnds)
{
    for (float rate : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        AnimationCurve dst;
        ASSERT_TRUE(BakeWeightedSegments(WeightedCurve(), dst, rate));
        EXPECT_EQ(4, dst.GetKeyCount()) << "no samples at rate " << rate;
    }
}

TEST(AnimationCurveUtility, BakeIntoItsOwnSource)
{
    AnimationCurve curve = WeightedCurve();
    const AnimationCurve copy = curve;
    ASSERT_TRUE(BakeWeightedSegments(curve, curve, 2.0f));
    EXPECT_EQ(7, curve.GetKeyCount());
    EXPECT_EQ(copy.Evaluate(2.0f), curve.Evaluate(2.0f));
}

TEST(AnimationCurveUtility, VectorAndQuaternionCurvesBakeAndExtract)
{
    KeyframeT<Vector3f> a(0.0f, Vector3f(0, 0, 0));
    a.weightedMode = kOutWeighted;
    a.outSlope = Vector3f(1, 2, 3);
    AnimationCurveVec3 vectors;
    vectors.AddKey(a);
    vectors.AddKey(KeyframeT<Vector3f>(1.0f, Vector3f(1, 1, 1)));
    AnimationCurveVec3 baked;
    ASSERT_TRUE(BakeWeightedSegments(vectors, baked, 4.0f));
    ASSERT_EQ(5, baked.GetKeyCount());
    EXPECT_EQ(vectors.Evaluate(0.5f), baked.GetKey(2).value);

    AnimationCurveQuat rotations;
    rotations.AddKey(KeyframeT<Quaternionf>(0.0f, Quaternionf(0, 0, 0, 1)));
    rotations.AddKey(KeyframeT<Quaternionf>(2.0f, Quaternionf(0, 1, 0, 0)));
    AnimationCurveQuat part;
    ASSERT_TRUE(ExtractTimeRange(rotations, part, 0.5f, 1.5f));
    ASSERT_EQ(2, part.GetKeyCount());
    const Quaternionf start = rotations.Evaluate(0.5f);
    EXPECT_NEAR(start.y, part.GetKey(0).value.y, 1e-6f);
    EXPECT_NEAR(start.w, part.GetKey(0).value.w, 1e-6f);
}
