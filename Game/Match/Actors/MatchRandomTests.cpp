#include <gtest/gtest.h>
#include <cmath>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/FieldingLayoutTable.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/GradeTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Actors/AnimatorOverrides.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Model/MatchInfo.h"
#include "ScriptApi/Core/Color.h"

namespace MatchRandomFakes
{
// Ability values by index and a pitch kind drawn at will.
class Abilities : public Game::PlayerAbilities
{
public:
    float m_Values[21];
    int32_t m_PickType;
    float GetValue(int32_t index) override { return index >= 0 && index < 21 ? m_Values[index] : 0.0f; }
    int32_t GetSlotKind(int32_t slot) override { return 10 + slot; }
    int32_t PickPitchType() override { return m_PickType; }
};

// Records the animation calls and answers a controller for views that have one.
class Overrides : public Game::AnimatorOverrides
{
public:
    Game::PlayerView* m_ViewWithController;
    ScriptingObject* m_Controller;
    float m_Length;
    void OverrideAnimatorClip(ScriptingObject*, ScriptingStringPtr clipName, ScriptingObject*) override
    {
        ControlTesting::Note("override(" + ScriptingStringToUtf8(clipName) + ")");
    }
    ScriptingObject* GetViewController(Game::PlayerView* view) override { return view == m_ViewWithController ? m_Controller : nullptr; }
    void ReplaceClip(ScriptingObject*, ScriptingStringPtr clipName, ScriptingObject*) override
    {
        ControlTesting::Note("replace(" + ScriptingStringToUtf8(clipName) + ")");
    }
    void Rebind(ScriptingObject*) override { ControlTesting::Note("rebind"); }
    bool GetClipLength(ScriptingObject*, ScriptingStringPtr clipName, float& length) override
    {
        length = m_Length;
        return ScriptingStringToUtf8(clipName) == "Throw";
    }
};
}  // namespace MatchRandomFakes

NUVEX_SCRIPT_CLASS(MatchRandomFakes::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "MatchRandomFakes", "Abilities");
NUVEX_SCRIPT_CLASS(MatchRandomFakes::Overrides, Game::AnimatorOverrides, NUVEX_GAME_ASSEMBLY, "MatchRandomFakes", "Overrides");

namespace
{
using Game::MatchRandom;

void MatchRandomExpectPoint(NuvexEngine::Vector3 expected, NuvexEngine::Vector3 actual, const std::string& what)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
    EXPECT_FLOAT_EQ(expected.z, actual.z) << what;
}

void MatchRandomExpectNear(NuvexEngine::Vector3 expected, NuvexEngine::Vector3 actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

void MatchRandomSetBallTuning(float highest, float lowest, float zoneWidth, float zoneHeight, float zoneBottom)
{
    ActorTesting::FillTable<Game::BallTuning>({{0, highest}, {1, lowest}, {3, zoneWidth}, {4, zoneHeight}, {5, zoneBottom}});
}

class MatchRandomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PitchTesting::InstallRandom();
        AnalyticFieldTesting::AnalyticField::InstallNatives();
        ControlTesting::Log().clear();
        MatchRandom::ResetZone();
    }
    void TearDown() override
    {
        MatchRandom::ResetZone();
        Game::BallTuning::get_Instance()->Unload();
        Game::PlayTuning::get_Instance()->Unload();
        Game::StadiumTable::get_Instance()->Unload();
        Game::FieldingLayoutTable::get_Instance()->Clear();
        Game::GradeTable::get_Instance()->Clear();
        ScriptListClear(Game::DecisionTuningTable::get_Instance()->m_Values);
        ScriptListClear(Game::DifferenceCurveTable::get_Instance()->m_Values);
        Game::TuningVariantTable::s_Instance = nullptr;
        Game::MatchContext::s_Info = nullptr;
    }
    static Game::MatchInfo* InstallInfo(int32_t stadiumId)
    {
        Game::MatchInfo* info = ScriptNew<Game::MatchInfo>();
        info->m_Rules = ScriptNew<Game::MatchRules>();
        info->m_Rules->m_StadiumId = stadiumId;
        Game::MatchContext::s_Info = info;
        return info;
    }
};

template<class T>
void MatchRandomFillList(std::initializer_list<std::pair<int32_t, float>> values, int32_t count)
{
    ScriptingListOf<float>* list = T::get_Instance()->m_Values;
    ScriptListClear(list);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, 0.0f);
    for (const auto& value : values)
        list->m_Items->Begin()[value.first] = value.second;
}

TEST_F(MatchRandomTest, ZoneCellsCountRowsFromTheTopAndPutLinePointsInTheLowerRow)
{
    const struct
    {
        float x, y;
        int32_t cell;
    } cases[] = {
        {0.0f, 0.72f, 4}, {-0.2f, 1.0f, 0}, {0.2f, 0.45f, 8}, {0.0f, 0.82f, 4}, {0.2f, 0.9f, 2}, {-0.2f, 0.5f, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cell, MatchRandom::GetZoneCell(c.x, c.y)) << c.x << ", " << c.y;
}

TEST_F(MatchRandomTest, ZoneEdgesAreOutsideAndClampKeepsPointsOnTheZone)
{
    EXPECT_TRUE(MatchRandom::IsInZone(0.0f, 0.72f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.275f, 0.72f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.0f, 0.42f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.0f, 1.02f));
    const NuvexEngine::Vector2 clamped = MatchRandom::ClampToZone(-1.0f, 2.0f);
    EXPECT_FLOAT_EQ(-0.275f, clamped.x);
    EXPECT_FLOAT_EQ(1.02f, clamped.y);
}

TEST_F(MatchRandomTest, ReloadZoneTakesWidthHeightAndBottomFromTheBallTuning)
{
    MatchRandomSetBallTuning(100.0f, 0.0f, 0.6f, 0.8f, 0.5f);
    MatchRandom::ReloadZone();
    EXPECT_FLOAT_EQ(-0.3f, MatchRandom::StrikeZone.get_xMin());
    EXPECT_FLOAT_EQ(0.5f, MatchRandom::StrikeZone.get_yMin());
    EXPECT_FLOAT_EQ(0.6f, MatchRandom::StrikeZone.get_width());
    EXPECT_FLOAT_EQ(0.8f, MatchRandom::StrikeZone.get_height());
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.9f, 0.0f), MatchRandom::ZoneCenter, "centre");
}

TEST_F(MatchRandomTest, RandomZonePointDrawsInsideTheZoneInsetByATenth)
{
    PitchTesting::Randoms().floats = {0.1f, 0.9f};
    const NuvexEngine::Vector2 point = MatchRandom::RandomPointInZone();
    EXPECT_FLOAT_EQ(0.1f, point.x);
    EXPECT_FLOAT_EQ(0.9f, point.y);
    EXPECT_EQ("rnd(-0.175,0.175) rnd(0.52,0.92) ", ControlTesting::Log());
}

TEST_F(MatchRandomTest, BasePointsApproachPointsAndOtherCodes)
{
    MatchRandomExpectPoint(NuvexEngine::Vector3(19.1f, 0.0f, 19.4f), MatchRandom::GetBasePosition(1), "first");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 38.5f), MatchRandom::GetBasePosition(2), "second");
    MatchRandomExpectPoint(NuvexEngine::Vector3(-19.1f, 0.0f, 19.4f), MatchRandom::GetBasePosition(3), "third");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePosition(4), "home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePoint(4), "home as base 4");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePoint(7), "no base");
    MatchRandomExpectPoint(NuvexEngine::Vector3(16.0f, 0.0f, 20.0f), MatchRandom::GetBaseApproachPoint(1), "approach first");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 2.0f), MatchRandom::GetBaseApproachPoint(4), "approach home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBaseApproachPoint(9), "approach none");
}

TEST_F(MatchRandomTest, DugoutSideFlipsInAMirroredStadium)
{
    MatchRandomExpectPoint(NuvexEngine::Vector3(22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(true), "no match: home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(-22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(false), "no match: visitors");

    Game::MatchInfo* info = ScriptNew<Game::MatchInfo>();
    info->m_Rules = ScriptNew<Game::MatchRules>();
    info->m_Rules->m_StadiumId = 7;
    Game::MatchContext::s_Info = info;
    EXPECT_TRUE(MatchRandom::IsStandardStadium()) << "no stadium row";

    Game::StadiumRow* row = ScriptNew<Game::StadiumRow>();
    row->m_Id = 7;
    row->m_Info->m_Mirrored = 1;
    Game::StadiumTable::get_Instance()->m_Map->Add(7, row);
    EXPECT_FALSE(MatchRandom::IsStandardStadium());
    MatchRandomExpectPoint(NuvexEngine::Vector3(-22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(true), "mirrored: home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(false), "mirrored: visitors");
}

TEST_F(MatchRandomTest, MoveCodesAndFielderSlots)
{
    const int32_t clear[] = {0, 2, 3, 4, 12, 1, 2, 3, 1, 9};
    const int32_t set[] = {0, 2, 5, 6, 7, 2, 3, 4, 1, 9};
    for (int32_t code = 0; code <= 9; ++code)
    {
        EXPECT_EQ(clear[code], MatchRandom::MapMoveCode(code, false)) << code;
        EXPECT_EQ(set[code], MatchRandom::MapMoveCode(code, true)) << code;
    }
    EXPECT_EQ(-3, MatchRandom::MapMoveCode(-3, true));
    EXPECT_EQ(0, MatchRandom::ToFielderSlot(1));
    EXPECT_EQ(9, MatchRandom::ToFielderSlot(9));
    EXPECT_EQ(1, MatchRandom::ToFielderSlot(12));
    EXPECT_EQ(0, MatchRandom::ToFielderSlot(13));
    EXPECT_TRUE(MatchRandom::IsInfieldPosition(6));
    EXPECT_FALSE(MatchRandom::IsInfieldPosition(7));
}

TEST_F(MatchRandomTest, InverseLerpClampsUnlessAskedAndGivesTheRawValue)
{
    float raw = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, MatchRandom::InverseLerp(2.0f, 4.0f, 5.0f, false, raw));
    EXPECT_FLOAT_EQ(1.5f, raw);
    EXPECT_FLOAT_EQ(1.5f, MatchRandom::InverseLerp(2.0f, 4.0f, 5.0f, true));
    EXPECT_FLOAT_EQ(0.0f, MatchRandom::InverseLerp(2.0f, 4.0f, 1.0f, false));
}

TEST_F(MatchRandomTest, AbilityLerpGivesExactEndsAtAndBeyondTheScale)
{
    MatchRandomSetBallTuning(100.0f, 20.0f, 0.55f, 0.6f, 0.42f);
    const float from = 1.5f;
    const float to = 3.25f;
    for (float ability : {-5.0f, 20.0f})
        EXPECT_EQ(from, MatchRandom::LerpByAbility(from, to, ability)) << ability;
    for (float ability : {100.0f, 140.0f})
        EXPECT_EQ(to, MatchRandom::LerpByAbility(from, to, ability)) << ability;
    EXPECT_FLOAT_EQ(2.375f, MatchRandom::LerpByAbility(from, to, 60.0f));
    float raw = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, MatchRandom::AbilityFactor(140.0f, raw));
    EXPECT_FLOAT_EQ(1.5f, raw);
}

TEST_F(MatchRandomTest, ChanceNeverHoldsForZeroAndHoldsForADrawAtMostThePercent)
{
    EXPECT_FALSE(MatchRandom::Chance(0.0f));
    EXPECT_EQ("", ControlTesting::Log()) << "no draw for 0";
    PitchTesting::Randoms().floats = {100.0f, 50.0f, 50.5f};
    EXPECT_TRUE(MatchRandom::Chance(100.0f));
    EXPECT_TRUE(MatchRandom::Chance(50.0f));
    EXPECT_FALSE(MatchRandom::Chance(50.0f));
    EXPECT_EQ("rnd(0,100) rnd(0,100) rnd(0,100) ", ControlTesting::Log());
}

// --- Zone locations --------------------------------------------------------------------

TEST_F(MatchRandomTest, PointsOutsideTheZoneStepATenthOfTheDrawBeyondItsEdges)
{
    PitchTesting::Randoms().floats = {-0.3f, 0.5f, 0.4f, 1.1f};
    const NuvexEngine::Vector2 low = MatchRandom::RandomPointOutsideZone();
    EXPECT_FLOAT_EQ(-0.305f, low.x);
    EXPECT_FLOAT_EQ(0.47f, low.y) << "y0 below 0.8 counts from the bottom";
    const NuvexEngine::Vector2 high = MatchRandom::RandomPointOutsideZone();
    EXPECT_FLOAT_EQ(0.315f, high.x);
    EXPECT_FLOAT_EQ(1.13f, high.y);
    EXPECT_EQ("rnd(-0.475,0.475) rnd(0.22,1.22) rnd(-0.475,0.475) rnd(0.22,1.22) ", ControlTesting::Log());
}

TEST_F(MatchRandomTest, LocationCodesOfTheEnlargedZone)
{
    const int32_t table[5][5] = {
        {17, 17, 14, 12, 12}, {17, 9, 6, 3, 12}, {16, 8, 5, 2, 11}, {15, 7, 4, 1, 10}, {15, 15, 13, 10, 10},
    };
    for (int32_t column = -1; column <= 3; ++column)
        for (int32_t row = -1; row <= 3; ++row)
            EXPECT_EQ(table[column + 1][row + 1], MatchRandom::GetLocationCode(column, row)) << column << ", " << row;
    EXPECT_EQ(1, MatchRandom::GetLocationCode(-2, 0));
    EXPECT_EQ(1, MatchRandom::GetLocationCode(0, 4));
    for (int32_t code : {1, 9, 17})
        EXPECT_EQ(code, MatchRandom::NormalizeLocationCode(code));
    for (int32_t code : {0, 18, -4})
        EXPECT_EQ(5, MatchRandom::NormalizeLocationCode(code));

    const struct
    {
        float x, y;
        int32_t inner, outer;
        const char* what;
    } cases[] = {
        {0.0f, 0.72f, 5, 5, "the centre"},
        {-0.2f, 0.6f, 6, 6, "inside, left column"},
        {0.3f, 1.0f, 1, 1, "high right, inside the enlarged zone"},
        {0.5f, 1.2f, 1, 10, "beyond the right and above"},
        {-0.5f, 0.2f, 9, 17, "beyond the left and below"},
        {0.0f, 0.3f, 8, 8, "low but above 0.6 of the enlarged height below the centre"},
    };
    for (const auto& c : cases)
    {
        int32_t inner = 0;
        int32_t outer = 0;
        MatchRandom::ClassifyLocation(c.x, c.y, inner, outer);
        EXPECT_EQ(c.inner, inner) << c.what;
        EXPECT_EQ(c.outer, outer) << c.what;
    }
}

TEST_F(MatchRandomTest, HeatBandsColoursAndTheAimGauge)
{
    ActorTesting::FillTable<Game::PlayTuning>({{62, 10.0f}, {63, 20.0f}, {64, 30.0f}, {65, 40.0f}, {66, 50.0f},
                                                {68, 1.0f}, {69, 2.0f}, {70, 3.0f}, {71, 4.0f}, {72, 5.0f}});
    const struct
    {
        float value;
        int32_t band, band2;
    } bands[] = {{0.5f, 1, 1}, {1.0f, 2, 1}, {4.99f, 5, 1}, {5.0f, 6, 1}, {25.0f, 6, 3}, {50.0f, 6, 6}};
    for (const auto& b : bands)
    {
        EXPECT_EQ(b.band, MatchRandom::GetHeatBand(b.value)) << b.value;
        EXPECT_EQ(b.band2, MatchRandom::GetHeatBand2(b.value)) << b.value;
    }
    const NuvexEngine::Color first = MatchRandom::GetHeatColor(0.5f);
    EXPECT_FLOAT_EQ(60.0f / 255.0f, first.r);
    EXPECT_FLOAT_EQ(1.0f, first.b);
    EXPECT_FLOAT_EQ(0.4f, first.a);
    const NuvexEngine::Color fourth = MatchRandom::GetHeatColor(3.5f);
    EXPECT_FLOAT_EQ(1.0f, fourth.r);
    EXPECT_FLOAT_EQ(220.0f / 255.0f, fourth.g);
    const NuvexEngine::Color last = MatchRandom::GetHeatColor(9.0f);
    EXPECT_FLOAT_EQ(92.0f / 255.0f, last.b);

    const struct
    {
        float value, g, b;
    } values[] = {{0.5f, 1.0f, 1.0f}, {1.0f, 242.0f / 255.0f, 0.8f}, {2.5f, 230.0f / 255.0f, 0.6f}, {7.0f, 217.0f / 255.0f, 0.4f}, {7.5f, 1.0f, 0.0f}};
    for (const auto& v : values)
    {
        const NuvexEngine::Color colour = MatchRandom::GetValueColor(v.value);
        EXPECT_FLOAT_EQ(1.0f, colour.r) << v.value;
        EXPECT_FLOAT_EQ(v.g, colour.g) << v.value;
        EXPECT_FLOAT_EQ(v.b, colour.b) << v.value;
        EXPECT_FLOAT_EQ(0.8f, colour.a) << v.value;
    }
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    MatchRandom::GetAimGaugeSettings(a, b, c, d);
    EXPECT_EQ(45.0f, a);
    EXPECT_EQ(20.0f, b);
    EXPECT_EQ(9.0f, c);
    EXPECT_EQ(80.0f, d);
}

// --- Field points ----------------------------------------------------------------------

TEST_F(MatchRandomTest, TargetBasePointsByCode)
{
    const struct
    {
        int32_t code;
        NuvexEngine::Vector3 point;
    } cases[] = {
        {1, {19.1f, 0.0f, 19.4f}}, {2, {19.1f, 0.0f, 19.4f}}, {5, {19.1f, 0.0f, 19.4f}}, {6, {0.0f, 0.0f, 38.5f}},
        {3, {-19.1f, 0.0f, 19.4f}}, {7, {-19.1f, 0.0f, 19.4f}}, {4, {0.0f, 0.0f, 0.0f}}, {8, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases)
        MatchRandomExpectNear(c.point, MatchRandom::GetTargetBasePoint(c.code), "code " + std::to_string(c.code));
}

TEST_F(MatchRandomTest, EveryDefaultPosition)
{
    InstallInfo(4);
    ASSERT_TRUE(Game::PlayConstTable::get_Instance()->Set(51, 2.9f));
    ScriptingListOf<float>* layout = ScriptListNew<float>(0);
    for (int32_t p = 1; p <= 9; ++p)
        for (float v : {static_cast<float>(p), 1.5f, 10.0f * static_cast<float>(p)})
            ScriptListAdd(layout, v);
    Game::FieldingLayoutTable::get_Instance()->Add(4, 2, layout);
    Game::FieldingLayoutTable::get_Instance()->Add(4, 3, ScriptListNew<float>(0));

    MatchRandomExpectNear(NuvexEngine::Vector3(1.0f, 0.23f, 10.0f), MatchRandom::GetDefaultPosition(1, false), "the pitcher stands at 0.23");
    for (int32_t p = 2; p <= 9; ++p)
        MatchRandomExpectNear(NuvexEngine::Vector3(static_cast<float>(p), 1.5f, 10.0f * static_cast<float>(p)), MatchRandom::GetDefaultPosition(p, true),
                               "fielder " + std::to_string(p));
    const struct
    {
        int32_t number;
        bool hand;
        NuvexEngine::Vector3 point;
    } fixed[] = {
        {10, true, {0.75f, 0.0f, 0.0f}}, {10, false, {-0.75f, 0.0f, 0.0f}}, {11, false, {19.1f, 0.0f, 19.4f}}, {12, false, {0.0f, 0.0f, 38.5f}},
        {13, false, {-19.1f, 0.0f, 19.4f}}, {14, false, {0.0f, 0.0f, -2.6f}}, {15, false, {23.5f, 0.0f, 20.5f}}, {16, false, {6.0f, 0.0f, 42.0f}},
        {17, false, {-23.5f, 0.0f, 20.5f}}, {18, false, {20.0f, 0.0f, 15.0f}}, {19, false, {-20.0f, 0.0f, 15.0f}}, {20, true, {0.0f, 0.0f, 0.0f}},
        {0, true, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& f : fixed)
        MatchRandomExpectNear(f.point, MatchRandom::GetDefaultPosition(f.number, f.hand), "position " + std::to_string(f.number));
    Game::PlayConstTable::get_Instance()->Set(51, 0.0f);
}

TEST_F(MatchRandomTest, CodeSetsHeightPointsAndStadiumSide)
{
    for (int32_t code = 0; code <= 6; ++code)
    {
        EXPECT_EQ(code == 2 || code == 3 || code == 5, MatchRandom::IsCodeInSetA(true, code)) << code;
        EXPECT_EQ(code == 1 || code == 3, MatchRandom::IsCodeInSetA(false, code)) << code;
        EXPECT_EQ(code >= 3 && code <= 5, MatchRandom::IsCodeInSetB(code)) << code;
    }
    MatchRandomExpectNear(NuvexEngine::Vector3(3.0f, 0.9228525f, -4.0f), MatchRandom::GetHeightPoint(3.0f, -4.0f), "height point");
    EXPECT_TRUE(MatchRandom::MatchesStadiumSide(true)) << "no match: a standard stadium";
    EXPECT_FALSE(MatchRandom::MatchesStadiumSide(false));
    EXPECT_EQ(0.0f, MatchRandom::Zero());
    MatchRandomExpectNear(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::ZeroVector(), "zero");
}

// --- Plane geometry --------------------------------------------------------------------

TEST_F(MatchRandomTest, HeadingsAndGroundPoints)
{
    const struct
    {
        NuvexEngine::Vector2 to;
        float heading;
    } headings[] = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{-1, 0}, 180.0f}, {{0, -1}, 270.0f}, {{1, -1e-7f}, 0.0f}};
    for (const auto& h : headings)
    {
        const float heading = MatchRandom::HeadingDegrees(NuvexEngine::Vector2(0, 0), h.to);
        EXPECT_NEAR(h.heading, heading, 1e-3f) << h.to.x << ", " << h.to.y;
        EXPECT_GE(heading, 0.0f);
        EXPECT_LT(heading, 360.0f);
    }
    EXPECT_NEAR(270.0f, MatchRandom::HeadingDegrees(NuvexEngine::Vector2(2, 3), NuvexEngine::Vector2(2, 1)), 1e-3f);

    EXPECT_NEAR(90.0f, MatchRandom::AngleXZ(NuvexEngine::Vector3(0, 0, 0), NuvexEngine::Vector3(5, 3, 0)), 1e-4f);
    EXPECT_NEAR(0.0f, MatchRandom::AngleXZ(NuvexEngine::Vector3(1, 0, 1), NuvexEngine::Vector3(1, 0, 9)), 1e-4f);
    MatchRandomExpectNear(NuvexEngine::Vector3(1, 0, 3), MatchRandom::PointAtAngleXZ(NuvexEngine::Vector3(1, 5, 1), NuvexEngine::Vector3(1, 0, 9), 0.0f, 2.0f),
                           "straight on, on the ground");
    const NuvexEngine::Vector3 turned = MatchRandom::PointAtAngleXZ(NuvexEngine::Vector3(0, 0, 0), NuvexEngine::Vector3(0, 0, 9), 90.0f, 2.0f);
    EXPECT_NEAR(-2.0f, turned.x, 1e-4f) << "90 degrees taken off the heading";
    EXPECT_NEAR(0.0f, turned.z, 1e-4f);
    MatchRandomExpectNear(NuvexEngine::Vector3(3, 0, 4), MatchRandom::MoveTowardXZ(NuvexEngine::Vector3(0, 2, 0), NuvexEngine::Vector3(6, 9, 8), 5.0f),
                           "5 m of the way on the ground");
    MatchRandomExpectNear(NuvexEngine::Vector3(9, 0, 12), MatchRandom::ExtendPastXZ(NuvexEngine::Vector3(0, 2, 0), NuvexEngine::Vector3(6, 9, 8), 5.0f),
                           "5 m past the end");
    MatchRandomExpectNear(NuvexEngine::Vector3(5.4f, 0, 7.2f), MatchRandom::ExtendPastXZ(NuvexEngine::Vector3(0, 2, 0), NuvexEngine::Vector3(6, 9, 8), -1.0f),
                           "a negative distance stops short");
}

// --- Casts against the field -----------------------------------------------------------

class MatchRandomFieldTest : public MatchRandomTest
{
protected:
    AnalyticFieldTesting::AnalyticField m_Field;
    NuvexEngine::GameObject* m_Fence = nullptr;
    NuvexEngine::GameObject* m_Stand = nullptr;

    void SetUp() override
    {
        MatchRandomTest::SetUp();
        m_Field.Install();
        // Ground (not the field layer), a centre-field fence 100 m out with a
        // surface, the stand behind it, and a low roof in right field that a
        // path at 0.2 m clears.
        m_Field.AddPlane(NuvexEngine::Vector3(0, 0, 0), NuvexEngine::Vector3(0, 1, 0), 10);
        m_Fence = m_Field.NewObject(true, 5, 9);
        m_Stand = m_Field.NewObject(false);
        m_Field.AddBox(NuvexEngine::Vector3(-150, 0, 100), NuvexEngine::Vector3(150, 4, 101), 13, m_Fence);
        m_Field.AddBox(NuvexEngine::Vector3(-150, 0, 101), NuvexEngine::Vector3(150, 12, 130), 13, m_Stand);
        m_Field.AddBox(NuvexEngine::Vector3(40, 0, 60), NuvexEngine::Vector3(60, 0.1f, 70), 13);
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        MatchRandomTest::TearDown();
    }
};

TEST_F(MatchRandomFieldTest, ClearPathsAndBoundaryPoints)
{
    NuvexEngine::Vector3 point(7, 7, 7);
    EXPECT_TRUE(MatchRandom::HasClearPath(NuvexEngine::Vector3(0, 1, 0), NuvexEngine::Vector3(0, 0, 50), point));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 0), point, "clear: no point");
    EXPECT_FALSE(MatchRandom::HasClearPath(NuvexEngine::Vector3(0, 1, 0), NuvexEngine::Vector3(0, 0, 120), point));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 100), point, "the fence, on the ground");
    EXPECT_FALSE(MatchRandom::HasClearPathFromProbe(NuvexEngine::Vector3(10, 3, 120), point));
    EXPECT_NEAR(100.0f, point.z, 1e-3f);
    EXPECT_TRUE(MatchRandom::HasClearPathFromProbe(NuvexEngine::Vector3(50, 0, 65))) << "over the low roof at 0.2 m";
    EXPECT_EQ("ray (0,0.2,65) -> (1,0,0) 50.00 0x2000", m_Field.casts.back()) << "the probe's origin and the field layer";
}

TEST_F(MatchRandomFieldTest, InsideTheFieldNeedsAClearPathAndNothingBelow)
{
    NuvexEngine::Vector3 point;
    EXPECT_TRUE(MatchRandom::IsInsideField(NuvexEngine::Vector3(0, 1, 0), NuvexEngine::Vector3(0, 0, 50), point));
    EXPECT_TRUE(MatchRandom::IsInsideFieldFromProbe(NuvexEngine::Vector3(0, 0, 90)));
    EXPECT_FALSE(MatchRandom::IsInsideFieldFromProbe(NuvexEngine::Vector3(0, 0, 120), point));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 100), point, "blocked by the fence");
    EXPECT_FALSE(MatchRandom::IsInsideFieldFromProbe(NuvexEngine::Vector3(50, 0, 65), point)) << "the roof lies under the point";
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 0), point, "no boundary point for a point over the layer");
    EXPECT_EQ("ray (50,10,65) -> (0,-1,0) 51.03 0x2000", m_Field.casts.back()) << "down from 10 over the distance to (x, -10, z)";

    EXPECT_TRUE(MatchRandom::IsBeyondBoundary(NuvexEngine::Vector3(0, 0, 0), NuvexEngine::Vector3(0, 0, 99.7f))) << "0.5 m past reaches the fence";
    EXPECT_FALSE(MatchRandom::IsBeyondBoundary(NuvexEngine::Vector3(0, 0, 0), NuvexEngine::Vector3(0, 0, 99.0f)));
    EXPECT_TRUE(MatchRandom::IsOverFieldLayer(NuvexEngine::Vector3(50, 0.05f, 65)));
    EXPECT_FALSE(MatchRandom::IsOverFieldLayer(NuvexEngine::Vector3(0, 0, 50))) << "the ground is not the field layer";
}

TEST_F(MatchRandomFieldTest, DistanceToTheBoundaryFromHomePlate)
{
    EXPECT_NEAR(std::sqrt(90.0f * 90.0f + 1.0f), MatchRandom::DistanceToBoundary(0.0f, 10.0f), 1e-3f) << "to the fence, its height taken as 1";
    EXPECT_NEAR(std::sqrt(201.0f), MatchRandom::DistanceToBoundary(-10.0f, -10.0f), 1e-3f) << "no hit: to (0, 1, 0)";
    EXPECT_EQ("ray (0,1,0) -> (-0.707107,0,-0.707107) 150.00 0x2000", m_Field.casts.back());
}

TEST_F(MatchRandomFieldTest, CastToSurfaceGivesTheHitAndItsSurface)
{
    NuvexEngine::Vector3 point, normal;
    NuvexEngine::GameObject* object = nullptr;
    Game::FieldSurface* surface = nullptr;
    const int32_t field = Game::BallPhysics::LayerMaskOf(Game::GameLayer::Field);
    ASSERT_TRUE(MatchRandom::CastToSurface(field, false, NuvexEngine::Vector3(0, 1, 90), NuvexEngine::Vector3(0, 1, 110), point, object, surface, normal));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 1, 100), point, "on the fence");
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, -1), normal, "facing the field");
    EXPECT_EQ(m_Fence, object);
    ASSERT_NE(nullptr, surface);
    EXPECT_EQ(5, surface->get_Kind());
    EXPECT_EQ(9, surface->get_Value());

    ASSERT_TRUE(MatchRandom::CastToSurface(field, true, NuvexEngine::Vector3(0, 1, 90), NuvexEngine::Vector3(0, 1, 110), point, object, surface, normal));
    EXPECT_EQ(0u, m_Field.casts.back().rfind("sphere(0.077) (0,1,90) -> (0,0,1) 20.00", 0)) << m_Field.casts.back();
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 1, 100), point, "the sphere's contact on the fence");

    ASSERT_TRUE(MatchRandom::CastToSurface(field, false, NuvexEngine::Vector3(0, 8, 90), NuvexEngine::Vector3(0, 8, 110), point, object, surface, normal));
    EXPECT_EQ(m_Stand, object) << "over the fence into the stand";
    EXPECT_EQ(nullptr, surface) << "the stand has no surface";

    EXPECT_FALSE(MatchRandom::CastToSurface(1 << 10, false, NuvexEngine::Vector3(0, 5, 10), NuvexEngine::Vector3(0, -5, 10), point, object, surface, normal))
        << "the ground's collider has no game object";
    EXPECT_FALSE(MatchRandom::CastToSurface(field, false, NuvexEngine::Vector3(0, 1, 10), NuvexEngine::Vector3(0, 1, 20), point, object, surface, normal));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 0), point, "a miss: zero point");
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 0), normal, "a miss: zero normal");
    EXPECT_EQ(nullptr, object);
    EXPECT_EQ(nullptr, surface);
}

TEST_F(MatchRandomTest, WithoutPhysicsEveryCastMisses)
{
    ASSERT_EQ(nullptr, Game::FieldQuery::GetCast());
    NuvexEngine::Vector3 point(1, 1, 1), normal(1, 1, 1);
    NuvexEngine::GameObject* object = nullptr;
    Game::FieldSurface* surface = nullptr;
    EXPECT_TRUE(MatchRandom::HasClearPathFromProbe(NuvexEngine::Vector3(0, 0, 500), point));
    EXPECT_TRUE(MatchRandom::IsInsideFieldFromProbe(NuvexEngine::Vector3(0, 0, 500)));
    EXPECT_FALSE(MatchRandom::CastToSurface(-1, true, NuvexEngine::Vector3(0, 1, 0), NuvexEngine::Vector3(0, 1, 9), point, object, surface, normal));
    MatchRandomExpectNear(NuvexEngine::Vector3(0, 0, 0), point, "zero point");
}

// --- Decisions -------------------------------------------------------------------------

TEST_F(MatchRandomTest, ContestPercentRoundsHalvesAwayFromZeroWithinTheRange)
{
    MatchRandomFillList<Game::DecisionTuningTable>({{0, -10.0f}, {1, 10.0f}}, 2);
    ScriptingListOf<float>* curve = Game::DifferenceCurveTable::get_Instance()->m_Values;
    for (int32_t i = 0; i <= 20; ++i)
        ScriptListAdd(curve, static_cast<float>(i * 5));
    const struct
    {
        float a, b, percent;
        const char* what;
    } cases[] = {
        {12.5f, 10.0f, 0.65f, "12.5 rounds up to 13"},
        {13.5f, 10.0f, 0.70f, "13.5 rounds up to 14"},
        {12.4f, 10.0f, 0.60f, "12.4 rounds to 12"},
        {100.0f, 0.0f, 1.0f, "clamped at the upper bound"},
        {0.0f, 100.0f, 0.0f, "clamped at the lower bound"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.percent, MatchRandom::ContestPercent(c.a, c.b), 1e-6f) << c.what;
}

TEST_F(MatchRandomTest, RandomByAbilityDrawsBetweenTheLevelTuningLerps)
{
    MatchRandomSetBallTuning(100.0f, 0.0f, 0.55f, 0.6f, 0.42f);
    Game::TuningVariantTable* table = Game::TuningVariantTable::get_Instance();
    for (int32_t i = 131; i <= 138; ++i)
        table->SetRow(i, 0.0f, 0.0f, static_cast<float>(i - 130));
    PitchTesting::Randoms().floats = {6.5f, 2.5f};
    EXPECT_EQ(6.5f, MatchRandom::RandomByAbility(true, 50.0f));
    EXPECT_EQ(2.5f, MatchRandom::RandomByAbility(false, 50.0f));
    EXPECT_EQ("rnd(7,6) rnd(3,2) ", ControlTesting::Log()) << "136/138 and 135/137, then 132/134 and 131/133";
}

TEST_F(MatchRandomTest, PitchingSituations)
{
    const struct
    {
        int32_t home, away, half;
        bool pitcherHome;
        int32_t inning, situation;
        const char* what;
    } cases[] = {
        {3, 2, 0, true, 9, 9, "leading in the ninth, no runs yet this half"},
        {3, 2, 1, true, 9, 10, "leading in the ninth, a run in"},
        {2, 3, 1, true, 5, 8, "trailing, a run in this half"},
        {2, 3, 0, true, 5, 6, "trailing by one"},
        {2, 5, 0, true, 5, 7, "trailing by three"},
        {3, 2, 0, false, 5, 6, "the away pitcher trails by one"},
        {4, 4, 0, true, 3, 1, "tied, nothing this half"},
        {4, 4, 3, true, 3, 5, "three runs in this half"},
        {4, 4, 2, true, 3, 4, "tied, two runs in"},
        {6, 4, 1, true, 3, 2, "leading by two"},
        {7, 4, 1, true, 3, 3, "leading by three"},
        {7, 4, 1, true, 8, 3, "not yet the ninth"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.situation, MatchRandom::GetPitchingSituation(c.home, c.away, c.half, c.pitcherHome, c.inning)) << c.what;
}

TEST_F(MatchRandomTest, SituationActionsDrawFromTheirList)
{
    int32_t kind = -1;
    int32_t action = -1;
    EXPECT_EQ(0, MatchRandom::DrawSituationAction(7, 5, 5, true, kind, action)) << "no list for situation 7";
    EXPECT_EQ(0, kind);
    EXPECT_EQ(0, action);
    EXPECT_EQ("", ControlTesting::Log());

    PitchTesting::Randoms().floats = {0.99f, 1.0f, 2.0f, 0.5f, 1.0f};
    EXPECT_EQ(2, MatchRandom::DrawSituationAction(2, 5, 3, true, kind, action));
    EXPECT_EQ(3, kind);
    EXPECT_EQ(1, action) << "v below 1 picks the first";
    EXPECT_EQ(2, MatchRandom::DrawSituationAction(3, 5, 3, true, kind, action));
    EXPECT_EQ(2, action) << "v of 1 picks the second";
    EXPECT_EQ(2, MatchRandom::DrawSituationAction(1, 5, 3, true, kind, action));
    EXPECT_EQ(0, kind) << "a draw equal to the size picks nothing";
    EXPECT_EQ(0, action);
    EXPECT_EQ(1, MatchRandom::DrawSituationAction(4, 5, 3, true, kind, action));
    EXPECT_EQ(1, action);
    EXPECT_EQ(1, MatchRandom::DrawSituationAction(2, 5, 3, false, kind, action)) << "the pitcher's side trails: [1]";
    EXPECT_EQ(0, kind) << "1 equals the size";
    EXPECT_EQ("rnd(0,2) rnd(0,2) rnd(0,2) rnd(0,1) rnd(0,1) ", ControlTesting::Log());
}

TEST_F(MatchRandomTest, DefaultCodes)
{
    int32_t a = -1, b = -1, c = -1, d = -1, e = -1;
    MatchRandom::GetDefaultPlayCodes(a, b, c, d, e);
    EXPECT_EQ(4, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(14, c);
    EXPECT_EQ(0, d);
    EXPECT_EQ(0, e);
    MatchRandom::GetDefaultPairA(a, b);
    EXPECT_EQ(4, a);
    EXPECT_EQ(0, b);
    MatchRandom::GetDefaultPairB(c, d);
    EXPECT_EQ(4, c);
    EXPECT_EQ(0, d);
}

// --- Animation and sprites -------------------------------------------------------------

TEST_F(MatchRandomTest, WithoutTheAnimationModuleNothingIsReplacedOrFound)
{
    Game::AnimatorOverrides::set_Current(nullptr);
    MatchRandom::ReplaceAnimationClip(ScriptNew<Game::PlayerView>(), ScriptingStringNew("Throw"), ScriptNew<Game::PlayerView>());
    EXPECT_FALSE(MatchRandom::ReplaceViewClip(nullptr, nullptr, ScriptingStringNew("Throw"), nullptr));
    EXPECT_FALSE(MatchRandom::ReplaceViewClip(ScriptNew<Game::PlayerView>(), nullptr, ScriptingStringNew("Throw"), nullptr)) << "no override controller";
}

TEST_F(MatchRandomTest, ClipReplacementGoesThroughTheOverrides)
{
    auto* overrides = ScriptNew<MatchRandomFakes::Overrides>();
    Game::PlayerView* view = ScriptNew<Game::PlayerView>();
    overrides->m_ViewWithController = view;
    overrides->m_Controller = view;
    Game::AnimatorOverrides::set_Current(overrides);
    MatchRandom::ReplaceAnimationClip(view, ScriptingStringNew("Idle"), nullptr);
    EXPECT_EQ("", ControlTesting::Log()) << "a null clip does nothing";
    MatchRandom::ReplaceAnimationClip(view, ScriptingStringNew("Idle"), view);
    EXPECT_FALSE(MatchRandom::ReplaceViewClip(ScriptNew<Game::PlayerView>(), view, ScriptingStringNew("Idle"), view));
    EXPECT_TRUE(MatchRandom::ReplaceViewClip(view, view, ScriptingStringNew("Idle"), view));
    EXPECT_EQ("override(Idle) replace(Idle) rebind ", ControlTesting::Log());
    Game::AnimatorOverrides::set_Current(nullptr);
}

TEST_F(MatchRandomTest, GradeSpritesByTheGradeTable)
{
    ScriptingStringPtr name = ScriptingStringNew("x");
    EXPECT_EQ(nullptr, MatchRandom::GetGradeSprite(nullptr, 50, name));
    EXPECT_EQ(nullptr, name) << "no row";
    Game::GradeTable::get_Instance()->AddRow(1, 0, 59, ScriptingStringNew("B"));
    Game::GradeTable::get_Instance()->AddRow(2, 60, 100, ScriptingStringNew("Z"));
    EXPECT_EQ(nullptr, MatchRandom::GetGradeSprite(nullptr, 50, name)) << "no sprite atlases yet";
    EXPECT_EQ("B", ScriptingStringToUtf8(name));
    EXPECT_STREQ("GradeB", MatchRandom::GradeSpriteName(name));
    MatchRandom::GetGradeSprite(nullptr, 70, name);
    EXPECT_STREQ("GradeNone", MatchRandom::GradeSpriteName(name)) << "an unknown grade name";
    EXPECT_STREQ("GradeNone", MatchRandom::GradeSpriteName(nullptr));
    for (const char* grade : {"S", "A", "C", "D"})
        EXPECT_EQ(std::string("Grade") + grade, MatchRandom::GradeSpriteName(ScriptingStringNew(grade)));
}

// --- Reading the running match ---------------------------------------------------------

class MatchRandomMatchTest : public PitchTesting::PitchFixture
{
protected:
    MatchRandomFakes::Abilities* m_PitcherAbilities = nullptr;
    MatchRandomFakes::Abilities* m_BatterAbilities = nullptr;

    void SetUp() override
    {
        PitchFixture::SetUp();
        MatchRandom::ResetZone();
        m_PitcherAbilities = ScriptNew<MatchRandomFakes::Abilities>();
        m_PitcherAbilities->m_Values[12] = 60.0f;
        m_PitcherAbilities->m_Values[13] = 80.0f;
        m_PitcherAbilities->m_PickType = 12;
        m_Pitcher->m_Abilities = m_PitcherAbilities;
        m_BatterAbilities = ScriptNew<MatchRandomFakes::Abilities>();
        m_BatterAbilities->m_Values[4] = 40.0f;
        m_Batter->m_Abilities = m_BatterAbilities;
        for (Game::MatchPlayer*& slot : m_Defense->m_AtPosition)
            slot = nullptr;
        m_Defense->m_AtPosition[1] = m_Pitcher;
        MatchMatchTuning();
    }
    void TearDown() override
    {
        ActorTesting::UnloadActorTables();
        ScriptListClear(Game::DecisionTuningTable::get_Instance()->m_Values);
        ScriptListClear(Game::DifferenceCurveTable::get_Instance()->m_Values);
        ScriptListClear(Game::AimTuning::get_Instance()->m_Values);
        Game::PlayConstTable::get_Instance()->Set(98, 0.0f);
        Game::PlayConstTable::get_Instance()->Set(99, 0.0f);
        PitchFixture::TearDown();
    }
    static void MatchMatchTuning()
    {
        ActorTesting::FillTable<Game::BallTuning>({{0, 100.0f}, {1, 0.0f}});
        ActorTesting::FillTable<Game::MatchTuning>({{4, 0.1f}, {5, 0.2f}, {6, 0.3f}, {7, 0.4f}, {8, 0.5f}, {9, 10.0f}, {10, 20.0f}, {11, 40.0f},
                                                     {12, 0.4f}, {13, 0.3f}, {14, 0.2f}, {15, 0.05f}});
        MatchRandomFillList<Game::AimTuning>({{4, 6.0f}, {5, 2.0f}, {6, 3.0f}, {7, 1.0f}}, 8);
        MatchRandomFillList<Game::DecisionTuningTable>({{0, -50.0f}, {1, 50.0f}, {5, 10.0f}, {8, 20.0f}}, 9);
        MatchRandomFillList<Game::DifferenceCurveTable>({{70, 50.0f}, {90, 50.0f}}, 101);
    }
};

TEST_F(MatchRandomMatchTest, AimCircleGrowsFromTheCentreAndRestartsPastTheEdge)
{
    // Base + lerp(2, 6, 60) = base + 4.4; contest 60 - 40 gives curve entry
    // 70 (50 %), times the aim factor 10 %.
    const struct
    {
        float x;
        float base;
        const char* what;
    } cases[] = {
        {0.0f, 10.0f, "centre: MatchTuning 9"},
        {0.275f, 20.0f, "edge: MatchTuning 10"},
        {0.4125f, 30.0f, "n 1.5: halfway to MatchTuning 11"},
        {0.55f, 20.0f, "n 2: the fraction restarts"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR((c.base + 4.4f) * 1.05f * 0.072f, MatchRandom::GetAimCircleSize(c.x, 0.72f), 1e-5f) << c.what;
    EXPECT_NEAR((20.0f + 4.4f) * 1.05f * 0.072f, MatchRandom::GetAimCircleSize(0.0f, 1.02f), 1e-5f) << "n from the height";

    m_Defense->m_AtPosition[13] = m_Batter;
    EXPECT_TRUE(MatchRandom::HasRunnerInScoringPosition());
    // Ability 13 (80): lerp(1, 3, 80) = 2.6; curve entry 90 (50 %) times 20 %.
    EXPECT_NEAR((10.0f + 2.6f) * 1.1f * 0.072f, MatchRandom::GetAimCircleSize(0.0f, 0.72f), 1e-5f);

    ActorTesting::FillTable<Game::MatchTuning>({{9, -100.0f}});
    EXPECT_EQ(0.0f, MatchRandom::GetAimCircleSize(0.0f, 0.72f)) << "never negative";
}

TEST_F(MatchRandomMatchTest, RunnersInScoringPositionAreOnSecondOrThird)
{
    EXPECT_FALSE(MatchRandom::HasRunnerInScoringPosition());
    m_Defense->m_AtPosition[11] = m_Batter;
    EXPECT_FALSE(MatchRandom::HasRunnerInScoringPosition()) << "first base";
    m_Defense->m_AtPosition[12] = m_Batter;
    EXPECT_TRUE(MatchRandom::HasRunnerInScoringPosition());
}

TEST_F(MatchRandomMatchTest, ScatterSpreadsTheUnitPointIntoItsRing)
{
    const float r = (10.0f + 4.4f) * 1.05f * 0.072f;
    const struct
    {
        float u, lo, hi;
    } cases[] = {{0.1f, 0.0f, 0.1f}, {0.5f, 0.1f, 0.2f}, {0.75f, 0.2f, 0.3f}, {0.92f, 0.3f, 0.4f}, {0.99f, 0.4f, 0.5f}};
    for (const auto& c : cases)
    {
        PitchTesting::Randoms().floats = {c.u};
        const NuvexEngine::Vector2 offset = MatchRandom::ScatterPitch(0.0f, 0.72f);
        // The test's unit point is (0.5, -0.5).
        EXPECT_NEAR((c.lo + 0.5f * (c.hi - c.lo)) * r, offset.x, 1e-5f) << c.u;
        EXPECT_NEAR((-c.lo - 0.5f * (c.hi - c.lo)) * r, offset.y, 1e-5f) << c.u;
    }
    EXPECT_EQ("rndcircle rnd(0,1) rndcircle rnd(0,1) rndcircle rnd(0,1) rndcircle rnd(0,1) rndcircle rnd(0,1) ", ControlTesting::Log());
}

TEST_F(MatchRandomMatchTest, ChoosePitchDrawsTheSlotAndTarget)
{
    int32_t slot = -1;
    NuvexEngine::Vector3 target(9, 9, 9);
    PitchTesting::Randoms().floats = {0.05f, 0.7f};
    EXPECT_TRUE(MatchRandom::ChoosePitch(slot, target));
    EXPECT_EQ(2, slot) << "kind 12 sits in slot 2";
    MatchRandomExpectNear(NuvexEngine::Vector3(0.05f, 0.7f, 0.0f), target, "the drawn target");
    m_PitcherAbilities->m_PickType = 99;
    EXPECT_FALSE(MatchRandom::ChoosePitch(slot, target)) << "no slot holds the kind";
    EXPECT_EQ(8, slot);
}

TEST_F(MatchRandomMatchTest, FirstPitchGroupAndTheCounterLimit)
{
    for (int32_t kind = 10; kind <= 17; ++kind)
    {
        const int32_t slot = kind - 10;
        EXPECT_EQ(slot == 0 || slot == 1 || slot == 5 || slot == 6, MatchRandom::IsFirstPitchGroup(m_Pitcher, kind)) << kind;
    }
    EXPECT_FALSE(MatchRandom::IsFirstPitchGroup(m_Pitcher, 3)) << "no slot";

    // Limit = lerp(98, 99) at ability 1 of the 0 to 100 scale: 2.02.
    Game::PlayConstTable::get_Instance()->Set(98, 2.0f);
    Game::PlayConstTable::get_Instance()->Set(99, 4.0f);
    m_Home->m_HalfCounter = 2;
    m_Away->m_HalfCounter = 3;
    EXPECT_FALSE(MatchRandom::IsCounterOverLimit(true)) << "the home side's 2";
    EXPECT_TRUE(MatchRandom::IsCounterOverLimit(false)) << "the away side's 3";
}

TEST_F(MatchRandomMatchTest, ClipLengthOfThePlayerAtAPosition)
{
    auto* overrides = ScriptNew<MatchRandomFakes::Overrides>();
    Game::PlayerView* view = ScriptNew<Game::PlayerView>();
    m_Pitcher->m_View = view;
    overrides->m_ViewWithController = view;
    overrides->m_Controller = view;
    overrides->m_Length = 1.25f;
    Game::AnimatorOverrides::set_Current(overrides);
    EXPECT_EQ(1.25f, MatchRandom::GetClipLength(1, ScriptingStringNew("Throw")));
    EXPECT_EQ(-1.0f, MatchRandom::GetClipLength(1, ScriptingStringNew("Wave"))) << "no such clip";
    EXPECT_EQ(-1.0f, MatchRandom::GetClipLength(2, ScriptingStringNew("Throw"))) << "nobody at the position";
    Game::AnimatorOverrides::set_Current(nullptr);
    EXPECT_EQ(-1.0f, MatchRandom::GetClipLength(1, ScriptingStringNew("Throw"))) << "no animation module";
}

TEST_F(MatchRandomMatchTest, ContextShortcutsReadTheController)
{
    EXPECT_EQ(m_Away, Game::MatchContext::GetBattingTeam()) << "top half";
    EXPECT_EQ(m_Home, Game::MatchContext::GetFieldingTeam());
    EXPECT_EQ(m_Pitcher, Game::MatchContext::GetPlayerAtPosition(1));
    EXPECT_EQ(nullptr, Game::MatchContext::GetPlayerAtPosition(12));
}
}  // namespace
