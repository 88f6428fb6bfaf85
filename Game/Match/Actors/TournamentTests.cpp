#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::MatchNew;
using Game::Tournament;
using Game::TournamentEntrant;
using Game::TournamentMatchup;
using Game::TournamentSlot;

namespace
{
TournamentEntrant* TournamentTestEntrant(int32_t seed, bool user = false)
{
    return MatchNew<TournamentEntrant>(static_cast<Game::PlayerRecord*>(nullptr), seed, 300 + seed, user);
}

// Four seats: 1 v 4 and 2 v 3, the winners in the final.
Tournament* TournamentOfTwoRounds()
{
    Tournament* t = MatchNew<Tournament>(2);
    t->m_Matchups->Add(1, 0, 1, 4);
    t->m_Matchups->Add(1, 1, 2, 3);
    t->m_Matchups->Add(2, 0, 0, 1);
    for (int32_t seed = 1; seed <= 4; ++seed)
    {
        TournamentEntrant* entrant = t->m_Entrants->Add(TournamentTestEntrant(seed, seed == 3));
        EXPECT_TRUE(t->m_Matchups->PlaceEntrant(entrant)) << seed;
    }
    return t;
}
}  // namespace

TEST(TournamentTest, ConstructionMakesRoomForTheRounds)
{
    Tournament* t = MatchNew<Tournament>(3);
    EXPECT_EQ(3, t->get_Rounds());
    EXPECT_EQ(1, t->get_RoundNumber());
    EXPECT_EQ(0, t->get_RoundIndex());
    EXPECT_EQ(7, ScriptListCapacity(t->m_Matchups->m_Items));
    EXPECT_EQ(8, ScriptListCapacity(t->m_Entrants->m_Items));
    t->m_State->Load(2, 1, true, 5);
    EXPECT_TRUE(t->m_State->IsStatus2());
    EXPECT_EQ(2, t->get_RoundNumber());

    TournamentMatchup* first = t->m_Matchups->Add(1, 0, 1, 8);
    GameLogTesting::Recorder log;
    EXPECT_EQ(first, t->m_Matchups->Add(1, 0, 2, 7)) << "the same round and index";
    EXPECT_EQ(1, first->m_FeedA);
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_FALSE(t->m_Matchups->PlaceEntrant(TournamentTestEntrant(5))) << "no matchup has seed 5";
}

TEST(TournamentTest, ResolvingFinishesSlotsAndFillsTheNextRound)
{
    Tournament* t = TournamentOfTwoRounds();
    TournamentMatchup* a = t->m_Matchups->Find(1, 0);
    TournamentMatchup* b = t->m_Matchups->Find(1, 1);
    EXPECT_TRUE(b->m_HasUser);
    EXPECT_EQ(b, t->GetCurrentUserMatchup());
    EXPECT_EQ(1, ScriptListCount(t->m_Matchups->GetRound(1, true)));
    EXPECT_FALSE(t->IsRoundComplete());
    EXPECT_EQ(b->m_SlotB, b->GetUserSlot());
    EXPECT_EQ(b->m_SlotA, b->GetOpponentSlot());

    a->m_SlotA->m_Score = 5;
    a->m_SlotB->m_Score = 3;
    b->m_SlotA->m_Score = 4;
    b->m_SlotB->m_Score = 4;
    GameLogTesting::Recorder log;
    EXPECT_FALSE(t->m_Matchups->ResolveRound(1)) << "a tie decides nothing";
    EXPECT_EQ(2, a->m_SlotA->m_Margin);
    EXPECT_EQ(-2, a->m_SlotB->m_Margin);
    EXPECT_EQ(1, a->m_SlotA->m_Entrant->m_LastRoundWon);
    EXPECT_EQ(5, a->m_SlotA->m_Entrant->m_Score);
    EXPECT_TRUE(a->m_Played);
    EXPECT_EQ(nullptr, b->GetWinner());
    EXPECT_EQ(nullptr, t->m_Matchups->Find(2, 0)->m_SlotA) << "the next round stays empty";

    Tournament* u = TournamentOfTwoRounds();
    ScriptingListOf<TournamentMatchup*>* round = u->m_Matchups->GetRound(1, false);
    ScriptListGet(round, 0)->m_SlotB->m_Score = 2;
    ScriptListGet(round, 1)->m_SlotA->m_Score = 1;
    ASSERT_TRUE(u->m_Matchups->ResolveRound(1));
    EXPECT_TRUE(u->m_Matchups->IsRoundComplete(1));
    TournamentMatchup* final = u->m_Matchups->Find(2, 0);
    ASSERT_TRUE(final->HasBothSlots());
    EXPECT_EQ(4, final->m_SlotA->GetSeed());
    EXPECT_EQ(2, final->m_SlotB->GetSeed());
    EXPECT_FALSE(final->m_HasUser);
    final->m_SlotA->m_Score = 1;
    EXPECT_TRUE(u->m_Matchups->ResolveRound(2)) << "the last round";
    EXPECT_EQ(4, u->m_Matchups->GetWinnerEntrant(2, 0)->m_Seed);
    EXPECT_EQ(3, u->m_Entrants->FindUser()->m_Seed);
    EXPECT_EQ(nullptr, u->m_Matchups->GetWinnerEntrant(3, 0));
}

namespace
{
// A record of a player row: id, table position, instance id, with a form.
Game::PlayerRecord* TournamentTestRecord(int32_t id, int32_t position = 2, int32_t instanceId = 0)
{
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    Game::PlayerRow* row = ScriptNew<Game::PlayerRow>();
    row->m_Id = id;
    row->m_Position = position;
    record->m_Row = row;
    record->m_InstanceId = instanceId;
    record->m_Form = ScriptNew<Game::PlayerForm>();
    return record;
}

// The eight-entrant bracket the knock-out feature builds: 1 v 8, 4 v 5,
// 2 v 7, 3 v 6; then the winners of 0 v 1 and 2 v 3; then the final.
Tournament* TournamentOfThreeRounds(int32_t userSeed)
{
    Tournament* t = MatchNew<Tournament>(3);
    const int32_t firstRound[4][2] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}};
    for (int32_t i = 0; i < 4; ++i)
        t->m_Matchups->Add(1, i, firstRound[i][0], firstRound[i][1]);
    t->m_Matchups->Add(2, 0, 0, 1);
    t->m_Matchups->Add(2, 1, 2, 3);
    t->m_Matchups->Add(3, 0, 0, 1);
    for (int32_t seed = 1; seed <= 8; ++seed)
    {
        TournamentEntrant* entrant = MatchNew<TournamentEntrant>(TournamentTestRecord(100 + seed, 2, 500 + seed), seed, 10 + seed, seed == userSeed);
        EXPECT_TRUE(t->m_Matchups->PlaceEntrant(t->m_Entrants->Add(entrant))) << seed;
    }
    return t;
}

// Every matchup of the round won by its lower seed (score 3 against 1).
void TournamentLowerSeedsWin(Tournament* t, int32_t round)
{
    ScriptingListOf<TournamentMatchup*>* matchups = t->m_Matchups->GetRound(round, false);
    for (int32_t i = 0; i < ScriptListCount(matchups); ++i)
    {
        TournamentMatchup* m = ScriptListGet(matchups, i);
        const bool aLower = m->m_SlotA->GetSeed() < m->m_SlotB->GetSeed();
        m->m_SlotA->m_Score = aLower ? 3 : 1;
        m->m_SlotB->m_Score = aLower ? 1 : 3;
    }
}
}  // namespace

TEST(TournamentTest, RecordsStartWithTheirDefaults)
{
    Game::PlayerRecord* record = TournamentTestRecord(42, 5, 900);
    record->m_Form->SetCode(4);
    TournamentEntrant* entrant = MatchNew<TournamentEntrant>(record, 3, 2201, true);
    EXPECT_EQ(2, record->get_FormCode()) << "an entrant's record plays at form code 2";
    EXPECT_EQ(3, entrant->m_Seed);
    EXPECT_EQ(2201, entrant->m_TeamId);
    EXPECT_TRUE(entrant->m_IsUser);
    EXPECT_EQ(0, entrant->m_LastRoundWon);
    EXPECT_EQ(0, entrant->m_Score);
    EXPECT_EQ(0, entrant->m_TotalCount);
    EXPECT_EQ(42, entrant->get_PlayerId());
    EXPECT_EQ(900, entrant->get_InstanceId());
    EXPECT_EQ(0, TournamentTestEntrant(1)->get_PlayerId()) << "no record";

    entrant->m_TotalCount = 17;
    TournamentSlot* slot = MatchNew<TournamentSlot>(entrant);
    EXPECT_EQ(17, slot->m_MaxCountA) << "the entrant's total count";
    EXPECT_EQ(60.0f, slot->m_TimeLeft);
    EXPECT_EQ(0, slot->m_Score);
    EXPECT_EQ(0, slot->m_Margin);
    EXPECT_FALSE(slot->m_Finished);
    EXPECT_TRUE(slot->IsUser());

    TournamentMatchup* m = MatchNew<TournamentMatchup>(2, 1, 0, 1);
    EXPECT_EQ(2, m->m_Round);
    EXPECT_EQ(1, m->m_Index);
    EXPECT_FALSE(m->m_Done || m->m_Played || m->m_HasUser);
    EXPECT_EQ(nullptr, m->m_SlotA);
    m->SetDone();
    EXPECT_TRUE(m->m_Done);

    Game::TournamentState* state = MatchNew<Game::TournamentState>(3);
    EXPECT_TRUE(state->IsStatus0());
    EXPECT_EQ(1, state->m_Round);
    state->set_RoundIndex(2);
    EXPECT_EQ(3, state->m_Round);
    EXPECT_EQ(2, state->get_RoundIndex());
}

TEST(TournamentTest, SlotBookkeepingKeepsMaximaAndAddsIntoTheEntrant)
{
    TournamentEntrant* entrant = TournamentTestEntrant(1);
    TournamentSlot* slot = MatchNew<TournamentSlot>(entrant);
    slot->Record(4, 6, 2, 0.5f);
    slot->Record(3, 2, 1, 0.25f);
    EXPECT_EQ(3, slot->m_Score);
    EXPECT_EQ(0.25f, slot->m_LastValue);
    EXPECT_EQ(0.5f, slot->m_BestValue);
    EXPECT_EQ(2, slot->m_CountA);
    EXPECT_EQ(6, slot->m_MaxCountA);
    EXPECT_EQ(1, slot->m_CountB);
    EXPECT_EQ(2, slot->m_MaxCountB);

    slot->Add(2, 5, 4, 0.75f);
    EXPECT_EQ(5, slot->m_Score);
    EXPECT_EQ(7, slot->m_CountA);
    EXPECT_EQ(7, slot->m_MaxCountA) << "the maximum of the accumulated count";
    EXPECT_EQ(5, slot->m_CountB);
    EXPECT_EQ(5, slot->m_MaxCountB);
    EXPECT_EQ(0.75f, slot->m_BestValue);

    entrant->m_Score = 10;
    EXPECT_EQ(15, slot->GetTotalScore()) << "slot and entrant while unfinished";
    slot->Finish(2, 0);
    EXPECT_EQ(15, entrant->m_Score);
    EXPECT_EQ(0.75f, entrant->m_BestValue);
    EXPECT_EQ(7, entrant->m_TotalCount) << "the slot's count A";
    EXPECT_EQ(5, entrant->m_BestCount) << "the slot's maximum count B";
    EXPECT_EQ(0, entrant->m_LastRoundWon) << "a margin of 0 wins nothing";
    EXPECT_EQ(0.0f, slot->m_TimeLeft);
    EXPECT_TRUE(slot->m_Finished);
    EXPECT_EQ(15, slot->GetTotalScore()) << "the entrant's score once finished";

    slot->SetTriesAndBest(3, 0.9f);
    slot->SetTimes(12.5f, 4.0f);
    EXPECT_EQ(3, slot->m_Tries);
    EXPECT_EQ(0.9f, slot->m_BestValue);
    EXPECT_EQ(12.5f, slot->m_TimeLeft);
    EXPECT_EQ(4.0f, slot->m_TimeMark);
    slot->Reset();
    EXPECT_EQ(0, slot->m_Tries);
    EXPECT_EQ(0, slot->m_Score);
    EXPECT_EQ(0.0f, slot->m_BestValue);
    EXPECT_EQ(0.0f, slot->m_LastValue);
    EXPECT_EQ(60.0f, slot->m_TimeLeft);
    EXPECT_FALSE(slot->m_Finished);
    EXPECT_EQ(7, slot->m_CountA) << "the counts stay";
    EXPECT_EQ(5, slot->m_MaxCountB);

    MatchNew<TournamentSlot>(entrant)->Finish(3, 1);
    EXPECT_EQ(3, entrant->m_LastRoundWon) << "a margin of 1 wins the round";

    entrant->Accumulate(5, 2, 9, 0.5f);
    EXPECT_EQ(20, entrant->m_Score);
    EXPECT_EQ(9, entrant->m_TotalCount);
    EXPECT_EQ(9, entrant->m_BestCount);
    EXPECT_EQ(0.75f, entrant->m_BestValue);
    entrant->SetTotals(4, 3, 2, 0.125f);
    EXPECT_EQ(4, entrant->m_Score);
    EXPECT_EQ(3, entrant->m_TotalCount);
    EXPECT_EQ(9, entrant->m_BestCount) << "the larger best count stays";
    EXPECT_EQ(0.125f, entrant->m_BestValue);
    entrant->SetLastRoundWon(2);
    EXPECT_EQ(2, entrant->m_LastRoundWon);
}

TEST(TournamentTest, MatchupSlotsWinnersAndResolve)
{
    GameLogTesting::Recorder log;
    TournamentMatchup* m = MatchNew<TournamentMatchup>(1, 2, 3, 6);
    EXPECT_EQ(nullptr, m->SetSlotA(nullptr));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat)) << "a null entrant is logged";
    EXPECT_EQ(nullptr, m->GetWinner()) << "a missing slot";
    EXPECT_EQ(nullptr, m->GetUserSlot());
    EXPECT_FALSE(m->Resolve());
    EXPECT_FALSE(m->m_Played) << "not played without both slots";

    TournamentSlot* a = m->SetSlotA(TournamentTestEntrant(3));
    EXPECT_FALSE(m->m_HasUser);
    EXPECT_EQ(nullptr, m->GetOpponentSlot()) << "one slot only";
    TournamentSlot* b = m->SetSlotB(TournamentTestEntrant(6, true));
    EXPECT_TRUE(m->m_HasUser) << "the user's entrant marks the matchup";
    EXPECT_EQ(b, m->GetUserSlot());
    EXPECT_EQ(a, m->GetOpponentSlot());

    a->m_Score = 5;
    b->m_Score = 3;
    EXPECT_FALSE(m->IsTie());
    EXPECT_TRUE(m->Resolve());
    EXPECT_TRUE(m->m_Played);
    EXPECT_EQ(2, a->m_Margin);
    EXPECT_EQ(-2, b->m_Margin);
    EXPECT_EQ(5, a->m_Entrant->m_Score);
    EXPECT_EQ(3, b->m_Entrant->m_Score);
    EXPECT_EQ(1, a->m_Entrant->m_LastRoundWon);
    EXPECT_EQ(0, b->m_Entrant->m_LastRoundWon);
    EXPECT_EQ(a, m->GetWinner());

    TournamentMatchup* bWins = MatchNew<TournamentMatchup>(2, 0, 0, 1);
    bWins->SetSlotA(TournamentTestEntrant(1))->m_Score = 1;
    bWins->SetSlotB(TournamentTestEntrant(2))->m_Score = 2;
    EXPECT_TRUE(bWins->Resolve());
    EXPECT_EQ(bWins->m_SlotB, bWins->GetWinner());

    TournamentMatchup* tie = MatchNew<TournamentMatchup>(1, 0, 1, 2);
    tie->SetSlotA(TournamentTestEntrant(1))->m_Score = 4;
    tie->SetSlotB(TournamentTestEntrant(2))->m_Score = 4;
    EXPECT_TRUE(tie->IsTie());
    EXPECT_FALSE(tie->Resolve());
    EXPECT_TRUE(tie->m_Played);
    EXPECT_EQ(0, tie->m_SlotA->m_Margin);
    EXPECT_EQ(0, tie->m_SlotB->m_Margin);
    EXPECT_EQ(nullptr, tie->GetWinner()) << "a resolved tie has no winner";
}

TEST(TournamentTest, ThreeRoundsRunToAChampion)
{
    Tournament* t = TournamentOfThreeRounds(5);
    EXPECT_EQ(7, ScriptListCount(t->m_Matchups->m_Items));
    EXPECT_EQ(8, t->m_Entrants->get_Count());
    EXPECT_EQ(105, t->m_Entrants->GetUserPlayerId());
    EXPECT_EQ(6, t->m_Entrants->FindByInstanceId(506)->m_Seed);
    EXPECT_EQ(nullptr, t->m_Entrants->FindByInstanceId(77));
    EXPECT_EQ(8, t->m_Entrants->FindBySeed(8)->m_Seed);
    EXPECT_EQ(t->m_Matchups->Find(1, 1), t->m_Matchups->FindByEntrants(1, 4, 5));
    EXPECT_EQ(nullptr, t->m_Matchups->FindByEntrants(1, 5, 4)) << "slot A's seed first";
    EXPECT_EQ(nullptr, t->m_Matchups->FindByEntrants(2, 1, 4)) << "round 2 has no slots yet";

    // The open matchups leave out the user's.
    ScriptingListOf<TournamentMatchup*>* open = t->GetOpenMatchups();
    ASSERT_NE(nullptr, open);
    ASSERT_EQ(3, ScriptListCount(open));
    EXPECT_EQ(0, ScriptListGet(open, 0)->m_Index);
    EXPECT_EQ(2, ScriptListGet(open, 1)->m_Index);
    EXPECT_EQ(3, ScriptListCount(t->m_Matchups->GetRound(1, true)));
    EXPECT_EQ(4, ScriptListCount(t->m_Matchups->GetRound(1, false)));
    EXPECT_EQ(4, ScriptListCapacity(t->m_Matchups->GetRound(1, false)));

    for (int32_t round = 1; round <= 3; ++round)
    {
        TournamentLowerSeedsWin(t, round);
        ASSERT_TRUE(t->m_Matchups->ResolveRound(round)) << round;
        EXPECT_TRUE(t->m_Matchups->IsRoundComplete(round)) << round;
        t->m_State->set_RoundIndex(round);
    }
    EXPECT_EQ(1, t->m_Matchups->GetWinnerEntrant(3, 0)->m_Seed);
    EXPECT_EQ(3, t->m_Entrants->FindBySeed(1)->m_LastRoundWon);
    EXPECT_EQ(9, t->m_Entrants->FindBySeed(1)->m_Score) << "three wins of 3";
    EXPECT_EQ(1, t->m_Entrants->FindBySeed(4)->m_LastRoundWon) << "out in round 2";
    EXPECT_EQ(t->m_Matchups->Find(2, 0), t->m_Matchups->FindByEntrants(2, 1, 4));
    EXPECT_EQ(nullptr, t->GetOpenMatchups()) << "round 4 has no matchups";
}

TEST(TournamentTest, AdvanceWinnerFillsTheSlotItsFeedNames)
{
    Tournament* t = TournamentOfThreeRounds(0);
    TournamentMatchup* first = t->m_Matchups->Find(1, 0);
    TournamentMatchup* second = t->m_Matchups->Find(1, 1);
    TournamentMatchup* next = t->m_Matchups->Find(2, 0);
    GameLogTesting::Recorder log;
    EXPECT_FALSE(t->m_Matchups->AdvanceWinner(first)) << "no winner yet";
    first->m_SlotB->m_Score = 2;
    first->Resolve();
    second->m_SlotA->m_Score = 2;
    second->Resolve();
    ASSERT_TRUE(t->m_Matchups->AdvanceWinner(second));
    EXPECT_EQ(nullptr, next->m_SlotA);
    EXPECT_EQ(4, next->m_SlotB->GetSeed()) << "feed B names matchup 1";
    ASSERT_TRUE(t->m_Matchups->AdvanceWinner(first));
    EXPECT_EQ(8, next->m_SlotA->GetSeed());

    TournamentMatchup* final = t->m_Matchups->Find(3, 0);
    final->SetSlotA(TournamentTestEntrant(1))->m_Score = 1;
    final->SetSlotB(TournamentTestEntrant(2));
    final->Resolve();
    EXPECT_FALSE(t->m_Matchups->AdvanceWinner(final)) << "no round after the last";
}

TEST(TournamentTest, ResolveRoundStopsAtTheFirstUndecidedMatchup)
{
    Tournament* t = TournamentOfThreeRounds(0);
    TournamentLowerSeedsWin(t, 1);
    t->m_Matchups->Find(1, 1)->m_SlotA->m_Score = 1;  // 4 v 5 tied
    GameLogTesting::Recorder log;
    EXPECT_FALSE(t->m_Matchups->ResolveRound(1));
    EXPECT_TRUE(t->m_Matchups->Find(1, 0)->m_Played);
    EXPECT_FALSE(t->m_Matchups->Find(1, 2)->m_Played) << "the matchups after the tie wait";
    EXPECT_FALSE(t->m_Matchups->IsRoundComplete(1));
    EXPECT_EQ(nullptr, t->m_Matchups->Find(2, 0)->m_SlotA) << "the next round is not filled";
    EXPECT_EQ(nullptr, t->m_Matchups->GetWinnerEntrant(1, 9));
}

TEST(TournamentTest, DisplayRoundAndComparer)
{
    struct Case
    {
        int32_t round;
        int32_t status;
        bool flag;
        int32_t shown;
    } cases[] = {{2, 1, false, 1}, {2, 2, false, 2}, {2, 0, true, 2}, {4, 1, false, 3}, {4, 2, true, 3}, {1, 0, false, 0}, {3, 1, false, 2}};
    for (const Case& c : cases)
    {
        Tournament* t = MatchNew<Tournament>(3);
        t->m_State->Load(c.status, c.round - 1, c.flag, 0);
        EXPECT_EQ(c.shown, t->GetDisplayRound()) << c.round << " " << c.status << " " << c.flag;
    }

    TournamentMatchup* late = MatchNew<TournamentMatchup>(3, 0, 0, 1);
    TournamentMatchup* early = MatchNew<TournamentMatchup>(1, 3, 3, 6);
    TournamentMatchup* early2 = MatchNew<TournamentMatchup>(1, 0, 1, 8);
    Game::MatchupRoundComparer* comparer = ScriptNew<Game::MatchupRoundComparer>();
    EXPECT_EQ(1, comparer->Compare(late, early));
    EXPECT_EQ(-1, comparer->Compare(early, late));
    EXPECT_EQ(0, comparer->Compare(early, early2));
    ScriptingListOf<TournamentMatchup*>* list = ScriptListNew<TournamentMatchup*>(3);
    ScriptListAdd(list, late);
    ScriptListAdd(list, early);
    ScriptListAdd(list, early2);
    ScriptListSort(list, &Game::MatchupRoundComparer::Order);
    EXPECT_EQ(late, ScriptListGet(list, 2));

    EXPECT_EQ(-1, MatchNew<Tournament>(3)->m_Entrants->GetUserPlayerId()) << "no user's entrant";
}

namespace
{
// A home side whose batting order holds players of the given ids and
// lineup orders (an id of 0 leaves the place empty), each at field
// position 2 + its place.
class TournamentLineupTest : public ::testing::Test
{
protected:
    Game::MatchController* m_Controller = nullptr;
    Game::MatchTeam* m_Home = nullptr;

    void SetUp() override
    {
        m_Controller = ScriptNew<Game::MatchController>();
        m_Home = MatchNew<Game::MatchTeam>(m_Controller);
        m_Home->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        m_Home->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        m_Controller->m_HomeTeam = m_Home;
    }

    void List(const std::vector<std::pair<int32_t, int32_t>>& players)
    {
        for (size_t i = 0; i < players.size(); ++i)
        {
            if (players[i].first == 0)
                continue;
            Game::MatchPlayer* player = Game::MatchPlayer::New(TournamentTestRecord(players[i].first), true);
            player->m_Lineup->m_OrderIndex = players[i].second;
            player->m_Lineup->m_FieldPosition = static_cast<int32_t>(2 + i);
            (*m_Home->m_BattingOrder)[static_cast<int32_t>(i)] = player;
            m_Home->m_Positions->Set(static_cast<int32_t>(2 + i), player);
        }
    }

    // A bracket whose user (seed 2) meets seed 1, a player of id 301 at
    // table position 7, in round 1.
    static Tournament* Bracket()
    {
        Tournament* t = MatchNew<Tournament>(1);
        t->m_Matchups->Add(1, 0, 1, 2);
        t->m_Matchups->PlaceEntrant(t->m_Entrants->Add(MatchNew<TournamentEntrant>(TournamentTestRecord(301, 7), 1, 20, false)));
        t->m_Matchups->PlaceEntrant(t->m_Entrants->Add(MatchNew<TournamentEntrant>(TournamentTestRecord(302, 3), 2, 21, true)));
        return t;
    }

    Game::MatchPlayer* At(int32_t index) { return (*m_Home->m_BattingOrder)[index]; }
    Game::MatchPlayer* Mapped(int32_t position)
    {
        Game::MatchPlayer* player = nullptr;
        return m_Home->m_Positions->TryGetValue(position, player) ? player : nullptr;
    }
};
}  // namespace

TEST_F(TournamentLineupTest, TheOpponentTakesHisOwnPlaceKeepingItsOrder)
{
    List({{0, 0}, {11, 1}, {301, 5}, {12, 0}});
    Game::MatchPlayer* old = At(2);
    ASSERT_TRUE(Bracket()->PlaceOpponentInLineup(m_Controller, 1));
    Game::MatchPlayer* placed = At(2);
    ASSERT_NE(old, placed);
    EXPECT_EQ(301, placed->m_PlayerId);
    EXPECT_FALSE(placed->m_DataOnly) << "a playing match player";
    EXPECT_EQ(5, placed->m_Lineup->m_OrderIndex) << "the kept order";
    EXPECT_EQ(7, placed->m_Lineup->m_FieldPosition) << "his table position";
    Game::MatchPlayer* mapped = nullptr;
    ASSERT_TRUE(m_Home->m_Positions->TryGetValue(4, mapped));
    EXPECT_EQ(placed, mapped) << "the replaced player's position key";
    EXPECT_EQ(12, At(3)->m_PlayerId) << "the order-0 player stays";
}

TEST_F(TournamentLineupTest, OtherwiseTheFirstOrderZeroPlayerIsReplaced)
{
    List({{0, 0}, {11, 1}, {12, 0}, {13, 0}});
    ASSERT_TRUE(Bracket()->PlaceOpponentInLineup(m_Controller, 1));
    EXPECT_EQ(301, At(2)->m_PlayerId);
    EXPECT_EQ(0, At(2)->m_Lineup->m_OrderIndex);
    EXPECT_EQ(7, At(2)->m_Lineup->m_FieldPosition);
    EXPECT_EQ(13, At(3)->m_PlayerId);
    EXPECT_EQ(At(2), Mapped(4));

    // Nobody at order 0: nothing changes, and the answer is true.
    SetUp();
    List({{11, 1}, {12, 2}});
    Game::MatchPlayer* first = At(0);
    EXPECT_TRUE(Bracket()->PlaceOpponentInLineup(m_Controller, 1));
    EXPECT_EQ(first, At(0));
    EXPECT_EQ(12, At(1)->m_PlayerId);
    EXPECT_EQ(first, Mapped(2));
}

TEST_F(TournamentLineupTest, FalseWithoutControllerHomeSideUserMatchupOrOpponent)
{
    List({{11, 0}});
    GameLogTesting::Recorder log;
    Tournament* t = Bracket();
    EXPECT_FALSE(t->PlaceOpponentInLineup(nullptr, 1));
    EXPECT_FALSE(t->PlaceOpponentInLineup(m_Controller, 2)) << "no user matchup in round 2";
    m_Controller->m_HomeTeam = nullptr;
    EXPECT_FALSE(t->PlaceOpponentInLineup(m_Controller, 1));
    m_Controller->m_HomeTeam = m_Home;

    Tournament* alone = MatchNew<Tournament>(1);
    alone->m_Matchups->Add(1, 0, 1, 2);
    alone->m_Matchups->PlaceEntrant(alone->m_Entrants->Add(MatchNew<TournamentEntrant>(TournamentTestRecord(302), 2, 21, true)));
    EXPECT_FALSE(alone->PlaceOpponentInLineup(m_Controller, 1)) << "no opponent slot";
    EXPECT_EQ(11, At(0)->m_PlayerId) << "nothing changed";
}
