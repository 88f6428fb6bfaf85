#include <gtest/gtest.h>
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/StageTables.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"

namespace
{
using StageTesting::Calls;

Game::CameraShotRow* ClipSetRow(int32_t view, int32_t level, int32_t mode, const char* clip = "")
{
    auto* row = ScriptNew<Game::CameraShotRow>();
    row->m_ViewId = view;
    row->m_MinLevel = level;
    row->m_Mode = mode;
    row->m_Position = NuvexEngine::Vector3(2.0f, 3.0f, -4.0f);
    row->m_Euler = NuvexEngine::Vector3(10.0f, 30.0f, 5.0f);
    row->m_FieldOfView = 35.0f;
    row->m_NearClip = 0.5f;
    row->m_FarClip = 900.0f;
    row->m_FlagA = true;
    row->m_FlagB = mode == 2;
    row->m_ClipName = ScriptingStringNew(clip);
    Game::CameraShotTable::AddRow(row);
    return row;
}

class CameraClipSetFixture : public ::testing::Test
{
protected:
    StageTesting::CameraRig m_Rig;
    Game::CameraClipSet* m_Set = nullptr;
    ScriptingObject* m_Camera = nullptr;

    void SetUp() override
    {
        Calls().clear();
        StageTesting::InstallRandomAndClock();
        Game::SetMatchCameraRig(&m_Rig);
        Game::CameraShotTable::Clear();
        m_Camera = m_Rig.MakeCamera();
        m_Set = ScriptNew<Game::CameraClipSet>();
    }
    void TearDown() override
    {
        Game::SetMatchCameraRig(nullptr);
        Game::CameraShotTable::Clear();
    }
};

TEST_F(CameraClipSetFixture, HoldsOneSlotPerViewAndTheSelectableViewsApart)
{
    EXPECT_EQ(2, m_Set->m_Kind);
    Game::CameraShotRow* plain = ClipSetRow(5, 0, 1);
    Game::CameraShotRow* hidden = ClipSetRow(6, 3, 1);
    for (int32_t view = 97; view <= 101; ++view)
        ClipSetRow(view, 1, view);
    m_Set->Init(m_Camera, 2);
    ASSERT_EQ(165, m_Set->m_Shots->Length());
    EXPECT_EQ(5, m_Set->get_SelectableCount()) << "views 97 to 101 go to the selectable list";
    EXPECT_EQ(nullptr, m_Set->m_Shots->Begin()[97]);
    EXPECT_EQ(plain, m_Set->GetShot(5));
    EXPECT_EQ(nullptr, m_Set->GetShot(6)) << "a row above the level is never used";
    (void)hidden;
    EXPECT_EQ(99, m_Set->GetShot(99)->m_Mode);
    EXPECT_EQ(101, m_Set->GetShot(107)->m_Mode) << "view 107 is the last selectable shot";
}

TEST_F(CameraClipSetFixture, ViewsWithoutAShotGiveNoneInsteadOfAnIndexFault)
{
    ClipSetRow(97, 0, 1);
    m_Set->Init(m_Camera, 2);
    for (int32_t view : {98, 102, 106, 165, 400, -1, 1000000})
        EXPECT_EQ(nullptr, m_Set->GetShot(view)) << view;
    EXPECT_EQ(0, m_Set->Play(m_Camera, 200, false)) << "mode 0, camera unchanged";
    EXPECT_TRUE(m_Rig.localPositions.empty());

    Game::CameraShotTable::Clear();
    auto* empty = ScriptNew<Game::CameraClipSet>();
    empty->Init(m_Camera, 2);
    EXPECT_EQ(nullptr, empty->GetShot(107)) << "an empty selectable list has no last shot";
    empty->ClearShots();
    EXPECT_EQ(nullptr, empty->GetShot(5));
}

TEST_F(CameraClipSetFixture, AViewOfSeveralRowsAnswersEachRequestWithOneDrawnUniformly)
{
    Game::CameraShotRow* rows[3] = {ClipSetRow(40, 0, 1), ClipSetRow(40, 1, 2), ClipSetRow(40, 2, 3)};
    m_Set->Init(m_Camera, 2);
    StageTesting::Randoms().ints = {2, 0, 1};
    EXPECT_EQ(rows[2], m_Set->GetShot(40));
    EXPECT_EQ(rows[0], m_Set->GetShot(40));
    EXPECT_EQ(rows[1], m_Set->GetShot(40));
    EXPECT_TRUE(StageTesting::DrawLogged("rndi(0,3)")) << "one draw over the three rows";
}

TEST_F(CameraClipSetFixture, PlayMirrorsOnlyXAndTheYAngleAndSetsLensFlagsAndClip)
{
    ClipSetRow(8, 0, 2, "Sweep");
    ClipSetRow(9, 0, 4);
    m_Rig.resourceClips["CameraClips/Sweep"] = ScriptNew<ScriptingObject>();
    m_Set->Init(m_Camera, 2);
    EXPECT_EQ((std::vector<std::string>{"Sweep"}), m_Rig.animationClips) << "the clip is added under its name";

    Calls().clear();
    EXPECT_EQ(2, m_Set->Play(m_Camera, 8, true));
    const NuvexEngine::Vector3 position = m_Rig.localPositions[m_Camera];
    const NuvexEngine::Vector3 euler = m_Rig.localEulers[m_Camera];
    EXPECT_EQ(-2.0f, position.x);
    EXPECT_EQ(3.0f, position.y);
    EXPECT_EQ(-4.0f, position.z);
    EXPECT_EQ(10.0f, euler.x);
    EXPECT_EQ(-30.0f, euler.y);
    EXPECT_EQ(5.0f, euler.z);
    EXPECT_EQ(35.0f, m_Rig.fov);
    EXPECT_EQ(0.5f, m_Rig.nearPlane);
    EXPECT_EQ(900.0f, m_Rig.farPlane);
    EXPECT_TRUE(m_Set->m_ShotFlagA);
    EXPECT_TRUE(m_Set->m_ShotFlagB);
    EXPECT_EQ((std::vector<std::string>{"animate Sweep"}), Calls());

    Calls().clear();
    EXPECT_EQ(4, m_Set->Play(m_Camera, 9, false));
    EXPECT_EQ(2.0f, m_Rig.localPositions[m_Camera].x);
    EXPECT_EQ(30.0f, m_Rig.localEulers[m_Camera].y);
    EXPECT_FALSE(m_Set->m_ShotFlagB);
    EXPECT_EQ((std::vector<std::string>{"stopAnimation"}), Calls()) << "a shot without a clip stops the animation";
}

TEST_F(CameraClipSetFixture, AClipThatDoesNotLoadIsSkippedAndThenNotPlayed)
{
    ClipSetRow(8, 0, 1, "Lost");
    m_Set->Init(m_Camera, 2);
    EXPECT_TRUE(m_Rig.animationClips.empty());
    Calls().clear();
    m_Set->Play(m_Camera, 8, false);
    EXPECT_TRUE(Calls().empty()) << "no state of that name: nothing plays";

    m_Rig.hasAnimation = false;
    Calls().clear();
    auto* other = ScriptNew<Game::CameraClipSet>();
    other->Init(m_Camera, 2);
    EXPECT_TRUE(Calls().empty()) << "without an animation component no clip is loaded";
}
}  // namespace
