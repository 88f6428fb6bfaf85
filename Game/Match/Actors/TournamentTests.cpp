#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::MatchNew;
using Game::Tournament;
using Game::TournamentEntrant;
using Game::TournamentMatchup;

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
