#include "Runtime/Transform/TransformSpatial.h"
#include <cmath>
#include <functional>
#include <limits>
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
// A reference in double precision: the affine matrix of each level, T·R·S,
// multiplied from the root down.
struct Matrix4d
{
    double m[4][4];

    static Matrix4d TRS(const Vector3f& t, const Quaternionf& q, const Vector3f& s)
    {
        const double x = q.x, y = q.y, z = q.z, w = q.w;
        const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                                {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                                {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
        Matrix4d out{};
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
                out.m[i][j] = r[i][j] * s[j];
        }
        out.m[0][3] = t.x;
        out.m[1][3] = t.y;
        out.m[2][3] = t.z;
        out.m[3][3] = 1;
        return out;
    }
    Matrix4d operator*(const Matrix4d& b) const
    {
        Matrix4d out{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k)
                    out.m[i][j] += m[i][k] * b.m[k][j];
        return out;
    }
    Vector3f Point(const Vector3f& p) const
    {
        return Vector3f(float(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]),
                        float(m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]),
                        float(m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]));
    }
    Vector3f Vector(const Vector3f& v) const
    {
        return Vector3f(float(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z),
                        float(m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z),
                        float(m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z));
    }
};

Quaternionf AxisAngle(Vector3f axis, float angle)
{
    axis = Normalize(axis);
    const float s = std::sin(angle * 0.5f);
    return Quaternionf(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
}

bool Close(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0f, std::fabs(b));
}

::testing::AssertionResult CloseVectors(const Vector3f& a, const Vector3f& b, float tolerance = 2e-5f)
{
    if (Close(a.x, b.x, tolerance) && Close(a.y, b.y, tolerance) && Close(a.z, b.z, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

::testing::AssertionResult SameRotation(const Quaternionf& a, const Quaternionf& b, float tolerance = 2e-5f)
{
    if (CompareApproximately(a, b, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

struct Level
{
    Vector3f position;
    Quaternionf rotation;
    Vector3f scale;
};

struct PoseCase
{
    const char* name;
    std::vector<Level> ancestors; // root first
    bool uniformMagnitudes;       // no shear anywhere: the world 3x3 is a rotation times a diagonal
};

std::vector<PoseCase> PoseCases()
{
    const Quaternionf q1 = AxisAngle(Vector3f(1, 2, 3), 0.7f);
    const Quaternionf q2 = AxisAngle(Vector3f(-1, 0.5f, 0.2f), 2.1f);
    return {
        {"identity parent", {{Vector3f(0, 0, 0), Quaternionf::identity, Vector3f(1, 1, 1)}}, true},
        {"rotated and moved", {{Vector3f(1, 2, 3), q1, Vector3f(1, 1, 1)}}, true},
        {"uniformly scaled", {{Vector3f(-4, 0, 1), q1, Vector3f(2, 2, 2)}}, true},
        {"non-uniformly scaled", {{Vector3f(0, 1, 0), q1, Vector3f(1, 2, 3)}}, false},
        {"mirrored in x", {{Vector3f(0, 0, 0), Quaternionf::identity, Vector3f(-1, 1, 1)}}, true},
        {"mirrored twice", {{Vector3f(1, 0, 0), q2, Vector3f(-1, -1, 1)}}, true},
        {"mirrored, scaled and rotated", {{Vector3f(3, -2, 1), q2, Vector3f(-2, 2, 2)}}, true},
        {"three levels with a mirror in the middle",
         {{Vector3f(1, 1, 1), q1, Vector3f(3, 3, 3)}, {Vector3f(0, 2, 0), q2, Vector3f(1, 1, -1)}}, true},
        {"three levels, scaled unevenly",
         {{Vector3f(1, 1, 1), q2, Vector3f(1, 0.5f, 2)}, {Vector3f(0.5f, 0, 0), q1, Vector3f(-1, 2, 1)}}, false},
    };
}

class TransformSpatialTest : public TransformTest
{
protected:
    // Builds the ancestors and a child under them; answers the child and the
    // reference world matrix of the child.
    Transform* Build(const PoseCase& c, const Level& child, Matrix4d& childWorld)
    {
        Transform* parent = nullptr;
        Matrix4d world = Matrix4d::TRS(Vector3f(0, 0, 0), Quaternionf::identity, Vector3f(1, 1, 1));
        for (const Level& level : c.ancestors)
        {
            Transform* t = MakeTransform("level", parent);
            t->SetLocalPosition(level.position);
            t->SetLocalRotation(level.rotation);
            t->SetLocalScale(level.scale);
            world = world * Matrix4d::TRS(level.position, level.rotation, level.scale);
            parent = t;
        }
        Transform* t = MakeTransform("child", parent);
        t->SetLocalPosition(child.position);
        t->SetLocalRotation(child.rotation);
        t->SetLocalScale(child.scale);
        childWorld = world * Matrix4d::TRS(child.position, child.rotation, child.scale);
        return t;
    }
};

const Level kChild{Vector3f(0.5f, -1, 2), AxisAngle(Vector3f(0, 1, 1), 1.1f), Vector3f(1, 1, 1)};
} // namespace

TEST_F(TransformSpatialTest, WorldValuesMatchTheMatrixProductOfTheLevels)
{
    for (const PoseCase& c : PoseCases())
    {
        SCOPED_TRACE(c.name);
        Matrix4d world;
        Transform* t = Build(c, kChild, world);
        EXPECT_TRUE(CloseVectors(t->GetPosition(), world.Point(Vector3f(0, 0, 0))));
        const Vector3f p(0.3f, -2, 1.5f);
        EXPECT_TRUE(CloseVectors(t->TransformPoint(p), world.Point(p)));
        EXPECT_TRUE(CloseVectors(t->TransformVector(p), world.Vector(p)));

        const Matrix4x4f m = t->GetLocalToWorldMatrix();
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_TRUE(Close(m.Get(r, col), float(world.m[r][col]), 2e-5f)) << r << "," << col;

        // The inverse matrix and the inverse walks undo the forward ones.
        const Matrix4x4f identity = t->GetWorldToLocalMatrix() * m;
        EXPECT_TRUE(CompareApproximately(identity, Matrix4x4f::identity, 1e-4f));
        EXPECT_TRUE(CloseVectors(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-4f));
        const Vector3f d = Normalize(Vector3f(1, 2, -1));
        EXPECT_TRUE(CloseVectors(t->InverseTransformDirection(t->TransformDirection(d)), d, 1e-5f));
        EXPECT_TRUE(Close(Magnitude(t->TransformDirection(d)), 1.0f, 1e-5f)) << "directions keep their length";
    }
}

TEST_F(TransformSpatialTest, WorldRotationAndLossyScaleRebuildTheWorldMatrixWithoutShear)
{
    for (const PoseCase& c : PoseCases())
    {
        if (!c.uniformMagnitudes)
            continue;
        SCOPED_TRACE(c.name);
        Matrix4d world;
        Transform* t = Build(c, kChild, world);
        Matrix3x3f rotation;
        QuaternionToMatrix(t->GetRotation(), rotation);
        const Vector3f lossy = t->GetWorldScaleLossy();
        rotation.Scale(lossy);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_TRUE(Close(rotation.Get(r, col), float(world.m[r][col]), 1e-4f)) << r << "," << col;
        const Matrix3x3f scale = t->GetWorldScaleMatrix();
        EXPECT_NEAR(scale.Get(0, 1), 0.0f, 1e-4f) << "no shear left in the scale matrix";
        EXPECT_NEAR(scale.Get(1, 2), 0.0f, 1e-4f);
        // Directions follow the world matrix when every scale is uniform in magnitude.
        const Vector3f d = Normalize(Vector3f(1, 2, -1));
        EXPECT_TRUE(CloseVectors(t->TransformDirection(d), Normalize(world.Vector(d)), 1e-5f));
    }
}

TEST_F(TransformSpatialTest, WorldSettersAreUndoneByTheWorldGetters)
{
    const Vector3f position(7, -3, 2);
    const Quaternionf rotation = AxisAngle(Vector3f(2, -1, 0.5f), 2.5f);
    for (const PoseCase& c : PoseCases())
    {
        SCOPED_TRACE(c.name);
        Matrix4d world;
        Transform* t = Build(c, kChild, world);
        t->SetPosition(position);
        EXPECT_TRUE(CloseVectors(t->GetPosition(), position, 1e-4f));
        t->SetRotation(rotation);
        EXPECT_TRUE(SameRotation(t->GetRotation(), rotation));
        t->SetPositionAndRotation(Vector3f(1, 1, 1), Quaternionf::identity);
        Vector3f p;
        Quaternionf q;
        t->GetPositionAndRotation(p, q);
        EXPECT_TRUE(CloseVectors(p, Vector3f(1, 1, 1), 1e-4f));
        EXPECT_TRUE(SameRotation(q, Quaternionf::identity));
        // The local point lands on the target; the rotation stays.
        t->MoveLocalPointTo(Vector3f(0, 5, 0), Vector3f(1, 0, 0));
        EXPECT_TRUE(CloseVectors(t->TransformPoint(Vector3f(1, 0, 0)), Vector3f(0, 5, 0), 1e-4f));
    }
}

TEST_F(TransformSpatialTest, MirroringParentReflectsTheChildRotation)
{
    Transform* parent = MakeTransform("parent");
    parent->SetLocalScale(Vector3f(-1, 1, 1));
    Transform* child = MakeTransform("child", parent);
    const Quaternionf q = Normalize(Quaternionf(0.1f, 0.2f, 0.3f, 0.9f));
    child->SetLocalRotation(q);
    const Quaternionf world = child->GetRotation();
    EXPECT_FLOAT_EQ(world.x, q.x);
    EXPECT_FLOAT_EQ(world.y, -q.y);
    EXPECT_FLOAT_EQ(world.z, -q.z);
    EXPECT_FLOAT_EQ(world.w, q.w);

    child->SetLocalRotation(Quaternionf::identity);
    EXPECT_TRUE(CloseVectors(child->TransformDirection(Vector3f(1, 0, 0)), Vector3f(-1, 0, 0)));
    EXPECT_TRUE(CloseVectors(child->InverseTransformDirection(Vector3f(-1, 0, 0)), Vector3f(1, 0, 0)));
}

TEST_F(TransformSpatialTest, ZeroScaleGivesZeroInInverses)
{
    Transform* parent = MakeTransform("parent");
    parent->SetLocalScale(Vector3f(0, 1, 1));
    Transform* child = MakeTransform("child", parent);
    const Vector3f local = child->InverseTransformPoint(Vector3f(5, 2, 3));
    EXPECT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 2.0f);
    EXPECT_FLOAT_EQ(local.z, 3.0f);
    const Matrix4x4f inverse = child->GetWorldToLocalMatrix();
    for (float f : inverse.m_Data)
        EXPECT_TRUE(std::isfinite(f));
    // A world position set under a flat parent keeps x at 0.
    child->SetPosition(Vector3f(9, 1, 1));
    EXPECT_EQ(child->GetLocalPosition().x, 0.0f);
}

TEST_F(TransformSpatialTest, RotationsAreNormalisedAndZeroBecomesIdentity)
{
    Transform* t = MakeTransform("t");
    t->SetRotation(Quaternionf(0, 0, 0, 0));
    EXPECT_EQ(t->GetLocalRotation(), Quaternionf::identity);
    t->SetLocalRotation(Quaternionf(0, 0, 2, 0));
    EXPECT_EQ(t->GetLocalRotation(), Quaternionf(0, 0, 1, 0));
    t->SetLocalRotation(Quaternionf(1e-16f, 0, 0, 0));
    EXPECT_EQ(t->GetLocalRotation(), Quaternionf::identity) << "|q|² not above 1e-30";
}

TEST_F(TransformSpatialTest, EulerAnglesMatchTheLibraryConversion)
{
    const Vector3f angles[] = {Vector3f(0, 0, 0),     Vector3f(90, 0, 0),     Vector3f(0, 180, 0),
                               Vector3f(0, 0, 270),   Vector3f(-45, 30, 60),  Vector3f(750, -400, 10),
                               Vector3f(1e-3f, 0, 0), Vector3f(12.5f, 89.9f, -170)};
    Transform* t = MakeTransform("t");
    for (int order = 0; order < kRotationOrderCount; ++order)
    {
        for (const Vector3f& degrees : angles)
        {
            t->SetLocalEulerAngles(degrees, static_cast<RotationOrder>(order));
            const Quaternionf expected = EulerToQuaternion(degrees * (3.14159265f / 180.0f), static_cast<RotationOrder>(order));
            EXPECT_TRUE(SameRotation(t->GetLocalRotation(), expected, 2e-6f))
                << "order " << order << " angles " << degrees.x << ", " << degrees.y << ", " << degrees.z;
            EXPECT_NEAR(Magnitude(t->GetLocalRotation()), 1.0f, 1e-6f);
        }
    }
    t->SetLocalEulerAngles(Vector3f(10, 20, 30), kOrderZXY);
    EXPECT_TRUE(CloseVectors(t->GetLocalEulerAngles(kOrderZXY), Vector3f(10, 20, 30), 1e-4f));
}

TEST_F(TransformSpatialTest, LossyScaleMultipliesAlongTheChain)
{
    Transform* a = MakeTransform("a");
    a->SetLocalScale(Vector3f(2, 3, 4));
    Transform* b = MakeTransform("b", a);
    b->SetLocalScale(Vector3f(0.5f, 2, -1));
    EXPECT_TRUE(CloseVectors(b->GetWorldScaleLossy(), Vector3f(1, 6, -4)));
}

// Change marks of the setters -------------------------------------------------

namespace
{
class TransformSetterMarksTest : public TransformTest
{
protected:
    void SetUp() override
    {
        TransformTest::SetUp();
        m_T = Dispatch().RegisterSystem("t", KindBit(kTransformChangeTranslation));
        m_R = Dispatch().RegisterSystem("r", KindBit(kTransformChangeRotation));
        m_S = Dispatch().RegisterSystem("s", KindBit(kTransformChangeScale));
        m_L = Dispatch().RegisterSystem("l", KindBit(kTransformChangeLocal));
        m_X = Dispatch().RegisterSystem("x", KindBit(kTransformChangeAnimated));
        m_Parent = MakeTransform("parent");
        m_Child = MakeTransform("child", m_Parent);
        for (Transform* t : {m_Parent, m_Child})
        {
            const TransformAccess a = t->GetTransformAccess();
            for (int32_t s : {m_T, m_R, m_S, m_L, m_X})
                Dispatch().SetSystemInterested(*a.hierarchy, a.index, s, true);
        }
        Clear();
    }

    void Clear()
    {
        TransformHierarchy& h = *m_Parent->GetTransformAccess().hierarchy;
        for (Transform* t : {m_Parent, m_Child})
            h.changedSystems[t->GetTransformAccess().index] = 0;
        h.combinedChanged = 0;
        Dispatch().ClearChanged(~0ull);
    }

    // The kinds marked on a transform: "T", "R", "S", "L", "X" in that order.
    std::string Marks(Transform* t)
    {
        const TransformAccess a = t->GetTransformAccess();
        const uint64_t changed = a.hierarchy->changedSystems[a.index];
        std::string out;
        const std::pair<int32_t, const char*> systems[] = {{m_T, "T"}, {m_R, "R"}, {m_S, "S"}, {m_L, "L"}, {m_X, "X"}};
        for (const auto& s : systems)
            if ((changed & Dispatch().GetSystemBit(s.first)) != 0)
                out += s.second;
        return out;
    }

    bool Queued() { return m_Parent->GetTransformAccess().hierarchy->dispatchQueueIndex >= 0; }

    int32_t m_T = -1, m_R = -1, m_S = -1, m_L = -1, m_X = -1;
    Transform* m_Parent = nullptr;
    Transform* m_Child = nullptr;
};
} // namespace

TEST_F(TransformSetterMarksTest, EachSetterMarksItsKinds)
{
    struct Case
    {
        const char* name;
        std::function<void(Transform&, uint64_t animated)> write;
        const char* self;
        const char* below;
        bool queues;
    };
    const Quaternionf q = Normalize(Quaternionf(0.1f, 0.2f, 0.3f, 0.9f));
    const Case cases[] = {
        {"SetLocalPosition", [](Transform& t, uint64_t) { t.SetLocalPosition(Vector3f(1, 2, 3)); }, "TL", "T", true},
        {"SetPosition", [](Transform& t, uint64_t) { t.SetPosition(Vector3f(1, 2, 3)); }, "TL", "T", true},
        {"SetLocalRotation", [q](Transform& t, uint64_t) { t.SetLocalRotation(q); }, "RL", "TR", true},
        {"SetRotation", [q](Transform& t, uint64_t) { t.SetRotation(q); }, "RL", "TR", true},
        {"SetLocalEulerAngles", [](Transform& t, uint64_t) { t.SetLocalEulerAngles(Vector3f(10, 0, 0)); }, "RL", "TR", true},
        {"SetLocalScale", [](Transform& t, uint64_t) { t.SetLocalScale(Vector3f(2, 2, 2)); }, "SL", "TRS", true},
        {"SetPositionAndRotation, both",
         [q](Transform& t, uint64_t) { t.SetPositionAndRotation(Vector3f(1, 0, 0), q); }, "TRL", "TR", true},
        {"SetPositionAndRotation, position only",
         [](Transform& t, uint64_t) { t.SetPositionAndRotation(Vector3f(1, 0, 0), Quaternionf::identity); }, "TL", "T", true},
        {"SetPositionAndRotation, rotation only",
         [q](Transform& t, uint64_t) { t.SetPositionAndRotation(Vector3f(0, 0, 0), q); }, "RL", "TR", true},
        {"MoveLocalPointTo", [](Transform& t, uint64_t) { t.MoveLocalPointTo(Vector3f(4, 0, 0), Vector3f(1, 0, 0)); }, "TL", "T", true},
        {"SetPositionNoQueue", [](Transform& t, uint64_t) { t.SetPositionNoQueue(Vector3f(1, 2, 3)); }, "TL", "T", false},
        {"SetRotationNoQueue", [q](Transform& t, uint64_t) { t.SetRotationNoQueue(q); }, "RL", "TR", false},
        {"SetLocalPositionWithSystems",
         [](Transform& t, uint64_t x) { t.SetLocalPositionWithSystems(Vector3f(1, 2, 3), x); }, "TLX", "TX", false},
        {"SetLocalRotationWithSystems", [q](Transform& t, uint64_t x) { t.SetLocalRotationWithSystems(q, x); }, "RLX", "TRX", false},
        {"SetLocalScaleWithSystems",
         [](Transform& t, uint64_t x) { t.SetLocalScaleWithSystems(Vector3f(3, 3, 3), x); }, "SLX", "TRSX", false},
    };
    const uint64_t animated = Dispatch().GetKindMask(KindBit(kTransformChangeAnimated));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Start from the identity so that every write changes something.
        m_Parent->SetLocalPosition(Vector3f(0, 0, 0));
        m_Parent->SetLocalRotation(Quaternionf::identity);
        m_Parent->SetLocalScale(Vector3f(1, 1, 1));
        Clear();
        c.write(*m_Parent, animated);
        EXPECT_EQ(Marks(m_Parent), c.self);
        EXPECT_EQ(Marks(m_Child), c.below);
        EXPECT_EQ(Queued(), c.queues);
    }
}

TEST_F(TransformSetterMarksTest, ExcludedSystemsAreNotMarked)
{
    m_Parent->SetLocalPositionExcludingSystems(Vector3f(1, 0, 0), Dispatch().GetSystemBit(m_T));
    EXPECT_EQ(Marks(m_Parent), "L");
    EXPECT_EQ(Marks(m_Child), "");
    EXPECT_FALSE(Queued());
}

TEST_F(TransformSetterMarksTest, EqualValuesMarkNothingAndNaNAlwaysMarks)
{
    m_Parent->SetLocalPosition(Vector3f(1, 2, 3));
    Clear();
    m_Parent->SetLocalPosition(Vector3f(1, 2, 3));
    EXPECT_EQ(Marks(m_Parent), "");
    EXPECT_FALSE(Queued()) << "an equal value queues nothing";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_Parent->SetLocalPosition(Vector3f(nan, 0, 0));
    EXPECT_EQ(Marks(m_Parent), "TL");
    Clear();
    m_Parent->SetLocalPosition(Vector3f(nan, 0, 0));
    EXPECT_EQ(Marks(m_Parent), "TL") << "a NaN never equals the stored value";
    EXPECT_TRUE(Queued());

    m_Parent->SetLocalScale(Vector3f(1, 1, 1));
    Clear();
    m_Parent->SetLocalScale(Vector3f(1, 1, 1));
    m_Parent->SetLocalRotation(Quaternionf::identity);
    m_Parent->SetLocalRotation(Quaternionf(0, 0, 0, 2)) /* normalises to the stored identity */;
    EXPECT_EQ(Marks(m_Parent), "");
}
