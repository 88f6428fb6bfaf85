#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/AssetLoader.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"

namespace
{
using Game::PathSpline;
using Game::SplineBasisTables;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

// Text assets of kind 5 from memory.
class PathSplineAssets : public Game::ITextAssetSource
{
public:
    std::map<std::string, std::string> assets;

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t, ScriptingStringPtr, ScriptingStringPtr name) override
    {
        auto it = assets.find(ScriptingStringToUtf8(name));
        if (it == assets.end())
            return nullptr;
        auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(it->second.size()));
        std::copy(it->second.begin(), it->second.end(), bytes->Begin());
        return bytes;
    }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr) override { return nullptr; }
};

void PathSplineExpectNear(const Vector3& expected, const Vector3& actual, const char* what, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

class PathSplineTest : public ::testing::Test
{
protected:
    PathSplineAssets m_Assets;
    SplineBasisTables* m_Tables = nullptr;

    void SetUp() override
    {
        m_Assets.assets[SplineBasisTables::kAssetName] = DataBuilder::SplineBasisBytes();
        Game::SetTextAssetSource(&m_Assets);
        m_Tables = ScriptNew<SplineBasisTables>();
        ASSERT_TRUE(m_Tables->Init());
    }
    void TearDown() override { Game::SetTextAssetSource(nullptr); }

    ScriptingArrayOf<Vector3>* Points(const std::vector<Vector3>& points)
    {
        auto* array = ScriptNewArray<Vector3>(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i)
            array->Begin()[i] = points[i];
        return array;
    }
    // A pitch-like path: x drifting, y and z strictly changing.
    std::vector<Vector3> PitchPoints(int n)
    {
        std::vector<Vector3> points;
        for (int i = 0; i < n; ++i)
            points.push_back(Vector3(0.1f * i * i, 2.0f - 0.15f * i - 0.02f * i * i, 18.0f - 2.0f * i));
        return points;
    }
};

TEST_F(PathSplineTest, TheBasisFileHoldsElevenBlocksIn5596Bytes)
{
    EXPECT_EQ(static_cast<size_t>(SplineBasisTables::kFileSize), DataBuilder::SplineBasisBytes().size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(257, m_Tables->GetBasis(i)->Length());
    EXPECT_EQ(nullptr, m_Tables->GetBasis(4));
    EXPECT_EQ(nullptr, m_Tables->GetBasis(-1));
    for (int n = 4; n <= 10; ++n)
        EXPECT_EQ(n * n, m_Tables->GetMatrix(n)->Length());
    EXPECT_EQ(nullptr, m_Tables->GetMatrix(3));
    EXPECT_EQ(nullptr, m_Tables->GetMatrix(11));
    // The four weights sum to 1 everywhere.
    for (int k = 0; k < 257; k += 32)
    {
        float sum = 0.0f;
        for (int i = 0; i < 4; ++i)
            sum += m_Tables->GetBasis(i)->Begin()[k];
        EXPECT_NEAR(1.0f, sum, 1e-6f) << k;
    }
    m_Tables->Release();
    EXPECT_EQ(nullptr, m_Tables->GetBasis(0));
    EXPECT_EQ(nullptr, m_Tables->GetMatrix(4));
}

TEST_F(PathSplineTest, AShortOrMissingFileLeavesTheBlocksItCannotFill)
{
    std::string bytes = DataBuilder::SplineBasisBytes();
    m_Assets.assets[SplineBasisTables::kAssetName] = bytes.substr(0, 4200);
    auto* tables = ScriptNew<SplineBasisTables>();
    EXPECT_TRUE(tables->Init());
    EXPECT_EQ(m_Tables->GetBasis(3)->Begin()[256], tables->GetBasis(3)->Begin()[256]) << "the weight tables fitted";
    EXPECT_EQ(m_Tables->GetMatrix(4)->Begin()[15], tables->GetMatrix(4)->Begin()[15]) << "so did the first matrix";
    EXPECT_EQ(0.0f, tables->GetMatrix(5)->Begin()[0]) << "the rest stays zero";
    EXPECT_FALSE(tables->LoadBytes(reinterpret_cast<const uint8_t*>(bytes.data()), 100));
    m_Assets.assets.clear();
    EXPECT_TRUE(ScriptNew<SplineBasisTables>()->Init()) << "a missing file is logged, not raised";
}

TEST_F(PathSplineTest, SamplesBeforeBuildAreZero)
{
    PathSpline* path = ScriptNew<PathSpline>();
    EXPECT_EQ(Vector3(0, 0, 0), path->GetPoint(0.3f));
    EXPECT_EQ(Vector3(0, 0, 0), path->GetHermitePoint(0.3f));
    EXPECT_EQ(Vector3(0, 0, 0), path->GetLocalPoint(1.0f));
    EXPECT_EQ(1.0f, path->get_ZScale());
    EXPECT_FALSE(path->get_UseTransform());
}

TEST_F(PathSplineTest, BothCurvesRunFromTheFirstPointToTheLast)
{
    for (int n = 4; n <= 10; ++n)
    {
        const std::vector<Vector3> points = PitchPoints(n);
        PathSpline* path = ScriptNew<PathSpline>();
        path->set_Blend(0.7f);
        ASSERT_TRUE(path->Build(n, Points(points), m_Tables));
        EXPECT_EQ(0.0f, path->get_Blend()) << "Build clears the blend";
        PathSplineExpectNear(points[0], path->GetPoint(0.0f), "B-spline start");
        PathSplineExpectNear(points[n - 1], path->GetPoint(1.0f), "B-spline end");
        PathSplineExpectNear(points[0], path->GetHermitePoint(0.0f), "Hermite start");
        PathSplineExpectNear(points[n - 1], path->GetHermitePoint(1.0f), "Hermite end");
        // The curve passes every point at its knot.
        for (int i = 1; i < n - 1; ++i)
            PathSplineExpectNear(points[i], path->GetPoint(static_cast<float>(i) / static_cast<float>(n - 1)), "knot", 1e-3f);
        EXPECT_EQ(path->GetPoint(1.0f), path->GetPoint(7.0f)) << "1 and above give the end";
    }
}

TEST_F(PathSplineTest, InnerSegmentsTakeYAndZFromTheQuadraticRule)
{
    EXPECT_FLOAT_EQ(0.375f, PathSpline::Reshape(0.0f, 1.0f, 3.0f, 0.5f));
    const std::vector<Vector3> points = PitchPoints(4);
    PathSpline* path = ScriptNew<PathSpline>();
    ASSERT_TRUE(path->Build(4, Points(points), m_Tables));
    // x = 0.5 with 4 points: segment 1 at f = 0.5.
    const Vector3 p = path->GetPoint(0.5f);
    EXPECT_FLOAT_EQ(PathSpline::Reshape(points[1].y, points[2].y, points[3].y, 0.5f), p.y);
    EXPECT_FLOAT_EQ(PathSpline::Reshape(points[1].z, points[2].z, points[3].z, 0.5f), p.z);
    // x from control points 1 to 4 with the weights at the table's middle.
    const Vector3* c = path->m_Controls->Begin();
    const float w0 = m_Tables->GetBasis(0)->Begin()[128];
    const float w1 = m_Tables->GetBasis(1)->Begin()[128];
    const float w2 = m_Tables->GetBasis(2)->Begin()[128];
    const float w3 = m_Tables->GetBasis(3)->Begin()[128];
    EXPECT_FLOAT_EQ(c[1].x * w3 + c[2].x * w2 + c[3].x * w1 + c[4].x * w0, p.x);
    EXPECT_EQ(c[0], c[2]) << "mirrored start";
    EXPECT_EQ(c[5], c[3]) << "mirrored end";
}

TEST_F(PathSplineTest, ZScaleAndTheTransformApplyToEverySample)
{
    const std::vector<Vector3> points = PitchPoints(6);
    PathSpline* path = ScriptNew<PathSpline>();
    ASSERT_TRUE(path->Build(6, Points(points), m_Tables));
    const Vector3 start = path->GetPoint(0.0f);
    const Vector3 middle = path->GetPoint(0.37f);
    const Vector3 end = path->GetPoint(1.0f);
    path->set_ZScale(2.0f);
    EXPECT_FLOAT_EQ(start.z * 2.0f, path->GetPoint(0.0f).z);
    EXPECT_FLOAT_EQ(middle.z * 2.0f, path->GetPoint(0.37f).z);
    EXPECT_FLOAT_EQ(end.z * 2.0f, path->GetPoint(1.0f).z);
    EXPECT_FLOAT_EQ(end.z * 2.0f, path->GetHermitePoint(1.0f).z);
    path->set_ZScale(1.0f);

    const Quaternion quarter(0.0f, std::sin(0.7853982f), 0.0f, std::cos(0.7853982f));
    path->set_Rotation(quarter);
    path->set_Offset(Vector3(1, 2, 3));
    EXPECT_EQ(middle, path->GetPoint(0.37f)) << "the transform waits for its flag";
    path->set_UseTransform(true);
    PathSplineExpectNear(quarter * middle + Vector3(1, 2, 3), path->GetPoint(0.37f), "transformed");
    EXPECT_EQ(middle, path->GetLocalPoint(0.37f));
    PathSplineExpectNear(quarter * path->GetLocalPoint(0.9f) + Vector3(1, 2, 3), path->GetPoint(0.9f), "another sample");
    PathSplineExpectNear(Vector3(5, 5, 5) + middle, path->GetPointWith(Quaternion(0, 0, 0, 1), Vector3(5, 5, 5), 0.37f), "given transform");
}

TEST_F(PathSplineTest, CountsWithoutAMatrixLeaveTheCurveUnbuilt)
{
    PathSpline* path = ScriptNew<PathSpline>();
    EXPECT_FALSE(path->Build(3, Points(PitchPoints(3)), m_Tables));
    EXPECT_FALSE(path->Build(11, Points(PitchPoints(11)), m_Tables));
    EXPECT_FALSE(path->Build(5, Points(PitchPoints(4)), m_Tables)) << "fewer points than the count";
    EXPECT_FALSE(path->get_Ready());
    EXPECT_EQ(Vector3(0, 0, 0), path->GetPoint(0.5f));
}
}  // namespace
