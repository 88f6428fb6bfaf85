#include <gtest/gtest.h>
#include <string>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using ActorTesting::ActorPlayerTables;
using ActorTesting::FillTable;
using Game::PlayerAbilities;

// Form bonus entry i holds i + 0.25.
void AbilitiesFillFormBonuses()
{
    std::map<int32_t, float> values;
    for (int32_t i = 0; i < Game::FormBonusTable::kCount; ++i)
        values[i] = static_cast<float>(i) + 0.25f;
    FillTable<Game::FormBonusTable>(values);
}

// Running tuning entry i holds i + 0.5, fielder curve entry i 100 + i,
// batting curve 46 and 47 hold 4 and 2, play tuning 19 holds 10.
void AbilitiesFillDerivedTables()
{
    std::map<int32_t, float> running;
    for (int32_t i = 0; i < Game::RunningTuning::kCount; ++i)
        running[i] = static_cast<float>(i) + 0.5f;
    FillTable<Game::RunningTuning>(running);
    std::map<int32_t, float> curves;
    for (int32_t i = 0; i < Game::FielderCurveTable::kCount; ++i)
        curves[i] = 100.0f + static_cast<float>(i);
    FillTable<Game::FielderCurveTable>(curves);
    FillTable<Game::BattingCurveTable>({{46, 4.0f}, {47, 2.0f}});
    FillTable<Game::PlayTuning>({{19, 10.0f}});
}

Game::PitchMixRow* AbilitiesMixRow(const std::vector<int32_t>& zones, const std::vector<int32_t>& slots)
{
    Game::PitchMixRow* row = ScriptNew<Game::PitchMixRow>();
    for (size_t i = 0; i < zones.size(); ++i)
        (*row->m_Main)[static_cast<int32_t>(i)] = zones[i];
    for (size_t i = 0; i < slots.size(); ++i)
        (*row->m_Extra)[static_cast<int32_t>(i)] = slots[i];
    return row;
}

class PlayerAbilitiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PitchTesting::InstallRandom();
        ControlTesting::Log().clear();
        Game::MatchRandom::ResetZone();
    }

    PlayerAbilities* NewAbilities(int formCode = 2, bool withForm = true, int32_t position = 3)
    {
        Game::MatchPlayer* player = Game::MatchPlayer::New(ActorPlayerTables::NewRecord(formCode, withForm), false);
        player->m_Position = position;
        return player->get_Abilities();
    }

    ActorPlayerTables m_Tables;
};

TEST_F(PlayerAbilitiesTest, FormBonusPicksOneEntryPerGroupByFormCode)
{
    AbilitiesFillFormBonuses();
    const struct
    {
        int form;
        bool withForm;
        float batting, running, control, pitch;
    } cases[] = {
        {2, true, 17.25f, 12.25f, 2.25f, 7.25f}, {2, false, 17.25f, 12.25f, 2.25f, 7.25f}, {0, true, 19.25f, 14.25f, 4.25f, 9.25f},
        {4, true, 15.25f, 10.25f, 0.25f, 5.25f}, {5, true, 0.0f, 0.0f, 0.0f, 0.0f},       {-1, true, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        PlayerAbilities* abilities = NewAbilities(c.form, c.withForm);
        const std::string what = "form " + std::to_string(c.form) + (c.withForm ? "" : " (no form object)");
        EXPECT_EQ(c.batting, abilities->GetFormBonus(0)) << what;
        EXPECT_EQ(c.batting, abilities->GetFormBonus(1)) << what;
        EXPECT_EQ(c.running, abilities->GetFormBonus(4)) << what;
        EXPECT_EQ(c.running, abilities->GetFormBonus(5)) << what;
        EXPECT_EQ(c.control, abilities->GetFormBonus(12)) << what;
        EXPECT_EQ(c.control, abilities->GetFormBonus(13)) << what;
        for (int32_t other : {2, 3, 6, 11, 14, 16, 20})
            EXPECT_EQ(0.0f, abilities->GetFormBonus(other)) << what << ", ability " << other;
        // Kind 103 sits in slot 2 with the values 21 and 22.
        EXPECT_EQ(21.0f + c.pitch, abilities->GetPitchValue(103, 0)) << what;
    }
}

TEST_F(PlayerAbilitiesTest, ValuesAddTheFormBonusToTheRecordSum)
{
    AbilitiesFillFormBonuses();
    PlayerAbilities* abilities = NewAbilities(2);
    float base = 0.0f;
    EXPECT_EQ(30.0f + 17.25f, abilities->GetValue(0, base));
    EXPECT_EQ(30.0f, base);
    EXPECT_EQ(36.0f, abilities->GetValue(6)) << "no bonus for ability 6";
    Game::FlagSet32 mask;
    mask.Set(Game::PlayerAbilitySet::kBaseGroupKey);
    EXPECT_EQ(34.0f + 12.25f, abilities->GetValueMasked(4, mask, base));
    EXPECT_EQ(34.0f, base);
    EXPECT_EQ(22.0f, abilities->GetPitchValue(103, 1)) << "value 1 carries no bonus";
    EXPECT_EQ(20.0f, abilities->GetPitchValue(103, 2)) << "any other value: the lowest ability";
}

TEST_F(PlayerAbilitiesTest, PairAverageIsTheMeanOfTwoAbilitiesAndTheLowestAbilityOutsideTheCategories)
{
    AbilitiesFillFormBonuses();
    PlayerAbilities* abilities = NewAbilities(2);
    EXPECT_EQ((30.0f + 31.0f) * 0.5f + 17.25f, abilities->GetPairAverage(0));
    EXPECT_EQ((36.0f + 37.0f) * 0.5f, abilities->GetPairAverage(3));
    EXPECT_EQ((48.0f + 49.0f) * 0.5f, abilities->GetPairAverage(9));
    EXPECT_EQ(20.0f, abilities->GetPairAverage(10)) << "GameUtil.GetTuning1, not an average";
    EXPECT_EQ(20.0f, abilities->GetPairAverage(-1));
}

// Expected derived values 0 to 20 for abilities at one end of the scale.
std::vector<float> AbilitiesExpectedDerived(bool top)
{
    std::vector<float> expected(21, 0.0f);
    expected[0] = 63.0f;  // the position value of position 3
    expected[1] = top ? 0.5f : 1.5f;
    expected[3] = top ? 13.5f : 14.5f;
    expected[4] = top ? 19.5f : 20.5f;
    const int curve[][3] = {{5, 1, 0},    {6, 3, 2},    {7, 5, 4},    {8, 10, 9},   {9, 12, 11},  {10, 14, 13}, {11, 20, 19},
                            {12, 16, 15}, {13, 18, 17}, {14, 22, 21}, {15, 24, 23}, {16, 26, 25}, {17, 28, 27}, {18, 30, 29}, {19, 32, 31}};
    for (const auto& row : curve)
        expected[row[0]] = 100.0f + static_cast<float>(top ? row[2] : row[1]);
    expected[20] = 10.0f + (top ? 4.0f : 2.0f);
    return expected;
}

TEST_F(PlayerAbilitiesTest, RefreshGivesExactlyTheFromConstantsAtTheBottomAndTheToConstantsAtTheTop)
{
    AbilitiesFillDerivedTables();
    PlayerAbilities* abilities = NewAbilities();
    // Abilities run from 30 to 50: a scale from 60 to 200 puts them all at
    // or below its bottom, one from 10 to 30 all at or above its top.
    for (bool top : {false, true})
    {
        FillTable<Game::BallTuning>(top ? std::map<int32_t, float>{{0, 30.0f}, {1, 10.0f}} : std::map<int32_t, float>{{0, 200.0f}, {1, 60.0f}});
        abilities->Refresh();
        const std::vector<float> expected = AbilitiesExpectedDerived(top);
        for (int32_t i = 0; i <= 20; ++i)
            EXPECT_EQ(expected[i], abilities->GetDerived(i)) << (top ? "top, " : "bottom, ") << "derived " << i;
    }
    EXPECT_EQ(0.0f, abilities->GetDerived(2)) << "derived value 2 is never written";
}

TEST_F(PlayerAbilitiesTest, RefreshInterpolatesBetweenTheEnds)
{
    AbilitiesFillDerivedTables();
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}});
    PlayerAbilities* abilities = NewAbilities();
    abilities->Refresh();
    // Ability 20 is 50: three eighths of the way from 20 to 100.
    EXPECT_FLOAT_EQ(1.5f - 0.375f, abilities->GetDerived(1));
    // Ability 5 is 35: 0.1875 of the way; from 2 to 4.
    EXPECT_FLOAT_EQ(10.0f + 2.0f + 2.0f * 0.1875f, abilities->GetDerived(20));
}

TEST_F(PlayerAbilitiesTest, RefreshFillsTheSlotsFromTheRecordAndTheLookupsAnswerThem)
{
    PlayerAbilities* abilities = NewAbilities();
    EXPECT_EQ(8, abilities->FirstUsedSlot()) << "the slots are empty until the first refresh";
    EXPECT_EQ(0, abilities->FirstPitchKind());
    abilities->Refresh();
    EXPECT_EQ(103, abilities->GetSlotKind(2));
    EXPECT_EQ(106, abilities->GetSlotKind(5));
    EXPECT_EQ(21, abilities->GetSlot(2)->get_Value0());
    EXPECT_EQ(22, abilities->GetSlot(2)->get_Value1());
    EXPECT_EQ(2, abilities->FirstUsedSlot());
    EXPECT_EQ(103, abilities->FirstPitchKind());
    EXPECT_EQ(abilities->GetSlot(5), abilities->FindSlotByKind(106));
    EXPECT_EQ(nullptr, abilities->FindSlotByKind(999));
    EXPECT_EQ(5, abilities->FindPitchSlot(106));
    EXPECT_EQ(8, abilities->FindPitchSlot(999));
    EXPECT_EQ(0, abilities->FindPitchSlot(0)) << "an empty slot holds kind 0";
}

TEST_F(PlayerAbilitiesTest, SlotEightIsNoSlotAndOtherIndexesOutsideTheSlotsAreRangeErrors)
{
    PlayerAbilities* abilities = NewAbilities();
    EXPECT_EQ(0, abilities->GetSlotKind(8));
    EXPECT_EQ(nullptr, abilities->GetSlot(8));
    for (int32_t index : {9, -1})
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { abilities->GetSlotKind(index); }).find("IndexOutOfRangeException"))
            << index;
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { abilities->GetDerived(21); }).find("IndexOutOfRangeException"));
}

TEST_F(PlayerAbilitiesTest, PickZoneDrawsCumulativelyOverTheNineZoneWeights)
{
    PlayerAbilities* abilities = NewAbilities();
    abilities->m_MixRow = AbilitiesMixRow({0, 2, 0, 0, 3, 0, 0, 0, 1}, {});
    const std::pair<int32_t, int32_t> draws[] = {{0, 1}, {1, 1}, {2, 4}, {4, 4}, {5, 8}};
    for (const auto& [draw, zone] : draws)
    {
        ControlTesting::Log().clear();
        PitchTesting::Randoms().ints = {draw};
        EXPECT_EQ(zone, abilities->PickZone()) << draw;
        EXPECT_EQ("rndi(0,6) ", ControlTesting::Log());
    }
}

TEST_F(PlayerAbilitiesTest, PickZoneFallsBackToTheCentreAndTakesAnOnlyWeightedZone)
{
    PlayerAbilities* abilities = NewAbilities();
    abilities->m_MixRow = AbilitiesMixRow({0, 0, 0, 0, 0, 0, 0, 0, 0}, {});
    EXPECT_EQ(4, abilities->PickZone()) << "all weights 0";
    abilities->m_MixRow = AbilitiesMixRow({0, 0, 0, 0, 0, 0, 0, 0, 7}, {});
    for (int32_t draw : {0, 6})
    {
        PitchTesting::Randoms().ints = {draw};
        EXPECT_EQ(8, abilities->PickZone()) << draw;
    }
    abilities->m_MixRow = nullptr;
    EXPECT_EQ(4, abilities->PickZone()) << "no pitch-mix row";
}

TEST_F(PlayerAbilitiesTest, ThePitchMixTableNeverWeightsZoneZero)
{
    PlayerAbilities* abilities = NewAbilities();
    ASSERT_NE(nullptr, abilities->m_MixRow) << "the player's row of the table";
    // The row's columns hold 1, 2, 3...: zone 0 is never filled, so a draw
    // of 0 lands in zone 1.
    EXPECT_EQ(0, (*abilities->m_MixRow->m_Main)[0]);
    PitchTesting::Randoms().ints = {0};
    EXPECT_EQ(1, abilities->PickZone());
}

TEST_F(PlayerAbilitiesTest, PickPitchTypeDrawsOverTheUsedSlotsOnly)
{
    PlayerAbilities* abilities = NewAbilities();
    abilities->Refresh();
    // Used slots 2 and 5; the weights of the empty slots do not count.
    abilities->m_MixRow = AbilitiesMixRow({}, {50, 50, 0, 50, 50, 30, 50, 50});
    for (int32_t draw : {0, 29})
    {
        ControlTesting::Log().clear();
        PitchTesting::Randoms().ints = {draw};
        EXPECT_EQ(106, abilities->PickPitchType()) << draw;
        EXPECT_EQ("rndi(0,30) ", ControlTesting::Log());
    }
    PitchTesting::Randoms().ints = {0};
    EXPECT_EQ(5, abilities->PickPitchSlot());
    abilities->m_MixRow = AbilitiesMixRow({}, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(103, abilities->PickPitchType()) << "all weights 0: the first used kind";
}

TEST_F(PlayerAbilitiesTest, PickPitchTargetDrawsWithinTheZoneCell)
{
    PlayerAbilities* abilities = NewAbilities();
    abilities->m_MixRow = AbilitiesMixRow({1, 0, 0, 0, 0, 0, 0, 0, 0}, {});
    PitchTesting::Randoms().ints = {0};
    PitchTesting::Randoms().floats = {-0.2f, 0.9f};
    const NuvexEngine::Vector2 target = abilities->PickPitchTarget();
    EXPECT_EQ(-0.2f, target.x);
    EXPECT_EQ(0.9f, target.y);
    const float w = 0.55f / 3.0f;
    const float h = 0.6f / 3.0f;
    const std::string expected = "rndi(0,1) rnd(" + PitchTesting::Num(-0.275f) + "," + PitchTesting::Num(w - 0.275f) + ") rnd(" +
                                 PitchTesting::Num(0.42f + 2.0f * h) + "," + PitchTesting::Num(0.42f + 3.0f * h) + ") ";
    EXPECT_EQ(expected, ControlTesting::Log()) << "zone 0: the negative-x column of the top row";
}

TEST_F(PlayerAbilitiesTest, PickPitchTargetOfZoneEightIsTheLowPositiveCorner)
{
    PlayerAbilities* abilities = NewAbilities();
    abilities->m_MixRow = AbilitiesMixRow({0, 0, 0, 0, 0, 0, 0, 0, 1}, {});
    PitchTesting::Randoms().ints = {0};
    PitchTesting::Randoms().floats = {0.2f, 0.5f};
    abilities->PickPitchTarget();
    const float w = 0.55f / 3.0f;
    const float h = 0.6f / 3.0f;
    const std::string expected = "rndi(0,1) rnd(" + PitchTesting::Num(2.0f * w - 0.275f) + "," + PitchTesting::Num(0.275f) + ") rnd(" +
                                 PitchTesting::Num(0.42f) + "," + PitchTesting::Num(0.42f + h) + ") ";
    EXPECT_EQ(expected, ControlTesting::Log()) << "zone 8: x in [0.0917, 0.275], height in [0.42, 0.62]";
}
}  // namespace
