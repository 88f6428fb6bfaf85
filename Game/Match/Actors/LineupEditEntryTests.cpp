#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchPlayer.h"

namespace
{
using Game::LineupEditEntry;
using Game::LineupSlot;

Game::MatchPlayer* EditEntryPlayer(int32_t id, int32_t order, int32_t position, int32_t pitcherSlot, int32_t role)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = id;
    player->m_Lineup = ScriptNew<LineupSlot>();
    player->m_Lineup->m_PlayerId = id;
    player->m_Lineup->m_OrderIndex = order;
    player->m_Lineup->m_FieldPosition = position;
    player->m_Lineup->m_PitcherSlot = pitcherSlot;
    player->m_Lineup->m_PitcherRole = role;
    return player;
}

std::vector<int32_t> EditEntryValues(LineupEditEntry* entry)
{
    LineupSlot* s = entry->m_Slot;
    return {entry->get_PlayerId(), s->m_PlayerId, s->m_OrderIndex, s->m_FieldPosition, s->m_PitcherSlot, s->m_PitcherRole};
}

TEST(LineupEditEntry, CaptureCopiesThePlayersSlotAndANullPlayerChangesNothing)
{
    LineupEditEntry* empty = LineupEditEntry::New(nullptr);
    EXPECT_EQ((std::vector<int32_t>{0, 0, -1, 13, -1, 13}), EditEntryValues(empty)) << "a fresh slot";
    Game::MatchPlayer* player = EditEntryPlayer(7, 2, 6, -1, 13);
    LineupEditEntry* entry = LineupEditEntry::New(player);
    EXPECT_EQ((std::vector<int32_t>{7, 7, 2, 6, -1, 13}), EditEntryValues(entry));
    EXPECT_NE(player->m_Lineup, entry->m_Slot) << "a copy, not the player's own slot";
    entry->Capture(nullptr);
    EXPECT_EQ(player, entry->m_Player);
    entry->Clear();
    EXPECT_FALSE(entry->HasPlayer());
    EXPECT_EQ(nullptr, entry->m_Slot);
    EXPECT_EQ(0, entry->get_PlayerId());
}

TEST(LineupEditEntry, DiffersSeesAReplacedPlayerAndEveryChangedValue)
{
    Game::MatchPlayer* player = EditEntryPlayer(7, 2, 6, -1, 13);
    LineupEditEntry* entry = LineupEditEntry::New(player);
    EXPECT_FALSE(LineupEditEntry::Differs(entry, player->m_Lineup));
    entry->m_Slot->m_FieldPosition = 5;
    EXPECT_TRUE(LineupEditEntry::Differs(entry, player->m_Lineup));
    LineupEditEntry* other = LineupEditEntry::New(player);
    other->m_Player = EditEntryPlayer(8, 2, 6, -1, 13);
    EXPECT_TRUE(LineupEditEntry::Differs(other, player->m_Lineup)) << "only the player was replaced";
}

TEST(LineupEditEntry, SwapKeepOrderMovesPlayersWithPositionsAndKeepsTheOrders)
{
    LineupEditEntry* a = LineupEditEntry::New(EditEntryPlayer(1, 0, 2, -1, 13));
    LineupEditEntry* b = LineupEditEntry::New(EditEntryPlayer(2, 4, 3, -1, 13));
    LineupEditEntry::SwapKeepOrder(a, b);
    EXPECT_EQ((std::vector<int32_t>{2, 2, 0, 3, -1, 13}), EditEntryValues(a));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 4, 2, -1, 13}), EditEntryValues(b));
    LineupEditEntry::SwapKeepOrder(a, nullptr);
    EXPECT_EQ(2, a->get_PlayerId());
}

TEST(LineupEditEntry, SwapKeepPositionKeepsTheRoleOrThePlaceOfTheSlot)
{
    // A bench batter for a fielder: he takes the position and the order.
    LineupEditEntry* bench = LineupEditEntry::New(EditEntryPlayer(20, 9, 13, -1, 13));
    LineupEditEntry* field = LineupEditEntry::New(EditEntryPlayer(3, 5, 7, -1, 13));
    LineupEditEntry::SwapKeepPosition(bench, field);
    EXPECT_EQ((std::vector<int32_t>{20, 20, 5, 7, -1, 13}), EditEntryValues(field));
    EXPECT_EQ((std::vector<int32_t>{3, 3, 9, 13, -1, 13}), EditEntryValues(bench));
    // A relief pitcher for the pitcher: he takes the pitching role only.
    LineupEditEntry* reliever = LineupEditEntry::New(EditEntryPlayer(30, -1, 13, 6, 11));
    LineupEditEntry* starter = LineupEditEntry::New(EditEntryPlayer(4, 8, 1, 0, 1));
    LineupEditEntry::SwapKeepPosition(reliever, starter);
    EXPECT_EQ((std::vector<int32_t>{30, 30, -1, 13, 6, 1}), EditEntryValues(starter));
    EXPECT_EQ((std::vector<int32_t>{4, 4, 8, 1, 0, 11}), EditEntryValues(reliever));
    LineupEditEntry::SwapKeepPosition(nullptr, starter);
    EXPECT_EQ(30, starter->get_PlayerId());
}

// Position and order follow the slot's role: a pitcher code (exactly 1, 10,
// 11 or 12) answers the pitcher values, any other code the batter values.
TEST(LineupEditEntry, PositionAndOrderFollowThePitcherRole)
{
    struct Case
    {
        int32_t role;
        int32_t position;
        int32_t order;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 3}, {10, 10, 3}, {11, 11, 3}, {12, 12, 3}, {13, 7, 4}, {2, 7, 4}, {9, 7, 4}, {0, 7, 4}, {14, 7, 4}})
    {
        LineupEditEntry* entry = LineupEditEntry::New(EditEntryPlayer(5, 4, 7, 3, c.role));
        EXPECT_EQ(c.position, entry->get_Position()) << "role " << c.role;
        EXPECT_EQ(c.order, entry->get_Order()) << "role " << c.role;
    }
}

TEST(LineupEditEntry, ResetKeepsAFreshSlotAndClearDropsIt)
{
    LineupEditEntry* entry = LineupEditEntry::New(EditEntryPlayer(5, 4, 7, 3, 1));
    LineupSlot* slot = entry->m_Slot;
    entry->Reset();
    EXPECT_FALSE(entry->HasPlayer());
    EXPECT_EQ(slot, entry->m_Slot) << "the same slot, back to its fresh values";
    EXPECT_EQ((std::vector<int32_t>{0, 0, -1, 13, -1, 13}), EditEntryValues(entry));
    EXPECT_EQ(13, entry->get_Position());
    EXPECT_EQ(-1, entry->get_Order());
    entry->Clear();
    EXPECT_FALSE(entry->HasPlayer());
    EXPECT_EQ(nullptr, entry->m_Slot);
    entry->Reset();
    ASSERT_NE(nullptr, entry->m_Slot) << "a cleared entry gets a fresh slot again";
    EXPECT_EQ((std::vector<int32_t>{0, 0, -1, 13, -1, 13}), EditEntryValues(entry));
}
}  // namespace
