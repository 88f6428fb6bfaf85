#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Season/AppSeasonServices.h"
#include "Game/Season/MatchTeamBuilder.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Game/Season/StatLineSelection.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

using Game::MatchNew;
using Game::MatchTeamBuilder;
using Game::TournamentEntrant;
using Game::TournamentMatchup;

namespace
{
constexpr int32_t kBuilderUser = 301;

struct MatchTeamBuilderCall
{
    int32_t side;
    Game::TournamentSlot* slot;
    Game::PlayerStore* store;
    int32_t value;
};

std::vector<MatchTeamBuilderCall>& MatchTeamBuilderCalls()
{
    static std::vector<MatchTeamBuilderCall> calls;
    return calls;
}

class MatchTeamBuilderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MatchTeamBuilderCalls().clear();
        Game::SeasonMatchSides::s_EntrantLoader = [](Game::MatchInfo*, int32_t side, Game::TournamentSlot* slot, Game::PlayerStore* store,
                                                     int32_t value) {
            MatchTeamBuilderCalls().push_back({side, slot, store, value});
            return true;
        };
        // The three rounds of eight seats: 1 v 8, 4 v 5, 2 v 7, 3 v 6.
        ScriptingListOf<Game::BracketGameRow*>* rows = ScriptListNew<Game::BracketGameRow*>(7);
        const int32_t games[7][4] = {{1, 0, 1, 8}, {1, 1, 4, 5}, {1, 2, 2, 7}, {1, 3, 3, 6}, {2, 0, 0, 1}, {2, 1, 2, 3}, {3, 0, 0, 1}};
        for (const auto& g : games)
            ScriptListAdd(rows, MatchNew<Game::BracketGameRow>(g[0], g[1], g[2], g[3]));
        Game::BracketTable::SetRows(rows);
        m_Builder = ScriptNew<MatchTeamBuilder>();
    }
    void TearDown() override
    {
        Game::SeasonMatchSides::s_EntrantLoader = nullptr;
        Game::BracketTable::SetRows(nullptr);
        Game::AppSeason::SetUserRosterStore(nullptr);
        Game::AppSettings::SetValues(nullptr);
    }

    MatchTeamBuilder* m_Builder = nullptr;
};
}  // namespace

TEST_F(MatchTeamBuilderFixture, ABracketOfThreeRoundsFromTheTable)
{
    ASSERT_NE(nullptr, m_Builder->m_Bracket);
    EXPECT_EQ(3, m_Builder->get_BracketState()->m_Rounds);
    EXPECT_EQ(1, m_Builder->get_BracketState()->m_Round);
    EXPECT_EQ(7, ScriptListCapacity(m_Builder->get_BracketGames()->m_Items));
    EXPECT_EQ(8, ScriptListCapacity(m_Builder->get_BracketEntrants()->m_Items));

    m_Builder->SetState(2, 1, 3, 9);
    EXPECT_EQ(2, m_Builder->get_BracketState()->m_Status);
    EXPECT_EQ(2, m_Builder->get_BracketState()->m_Round) << "stored as round + 1";
    EXPECT_TRUE(m_Builder->get_BracketState()->m_Flag);
    EXPECT_EQ(9, m_Builder->get_BracketState()->m_Value);
    m_Builder->SetState(0, 0, 0, 0);
    EXPECT_FALSE(m_Builder->get_BracketState()->m_Flag);
    m_Builder->SetStateValue(1);
    EXPECT_EQ(1, m_Builder->get_BracketState()->m_Status);

    ASSERT_TRUE(m_Builder->LoadGames());
    EXPECT_EQ(7, ScriptListCount(m_Builder->get_BracketGames()->m_Items));
    Game::BracketTable::SetRows(ScriptListNew<Game::BracketGameRow*>(0));
    EXPECT_FALSE(m_Builder->LoadGames()) << "an empty table";
    Game::BracketTable::SetRows(nullptr);
    EXPECT_FALSE(m_Builder->LoadGames()) << "no table";
}

// Seats follow the selection's order; the user's player is a copy of the
// stored one, every other player a new record of the line's player.
TEST_F(MatchTeamBuilderFixture, TheSelectionTakesItsSeatsInOrder)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    for (int32_t id = 1001; id <= 1008; ++id)
        tables.AddCompletePlayer({id});
    tables.Load();
    Game::PlayerStore* store = ScriptNew<Game::PlayerStore>();
    Game::PlayerRecord* stored = Game::PlayerRecord::Create(55, 1003);
    ASSERT_NE(nullptr, stored);
    store->AddPlayer(Game::PlayerStore::kMainGroup, stored);
    Game::AppSeason::SetUserRosterStore(store);

    Game::StatLineSelection* selection = MatchNew<Game::StatLineSelection>(8);
    for (int32_t i = 0; i < 8; ++i)
    {
        const bool user = i == 2;
        ScriptListAdd(selection->m_Lines, Game::BatterStatLine::New(user ? 55 : 70 + i, 1001 + i, user ? kBuilderUser : 302 + i));
    }
    ASSERT_TRUE(m_Builder->LoadGames());
    ASSERT_TRUE(m_Builder->AddSelection(selection, kBuilderUser));
    ScriptingListOf<TournamentEntrant*>* entrants = m_Builder->get_BracketEntrants()->m_Items;
    ASSERT_EQ(8, ScriptListCount(entrants));
    for (int32_t i = 0; i < 8; ++i)
    {
        TournamentEntrant* entrant = ScriptListGet(entrants, i);
        EXPECT_EQ(i + 1, entrant->m_Seed);
        ASSERT_NE(nullptr, entrant->m_Record) << i;
        EXPECT_EQ(1001 + i, entrant->m_Record->get_Id());
        EXPECT_EQ(i == 2, entrant->m_IsUser);
    }
    TournamentEntrant* user = ScriptListGet(entrants, 2);
    EXPECT_NE(stored, user->m_Record) << "a copy of the stored player";
    EXPECT_EQ(55, user->m_Record->get_InstanceId());
    EXPECT_EQ(kBuilderUser, user->m_TeamId);
    EXPECT_EQ(1001, ScriptListGet(entrants, 0)->m_Record->get_InstanceId()) << "a new record: instance id = player id";
    EXPECT_EQ(2, ScriptListGet(entrants, 0)->m_Record->get_FormCode());

    TournamentMatchup* userGame = m_Builder->GetCurrentGame();
    ASSERT_NE(nullptr, userGame) << "seat 3 plays seat 6 in game 3";
    EXPECT_EQ(3, userGame->m_Index);
    EXPECT_EQ(user, userGame->m_SlotA->m_Entrant);
    EXPECT_EQ(6, userGame->m_SlotB->GetSeed());
    EXPECT_EQ(3, ScriptListCount(m_Builder->GetRoundGames(true)));
    EXPECT_EQ(4, ScriptListCount(m_Builder->GetRoundGames(false)));
    EXPECT_FALSE(m_Builder->AddEntrant(nullptr, 9, 302, false)) << "no game has seat 9";
}

// The user's side goes to side 0 whichever slot it holds; nothing without
// the user in the current game.
TEST_F(MatchTeamBuilderFixture, ApplyToMatchPutsTheUserOnSideZero)
{
    ASSERT_TRUE(m_Builder->LoadGames());
    Game::MatchInfo* info = MatchNew<Game::MatchInfo>(6);
    m_Builder->ApplyToMatch(info);
    EXPECT_TRUE(MatchTeamBuilderCalls().empty()) << "no current game";

    for (int32_t seat = 1; seat <= 8; ++seat)
        ASSERT_TRUE(m_Builder->AddEntrant(nullptr, seat, 300 + seat, seat == 8));
    ScriptingArrayOf<int32_t>* values = ScriptNewArray<int32_t>(20);
    (*values)[19] = 44;
    Game::AppSettings::SetValues(values);
    Game::PlayerStore* store = ScriptNew<Game::PlayerStore>();
    Game::AppSeason::SetUserRosterStore(store);

    m_Builder->ApplyToMatch(info);
    TournamentMatchup* game = m_Builder->GetCurrentGame();
    ASSERT_EQ(2u, MatchTeamBuilderCalls().size());
    EXPECT_EQ(0, MatchTeamBuilderCalls()[0].side);
    EXPECT_EQ(game->m_SlotB, MatchTeamBuilderCalls()[0].slot) << "seat 8 is side B of game 0";
    EXPECT_EQ(1, MatchTeamBuilderCalls()[1].side);
    EXPECT_EQ(game->m_SlotA, MatchTeamBuilderCalls()[1].slot);
    EXPECT_EQ(store, MatchTeamBuilderCalls()[0].store);
    EXPECT_EQ(44, MatchTeamBuilderCalls()[0].value);

    // The round is played: the user's game decides who moves on.
    EXPECT_FALSE(m_Builder->IsRoundComplete());
    ScriptingListOf<TournamentMatchup*>* round = m_Builder->GetRoundGames(false);
    for (int32_t i = 0; i < ScriptListCount(round); ++i)
        ScriptListGet(round, i)->m_SlotB->m_Score = 1;
    ASSERT_TRUE(m_Builder->AdvanceRound());
    EXPECT_TRUE(m_Builder->IsRoundComplete());
    m_Builder->SetState(0, 1, 0, 0);
    TournamentMatchup* next = m_Builder->GetCurrentGame();
    ASSERT_NE(nullptr, next) << "seat 8 won and plays on in round 2";
    EXPECT_EQ(2, next->m_Round);
    EXPECT_EQ(8, next->m_SlotA->GetSeed());

    // A bracket without the user's entrant applies nothing.
    MatchTeamBuilder* others = ScriptNew<MatchTeamBuilder>();
    ASSERT_TRUE(others->LoadGames());
    for (int32_t seat = 1; seat <= 8; ++seat)
        others->AddEntrant(nullptr, seat, 300 + seat, false);
    MatchTeamBuilderCalls().clear();
    others->ApplyToMatch(info);
    EXPECT_TRUE(MatchTeamBuilderCalls().empty());
}

namespace
{
float g_MatchTeamBuilderRangeMin = 0.0f;
float g_MatchTeamBuilderRangeMax = 0.0f;

// The engine's float range: answers its upper bound.
float MatchTeamBuilderRandomRange(float min, float max)
{
    g_MatchTeamBuilderRangeMin = min;
    g_MatchTeamBuilderRangeMax = max;
    return max;
}
}  // namespace

TEST(MatchTeamBuilderTest, GetRandomPairDrawsBetween120And150)
{
    AddInternalCall("NuvexEngine.Random::Range(System.Single,System.Single)", reinterpret_cast<const void*>(&MatchTeamBuilderRandomRange));
    int32_t intValue = 7;
    float floatValue = 0.0f;
    EXPECT_FALSE(MatchTeamBuilder::GetRandomPair(1, 2, intValue, floatValue));
    EXPECT_EQ(0, intValue);
    EXPECT_EQ(150.0f, floatValue);
    EXPECT_EQ(120.0f, g_MatchTeamBuilderRangeMin);
    EXPECT_EQ(150.0f, g_MatchTeamBuilderRangeMax);
}
