#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::SubstitutionBook;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// A match in the top half: the away side bats (batter 51 at the plate,
// runner 52 on second, bench batter 59), the home side fields (players 1 to
// 9 at positions 1 to 9, bench batters 21 and 22, relief pitcher 31).
class SubstitutionBookTest : public ControlTesting::ControlFixture
{
protected:
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;
    SubstitutionBook* m_Book = nullptr;

    void SetUp() override
    {
        MakeMatch(6);
        m_Away = NewTeam();
        m_Home = NewTeam();
        m_Controller->m_AwayTeam = m_Away;
        m_Controller->m_HomeTeam = m_Home;
        m_Controller->m_Running = ScriptNew<Game::BaseRunningLogic>();
        m_Controller->m_Defense = Game::MatchNew<Game::DefenseGroup>(m_Controller);
        for (int32_t position = 1; position <= 9; ++position)
        {
            Game::MatchPlayer* fielder = Player(position, position - 1, position, position == 1 ? 0 : -1, position == 1 ? 1 : 13, false);
            m_Home->m_Positions->Set(position, fielder);
            (*m_Home->m_BattingOrder)[position - 1] = fielder;
        }
        (*m_Home->m_BattingOrder)[9] = Player(21, 9, 13, -1, 13, true);
        (*m_Home->m_BattingOrder)[10] = Player(22, 10, 13, -1, 13, true);
        (*m_Home->m_PitchingStaff)[0] = (*m_Home->m_BattingOrder)[0];
        (*m_Home->m_PitchingStaff)[5] = Player(31, -1, 13, 5, 11, true);
        (*m_Away->m_BattingOrder)[0] = Player(51, 0, 4, -1, 13, false);
        (*m_Away->m_BattingOrder)[1] = Player(52, 1, 5, -1, 13, false);
        (*m_Away->m_BattingOrder)[9] = Player(59, 9, 13, -1, 13, true);
        auto* runner = ScriptNew<Game::FieldMover>();
        runner->m_Player = (*m_Away->m_BattingOrder)[1];
        m_Controller->m_Running->m_RunnerSlots[2] = runner;
        m_Book = ScriptNew<SubstitutionBook>();
    }
    Game::MatchTeam* NewTeam()
    {
        Game::MatchTeam* team = Game::MatchNew<Game::MatchTeam>(m_Controller);
        team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
        return team;
    }
    static Game::MatchPlayer* Player(int32_t id, int32_t order, int32_t position, int32_t pitcherSlot, int32_t role, bool bench)
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        player->m_PlayerId = id;
        player->m_Lineup = ScriptNew<Game::LineupSlot>();
        player->m_Lineup->m_PlayerId = id;
        player->m_Lineup->m_OrderIndex = order;
        player->m_Lineup->m_FieldPosition = position;
        player->m_Lineup->m_PitcherSlot = pitcherSlot;
        player->m_Lineup->m_PitcherRole = role;
        player->m_Stats = ScriptNew<Game::PlayerMatchStats>();
        player->m_Stats->m_LineupPending = bench;
        return player;
    }
    std::vector<int32_t> SlotIds()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < m_Book->m_Slots->Length(); ++i)
            ids.push_back((*m_Book->m_Slots)[i]->get_PlayerId());
        return ids;
    }
    static std::vector<int32_t> Ids(ScriptingListOf<Game::LineupEditEntry*>* entries)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < ScriptListCount(entries); ++i)
            ids.push_back(ScriptListGet(entries, i)->get_PlayerId());
        return ids;
    }
    std::vector<int32_t> Used()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < ScriptListCount(m_Book->m_UsedIds); ++i)
            ids.push_back(ScriptListGet(m_Book->m_UsedIds, i));
        return ids;
    }
    // The change list as (in, out) pairs; `made` is TakeList's answer.
    Pairs Take(bool& made)
    {
        ScriptingListOf<ScriptingObject*>* list = nullptr;
        made = m_Book->TakeList(list);
        Pairs pairs;
        for (int32_t i = 0; i < ScriptListCount(list); ++i)
        {
            auto* pair = static_cast<Game::SubstitutionPair*>(ScriptListGet(list, i));
            pairs.emplace_back(pair->m_PlayerInId, pair->m_PlayerOutId);
        }
        return pairs;
    }
    Pairs Take()
    {
        bool made = false;
        return Take(made);
    }
};

TEST_F(SubstitutionBookTest, AClosedBookHasNoSlotsAndNoChanges)
{
    EXPECT_FALSE(m_Book->get_IsOpen());
    EXPECT_FALSE(m_Book->get_OffenceMode()) << "defence mode after construction";
    EXPECT_EQ(nullptr, m_Book->m_Slots);
    EXPECT_FALSE(m_Book->HasChanges());
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { m_Book->Add(1, 2); }).find("NullReferenceException"));
}

TEST_F(SubstitutionBookTest, OffenceSlotsAreTheBatterAndTheRunnersOnFirstToThird)
{
    m_Book->Begin(true);
    EXPECT_TRUE(m_Book->get_IsOpen());
    EXPECT_TRUE(m_Book->get_OffenceMode());
    EXPECT_EQ((std::vector<int32_t>{51, 0, 52, 0}), SlotIds());
    EXPECT_EQ((std::vector<int32_t>{59}), Ids(m_Book->m_BenchBatters));
    EXPECT_EQ(0, ScriptListCount(m_Book->m_BenchPitchers));
    EXPECT_FALSE(m_Book->HasChanges());
}

TEST_F(SubstitutionBookTest, DefenceSlotsArePositionsOneToNineWithBothBenches)
{
    m_Book->Begin(false);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}), SlotIds());
    EXPECT_EQ((std::vector<int32_t>{21, 22}), Ids(m_Book->m_BenchBatters));
    EXPECT_EQ((std::vector<int32_t>{31}), Ids(m_Book->m_BenchPitchers));
    EXPECT_TRUE(Used().empty());
    bool made = true;
    EXPECT_TRUE(Take(made).empty());
    EXPECT_FALSE(made) << "no change, no list";
}

TEST_F(SubstitutionBookTest, APinchHitterGivesOnePairForTheBatterSlot)
{
    m_Book->Begin(true);
    EXPECT_FALSE(m_Book->Add(52, 51)) << "two players on the field swap only in defence mode";
    ASSERT_TRUE(m_Book->Add(59, 51));
    EXPECT_TRUE(m_Book->HasChanges());
    Game::LineupSlot* slot = (*m_Book->m_Slots)[0]->m_Slot;
    EXPECT_EQ(0, slot->m_OrderIndex) << "the pinch hitter takes the batting order";
    EXPECT_EQ(4, slot->m_FieldPosition) << "and the batter position";
    EXPECT_EQ((std::vector<int32_t>{51, 59}), Used());
    EXPECT_EQ((Pairs{{59, 51}}), Take());
}

TEST_F(SubstitutionBookTest, FieldersExchangedGiveOnePairAndARotationOfThreeTwo)
{
    m_Book->Begin(false);
    ASSERT_TRUE(m_Book->Add(2, 3));
    EXPECT_EQ((Pairs{{3, 2}}), Take());
    EXPECT_TRUE(Used().empty()) << "exchanges on the field mark nobody";

    m_Book->Clear();
    m_Book->Begin(false);
    // 5 goes to 4's place, 6 to 5's, 4 to 6's.
    ASSERT_TRUE(m_Book->Add(4, 5));
    ASSERT_TRUE(m_Book->Add(4, 6));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 5, 6, 4, 7, 8, 9}), SlotIds());
    EXPECT_EQ((Pairs{{6, 4}, {5, 6}}), Take());
}

TEST_F(SubstitutionBookTest, APitcherSlotPlayerIsNotSwappedOnTheField)
{
    m_Book->Begin(false);
    EXPECT_FALSE(m_Book->Add(2, 1));
    EXPECT_FALSE(m_Book->Add(99, 2)) << "nobody with that id";
    EXPECT_FALSE(m_Book->Add(2, 99));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}), SlotIds());
}

TEST_F(SubstitutionBookTest, ASecondBenchPlayerAfterAFirstChainsTwoPairs)
{
    m_Book->Begin(false);
    ASSERT_TRUE(m_Book->Add(21, 7));
    EXPECT_EQ((std::vector<int32_t>{7, 21}), Used());
    ASSERT_TRUE(m_Book->Add(22, 21));
    EXPECT_EQ((std::vector<int32_t>{7, 22}), Used()) << "the replaced bench player leaves the used list";
    EXPECT_TRUE(m_Book->IsUsed(22));
    EXPECT_FALSE(m_Book->IsUsed(21));
    EXPECT_EQ((Pairs{{21, 7}, {22, 21}}), Take());
}

TEST_F(SubstitutionBookTest, ANewPitcherTakesTheRoleAndItsPairComesFirst)
{
    m_Book->Begin(false);
    ASSERT_TRUE(m_Book->Add(2, 3));
    ASSERT_TRUE(m_Book->Add(31, 1));
    Game::LineupSlot* slot = (*m_Book->m_Slots)[0]->m_Slot;
    EXPECT_EQ(1, slot->m_PitcherRole) << "the reliever takes the pitching role";
    EXPECT_EQ(5, slot->m_PitcherSlot);
    EXPECT_EQ((Pairs{{31, 1}, {3, 2}}), Take());
}

TEST_F(SubstitutionBookTest, RefreshKeepsTheModeClearClosesAndReleaseDropsTheLists)
{
    m_Book->Begin(false);
    m_Book->Add(21, 7);
    m_Book->Refresh();
    EXPECT_FALSE(m_Book->get_OffenceMode());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}), SlotIds()) << "reloaded from the live match";
    EXPECT_TRUE(Used().empty());
    EXPECT_EQ((std::vector<int32_t>{21, 22}), Ids(m_Book->m_BenchBatters));
    m_Book->Clear();
    EXPECT_FALSE(m_Book->get_IsOpen());
    EXPECT_EQ(nullptr, m_Book->m_Slots);
    EXPECT_EQ(0, ScriptListCount(m_Book->m_BenchBatters));
    m_Book->Release();
    EXPECT_EQ(nullptr, m_Book->m_BenchBatters);
    EXPECT_EQ(nullptr, m_Book->m_BenchPitchers);
    EXPECT_EQ(nullptr, m_Book->m_UsedIds);
}

TEST_F(SubstitutionBookTest, AnEmptyFieldPositionRaisesKeyNotFound)
{
    m_Home->m_Positions->Remove(6);
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { SubstitutionBook::GetDefenceSlotPlayer(6); }).find("KeyNotFoundException"));
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([&] { m_Book->Begin(false); }).find("KeyNotFoundException"));
    EXPECT_EQ(nullptr, SubstitutionBook::GetOffenceSlotPlayer(5));
    EXPECT_EQ(nullptr, SubstitutionBook::GetOffenceSlotPlayer(1)) << "nobody on first";
}
}  // namespace
