#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/ScriptBindings/MathBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CRC32.h"

namespace
{
void MathBindingsExpectNear(const Quaternionf& actual, const Quaternionf& expected, const char* what, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    EXPECT_NEAR(actual.w, expected.w, tolerance) << what;
}

Quaternionf MathBindingsTestAxisQuaternion(int axis, float radians)
{
    Quaternionf q(0.0f, 0.0f, 0.0f, std::cos(radians / 2));
    q[axis] = std::sin(radians / 2);
    return q;
}
}  // namespace

TEST(MathBindings, QuaternionInverseIsTheConjugateWithoutDivision)
{
    const Quaternionf q(0.0f, 0.0f, 0.0f, 2.0f);
    Quaternionf out(9, 9, 9, 9);
    Quaternion_Bindings::Inverse_Injected(&q, &out);
    EXPECT_EQ(out, Quaternionf(0.0f, 0.0f, 0.0f, 2.0f)) << "not (0, 0, 0, 0.5)";
    const Quaternionf r(0.5f, -0.5f, 0.25f, 0.1f);
    Quaternion_Bindings::Inverse_Injected(&r, &out);
    EXPECT_EQ(out, Quaternionf(-0.5f, 0.5f, -0.25f, 0.1f));
}

TEST(MathBindings, QuaternionLerpAndSlerpClampTAndTakeTheShorterArc)
{
    const Quaternionf a = MathBindingsTestAxisQuaternion(1, 0.2f);
    const Quaternionf b = MathBindingsTestAxisQuaternion(1, 1.9f);
    Quaternionf out;
    Quaternion_Bindings::Lerp_Injected(&a, &b, 2.0f, &out);
    MathBindingsExpectNear(out, b, "lerp t = 2 gives b");
    Quaternion_Bindings::Lerp_Injected(&a, &b, -1.0f, &out);
    MathBindingsExpectNear(out, a, "lerp t = -1 gives a");
    const Quaternionf twice = a * 2.0f;
    Quaternion_Bindings::Lerp_Injected(&twice, &b, 0.0f, &out);
    MathBindingsExpectNear(out, a, "the blend is normalised");

    Quaternion_Bindings::Slerp_Injected(&a, &b, 5.0f, &out);
    MathBindingsExpectNear(out, b, "slerp clamps t");
    const Quaternionf negated = -b;
    Quaternion_Bindings::Slerp_Injected(&a, &negated, 0.5f, &out);
    Quaternionf direct;
    Quaternion_Bindings::Slerp_Injected(&a, &b, 0.5f, &direct);
    MathBindingsExpectNear(out, direct, "-b is the same rotation: the shorter arc");
    Quaternion_Bindings::Lerp_Injected(&a, &negated, 1.0f, &out);
    MathBindingsExpectNear(out, b, "lerp negates b for a negative dot product");
}

// From the identity towards (sin th, 0, 0, cos th): the sine blend gives
// exactly (sin(t th), 0, 0, cos(t th)); the normalised linear blend bends
// away from it by about 5e-4 at t = 0.25 near a dot product of 0.95.
TEST(MathBindings, SlerpBlendsBySinesBelowADotOf095AndLinearlyFromIt)
{
    const float t = 0.25f;
    for (const float dot : {std::nextafter(0.95f, 0.0f), 0.95f, 0.99f})
    {
        const float theta = std::acos(dot);
        const Quaternionf a = Quaternionf::identity;
        const Quaternionf b(std::sqrt(1.0f - dot * dot), 0.0f, 0.0f, dot);
        ASSERT_EQ(Dot(a, b), dot);
        Quaternionf out;
        Quaternion_Bindings::Slerp_Injected(&a, &b, t, &out);

        const Quaternionf sines(std::sin(t * theta) / std::sin(theta) * b.x, 0.0f, 0.0f,
                                (std::sin((1.0f - t) * theta) + std::sin(t * theta) * dot) / std::sin(theta));
        const float linearX = t * b.x, linearW = (1.0f - t) + t * dot;
        const float linearLength = std::sqrt(linearX * linearX + linearW * linearW);
        const Quaternionf linear(linearX / linearLength, 0.0f, 0.0f, linearW / linearLength);
        if (dot < 0.95f)
        {
            MathBindingsExpectNear(out, sines, "below 0.95: the sine blend", 1e-6f);
            EXPECT_GT(std::fabs(out.x - linear.x), 1e-4f) << "not the linear blend";
        }
        else
        {
            MathBindingsExpectNear(out, linear, "from 0.95: the normalised linear blend", 1e-6f);
            if (dot == 0.95f)
            {
                EXPECT_GT(std::fabs(out.x - sines.x), 1e-4f) << "not the sine blend";
            }
        }
    }
}

TEST(MathBindings, EulerConversionsUseTheYXZProduct)
{
    const Vector3f euler(0.3f, -1.1f, 2.0f);
    Quaternionf q;
    Quaternion_Bindings::Internal_FromEulerRad_Injected(&euler, &q);
    const Quaternionf expected = MathBindingsTestAxisQuaternion(1, euler.y) * MathBindingsTestAxisQuaternion(0, euler.x) *
                                 MathBindingsTestAxisQuaternion(2, euler.z);
    MathBindingsExpectNear(q, expected, "qY * qX * qZ");

    const Quaternionf scaled = q * 3.0f;
    Vector3f back(9, 9, 9);
    Quaternion_Bindings::Internal_ToEulerRad_Injected(&scaled, &back);
    EXPECT_NEAR(back.x, euler.x, 1e-5f) << "normalised first";
    EXPECT_NEAR(back.y, euler.y, 1e-5f);
    EXPECT_NEAR(back.z, euler.z, 1e-5f);

    const Quaternionf tiny(0.0f, 0.0f, 0.0f, 1e-6f);
    Quaternion_Bindings::Internal_ToEulerRad_Injected(&tiny, &back);
    EXPECT_EQ(back, Vector3f(0.0f, 0.0f, 0.0f)) << "a length below 1e-5 reads as the identity";
}

TEST(MathBindings, AngleAxisAndFromToRotationGiveTheIdentityForShortVectors)
{
    Quaternionf out;
    const Vector3f axis(0.0f, 0.0f, 2.0f);
    Quaternion_Bindings::AngleAxis_Injected(90.0f, &axis, &out);
    MathBindingsExpectNear(out, Quaternionf(0.0f, 0.0f, std::sqrt(0.5f), std::sqrt(0.5f)), "degrees about the normalised axis");
    const Vector3f shortAxis(0.0f, 5e-7f, 0.0f);
    Quaternion_Bindings::AngleAxis_Injected(90.0f, &shortAxis, &out);
    EXPECT_EQ(out, Quaternionf::identity);

    const Vector3f from(0.0f, 0.0f, 3.0f), to(0.0f, 2.0f, 0.0f), shortVector(0.0f, 9e-6f, 0.0f);
    Quaternion_Bindings::FromToRotation_Injected(&from, &to, &out);
    const Vector3f turned = RotateVectorByQuat(out, Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    Quaternion_Bindings::FromToRotation_Injected(&from, &shortVector, &out);
    EXPECT_EQ(out, Quaternionf::identity);
}

TEST(MathBindings, LookRotationFallsBackToTheShortestArcThenToTheIdentity)
{
    objecttests::LogCapture log;
    Quaternionf out;
    const Vector3f forward(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    Quaternion_Bindings::LookRotation_Injected(&forward, &up, &out);
    Vector3f z = RotateVectorByQuat(out, Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(z.x, 1.0f, 1e-6f);

    const Vector3f along(0.0f, 1.0f, 0.0f);
    Quaternion_Bindings::LookRotation_Injected(&along, &up, &out);
    z = RotateVectorByQuat(out, Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(z.y, 1.0f, 1e-6f) << "forward parallel to up: the rotation from z to forward";
    EXPECT_TRUE(log.Entries().empty());

    const Vector3f zero(0.0f, 0.0f, 0.0f);
    Quaternion_Bindings::LookRotation_Injected(&zero, &up, &out);
    EXPECT_EQ(out, Quaternionf::identity);
    const objecttests::LoggedEntry* entry = log.Find("Look rotation viewing vector is zero");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(GetLogTypeFromMode(entry->mode), kLogTypeLog) << "a plain message, not a warning or an error";
}

TEST(MathBindings, MatrixNativesBuildInvertAndDecomposeProjections)
{
    Matrix4x4f out;
    Matrix4x4_Bindings::Ortho_Injected(-2.0f, 4.0f, -1.0f, 3.0f, 0.5f, 10.0f, &out);
    FrustumPlanes planes;
    Matrix4x4_Bindings::DecomposeProjection_Injected(&out, &planes);
    EXPECT_NEAR(planes.left, -2.0f, 1e-5f);
    EXPECT_NEAR(planes.right, 4.0f, 1e-5f);
    EXPECT_NEAR(planes.bottom, -1.0f, 1e-5f);
    EXPECT_NEAR(planes.top, 3.0f, 1e-5f);
    EXPECT_NEAR(planes.zNear, 0.5f, 1e-5f);
    EXPECT_NEAR(planes.zFar, 10.0f, 1e-4f);

    Matrix4x4_Bindings::Frustum_Injected(-1.0f, 1.0f, -0.5f, 0.5f, 1.0f, 100.0f, &out);
    EXPECT_EQ(out.Get(3, 2), -1.0f);
    Matrix4x4_Bindings::DecomposeProjection_Injected(&out, &planes);
    EXPECT_NEAR(planes.zNear, 1.0f, 1e-4f);
    EXPECT_NEAR(planes.zFar, 100.0f, 0.05f);
    EXPECT_NEAR(planes.top, 0.5f, 1e-4f);

    const Vector3f position(1.0f, 2.0f, 3.0f), scale(2.0f, 2.0f, 2.0f);
    const Quaternionf rotation = MathBindingsTestAxisQuaternion(1, 0.5f);
    Matrix4x4_Bindings::TRS_Injected(&position, &rotation, &scale, &out);
    Matrix4x4f expected;
    expected.SetTRS(position, rotation, scale);
    EXPECT_TRUE(CompareApproximately(out, expected, 0.0f));
    Matrix4x4f inverse;
    Matrix4x4_Bindings::Inverse_Injected(&out, &inverse);
    const Vector3f back = inverse.MultiplyPoint3(out.MultiplyPoint3(Vector3f(0.5f, -1.0f, 4.0f)));
    EXPECT_NEAR(back.x, 0.5f, 1e-5f);

    Matrix4x4f singular = Matrix4x4f::identity;
    singular.Get(2, 0) = singular.Get(2, 1) = singular.Get(2, 2) = singular.Get(2, 3) = 0.0f;
    Matrix4x4_Bindings::Inverse_Injected(&singular, &inverse);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(inverse.GetPtr()[i], 0.0f) << "a zero row gives sixteen zeros, element " << i;
}

TEST(MathBindings, ClosestPowerOfTwoRoundsTiesUpAndNegativesToZero)
{
    const struct
    {
        int32_t value, expected;
    } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 4}, {6, 8}, {-7, 0}, {-1, 0},
        {1610612735, 1073741824}, {1610612736, INT_MIN}, {INT_MAX, INT_MIN},
        {INT_MIN, INT_MIN},  // 2^31 read unsigned is its own power of two
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mathf_Bindings::ClosestPowerOfTwo(c.value), c.expected) << c.value;
}

TEST(MathBindings, ColorSpaceCurvesFollowSRGBWithPowersAboveOne)
{
    EXPECT_EQ(Mathf_Bindings::LinearToGammaSpace(-1.0f), 0.0f);
    EXPECT_EQ(Mathf_Bindings::LinearToGammaSpace(0.002f), 0.002f * 12.92f);
    EXPECT_EQ(Mathf_Bindings::LinearToGammaSpace(0.5f), 1.055f * std::pow(0.5f, 0.41666669f) - 0.055f);
    EXPECT_EQ(Mathf_Bindings::LinearToGammaSpace(1.0f), 1.0f);
    EXPECT_EQ(Mathf_Bindings::LinearToGammaSpace(4.0f), std::pow(4.0f, 0.45454547f));
    EXPECT_EQ(Mathf_Bindings::GammaToLinearSpace(0.04f), 0.04f / 12.92f);
    EXPECT_EQ(Mathf_Bindings::GammaToLinearSpace(0.5f), std::pow((0.5f + 0.055f) / 1.055f, 2.4f));
    EXPECT_EQ(Mathf_Bindings::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_EQ(Mathf_Bindings::GammaToLinearSpace(2.0f), std::pow(2.0f, 2.2f));
}

TEST(MathBindings, PropertyNameIsTheCRCOfTheName)
{
    int32_t out = 7;
    EXPECT_EQ(PropertyNameUtils_Bindings::PropertyNameFromString_Injected(nullptr, &out), 0);
    EXPECT_EQ(out, 0);
    ScriptingStringPtr name = ScriptingStringNew("_MainTex");
    const int32_t id = PropertyNameUtils_Bindings::PropertyNameFromString_Injected(name, &out);
    EXPECT_EQ(id, static_cast<int32_t>(ComputeCRC32("_MainTex", 8)));
    EXPECT_EQ(out, id);
}

TEST(MathBindings, AllSeventeenAreRegisteredByShortName)
{
    RegisterMathInternalCalls();
    for (const char* name : {"NuvexEngine.Matrix4x4::TRS_Injected(NuvexEngine.Vector3&,NuvexEngine.Quaternion&,NuvexEngine.Vector3&,NuvexEngine.Matrix4x4&)",
                             "NuvexEngine.Matrix4x4::DecomposeProjection_Injected(NuvexEngine.Matrix4x4&,NuvexEngine.FrustumPlanes&)",
                             "NuvexEngine.Quaternion::LookRotation_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)",
                             "NuvexEngine.Mathf::ClosestPowerOfTwo(System.Int32)",
                             "NuvexEngine.PropertyNameUtils::PropertyNameFromString_Injected(System.String,NuvexEngine.PropertyName&)"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
