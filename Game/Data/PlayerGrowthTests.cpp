#include <gtest/gtest.h>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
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
}  // namespace
