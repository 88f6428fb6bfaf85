#include "Runtime/Math/AnimationCurve.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/CurveTestHelpers.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/SequentialTestWriter.h"
#include "Runtime/Math/Vector3.h"

using curvetest::Curve;
using curvetest::IsReset;
using curvetest::Key;
using curvetest::kInf;
using curvetest::kThird;

namespace
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    // Keys (0, 0) and (1, 1) with flat tangents: the value at s is the
    // smoothstep 3s^2 - 2s^3.
    AnimationCurve UnitRamp()
    {
        return Curve({Key(0, 0), Key(1, 1)});
    }

    double Smoothstep(double s)
    {
        return 3 * s * s - 2 * s * s * s;
    }

    // The Hermite segment in double, independent of the curve code.
    double HermiteReference(const Keyframe& l, const Keyframe& r, double x)
    {
        const double dt = double(r.time) - l.time;
        const double s = (x - l.time) / dt;
        const double s2 = s * s, s3 = s2 * s;
        return l.value * (2 * s3 - 3 * s2 + 1) + dt * l.outSlope * (s3 - 2 * s2 + s) + dt * r.inSlope * (s3 - s2) +
               r.value * (3 * s2 - 2 * s3);
    }

    // The weighted (Bezier) segment in double: the parameter found by
    // bisection on the monotonic time polynomial.
    double BezierReference(const Keyframe& l, const Keyframe& r, double x)
    {
        const double dt = double(r.time) - l.time;
        const double s = (x - l.time) / dt;
        const double wOut = (l.weightedMode & kOutWeighted) ? l.outWeight : 1.0 / 3.0;
        const double wIn = (r.weightedMode & kInWeighted) ? r.inWeight : 1.0 / 3.0;
        const double x1 = wOut, x2 = 1 - wIn;
        const double y0 = l.value, y1 = r.value;
        const double y1c = y0 + dt * l.outSlope * wOut, y2c = y1 - dt * r.inSlope * wIn;
        auto bezier = [](double a, double b, double c, double d, double u) {
            const double v = 1 - u;
            return v * v * v * a + 3 * u * v * v * b + 3 * u * u * v * c + u * u * u * d;
        };
        double lo = 0, hi = 1;
        for (int i = 0; i < 100; ++i)
        {
            const double mid = 0.5 * (lo + hi);
            (bezier(0, x1, x2, 1, mid) < s ? lo : hi) = mid;
        }
        return bezier(y0, y1c, y2c, y1, 0.5 * (lo + hi));
    }

    std::vector<Keyframe> KeysOf(const AnimationCurve& curve)
    {
        return std::vector<Keyframe>(curve.GetKeys().begin(), curve.GetKeys().end());
    }

    ::testing::AssertionResult SameKeys(const std::vector<Keyframe>& expected, const AnimationCurve& curve)
    {
        if (static_cast<size_t>(curve.GetKeyCount()) != expected.size())
            return ::testing::AssertionFailure() << curve.GetKeyCount() << " keys, expected " << expected.size();
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const Keyframe& a = expected[i];
            const Keyframe& b = curve.GetKey(static_cast<int32_t>(i));
            if (a.time != b.time || a.value != b.value || a.inSlope != b.inSlope || a.outSlope != b.outSlope ||
                a.weightedMode != b.weightedMode)
                return ::testing::AssertionFailure() << "key " << i << " is (" << b.time << ", " << b.value
                                                     << "), expected (" << a.time << ", " << a.value << ")";
        }
        return ::testing::AssertionSuccess();
    }

} // namespace

// ---------------------------------------------------------------------------
// Construction

TEST(AnimationCurve, KeyframeStartsFlatWithThirdWeights)
{
    const Keyframe key(2.5f, 7.0f);
    EXPECT_EQ(2.5f, key.time);
    EXPECT_EQ(7.0f, key.value);
    EXPECT_EQ(0.0f, key.inSlope);
    EXPECT_EQ(0.0f, key.outSlope);
    EXPECT_EQ(0, key.weightedMode);
    EXPECT_EQ(kThird, key.inWeight);
    EXPECT_EQ(kThird, key.outWeight);

    const KeyframeT<Vector3f> vectorKey(1.0f, Vector3f(1, 2, 3));
    EXPECT_EQ(Vector3f(kThird, kThird, kThird), vectorKey.inWeight);
    EXPECT_EQ(Vector3f::zero, vectorKey.outSlope);
    const KeyframeT<Quaternionf> rotationKey;
    EXPECT_EQ(Quaternionf(0, 0, 0, 0), rotationKey.value);
    EXPECT_EQ(Quaternionf(kThird, kThird, kThird, kThird), rotationKey.outWeight);
}

TEST(AnimationCurve, NewCurveIsEmptyClampedWithResetCaches)
{
    AnimationCurve curve(kMemAnimation);
    EXPECT_EQ(0, curve.GetKeyCount());
    EXPECT_EQ(WrapClamp, curve.GetPreInfinity());
    EXPECT_EQ(WrapClamp, curve.GetPostInfinity());
    EXPECT_EQ(4, curve.GetRotationOrder());
    EXPECT_EQ(kMemAnimation, curve.GetKeys().get_memory_label());
    for (const CurveSegmentCache<float>* cache : {&curve.GetSegmentCache(), &curve.GetClampedSegmentCache()})
    {
        EXPECT_EQ(0, cache->keyIndex);
        EXPECT_EQ(kInf, cache->startTime);
        EXPECT_EQ(0.0f, cache->endTime);
        for (float c : cache->coefficients)
            EXPECT_EQ(0.0f, c);
    }
}

// ---------------------------------------------------------------------------
// Evaluation

TEST(AnimationCurve, EmptyCurveEvaluatesToZeroWhateverTheCache)
{
    // A caller's cache filled from another curve must not be trusted by an
    // empty one, nor lead it to read keys it does not have.
    AnimationCurve other = UnitRamp();
    CurveSegmentCache<float> shared;
    other.Evaluate(0.5f, &shared);
    ASSERT_TRUE(shared.Contains(0.5f));

    AnimationCurve empty;
    for (float t : {-5.0f, 0.0f, 0.5f, 3.0f, kNaN, kInf})
    {
        EXPECT_EQ(0.0f, empty.Evaluate(t)) << t;
        EXPECT_EQ(0.0f, empty.EvaluateClamped(t)) << t;
        EXPECT_EQ(0.0f, empty.Evaluate(t, &shared)) << t;
        EXPECT_EQ(0.0f, empty.EvaluateClamped(t, &shared)) << t;
    }
    for (int code : {WrapPingPong, WrapRepeat, WrapClamp, WrapDefault})
    {
        empty.SetPreInfinity(code);
        empty.SetPostInfinity(code);
        EXPECT_EQ(0.0f, empty.Evaluate(-1.0f));
        EXPECT_EQ(0.0f, empty.Evaluate(1.0f));
        EXPECT_EQ(7.0f, empty.ApplyWrapMode(7.0f)) << "nothing to wrap around";
    }
    EXPECT_EQ(Vector3f::zero, AnimationCurveVec3().Evaluate(1.0f));
    EXPECT_EQ(Quaternionf(0, 0, 0, 0), AnimationCurveQuat().EvaluateClamped(1.0f));
}

TEST(AnimationCurve, CacheFromALongerCurveIsNotUsedAsASearchHint)
{
    AnimationCurve longCurve;
    for (int i = 0; i < 10; ++i)
        longCurve.AddKey(Key(float(i), float(i % 3)));
    CurveSegmentCache<float> cache;
    longCurve.Evaluate(8.5f, &cache);
    ASSERT_EQ(8, cache.keyIndex);

    AnimationCurve shortCurve = UnitRamp();
    EXPECT_NEAR(0.5f, shortCurve.Evaluate(0.5f, &cache), 1e-6f);
    EXPECT_EQ(0, cache.keyIndex);
}

TEST(AnimationCurve, OneKeyCurveEvaluatesToItsValueEverywhere)
{
    AnimationCurve curve;
    ASSERT_EQ(0, curve.AddKey(Key(kInf, 7.0f)));
    for (float t : {-100.0f, 0.0f, 100.0f, kNaN})
    {
        EXPECT_EQ(7.0f, curve.Evaluate(t));
        EXPECT_EQ(7.0f, curve.EvaluateClamped(t));
    }
}

TEST(AnimationCurve, EvaluateFollowsTheWrapModes)
{
    const double q1 = Smoothstep(0.25), q3 = Smoothstep(0.75);
    const struct
    {
        int32_t pre, post;
        float time;
        double expected;
        const char* why;
    } cases[] = {
        {WrapClamp, WrapClamp, 0.5f, 0.5, "inside"},
        {WrapClamp, WrapClamp, 0.0f, 0.0, "first key"},
        {WrapClamp, WrapClamp, 1.0f, 1.0, "last key"},
        {WrapClamp, WrapClamp, -3.0f, 0.0, "clamped before"},
        {WrapClamp, WrapClamp, 7.0f, 1.0, "clamped after"},
        {WrapRepeat, WrapRepeat, 1.25f, q1, "repeat after"},
        {WrapRepeat, WrapRepeat, 2.75f, q3, "repeat two cycles on"},
        {WrapRepeat, WrapRepeat, 1.0f, 0.0, "repeat: the last time is the first"},
        {WrapRepeat, WrapRepeat, -0.75f, q1, "repeat before"},
        {WrapRepeat, WrapRepeat, -1.0f, 0.0, "repeat before, on a cycle"},
        {WrapPingPong, WrapPingPong, 1.25f, q3, "ping-pong after"},
        {WrapPingPong, WrapPingPong, 1.75f, q1, "ping-pong after, further"},
        {WrapPingPong, WrapPingPong, 2.25f, q1, "ping-pong on the way up again"},
        {WrapPingPong, WrapPingPong, 1.0f, 1.0, "ping-pong: the last time keeps the last value"},
        {WrapPingPong, WrapPingPong, -0.25f, q1, "ping-pong before"},
        {WrapDefault, WrapDefault, 1.25f, q1, "default repeats"},
        {WrapDefault, WrapDefault, 1.0f, 1.0, "default does not wrap the last time"},
        {WrapDefault, WrapDefault, -0.75f, q1, "default before"},
        {WrapClamp, WrapRepeat, -2.0f, 0.0, "clamped before, repeating after"},
        {WrapClamp, WrapRepeat, 1.5f, 0.5, "repeating after, clamped before"},
        {WrapPingPong, WrapClamp, 3.0f, 1.0, "clamped after, ping-pong before"},
        {7, 7, 1.25f, q1, "an unknown code repeats"},
        {7, 7, -0.75f, q1, "an unknown code repeats before"},
    };
    for (const auto& c : cases)
    {
        AnimationCurve curve = UnitRamp();
        curve.SetPreInfinity(c.pre);
        curve.SetPostInfinity(c.post);
        // The second call may be answered from the cache the first filled.
        EXPECT_NEAR(c.expected, curve.Evaluate(c.time), 1e-6) << c.why;
        EXPECT_NEAR(c.expected, curve.Evaluate(c.time), 1e-6) << c.why << " (again)";
    }
}

TEST(AnimationCurve, EvaluateClampedIgnoresTheWrapModes)
{
    AnimationCurve curve = UnitRamp();
    curve.SetPreInfinity(WrapRepeat);
    curve.SetPostInfinity(WrapPingPong);
    const struct
    {
        float time;
        double expected;
    } cases[] = {{-0.75f, 0.0}, {0.25f, Smoothstep(0.25)}, {1.0f, 1.0}, {1.25f, 1.0}, {50.0f, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, curve.EvaluateClamped(c.time), 1e-6) << c.time;
    EXPECT_TRUE(IsReset(curve.GetSegmentCache())) << "EvaluateClamped keeps to its own cache";
}

TEST(AnimationCurve, NonFiniteEndTimesEvaluateToZero)
{
    AnimationCurve curve;
    curve.AddKey(Key(-kInf, 5.0f));
    curve.AddKey(Key(1.0f, 1.0f));
    for (float t : {-1.0f, 0.0f, 2.0f})
        EXPECT_EQ(0.0f, curve.Evaluate(t));
}

TEST(AnimationCurve, ApplyWrapModeBringsTimesIntoTheKeyRange)
{
    const struct
    {
        int32_t pre, post;
        float time, expected;
    } cases[] = {
        {WrapClamp, WrapClamp, -1.0f, 2.0f},  {WrapClamp, WrapClamp, 9.0f, 6.0f},
        {WrapClamp, WrapClamp, 6.0f, 6.0f},   {WrapRepeat, WrapRepeat, 7.0f, 3.0f},
        {WrapRepeat, WrapRepeat, 1.0f, 5.0f}, {WrapPingPong, WrapPingPong, 7.0f, 5.0f},
        {WrapPingPong, WrapPingPong, 1.0f, 3.0f}, {WrapDefault, WrapDefault, 10.0f, 2.0f},
        {WrapRepeat, WrapRepeat, 4.5f, 4.5f},
    };
    for (const auto& c : cases)
    {
        AnimationCurve curve = Curve({Key(2, 0), Key(6, 1)});
        curve.SetPreInfinity(c.pre);
        curve.SetPostInfinity(c.post);
        EXPECT_FLOAT_EQ(c.expected, curve.ApplyWrapMode(c.time)) << c.time << " with " << c.pre << "/" << c.post;
    }
}

TEST(AnimationCurve, ZeroLengthKeyRangeWrapsToItsOneTime)
{
    // Two keys at one time (possible through SetKeys): nothing to repeat
    // over, and no NaN either.
    AnimationCurve curve;
    const Keyframe keys[] = {Key(1, 3), Key(1, 3)};
    curve.SetKeys(keys, 2);
    for (int code : {WrapRepeat, WrapPingPong, WrapDefault})
    {
        curve.SetPreInfinity(code);
        curve.SetPostInfinity(code);
        EXPECT_EQ(1.0f, curve.ApplyWrapMode(5.0f));
        EXPECT_EQ(3.0f, curve.Evaluate(5.0f));
        EXPECT_EQ(3.0f, curve.Evaluate(-5.0f));
    }
}

TEST(AnimationCurve, EvaluateMatchesTheHermiteSegmentsAtAnyJump)
{
    // Ten keys with uneven spacing and slopes; times visited near and far so
    // that both the neighbour search and the bisection are used.
    AnimationCurve curve;
    float t = 0.0f;
    for (int i = 0; i < 10; ++i)
    {
        curve.AddKey(Key(t, std::sin(float(i)), std::cos(float(i)), std::cos(float(i)) * 0.5f));
        t += 0.5f + 0.25f * float(i % 3);
    }
    const float times[] = {0.1f, 0.2f, 0.9f, 1.6f, 2.4f, 6.7f, 0.05f, 3.3f, 3.31f, 2.0f, 6.6f, 6.0f, 5.2f, 0.0f};
    for (float x : times)
    {
        int seg = 0;
        while (seg + 2 < curve.GetKeyCount() && curve.GetKey(seg + 1).time <= x)
            ++seg;
        const double expected = HermiteReference(curve.GetKey(seg), curve.GetKey(seg + 1), x);
        EXPECT_NEAR(expected, curve.Evaluate(x), 1e-5) << "at " << x;
        EXPECT_EQ(seg, curve.GetSegmentCache().keyIndex) << "at " << x;
        EXPECT_NEAR(expected, curve.EvaluateClamped(x), 1e-5) << "at " << x;
    }
}

TEST(AnimationCurve, SegmentCacheCoversTheSegmentLastEvaluated)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 0)});
    curve.Evaluate(0.5f);
    EXPECT_EQ(0, curve.GetSegmentCache().keyIndex);
    EXPECT_EQ(0.0f, curve.GetSegmentCache().startTime);
    EXPECT_EQ(1.0f, curve.GetSegmentCache().endTime);

    curve.Evaluate(1.0f);
    EXPECT_EQ(1, curve.GetSegmentCache().keyIndex) << "a key time starts its segment";
    EXPECT_EQ(1.0f, curve.GetSegmentCache().startTime);
    EXPECT_EQ(2.0f, curve.GetSegmentCache().endTime);

    curve.Evaluate(5.0f);
    EXPECT_EQ(2.0f, curve.GetSegmentCache().startTime) << "clamped after: from the last key on";
    EXPECT_EQ(kInf, curve.GetSegmentCache().endTime);
    EXPECT_EQ(0.0f, curve.GetSegmentCache().coefficients[3]);

    curve.Evaluate(-3.0f);
    EXPECT_EQ(-1003.0f, curve.GetSegmentCache().startTime) << "clamped before: 1000 s of lead";
    EXPECT_EQ(0.0f, curve.GetSegmentCache().endTime);
}

TEST(AnimationCurve, RepeatCachesTheSegmentShiftedIntoTheCycle)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 0)});
    curve.SetPostInfinity(WrapRepeat);
    EXPECT_NEAR(0.5f, curve.Evaluate(2.5f), 1e-6f);
    EXPECT_EQ(0, curve.GetSegmentCache().keyIndex);
    EXPECT_EQ(2.0f, curve.GetSegmentCache().startTime);
    EXPECT_EQ(3.0f, curve.GetSegmentCache().endTime);
    EXPECT_NEAR(Smoothstep(0.75), curve.Evaluate(2.75f), 1e-6) << "answered from the shifted cache";
}

TEST(AnimationCurve, EvaluateTrustsACacheThatCoversTheTime)
{
    AnimationCurve curve = UnitRamp();
    CurveSegmentCache<float> cache;
    cache.startTime = 0.0f;
    cache.endTime = 10.0f;
    cache.coefficients[0] = cache.coefficients[1] = 0.0f;
    cache.coefficients[2] = 1.0f;
    cache.coefficients[3] = 42.0f;
    EXPECT_EQ(42.5f, curve.Evaluate(0.5f, &cache)) << "no key search when the cache covers the time";
    EXPECT_TRUE(IsReset(curve.GetSegmentCache())) << "the curve's own cache stays untouched";
    EXPECT_NEAR(1.0f, curve.Evaluate(10.0f, &cache), 1e-6f) << "the end of the cache is exclusive";
}

TEST(AnimationCurve, NoCacheForWeightedOrPingPongSegments)
{
    Keyframe left = Key(0, 0);
    left.weightedMode = kOutWeighted;
    AnimationCurve weighted = Curve({left, Key(1, 1)});
    weighted.Evaluate(0.5f);
    EXPECT_TRUE(IsReset(weighted.GetSegmentCache()));
    weighted.EvaluateClamped(0.5f);
    EXPECT_TRUE(IsReset(weighted.GetClampedSegmentCache()));

    AnimationCurve pingPong = UnitRamp();
    pingPong.SetPostInfinity(WrapPingPong);
    pingPong.Evaluate(1.5f);
    EXPECT_TRUE(IsReset(pingPong.GetSegmentCache()));
}

TEST(AnimationCurve, EveryEditResetsBothCaches)
{
    const std::vector<void (*)(AnimationCurve&)> edits = {
        [](AnimationCurve& c) { c.AddKey(Key(3, 3)); },
        [](AnimationCurve& c) { c.MoveKey(0, Key(-1, 0)); },
        [](AnimationCurve& c) { c.EraseKeyRange(0, 1); },
        [](AnimationCurve& c) { c.ScaleKeyTimes(2.0f); },
        [](AnimationCurve& c) { c.SetPreWrapMode(2); },
        [](AnimationCurve& c) { c.SetPostInfinity(WrapRepeat); },
        [](AnimationCurve& c) { const Keyframe k = Key(0, 1); c.SetKeys(&k, 1); },
        [](AnimationCurve& c) { const Keyframe k = Key(0, 1); c.AssignKeys(&k, &k + 1); },
        [](AnimationCurve& c) { c.ResetSegmentCaches(); },
    };
    for (size_t i = 0; i < edits.size(); ++i)
    {
        AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 0)});
        curve.Evaluate(1.5f);
        curve.EvaluateClamped(0.5f);
        ASSERT_FALSE(IsReset(curve.GetSegmentCache()));
        ASSERT_FALSE(IsReset(curve.GetClampedSegmentCache()));
        edits[i](curve);
        EXPECT_TRUE(IsReset(curve.GetSegmentCache())) << "edit " << i;
        EXPECT_TRUE(IsReset(curve.GetClampedSegmentCache())) << "edit " << i;
    }
}

TEST(AnimationCurve, FillSegmentCacheWritesTheCubic)
{
    AnimationCurve curve = Curve({Key(0, 0, 0, 1), Key(2, 4, 3, 0)});
    CurveSegmentCache<float> cache;
    curve.FillSegmentCache(cache, 0, 1, 10.0f);
    EXPECT_EQ(0, cache.keyIndex);
    EXPECT_EQ(10.0f, cache.startTime);
    EXPECT_EQ(12.0f, cache.endTime);
    EXPECT_FLOAT_EQ(0.0f, cache.coefficients[0]);
    EXPECT_FLOAT_EQ(0.5f, cache.coefficients[1]);
    EXPECT_EQ(1.0f, cache.coefficients[2]);
    EXPECT_EQ(0.0f, cache.coefficients[3]);
    EXPECT_FLOAT_EQ(1.5f, cache.Evaluate(11.0f));

    CurveSegmentCache<float> untouched;
    curve.FillSegmentCache(untouched, 0, 2, 0.0f);
    curve.FillSegmentCache(untouched, -1, 1, 0.0f);
    EXPECT_EQ(kInf, untouched.startTime) << "indices outside the keys";
}

TEST(AnimationCurve, FillSegmentCacheOfAZeroLengthSegmentStaysFinite)
{
    AnimationCurve curve;
    const Keyframe keys[] = {Key(1, 2, 0, 5), Key(1, 3, 5, 0)};
    curve.SetKeys(keys, 2);
    CurveSegmentCache<float> cache;
    curve.FillSegmentCache(cache, 0, 1, 0.0f);
    for (float c : cache.coefficients)
        EXPECT_TRUE(std::isfinite(c));
}

// ---------------------------------------------------------------------------
// Stepped and weighted segments

TEST(AnimationCurve, PlusInfinitySlopeHoldsTheLeftValue)
{
    const struct
    {
        float outSlope, inSlope;
        bool stepped;
    } cases[] = {{kInf, 0.0f, true}, {0.0f, kInf, true}, {kInf, kInf, true}, {-kInf, 0.0f, false}};
    for (const auto& c : cases)
    {
        for (int code : {WrapClamp, WrapPingPong})
        {
            // Ping-pong sends times past the end through the uncached path.
            AnimationCurve curve = Curve({Key(0, 2, 0, c.outSlope), Key(1, 5, c.inSlope, 0)});
            curve.SetPostInfinity(code);
            for (float t : {0.0f, 0.5f, 0.99f, 1.5f})
            {
                const float v = curve.Evaluate(t);
                if (c.stepped)
                {
                    EXPECT_EQ(t < 1.0f || code == WrapPingPong ? 2.0f : 5.0f, v) << t;
                }
                else if (t > 0.0f && t < 1.0f)
                {
                    EXPECT_NE(2.0f, v) << "-infinity is not a step, at " << t;
                }
            }
        }
    }
}

TEST(AnimationCurve, VectorCurvesStepPerComponentQuaternionsAsAWhole)
{
    KeyframeT<Vector3f> a(0.0f, Vector3f(0, 0, 0));
    a.outSlope = Vector3f(kInf, 1, 0);
    const KeyframeT<Vector3f> b(1.0f, Vector3f(1, 1, 1));
    AnimationCurveVec3 vectors;
    vectors.AddKey(a);
    vectors.AddKey(b);
    const Vector3f v = vectors.Evaluate(0.5f);
    EXPECT_EQ(0.0f, v.x) << "stepped component";
    EXPECT_NEAR(HermiteReference(Key(0, 0, 0, 1), Key(1, 1), 0.5), v.y, 1e-6);
    EXPECT_NEAR(0.5f, v.z, 1e-6f);

    KeyframeT<Quaternionf> q0(0.0f, Quaternionf(0, 0, 0, 1));
    q0.outSlope = Quaternionf(kInf, 0, 0, 0);
    const KeyframeT<Quaternionf> q1(1.0f, Quaternionf(1, 1, 1, 0));
    AnimationCurveQuat rotations;
    rotations.AddKey(q0);
    rotations.AddKey(q1);
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), rotations.Evaluate(0.5f)) << "one stepped component steps all four";
    rotations.SetPostInfinity(WrapPingPong);
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), rotations.Evaluate(1.5f)) << "uncached path";
}

TEST(AnimationCurve, QuaternionCurvesInterpolateComponentsWithoutNormalising)
{
    AnimationCurveQuat curve;
    curve.AddKey(KeyframeT<Quaternionf>(0.0f, Quaternionf(0, 0, 0, 1)));
    curve.AddKey(KeyframeT<Quaternionf>(1.0f, Quaternionf(1, 0, 0, 0)));
    const Quaternionf mid = curve.Evaluate(0.5f);
    EXPECT_NEAR(0.5f, mid.x, 1e-6f);
    EXPECT_NEAR(0.5f, mid.w, 1e-6f);
    EXPECT_EQ(0.0f, mid.y);
}

TEST(AnimationCurve, WeightedSegmentsFollowTheirBezier)
{
    const struct
    {
        float outWeight, inWeight;
        const char* branch;
    } cases[] = {
        {0.1f, 0.1f, "cubic, three real roots"}, {0.5f, 0.5f, "cubic, one real root"},
        {0.2f, 0.46666667f, "quadratic"},        {0.6f, 0.2f, "cubic, one real root"},
        {0.05f, 0.9f, "cubic, short out handle"}, {0.9f, 0.05f, "cubic, short in handle"},
        {kThird, kThird, "linear"},
    };
    for (const auto& c : cases)
    {
        Keyframe left = Key(2, 1, 0, 2);
        left.weightedMode = kOutWeighted;
        left.outWeight = c.outWeight;
        Keyframe right = Key(4, -1, 0.5f, 0);
        right.weightedMode = kInWeighted;
        right.inWeight = c.inWeight;
        AnimationCurve curve = Curve({left, right});
        for (float t : {2.0f, 2.2f, 2.6f, 3.0f, 3.4f, 3.8f, 3.99f})
            EXPECT_NEAR(BezierReference(left, right, t), curve.Evaluate(t), 2e-4) << c.branch << " at " << t;
        EXPECT_EQ(-1.0f, curve.Evaluate(4.0f));
    }
}

TEST(AnimationCurve, WeightedThirdsMatchTheHermiteSegment)
{
    Keyframe left = Key(0, 0, 0, 2);
    Keyframe right = Key(1, 1, -1, 0);
    left.weightedMode = right.weightedMode = kBothWeighted;
    AnimationCurve weighted = Curve({left, right});
    for (float t = 0.0f; t <= 1.0f; t += 0.125f)
        EXPECT_NEAR(HermiteReference(left, right, t), weighted.Evaluate(t), 1e-5) << t;
}

TEST(AnimationCurve, UnusedWeightsAreIgnored)
{
    // Weights without their mode bits set read as 1/3.
    Keyframe left = Key(0, 0, 0, 2);
    Keyframe right = Key(1, 1, -1, 0);
    left.outWeight = 0.9f;
    right.inWeight = 0.05f;
    left.weightedMode = kInWeighted;  // in handle of the first key: no segment uses it
    right.weightedMode = kOutWeighted;
    AnimationCurve curve = Curve({left, right});
    EXPECT_NEAR(HermiteReference(left, right, 0.3), curve.Evaluate(0.3f), 1e-5);
}

// ---------------------------------------------------------------------------
// Editing keys

TEST(AnimationCurve, AddKeyInsertsInTimeOrderAndRefusesTakenTimes)
{
    const struct
    {
        float time;
        int32_t expected;
    } cases[] = {{0.5f, 1}, {-1.0f, 0}, {3.0f, 3}, {1.5f, 2}, {1.0f, -1}, {0.0f, -1}, {2.0f, -1}, {kNaN, -1}};
    for (const auto& c : cases)
    {
        AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2)});
        const std::vector<Keyframe> before = KeysOf(curve);
        EXPECT_EQ(c.expected, curve.AddKey(Key(c.time, 9))) << c.time;
        if (c.expected < 0)
        {
            EXPECT_TRUE(SameKeys(before, curve)) << c.time;
            continue;
        }
        ASSERT_EQ(4, curve.GetKeyCount());
        EXPECT_EQ(9.0f, curve.GetKey(c.expected).value);
        for (int i = 0; i + 1 < curve.GetKeyCount(); ++i)
            EXPECT_LT(curve.GetKey(i).time, curve.GetKey(i + 1).time);
    }
}

TEST(AnimationCurve, MoveKeyMovesAndReorders)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3)});
    EXPECT_EQ(2, curve.MoveKey(0, Key(2.5f, 7)));
    EXPECT_TRUE(SameKeys({Key(1, 1), Key(2, 2), Key(2.5f, 7), Key(3, 3)}, curve));
    EXPECT_EQ(0, curve.MoveKey(3, Key(-4, 5)));
    EXPECT_TRUE(SameKeys({Key(-4, 5), Key(1, 1), Key(2, 2), Key(2.5f, 7)}, curve));
}

TEST(AnimationCurve, MoveKeyNextToANeighbourKeepsTheOldTime)
{
    const struct
    {
        int32_t index;
        float time;
        float expectedTime;
    } cases[] = {
        {1, 2.000005f, 1.0f}, // a hair after key 2
        {1, 2.999995f, 1.0f}, // a hair before the last key
        {2, 0.999995f, 2.0f}, // a hair before key 1
        {0, 2.0f, 0.0f},      // exactly onto an interior key
        {1, 1.5f, 1.5f},      // clear of every key
        {1, 2.00002f, 2.00002f},
    };
    for (const auto& c : cases)
    {
        AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3)});
        const int32_t index = curve.MoveKey(c.index, Key(c.time, 9));
        ASSERT_GE(index, 0) << c.time;
        EXPECT_EQ(c.expectedTime, curve.GetKey(index).time) << c.time;
        EXPECT_EQ(9.0f, curve.GetKey(index).value) << "the rest of the key moves";
        EXPECT_EQ(4, curve.GetKeyCount());
    }
}

TEST(AnimationCurve, MoveKeyOntoAnotherKeysTimeIsRefusedAndLosesNothing)
{
    const struct
    {
        int32_t index;
        float time;
    } cases[] = {
        {1, 0.0f},        // onto the first remaining key
        {1, 3.0f},        // onto the last remaining key
        {0, 3.0f},
        {3, 0.0f},
        {2, kNaN},        // no time at all
    };
    for (const auto& c : cases)
    {
        AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3)});
        const std::vector<Keyframe> before = KeysOf(curve);
        EXPECT_EQ(-1, curve.MoveKey(c.index, Key(c.time, 9))) << c.index << " -> " << c.time;
        EXPECT_TRUE(SameKeys(before, curve)) << c.index << " -> " << c.time;
    }
    AnimationCurve pair = Curve({Key(0, 0), Key(1, 1)});
    EXPECT_EQ(-1, pair.MoveKey(0, Key(1, 5)));
    EXPECT_TRUE(SameKeys({Key(0, 0), Key(1, 1)}, pair));
}

TEST(AnimationCurve, MoveKeyWithABadIndexChangesNothing)
{
    AnimationCurve curve = UnitRamp();
    for (int32_t index : {-1, 2, 100})
    {
        EXPECT_EQ(-1, curve.MoveKey(index, Key(0.5f, 0)));
        EXPECT_TRUE(SameKeys({Key(0, 0), Key(1, 1)}, curve));
    }
}

TEST(AnimationCurve, EraseKeyRangeRemovesKeysClippedToTheCurve)
{
    const struct
    {
        int32_t first, last;
        std::vector<float> times;
    } cases[] = {
        {1, 3, {0, 3, 4}}, {0, 1, {1, 2, 3, 4}}, {4, 5, {0, 1, 2, 3}}, {2, 2, {0, 1, 2, 3, 4}},
        {-3, 2, {2, 3, 4}}, {3, 99, {0, 1, 2}}, {3, 1, {0, 1, 2, 3, 4}}, {0, 5, {}},
    };
    for (const auto& c : cases)
    {
        AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3), Key(4, 4)});
        curve.EraseKeyRange(c.first, c.last);
        std::vector<float> times;
        for (const Keyframe& k : curve.GetKeys())
            times.push_back(k.time);
        EXPECT_EQ(c.times, times) << "[" << c.first << ", " << c.last << ")";
    }
}

TEST(AnimationCurve, ScaleKeyTimesStretchesTheCurve)
{
    AnimationCurve curve = Curve({Key(0, 0, 0, 1), Key(1, 2, 3, 0)});
    AnimationCurve stretched = curve;
    stretched.ScaleKeyTimes(2.0f);
    EXPECT_EQ(2.0f, stretched.GetKey(1).time);
    EXPECT_EQ(0.5f, stretched.GetKey(0).outSlope);
    EXPECT_EQ(1.5f, stretched.GetKey(1).inSlope);
    for (float t : {0.1f, 0.4f, 0.75f})
        EXPECT_NEAR(curve.Evaluate(t), stretched.Evaluate(2.0f * t), 1e-5f) << t;
}

TEST(AnimationCurve, LocateInteriorSegmentAnswersOnlyStrictlyInside)
{
    const AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3)});
    const struct
    {
        float time;
        int32_t expected;
    } cases[] = {{-1.0f, -1}, {0.0f, -1}, {0.5f, 0}, {1.0f, 0}, {1.5f, 1}, {2.0f, 1}, {2.999f, 2}, {3.0f, -1},
                 {kNaN, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, curve.LocateInteriorSegment(c.time)) << c.time;
    EXPECT_EQ(-1, AnimationCurve().LocateInteriorSegment(0.0f));
}

TEST(AnimationCurve, KeyTimeRangeOfEmptyCurveIsInverted)
{
    EXPECT_EQ(std::make_pair(kInf, -kInf), AnimationCurve().KeyTimeRange());
    EXPECT_EQ(std::make_pair(-2.0f, 5.0f), Curve({Key(-2, 0), Key(5, 1)}).KeyTimeRange());
}

TEST(AnimationCurve, AssigningKeysDropsNonFiniteKeys)
{
    const Keyframe keys[] = {Key(0, 0), Key(1, kNaN), Key(kInf, 1), Key(2, 2, kNaN, kInf), Key(kNaN, 3), Key(3, -kInf)};
    AnimationCurve curve;
    curve.AssignKeys(std::begin(keys), std::end(keys));
    ASSERT_EQ(2, curve.GetKeyCount()) << "non-finite slopes are kept";
    EXPECT_EQ(0.0f, curve.GetKey(0).time);
    EXPECT_EQ(2.0f, curve.GetKey(1).time);
    EXPECT_EQ(6u, curve.GetKeys().capacity()) << "grown to exactly the range before dropping";

    KeyframeT<Vector3f> bad(1.0f, Vector3f(0, kNaN, 0));
    const KeyframeT<Vector3f> vectorKeys[] = {KeyframeT<Vector3f>(0.0f, Vector3f::one), bad};
    AnimationCurveVec3 vectors;
    vectors.AssignKeys(std::begin(vectorKeys), std::end(vectorKeys));
    EXPECT_EQ(1, vectors.GetKeyCount()) << "any non-finite component drops the key";
}

TEST(AnimationCurve, AssignKeysAcceptsARangeOfItsOwnKeys)
{
    AnimationCurve curve = Curve({Key(0, 0), Key(1, 1), Key(2, 2), Key(3, 3)});
    const Keyframe* keys = curve.GetKeys().begin();
    curve.AssignKeys(keys + 1, keys + 3);
    EXPECT_TRUE(SameKeys({Key(1, 1), Key(2, 2)}, curve));
}

TEST(AnimationCurve, SetKeysSortsAndDropsBadKeys)
{
    const Keyframe keys[] = {Key(2, 2), Key(0, 0), Key(1, kNaN), Key(1.5f, 1)};
    AnimationCurve curve;
    curve.SetKeys(keys, 4);
    EXPECT_TRUE(SameKeys({Key(0, 0), Key(1.5f, 1), Key(2, 2)}, curve));
    curve.SetKeys(nullptr, 0);
    EXPECT_EQ(0, curve.GetKeyCount());
}

// ---------------------------------------------------------------------------
// Wrap modes as the script API numbers them

TEST(AnimationCurve, WrapCodesConvertFromAndToScriptNumbers)
{
    const int32_t fromScript[][2] = {{0, 3}, {1, 2}, {2, 1}, {3, 2}, {4, 0}, {-1, 2}, {5, 2}, {8, 2}};
    for (const auto& c : fromScript)
        EXPECT_EQ(c[1], WrapCodeFromScript(c[0])) << "script " << c[0];
    const int32_t toScript[][2] = {{0, 4}, {1, 2}, {2, 8}, {3, 0}, {7, 8}, {-1, 8}};
    for (const auto& c : toScript)
        EXPECT_EQ(c[1], WrapCodeToScript(c[0])) << "code " << c[0];

    const int32_t roundTrip[][2] = {{0, 0}, {1, 8}, {2, 2}, {3, 8}, {4, 4}, {8, 8}, {-5, 8}};
    for (const auto& c : roundTrip)
    {
        AnimationCurve curve;
        curve.SetPreWrapMode(c[0]);
        curve.SetPostWrapMode(c[0]);
        EXPECT_EQ(c[1], curve.GetPreWrapMode()) << "script " << c[0];
        EXPECT_EQ(c[1], curve.GetPostWrapMode()) << "script " << c[0];
    }
}

// ---------------------------------------------------------------------------
// Script entries

TEST(AnimationCurveBindings, CreatedCurveHoldsSortedKeysUnderTheArrayLabel)
{
    const Keyframe keys[] = {Key(1, 1), Key(0, 0), Key(kInf, 5)};
    AnimationCurve* curve = AnimationCurveBindings::CreateScriptCurve(keys, 3);
    ASSERT_NE(nullptr, curve);
    EXPECT_TRUE(SameKeys({Key(0, 0), Key(1, 1)}, *curve));
    EXPECT_EQ(kMemDynamicArray, curve->GetKeys().get_memory_label());
    EXPECT_EQ(WrapClamp, curve->GetPostInfinity());
    AnimationCurveBindings::DestroyScriptCurve(curve);
    AnimationCurveBindings::DestroyScriptCurve(nullptr);

    AnimationCurve* empty = AnimationCurveBindings::CreateScriptCurve(nullptr, 0);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->GetKeyCount());
    AnimationCurveBindings::DestroyScriptCurve(empty);
}

TEST(AnimationCurveBindings, BadIndicesNameTheirException)
{
    AnimationCurve curve = UnitRamp();
    const char* error = "unset";
    for (int32_t index : {-1, 2})
    {
        EXPECT_EQ(-1, AnimationCurveBindings::MoveKey(curve, index, Key(0.5f, 0), error));
        EXPECT_STREQ("MoveKey", error);
        const Keyframe key = AnimationCurveBindings::GetKey(curve, index, error);
        EXPECT_STREQ("GetKey", error);
        EXPECT_EQ(0.0f, key.time);
        EXPECT_EQ(0.0f, key.value);
        EXPECT_EQ(0, key.weightedMode);
        EXPECT_EQ(kThird, key.inWeight);
    }
    EXPECT_TRUE(SameKeys({Key(0, 0), Key(1, 1)}, curve));

    EXPECT_EQ(1.0f, AnimationCurveBindings::GetKey(curve, 1, error).value);
    EXPECT_EQ(nullptr, error);
    EXPECT_EQ(1, AnimationCurveBindings::MoveKey(curve, 0, Key(2, 4), error));
    EXPECT_EQ(nullptr, error);
}

TEST(AnimationCurveBindings, GetKeysIsAViewOfTheKeys)
{
    AnimationCurve empty;
    const dynamic_array<Keyframe> none = AnimationCurveBindings::GetKeys(empty);
    EXPECT_EQ(0u, none.size());
    EXPECT_FALSE(none.owns_data());

    AnimationCurve curve = UnitRamp();
    const dynamic_array<Keyframe> view = AnimationCurveBindings::GetKeys(curve);
    EXPECT_FALSE(view.owns_data());
    ASSERT_EQ(2u, view.size());
    EXPECT_EQ(curve.GetKeys().data(), view.data());
}

// ---------------------------------------------------------------------------
// Serialized form

TEST(AnimationCurve, TransferWritesKeysThenWrapCodesThenRotationOrder)
{
    AnimationCurve curve = Curve({Key(0, 1, 2, 3), Key(4, 5, 6, 7)});
    curve.GetKey(1).weightedMode = kBothWeighted;
    curve.SetPreInfinity(WrapRepeat);
    curve.SetPostInfinity(WrapPingPong);
    curve.SetRotationOrder(2);
    SequentialTestWriter writer;
    curve.Transfer(writer);

    const std::vector<std::string> keyFields = {"data",    "time",         "value",    "inSlope",
                                                "outSlope", "weightedMode", "inWeight", "outWeight"};
    std::vector<std::string> expected = {"m_Curve"};
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), keyFields.begin(), keyFields.end());
    expected.insert(expected.end(), {"m_PreInfinity", "m_PostInfinity", "m_RotationOrder"});
    EXPECT_EQ(expected, writer.names);

    ASSERT_EQ(4u + 2 * 28 + 12, writer.bytes.size());
    EXPECT_EQ(2, writer.Read<int32_t>(0));
    EXPECT_EQ(4.0f, writer.Read<float>(4 + 28));
    EXPECT_EQ(7.0f, writer.Read<float>(4 + 28 + 12));
    EXPECT_EQ(kBothWeighted, writer.Read<int32_t>(4 + 28 + 16));
    EXPECT_EQ(kThird, writer.Read<float>(4 + 28 + 24));
    EXPECT_EQ(WrapRepeat, writer.Read<int32_t>(60));
    EXPECT_EQ(WrapPingPong, writer.Read<int32_t>(64));
    EXPECT_EQ(2, writer.Read<int32_t>(68));
}

TEST(AnimationCurve, VectorKeysSerializeEveryComponent)
{
    AnimationCurveVec3 curve;
    curve.AddKey(KeyframeT<Vector3f>(1.0f, Vector3f(1, 2, 3)));
    SequentialTestWriter writer;
    curve.Transfer(writer);
    EXPECT_EQ(4u + (4 + 12 * 3 + 4 + 12 * 2) + 12, writer.bytes.size());
    EXPECT_EQ(3.0f, writer.Read<float>(4 + 4 + 8));
}
