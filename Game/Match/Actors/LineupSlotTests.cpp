#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/PitchUsage.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
TEST(LineupSlot, DefaultsCopyResetAndTheRecordsValues)
{
    Game::LineupSlot* slot = ScriptNew<Game::LineupSlot>();
    EXPECT_EQ(0, slot->get_PlayerId());
    EXPECT_EQ(-1, slot->get_OrderIndex());
    EXPECT_EQ(13, slot->get_FieldPosition());
    EXPECT_EQ(-1, slot->get_PitcherSlot());
    EXPECT_EQ(13, slot->get_PitcherRole());
    slot->set_PitcherRole(10);
    EXPECT_TRUE(slot->HasPitcherRole());
    Game::LineupSlot* copy = ScriptNew<Game::LineupSlot>();
    slot->m_PlayerId = 5;
    slot->CopyTo(copy);
    EXPECT_EQ(5, copy->get_PlayerId());
    EXPECT_EQ(10, copy->get_PitcherRole());
    copy->Reset();
    EXPECT_EQ(0, copy->get_PlayerId());
    EXPECT_FALSE(copy->HasPitcherRole());
    for (int32_t role : {1, 10, 11, 12})
    {
        copy->set_PitcherRole(role);
        EXPECT_TRUE(copy->HasPitcherRole()) << role;
    }
    for (int32_t role : {2, 9, 13})
    {
        copy->set_PitcherRole(role);
        EXPECT_FALSE(copy->HasPitcherRole()) << role;
    }
}

TEST(LineupSlot, EqualityComparesTheFourLineupValuesNotThePlayer)
{
    Game::LineupSlot* a = ScriptNew<Game::LineupSlot>();
    Game::LineupSlot* b = ScriptNew<Game::LineupSlot>();
    a->m_PlayerId = 1;
    b->m_PlayerId = 2;
    EXPECT_TRUE(a->Equals(b));
    b->set_PitcherSlot(3);
    EXPECT_FALSE(a->Equals(b));
    EXPECT_EQ(0u, ScriptApiTestSupport::RaisedBy([&] { a->Equals(ScriptNew<Game::PitchUsage>()); }).find("InvalidCastException"));
    EXPECT_FALSE(a->Equals(nullptr)) << "null is never equal";
}

TEST(LineupSlot, CloneCopiesAllFiveValuesAndCopyToANullSlotRaises)
{
    Game::LineupSlot* slot = ScriptNew<Game::LineupSlot>();
    slot->m_PlayerId = 9;
    slot->m_OrderIndex = 2;
    slot->m_FieldPosition = 6;
    slot->m_PitcherSlot = 4;
    slot->m_PitcherRole = 11;
    Game::LineupSlot* copy = slot->Clone();
    ASSERT_NE(slot, copy);
    EXPECT_EQ((std::vector<int32_t>{9, 2, 6, 4, 11}),
              (std::vector<int32_t>{copy->m_PlayerId, copy->m_OrderIndex, copy->m_FieldPosition, copy->m_PitcherSlot, copy->m_PitcherRole}));
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { slot->CopyTo(nullptr); }).find("NullReferenceException"));
}

TEST(LineupSlot, SwapsExchangeTheirValuesAndOnlyThePlacementSwapRaisesOnAMissingSlot)
{
    auto make = [](int32_t order, int32_t position, int32_t slot, int32_t role) {
        Game::LineupSlot* s = ScriptNew<Game::LineupSlot>();
        s->m_OrderIndex = order;
        s->m_FieldPosition = position;
        s->m_PitcherSlot = slot;
        s->m_PitcherRole = role;
        return s;
    };
    auto values = [](Game::LineupSlot* s) { return std::vector<int32_t>{s->m_OrderIndex, s->m_FieldPosition, s->m_PitcherSlot, s->m_PitcherRole}; };
    Game::LineupSlot* a = make(1, 2, 3, 4);
    Game::LineupSlot* b = make(5, 6, 7, 8);
    Game::LineupSlot::SwapAll(a, b);
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 8}), values(a));
    Game::LineupSlot::SwapPlacement(a, b);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 8}), values(a));
    Game::LineupSlot::SwapFieldPosition(a, b);
    EXPECT_EQ((std::vector<int32_t>{1, 6, 3, 8}), values(a));
    EXPECT_EQ((std::vector<int32_t>{5, 2, 7, 4}), values(b));
    Game::LineupSlot::SwapAll(a, nullptr);
    Game::LineupSlot::SwapFieldPosition(nullptr, nullptr);
    EXPECT_EQ((std::vector<int32_t>{1, 6, 3, 8}), values(a));
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { Game::LineupSlot::SwapPlacement(nullptr, b); }).find("NullReferenceException"));
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { Game::LineupSlot::SwapPlacement(a, nullptr); }).find("NullReferenceException"));
    EXPECT_EQ((std::vector<int32_t>{1, 6, 3, 8}), values(a)) << "a refused swap changes nothing";
}

TEST(LineupSlot, ReservesSitFromOrderNineOrPitcherSlotFive)
{
    Game::LineupSlot* slot = ScriptNew<Game::LineupSlot>();
    EXPECT_FALSE(slot->IsReserve());
    slot->set_OrderIndex(9);
    EXPECT_TRUE(slot->IsReserve());
    slot->set_OrderIndex(8);
    slot->set_PitcherSlot(4);
    EXPECT_FALSE(slot->IsReserve());
    slot->set_PitcherSlot(5);
    EXPECT_TRUE(slot->IsReserve());
}

}  // namespace
