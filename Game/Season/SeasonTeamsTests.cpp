#include <vector>
#include <gtest/gtest.h>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/PackedCodeSlots.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatTitleBoard.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeams.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
class SeasonTeamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        TeamRowsTesting::AddTeam(301, 31, 0);
        TeamRowsTesting::AddTeam(302, 32, 0);
        m_Hub = Game::DataHub::get_Instance();
        m_Hub->Init();
    }
    void TearDown() override
    {
        m_Hub->Init();
        Game::TeamTable::get_Instance()->Unload();
    }
    Game::DataHub* m_Hub = nullptr;
};

TEST_F(SeasonTeamsTest, ATeamJoinsTheCurrentSeasonWithTheUsersStoreOrItsOwnRoster)
{
    Game::SeasonState* season = m_Hub->get_Seasons()->get_Season();
    ASSERT_NE(nullptr, season);
    Game::SeasonClub* user = Game::SeasonTeams::AddSeasonTeam(1, 301, true);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(301, user->m_TeamId);
    EXPECT_TRUE(user->m_UserTeam);
    EXPECT_EQ(m_Hub->get_Players(), user->m_Roster) << "the user's team plays with the user's store";
    EXPECT_EQ(user, season->m_Clubs->FindById(301));

    Game::SeasonClub* other = Game::SeasonTeams::AddSeasonTeam(1, 302, false);
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(other->m_UserTeam);
    EXPECT_NE(m_Hub->get_Players(), other->m_Roster);
    EXPECT_EQ(other, season->m_Clubs->FindById(302));

    EXPECT_EQ(nullptr, Game::SeasonTeams::AddSeasonTeam(1, 999, false)) << "no team row";
    EXPECT_EQ(nullptr, season->m_Clubs->FindById(999));
    EXPECT_EQ(2, season->m_Clubs->Count());
}

TEST_F(SeasonTeamsTest, WithoutACurrentSeasonNothingIsAdded)
{
    Game::SeasonHolder* seasons = m_Hub->get_Seasons();
    m_Hub->set_Seasons(nullptr);
    EXPECT_EQ(nullptr, Game::SeasonTeams::AddSeasonTeam(1, 301, true));
    m_Hub->set_Seasons(seasons);
}

// Players 11 to 13 (rows of the player tables). Team 301's season sheet has
// batter lines of 11 and 12 and a pitcher line of 11; team 302's a batter
// line of 13.
class SeasonLineupStatsTest : public SeasonTeamsTest
{
protected:
    void SetUp() override
    {
        for (int id : {11, 12, 13})
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            m_Tables.AddCompletePlayer(desc);
        }
        m_Tables.Load();
        SeasonTeamsTest::SetUp();
        m_Home = Game::SeasonTeams::AddSeasonTeam(1, 301, false);
        m_Away = Game::SeasonTeams::AddSeasonTeam(1, 302, false);
        ASSERT_NE(nullptr, m_Home);
        ASSERT_NE(nullptr, m_Away);
        m_Home->m_Roster = ScriptNew<Game::PlayerStore>();
        m_Away->m_Roster = ScriptNew<Game::PlayerStore>();
        m_Home->get_Detail()->AddBatter(111, 11, 301);
        m_Home->get_Detail()->AddBatter(112, 12, 301);
        m_Home->get_Detail()->AddPitcher(111, 11, 301);
        m_Away->get_Detail()->AddBatter(113, 13, 302);
    }
    Game::PlayerRecord* Player(int32_t id, int32_t order)
    {
        Game::PlayerRecord* player = Game::PlayerRecord::Create(100 + id, id);
        player->m_BattingOrder = order;
        return player;
    }
    // A match whose side 1 is team 301 with players 12 (order 1), 11 (order
    // 0) and 13 (order 2).
    Game::MatchInfo* Match(bool lookUp)
    {
        Game::MatchInfo* match = Game::MatchNew<Game::MatchInfo>(2, 10);
        match->m_EntryKey = 77;
        match->m_MatchType = 5;
        match->m_LookUpPlayerTeams = lookUp;
        Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
        team->m_Side = 1;
        team->m_TeamId = 301;
        team->m_OwnerKey = 1;
        team->m_Roster = ScriptNewArray<Game::PlayerRecord*>(3);
        (*team->m_Roster)[0] = Player(12, 1);
        (*team->m_Roster)[1] = Player(11, 0);
        (*team->m_Roster)[2] = Player(13, 2);
        match->m_Teams->Add(team);
        return match;
    }
    // (player id, pitcher?) of each stored line.
    static std::vector<std::pair<int32_t, bool>> Lines(ScriptingListOf<Game::StatLineBase*>* lines)
    {
        std::vector<std::pair<int32_t, bool>> out;
        for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        {
            Game::StatLineBase* line = ScriptListGet(lines, i);
            out.emplace_back(line->m_PlayerId, dynamic_cast<Game::PitcherStatLine*>(line) != nullptr);
        }
        return out;
    }
    PlayerRecordTesting::PlayerRecordTables m_Tables;
    Game::SeasonClub* m_Home = nullptr;
    Game::SeasonClub* m_Away = nullptr;
};

TEST_F(SeasonLineupStatsTest, TheSidesLineupTakesItsClubsLinesInBattingOrder)
{
    Game::MatchInfo* match = Match(false);
    ASSERT_EQ(nullptr, match->m_Entry);
    EXPECT_TRUE(Game::SeasonTeams::CopyLineupStatsToEntry(match, 1));
    ASSERT_NE(nullptr, match->m_Entry) << "the entry is made when missing";
    EXPECT_EQ(77, match->m_Entry->m_EntryKey);
    EXPECT_EQ(5, match->m_Entry->m_MatchType);
    EXPECT_EQ((std::vector<std::pair<int32_t, bool>>{{11, false}, {11, true}, {12, false}}), Lines(match->m_Entry->m_HomeSide->m_StatLines))
        << "player 13 has no line in team 301's sheet";
    EXPECT_EQ(nullptr, match->m_Entry->m_AwaySide->m_StatLines);
    EXPECT_TRUE(Game::SeasonTeams::HasSide(match, 1));
    EXPECT_FALSE(Game::SeasonTeams::HasSide(match, 0));
    EXPECT_FALSE(Game::SeasonTeams::CopyLineupStatsToEntry(match, 0)) << "no team on side 0";
}

TEST_F(SeasonLineupStatsTest, LookingPlayersUpTakesEachPlayersOwnClubAndSkipsPlayersOfNone)
{
    m_Away->m_Roster->AddPlayer(Game::PlayerStore::kMainGroup, Game::PlayerRecord::Create(113, 13));
    m_Home->m_Roster->AddPlayer(Game::PlayerStore::kMainGroup, Game::PlayerRecord::Create(112, 12));
    Game::MatchInfo* match = Match(true);
    EXPECT_TRUE(Game::SeasonTeams::CopyLineupStatsToEntry(match, 1));
    EXPECT_EQ((std::vector<std::pair<int32_t, bool>>{{12, false}, {13, false}}), Lines(match->m_Entry->m_HomeSide->m_StatLines))
        << "11 belongs to no club's roster; 13 takes team 302's line";
}

TEST_F(SeasonLineupStatsTest, ASideOutsideTheSeasonAnswersTheLookUpFlag)
{
    for (bool lookUp : {false, true})
    {
        Game::MatchInfo* match = Match(lookUp);
        ScriptListGet(match->m_Teams->m_Teams, 0)->m_TeamId = 999;
        EXPECT_EQ(lookUp, Game::SeasonTeams::CopyLineupStatsToEntry(match, 1)) << lookUp;
        if (!lookUp)
        {
            EXPECT_EQ(nullptr, match->m_Entry) << "nothing stored";
        }
    }
}

// The user's club 301 in the regular season. Third list: player 11 (instance 111) with a running
// streak 0 of 3 (best 5), a streak 4 that ended (best 7) and a running
// streak 9 of 2; player 12 (instance 112) with a running streak 1 of 1;
// player 14, outside the lineup, with a running streak 0 of 6.
class SeasonGameSlotsTest : public SeasonLineupStatsTest
{
public:
    void SetUp() override
    {
        SeasonLineupStatsTest::SetUp();
        // Club 301 joined as another's club; as the user's its sheet
        // keeps the third list.
        m_User = m_Home;
        m_User->m_SeasonStats = Game::MatchNew<Game::SeasonTeamStatSheet>(301, true);
        Fill();
    }
    void Fill()
    {
        Season()->m_Settings->m_UserTeamId = 301;
        Season()->m_Settings->m_Phase = 1;
        m_User->get_Detail()->m_Extras = ScriptListNew<Game::StatSheetExtra*>(0);
        Extra(111, 11, {{0, 3 | (5 << 16)}, {4, 7 << 16}, {9, 2}});
        Extra(112, 12, {{1, 1}});
        Extra(114, 14, {{0, 6}});
    }
    Game::SeasonState* Season() { return m_Hub->get_Seasons()->get_Season(); }
    void Extra(int32_t instanceId, int32_t playerId, std::vector<std::pair<int32_t, int32_t>> slots)
    {
        Game::StatSheetExtra* extra = Game::MatchNew<Game::StatSheetExtra>(instanceId, playerId, true);
        for (auto [slot, value] : slots)
            extra->Set(slot, value);
        ScriptListAdd(m_User->get_Detail()->m_Extras, extra);
    }
    // Side 1's team of the lineup match, marked as the user's.
    Game::MatchInfo* UserMatch(int32_t side)
    {
        Game::MatchInfo* match = Match(false);
        Game::TeamInfo* team = ScriptListGet(match->m_Teams->m_Teams, 0);
        team->m_IsUser = true;
        team->m_Side = side;
        return match;
    }
    // (player id, slot, code) of each slot record.
    static std::vector<std::vector<int32_t>> Records(ScriptingListOf<Game::MatchEntryCounter*>* records)
    {
        std::vector<std::vector<int32_t>> out;
        for (int32_t i = 0; i < ScriptListCount(records); ++i)
        {
            Game::MatchEntryCounter* record = ScriptListGet(records, i);
            out.push_back({record->m_PlayerId, record->m_Counter, record->m_Value});
        }
        return out;
    }
    Game::SeasonClub* m_User = nullptr;
};

TEST_F(SeasonGameSlotsTest, TheUsersRunningStreaksBecomeSlotRecordsOfTheUserSideInBattingOrder)
{
    for (int32_t side : {1, 0})
    {
        Game::MatchInfo* match = UserMatch(side);
        ASSERT_TRUE(Game::SeasonTeams::CopyGameSlotsToEntry(match)) << side;
        ASSERT_NE(nullptr, match->m_Entry) << "the entry is made when missing";
        EXPECT_EQ(77, match->m_Entry->m_EntryKey);
        Game::MatchEntrySide* user = side == 1 ? match->m_Entry->m_HomeSide : match->m_Entry->m_AwaySide;
        Game::MatchEntrySide* other = side == 1 ? match->m_Entry->m_AwaySide : match->m_Entry->m_HomeSide;
        // The run as both halves of the code; player 13 has no record, 14
        // is not in the lineup, streak 4 of 11 is not running.
        const std::vector<std::vector<int32_t>> expected = {{11, 0, 3 | (3 << 16)}, {11, 9, 2 | (2 << 16)}, {12, 1, 1 | (1 << 16)}};
        EXPECT_EQ(expected, Records(user->m_ExtraCounters)) << side;
        EXPECT_EQ(nullptr, other->m_ExtraCounters) << side;
    }
}

TEST_F(SeasonGameSlotsTest, OutsideTheRegularSeasonOrWithoutItsPiecesNothingIsStored)
{
    struct Case
    {
        const char* name;
        void (*change)(SeasonGameSlotsTest&, Game::MatchInfo*);
        bool expected;
        int32_t stored;  // slot records stored; -1 no entry made
    };
    const Case cases[] = {
        {"phase 2 still copies", [](SeasonGameSlotsTest& t, Game::MatchInfo*) { t.Season()->m_Settings->m_Phase = 2; }, true, 3},
        {"postseason phase 3", [](SeasonGameSlotsTest& t, Game::MatchInfo*) { t.Season()->m_Settings->m_Phase = 3; }, false, -1},
        {"no user club", [](SeasonGameSlotsTest& t, Game::MatchInfo*) { t.Season()->m_Settings->m_UserTeamId = 999; }, false, -1},
        {"no user side", [](SeasonGameSlotsTest&, Game::MatchInfo* m) { ScriptListGet(m->m_Teams->m_Teams, 0)->m_IsUser = false; }, false, -1},
        {"no third list", [](SeasonGameSlotsTest& t, Game::MatchInfo*) { t.m_User->get_Detail()->m_Extras = nullptr; }, false, -1},
        {"an empty third list", [](SeasonGameSlotsTest& t, Game::MatchInfo*) { ScriptListClear(t.m_User->get_Detail()->m_Extras); }, true, -1},
    };
    for (const Case& c : cases)
    {
        Fill();
        Game::MatchInfo* match = UserMatch(1);
        c.change(*this, match);
        EXPECT_EQ(c.expected, Game::SeasonTeams::CopyGameSlotsToEntry(match)) << c.name;
        if (c.stored >= 0)
        {
            ASSERT_NE(nullptr, match->m_Entry) << c.name;
            EXPECT_EQ(c.stored, ScriptListCount(match->m_Entry->m_HomeSide->m_ExtraCounters)) << c.name;
        }
        else
        {
            EXPECT_EQ(nullptr, match->m_Entry) << c.name << ": nothing made or stored";
        }
    }
    EXPECT_FALSE(Game::SeasonTeams::CopyGameSlotsToEntry(nullptr));
    Game::SeasonHolder* seasons = m_Hub->get_Seasons();
    m_Hub->set_Seasons(nullptr);
    EXPECT_FALSE(Game::SeasonTeams::CopyGameSlotsToEntry(UserMatch(1))) << "no current season";
    m_Hub->set_Seasons(seasons);
}

// League 5's board places player 21 3rd in home runs (118), 12th in
// batting average (107) and 1st in wins (203); player 22 2nd in wins.
TEST_F(SeasonTeamsTest, RankSlotsPackAPlayersPlacesUpToTheClampedLimit)
{
    Game::SeasonState* season = m_Hub->get_Seasons()->get_Season();
    ASSERT_NE(nullptr, season);
    ASSERT_NE(nullptr, season->m_Leaders);
    Game::StatLeaders* leaders = Game::MatchNew<Game::StatLeaders>(5);
    leaders->m_TitleBoard->Init(20);
    ScriptListAdd(season->m_Leaders->m_List, leaders);
    Game::StatTitleBoard* board = leaders->m_TitleBoard;
    Game::BatterStatLine* batter21 = Game::BatterStatLine::New(121, 21, 301);
    Game::BatterStatLine* batter23 = Game::BatterStatLine::New(123, 23, 301);
    Game::PitcherStatLine* pitcher21 = Game::PitcherStatLine::New(121, 21, 301);
    Game::PitcherStatLine* pitcher22 = Game::PitcherStatLine::New(122, 22, 301);
    board->FindBatterCategory(118)->Add(batter23, 1, 0);
    board->FindBatterCategory(118)->Add(batter21, 3, 0);
    board->FindBatterCategory(107)->Add(batter21, 12, 0);
    board->FindPitcherCategory(203)->Add(pitcher21, 1, 0);
    board->FindPitcherCategory(203)->Add(pitcher22, 2, 0);

    struct Case
    {
        int32_t teamKey, playerId, limit;
        std::vector<std::pair<int32_t, int32_t>> places;  // (code, place); empty: word 0
    };
    const Case cases[] = {
        {5, 21, 15, {{118, 3}, {107, 12}, {203, 1}}},
        {5, 21, 20, {{118, 3}, {107, 12}, {203, 1}}},  // treated as 15
        {5, 21, 10, {{118, 3}, {203, 1}}},
        {5, 21, 0, {}},
        {5, 21, -4, {}},
        {5, 22, 15, {{203, 2}}},
        {5, 24, 15, {}},
        {6, 21, 15, {}},  // no leaders of that key
    };
    for (const Case& c : cases)
    {
        const int64_t word = Game::SeasonTeams::BuildRankSlots(c.teamKey, c.playerId, c.limit);
        Game::PackedCodeSlots expected;
        for (const auto& [code, place] : c.places)
            expected.Set(code, place);
        EXPECT_EQ(expected.get_Word(), word) << c.teamKey << "/" << c.playerId << " limit " << c.limit;
    }
}
}  // namespace
