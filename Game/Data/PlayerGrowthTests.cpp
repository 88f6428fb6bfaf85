#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/GrowthGradeTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/SlotItemTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
TEST(PlayerGrowthState, ResetClearsTheGrowthAndReinitKeepsEverythingButTheKeys)
{
    Game::PlayerGrowthState* state = Game::PlayerGrowthState::New(3, 4);
    state->set_Points(10);
    state->set_Level(2);
    state->set_Counter1(5);
    state->set_Counter2(6);
    state->set_Blocked(true);
    state->set_Rate(0.5);
    state->Reinit(8, 9);
    EXPECT_EQ(8, state->get_PlayerId());
    EXPECT_EQ(9, state->get_TemplateId());
    EXPECT_EQ(10, state->get_Points());
    EXPECT_EQ(2, state->get_Level());
    state->Reset();
    EXPECT_EQ(0, state->get_Points());
    EXPECT_EQ(0, state->get_Level());
    EXPECT_EQ(0, state->get_Counter1());
    EXPECT_FALSE(state->get_Blocked());
    EXPECT_EQ(6, state->get_Counter2());
    EXPECT_EQ(0.5, state->get_Rate());
}

TEST(PlayerSlotList, SetStoresTheIndexWithTheValueBelowTheCountOnly)
{
    Game::PlayerSlotList* list = ScriptNew<Game::PlayerSlotList>();
    list->Set(3, 5);
    list->Set(1, 5);
    EXPECT_EQ(1, list->Get(1)->get_Index());
    EXPECT_EQ(5, list->Get(1)->get_Value());
    EXPECT_FALSE(list->Get(1)->get_IsEmpty());
    EXPECT_TRUE(list->Get(2)->get_IsEmpty());
    list->Get(1)->Clear();
    EXPECT_EQ(0, list->Get(1)->get_Value());
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([list] { list->Get(3); }));
}
// Slot item n adds n to value n % 21 and 1 to value 20.
void PlayerGrowthTestBonus(int32_t itemId, Game::AbilitySet* into)
{
    into->Add(itemId % 21, itemId);
    into->Add(20, 1);
}

TEST(PlayerSlotList, SumBonusesAddsTheFilledSlotsItemsIntoANewSet)
{
    Game::PlayerSlotList* list = ScriptNew<Game::PlayerSlotList>();
    list->Set(0, 3);
    list->Set(2, 5);
    Game::AbilitySet* none = list->SumBonuses();
    for (int32_t i = 0; i < Game::AbilitySet::kValueCount; ++i)
        EXPECT_EQ(0, none->Get(i)) << "no slot-item lookup: nothing added";

    Game::SetPlayerSlotBonusLookup(&PlayerGrowthTestBonus);
    Game::AbilitySet* sum = list->SumBonuses();
    Game::SetPlayerSlotBonusLookup(nullptr);
    EXPECT_NE(none, sum) << "a new set each time";
    EXPECT_EQ(3, sum->Get(3));
    EXPECT_EQ(5, sum->Get(5));
    EXPECT_EQ(2, sum->Get(20)) << "two filled slots; the empty one adds nothing";
}

// The growth rows the progress tests give a state: a kind row with its top
// level and a curve of the points needed per level.
struct PlayerGrowthTestRows
{
    Game::ProgressKindRow* kind = nullptr;
    Game::LevelCurveRow* curve = nullptr;
};

Game::PlayerGrowthState* PlayerGrowthTestState(int32_t maxLevel, std::initializer_list<int32_t> needed, bool withCurve = true)
{
    Game::PlayerGrowthState* state = Game::PlayerGrowthState::New(1, 77);
    Game::ProgressKindRow* kind = ScriptNew<Game::ProgressKindRow>();
    kind->m_MaxLevel = maxLevel;
    state->m_GrowthRow = kind;
    if (withCurve)
    {
        Game::LevelCurveRow* curve = ScriptNew<Game::LevelCurveRow>();
        for (int32_t value : needed)
            ScriptListAdd(curve->m_Values, value);
        state->m_Curve = curve;
    }
    return state;
}

TEST(PlayerGrowthState, ProgressStatesFollowPointsLevelBlockAndTheGradeRow)
{
    struct Case
    {
        const char* name;
        bool canAdvance;   // the grade row of template 77
        bool blocked;
        int32_t level;
        int32_t points;
        int32_t state;
    };
    // Top level 2; 10 points needed at every level.
    const Case cases[] = {
        {"collecting", false, false, 0, 5, 1},
        {"ready to level", false, false, 1, 10, 2},
        {"top level, no advancing", false, false, 2, 10, 0},
        {"top level, too few points, no advancing", false, false, 2, 5, 0},
        {"blocked below the top, too few points, no advancing: still collecting", false, true, 1, 5, 1},
        {"blocked and ready", false, true, 1, 10, 0},
        {"advancing grade: collecting at the top", true, false, 2, 5, 1},
        {"advancing grade: ready to advance", true, false, 2, 10, 3},
        {"advancing grade, blocked", true, true, 2, 5, 0},
        {"advancing grade, blocked and ready", true, true, 2, 10, 0},
    };
    for (const Case& c : cases)
    {
        Game::GrowthGradeTable::get_Instance()->Clear();
        Game::GrowthGradeTable::get_Instance()->AddRow(77, c.canAdvance);
        Game::PlayerGrowthState* state = PlayerGrowthTestState(2, {10, 10, 10});
        state->SetBlocked(c.blocked ? 3 : 0);
        state->Set(c.points, c.level);
        EXPECT_EQ(c.state, state->GetProgressState()) << c.name;
        EXPECT_EQ(c.state == 1, state->IsCollecting()) << c.name;
        EXPECT_EQ(c.state == 2, state->IsReadyToLevel()) << c.name;
        EXPECT_EQ(c.state == 3, state->IsReadyToAdvance()) << c.name;
    }
    Game::GrowthGradeTable::get_Instance()->Clear();
    EXPECT_FALSE(PlayerGrowthTestState(2, {10})->CanAdvanceGrade()) << "no grade row";
}

TEST(PlayerGrowthState, NeededPointsFractionsAndPercentFollowTheCurve)
{
    Game::PlayerGrowthState* state = PlayerGrowthTestState(4, {8, 20});
    state->Set(5, 1);
    EXPECT_EQ(20, state->GetNeeded());
    EXPECT_FALSE(state->HasEnoughPoints());
    EXPECT_FLOAT_EQ(0.25f, state->GetPointsFractionOwn());
    EXPECT_EQ(0.0f, state->GetPointsFraction(0));
    EXPECT_EQ(25, state->GetPointsPercent());
    state->AddPoints(30);
    EXPECT_EQ(100, state->GetPointsPercent()) << "at most 100";
    EXPECT_FLOAT_EQ(0.25f, state->GetLevelFraction());
    state->Set(1, 5);
    EXPECT_EQ(1.0f, state->GetLevelFraction()) << "at most 1";
    EXPECT_TRUE(state->IsAtMaxLevel());
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([state] { state->GetNeeded(); })) << "a level past the curve's end";
    state->Set(1, 0);
    EXPECT_EQ(0.0f, state->GetLevelFraction());

    // Without a curve nothing is needed: any points are enough, and a
    // positive count is an infinite fraction, 100 percent.
    Game::PlayerGrowthState* free = PlayerGrowthTestState(4, {}, false);
    free->Set(3, 1);
    EXPECT_EQ(0, free->GetNeeded());
    EXPECT_TRUE(free->HasEnoughPoints());
    EXPECT_TRUE(std::isinf(free->GetPointsFractionOwn()));
    EXPECT_EQ(100, free->GetPointsPercent());

    // Without a growth row the getters answer 0 and no state applies.
    Game::PlayerGrowthState* bare = Game::PlayerGrowthState::New(1, 77);
    bare->Set(3, 1);
    EXPECT_EQ(0, bare->GetMaxLevel());
    EXPECT_FALSE(bare->IsAtMaxLevel());
    EXPECT_EQ(0, bare->GetProgressState());
    EXPECT_FALSE(bare->get_HasRate());
    bare->set_Rate(0.5);
    EXPECT_TRUE(bare->get_HasRate());
}

TEST(PlayerSlotList, SlotEntriesFindTheirSlotItemRowsAndSumOnlyWholeEffects)
{
    Game::SlotItemTable* table = Game::SlotItemTable::get_Instance();
    table->Clear();
    Game::SlotItemRow* row = table->AddRow(40, 7, 9001);
    row->AddEffect(2, 5);
    row->AddEffect(-1, 3);  // no stat: skipped
    row->AddEffect(4, -2);  // a negative amount: skipped
    row->AddEffect(2, 1);
    Game::InstallSlotItemBonuses();
    Game::PlayerSlotList* list = ScriptNew<Game::PlayerSlotList>();
    list->Set(0, 40);
    list->Set(1, 41);  // no row
    EXPECT_EQ(2, list->CountFilled());
    EXPECT_TRUE(list->AnyWithRow());
    EXPECT_EQ(7, list->Get(0)->GetBonusValue());
    EXPECT_EQ(0, list->Get(1)->GetBonusValue());
    EXPECT_FALSE(list->Get(1)->HasRow());
    EXPECT_FALSE(list->Get(2)->HasRow());
    Game::AbilitySet* sum = list->SumBonuses();
    EXPECT_EQ(6, sum->Get(2));
    EXPECT_EQ(0, sum->Get(4));

    // ClearAll, then two pairs: the third entry stays (0, 0).
    list->ClearAll();
    EXPECT_EQ(0, list->CountFilled());
    EXPECT_FALSE(list->AnyWithRow());
    list->SetEntry(Game::PlayerSlotEntry::New(1, 40));
    list->SetEntry(Game::PlayerSlotEntry::New(0, 41));
    list->SetEntry(nullptr);
    list->SetEntry(Game::PlayerSlotEntry::New(3, 40));  // no position 3: nothing
    EXPECT_EQ(40, list->Get(1)->get_Value());
    EXPECT_EQ(0, list->Get(2)->get_Index());
    EXPECT_EQ(0, list->Get(2)->get_Value());
    Game::SetPlayerSlotBonusLookup(nullptr);
    table->Clear();
}
}  // namespace
