#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/SeasonLineup.h"
#include "Game/Season/SeasonLineupBuilder.h"
#include "Game/Season/testing/CandidateTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace SeasonLineupBuilderTest
{
class PairingMode : public ScriptingObject, public Game::ISeasonMode
{
public:
    int32_t away;
    int32_t home;
    int32_t get_AwayTeamId() override { return away; }
    int32_t get_HomeTeamId() override { return home; }
    bool FillSchedule(Game::SeasonState*, Game::GameSchedule*, bool&) override { return false; }
    bool FillBracket(Game::SeasonState*, ScriptingListOf<Game::PostseasonSeries*>*) override { return false; }
    bool FillSeriesSchedule(Game::SeasonState*, Game::PostseasonSeries*, Game::GameSchedule*) override { return false; }
    bool ExtendSeriesSchedule(Game::PostseasonSeries*, Game::GameSchedule*, int32_t) override { return false; }
};
}  // namespace SeasonLineupBuilderTest

NUVEX_SCRIPT_CLASS(SeasonLineupBuilderTest::PairingMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SeasonLineupBuilderTest", "PairingMode");
NUVEX_SCRIPT_IMPLEMENTS(SeasonLineupBuilderTest::PairingMode, Game::ISeasonMode);

using Game::LineupEntry;
using Game::MatchNew;
using Game::SeasonLineup;
using Game::SeasonLineupBuilder;

TEST(SeasonLineup, EntriesAreValidWithAnOrderAPositionAndAPlayerAndPitchersSortLast)
{
    struct Case
    {
        int32_t playerId, position, order;
        bool valid;
    };
    const Case cases[] = {{21, 2, 0, true}, {21, 10, 10, true}, {21, 13, 9, false}, {21, 2, -1, false}, {0, 2, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, MatchNew<LineupEntry>(0, c.playerId, 5, 301, c.position, c.order)->IsValid())
            << c.playerId << " " << c.position << " " << c.order;
    LineupEntry* blank = ScriptNew<LineupEntry>();
    EXPECT_EQ(13, blank->m_Position);
    EXPECT_EQ(-1, blank->m_Order);
    EXPECT_FALSE(blank->IsValid());

    LineupEntry* bench = MatchNew<LineupEntry>(0, 21, 5, 301, 13, 13);
    LineupEntry* pitcher = MatchNew<LineupEntry>(0, 11, 6, 301, 10, 0);
    LineupEntry* closer = MatchNew<LineupEntry>(0, 12, 7, 301, 12, 10);
    LineupEntry* leadoff = MatchNew<LineupEntry>(0, 22, 8, 301, 8, 0);
    EXPECT_LT(LineupEntry::Compare(bench, pitcher), 0) << "a batter with order 13 before a pitcher with order 0";
    EXPECT_LT(LineupEntry::Compare(pitcher, closer), 0);
    EXPECT_EQ(0, LineupEntry::Compare(leadoff, MatchNew<LineupEntry>(0, 23, 9, 302, 0, 0)));

    GameLogTesting::Recorder log;
    SeasonLineup* lineup = MatchNew<SeasonLineup>(301);
    EXPECT_FALSE(lineup->Add(bench)) << "position 13 is no line-up position";
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(Game::GameLogKind::ErrorFormat, log.Entries().back().kind);
    EXPECT_EQ("13 - instance 0 player 21 person 5 team 301 (-)", log.Entries().back().args.at(1)) << "the entry's text is logged";
    EXPECT_TRUE(lineup->Add(closer));
    EXPECT_TRUE(lineup->Add(pitcher));
    EXPECT_TRUE(lineup->Add(leadoff));
    lineup->Sort();
    EXPECT_EQ(leadoff, ScriptListGet(lineup->m_Entries, 0));
    EXPECT_EQ(closer, ScriptListGet(lineup->m_Entries, 2));
    EXPECT_TRUE(lineup->Contains(6));
    EXPECT_FALSE(lineup->Contains(5));
    EXPECT_FALSE(lineup->IsFull());
    for (int32_t i = 0; i < 22; ++i)
        lineup->Add(MatchNew<LineupEntry>(0, 30 + i, 40 + i, 301, 2, 1));
    EXPECT_TRUE(lineup->IsFull()) << "25 entries";
}

namespace
{
constexpr int32_t kBuilderUser = 301;
constexpr int32_t kBuilderOther = 302;
constexpr int32_t kBuilderBystander = 303;
constexpr int32_t kBuilderOtherBase = 1000;
constexpr int32_t kBuilderUserBase = 5000;
constexpr int32_t kBuilderUserCatcher = 5025;
constexpr int32_t kBuilderUserCatcherInstance = 9001;
constexpr int32_t kBuilderStarCatcher = 7020;
constexpr int32_t kBuilderGameCode = 1203;
constexpr int32_t kBuilderBattingKeys[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};

// A club's players from its base b: the batter of key k and rank r (0 the
// better) is b + 10 k + r; starters b + 1000 to b + 1006, relievers b + 1100
// to b + 1106, closers b + 1200 and b + 1201, better first. The starters'
// home runs and hits order them. Club 302 has base 1000, the user's club
// 301 base 5000 and his own best catcher 5025 (instance 9001), every one of
// them in his roster; club 303, outside the pairing, the best catcher of
// all, 7020.
int32_t BuilderBatter(int32_t key, int32_t rank, int32_t base = kBuilderOtherBase)
{
    return base + 10 * key + rank;
}

class SeasonLineupBuilderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MatchSideTesting::SideTables::Clear();
        TeamRowsTesting::AddClub(30, 4030);
        for (int32_t team : {kBuilderUser, kBuilderOther, kBuilderBystander})
            TeamRowsTesting::AddTeam(team, 30, 7);
        MatchSideTesting::SideTables::SetTuning({});
        for (int32_t base : {kBuilderOtherBase, kBuilderUserBase})
            AddRows(base);
        m_Rows.Add(kBuilderUserCatcher, 2);
        m_Rows.Add(kBuilderStarCatcher, 2);
        m_Rows.Load();

        m_Roster = ScriptNew<Game::PlayerStore>();
        m_State = ScriptNew<Game::SeasonState>();
        m_State->m_Settings->SetSeason(kBuilderUser, 9);
        m_State->m_Clubs = ScriptNew<Game::SeasonClubList>();
        m_State->m_Clubs->Init();
        m_UserClub = m_State->m_Clubs->AddUnique(CandidateTesting::Club(kBuilderUser, 1, true, 0, m_Roster));
        m_OtherClub = m_State->m_Clubs->AddUnique(CandidateTesting::Club(kBuilderOther, 1, false, 0));
        Game::SeasonClub* bystander = m_State->m_Clubs->AddUnique(CandidateTesting::Club(kBuilderBystander, 1, false, 0));
        m_Mode = ScriptNew<SeasonLineupBuilderTest::PairingMode>();
        m_Mode->away = kBuilderOther;
        m_Mode->home = kBuilderUser;
        m_State->m_Mode = m_Mode;
        m_State->m_DataSource = ScriptNew<CandidateTesting::FixedScorer>();
        m_State->m_NextMatch = MatchNew<Game::MatchInfo>(6);

        AddLines(m_OtherClub, kBuilderOtherBase, nullptr);
        AddLines(m_UserClub, kBuilderUserBase, m_Roster);
        CandidateTesting::Batter(m_UserClub->m_SeasonStats, kBuilderUser, kBuilderUserCatcher, 60, 0, kBuilderUserCatcherInstance);
        m_Roster->AddMain(kBuilderUserCatcherInstance, kBuilderUserCatcher, 0, 2);
        CandidateTesting::Batter(bystander->m_SeasonStats, kBuilderBystander, kBuilderStarCatcher, 99);
        SeasonLineupBuilder::s_NextGameCodeLookup = [](Game::SeasonState*) { return kBuilderGameCode; };
        m_Builder = MatchNew<SeasonLineupBuilder>(m_State);
    }
    void TearDown() override
    {
        SeasonLineupBuilder::s_NextGameCodeLookup = nullptr;
        MatchSideTesting::SideTables::Clear();
    }

    void AddRows(int32_t base)
    {
        for (int32_t key : kBuilderBattingKeys)
            for (int32_t rank = 0; rank < 2; ++rank)
                m_Rows.Add(BuilderBatter(key, rank, base), key);
        for (int32_t i = 0; i < 7; ++i)
        {
            m_Rows.Add(base + 1000 + i, 10);
            m_Rows.Add(base + 1100 + i, 11);
        }
        m_Rows.Add(base + 1200, 12);
        m_Rows.Add(base + 1201, 12);
    }
    // The club's season lines; with a roster every player joins it too.
    static void AddLines(Game::SeasonClub* club, int32_t base, Game::PlayerStore* roster)
    {
        Game::TeamStatSheet* sheet = club->m_SeasonStats;
        const int32_t team = club->m_TeamId;
        const int32_t homeRuns[] = {0, 0, 10, 0, 30, 0, 20, 0, 0};
        const int32_t singles[] = {20, 0, 0, 40, 0, 30, 0, 50, 60};
        std::vector<int32_t> players;
        for (int32_t i = 0; i < 9; ++i)
        {
            const int32_t key = kBuilderBattingKeys[i];
            Game::BatterStatLine* starter = CandidateTesting::Batter(sheet, team, BuilderBatter(key, 0, base), 50);
            starter->SetStat(static_cast<int32_t>(Game::BatterStat::HomeRuns), homeRuns[i]);
            starter->SetStat(static_cast<int32_t>(Game::BatterStat::Singles), singles[i]);
            CandidateTesting::Batter(sheet, team, BuilderBatter(key, 1, base), 40);
            players.push_back(BuilderBatter(key, 0, base));
            players.push_back(BuilderBatter(key, 1, base));
        }
        for (int32_t i = 0; i < 7; ++i)
        {
            CandidateTesting::Pitcher(sheet, team, base + 1000 + i, 90 - i);
            CandidateTesting::Pitcher(sheet, team, base + 1100 + i, 80 - i);
            players.push_back(base + 1000 + i);
            players.push_back(base + 1100 + i);
        }
        for (int32_t i = 0; i < 2; ++i)
        {
            CandidateTesting::Pitcher(sheet, team, base + 1200 + i, 70 - i);
            players.push_back(base + 1200 + i);
        }
        if (roster != nullptr)
            for (int32_t player : players)
                roster->AddMain(player, player, 0, 2);
    }

    // Every line of the player leaves the club's sheet.
    void RemoveLines(int32_t playerId)
    {
        auto* batters = m_OtherClub->m_SeasonStats->m_Batters;
        for (int32_t i = ScriptListCount(batters) - 1; i >= 0; --i)
            if (ScriptListGet(batters, i)->m_PlayerId == playerId)
                ScriptListRemoveAt(batters, i);
        auto* pitchers = m_OtherClub->m_SeasonStats->m_Pitchers;
        for (int32_t i = ScriptListCount(pitchers) - 1; i >= 0; --i)
            if (ScriptListGet(pitchers, i)->m_PlayerId == playerId)
                ScriptListRemoveAt(pitchers, i);
    }
    // The players of the line-up by order: batters, then pitchers.
    static std::vector<int32_t> Players(SeasonLineup* lineup, bool pitchers)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < ScriptListCount(lineup->m_Entries); ++i)
        {
            LineupEntry* entry = ScriptListGet(lineup->m_Entries, i);
            if (entry->IsPitcher() == pitchers)
                ids.push_back(entry->m_PlayerId);
        }
        return ids;
    }
    static bool Has(SeasonLineup* lineup, int32_t playerId)
    {
        for (int32_t i = 0; i < ScriptListCount(lineup->m_Entries); ++i)
            if (ScriptListGet(lineup->m_Entries, i)->m_PlayerId == playerId)
                return true;
        return false;
    }

    CandidateTesting::PlayerRows m_Rows;
    Game::PlayerStore* m_Roster = nullptr;
    Game::SeasonState* m_State = nullptr;
    Game::SeasonClub* m_UserClub = nullptr;
    Game::SeasonClub* m_OtherClub = nullptr;
    SeasonLineupBuilderTest::PairingMode* m_Mode = nullptr;
    SeasonLineupBuilder* m_Builder = nullptr;
};
}  // namespace

TEST_F(SeasonLineupBuilderFixture, BuildFieldsNineBattersInOrderAndElevenPitchersOfEachClub)
{
    EXPECT_EQ(m_State->m_Clubs, m_Builder->get_Teams());
    EXPECT_FALSE(m_Builder->IsReady());
    ASSERT_TRUE(m_Builder->Build(m_State->m_NextMatch));
    EXPECT_TRUE(m_Builder->IsReady());
    EXPECT_EQ(kBuilderUser, m_Builder->m_ActiveTeamId) << "the last club built from a pool holding the user's club";
    EXPECT_EQ(kBuilderUser, m_State->m_FocusTeamId);
    EXPECT_EQ(40, m_Builder->get_EntryCount()) << "bench choices are not stored";

    SeasonLineup* away = m_Builder->get_AwayLineup();
    SeasonLineup* home = m_Builder->get_HomeLineup();
    ASSERT_NE(nullptr, away);
    ASSERT_NE(nullptr, home);
    EXPECT_EQ(kBuilderOther, away->m_TeamId);
    EXPECT_EQ(home, m_Builder->get_ActiveLineup());
    // Orders 3, 2, 4 by home runs (keys 5, 7, 3); then by hits 0, 1, 5 to 8
    // (keys 9, 8, 4, 6, 0 and the catcher without hits).
    EXPECT_EQ((std::vector<int32_t>{BuilderBatter(9, 0), BuilderBatter(8, 0), BuilderBatter(7, 0), BuilderBatter(5, 0), BuilderBatter(3, 0),
                                    BuilderBatter(4, 0), BuilderBatter(6, 0), BuilderBatter(0, 0), BuilderBatter(2, 0)}),
              Players(away, false))
        << "the club's own players only: not club 303's better catcher";
    EXPECT_EQ((std::vector<int32_t>{2000, 2001, 2002, 2003, 2004, 2100, 2101, 2102, 2103, 2104, 2200}), Players(away, true))
        << "starters in slots 0-4, relievers 5-9, the closer 10";
    EXPECT_EQ(kBuilderUserCatcher, Players(home, false).back()) << "the user's best catcher";
    EXPECT_EQ(kBuilderUserBase + 1200, Players(home, true).back());
    for (SeasonLineup* lineup : {away, home})
        for (int32_t i = 0; i < ScriptListCount(lineup->m_Entries); ++i)
        {
            LineupEntry* entry = ScriptListGet(lineup->m_Entries, i);
            EXPECT_EQ(i < 9 ? i : i - 9, entry->m_Order);
            EXPECT_EQ(lineup->m_TeamId, entry->m_TeamId);
            EXPECT_EQ(entry->m_PlayerId * 100 + 4, entry->m_PersonId);
            const int32_t instance = lineup == away ? 0 : (entry->m_PlayerId == kBuilderUserCatcher ? kBuilderUserCatcherInstance : entry->m_PlayerId);
            EXPECT_EQ(instance, entry->m_InstanceId) << "only the user's players carry their instance id";
        }
    EXPECT_EQ(5, ScriptListGet(away->m_Entries, 3)->m_Position);
    EXPECT_EQ(12, ScriptListGet(away->m_Entries, 19)->m_Position);

    Game::MatchInfo* info = m_State->m_NextMatch;
    EXPECT_EQ(kBuilderGameCode, info->m_Rules->m_FirstValue);
    Game::TeamInfo* side0 = info->get_Teams()->FindSide(0);
    Game::TeamInfo* side1 = info->get_Teams()->FindSide(1);
    ASSERT_NE(nullptr, side0);
    ASSERT_NE(nullptr, side1);
    EXPECT_EQ(kBuilderOther, side0->m_TeamId);
    EXPECT_FALSE(side0->m_IsUser);
    EXPECT_EQ(kBuilderUser, side1->m_TeamId);
    EXPECT_TRUE(side1->m_IsUser) << "the active club's side";
    Game::PlayerRecord* cleanup = side0->FindByOrder(3);
    ASSERT_NE(nullptr, cleanup);
    EXPECT_EQ(BuilderBatter(5, 0), cleanup->get_Id());
    Game::PlayerRecord* catcher = side1->FindByOrder(8);
    ASSERT_NE(nullptr, catcher);
    EXPECT_EQ(kBuilderUserCatcherInstance, catcher->m_InstanceId) << "the user's player comes from his roster";
    Game::PlayerRecord* closer = side1->FindByPitcherSlot(10);
    ASSERT_NE(nullptr, closer);
    EXPECT_EQ(kBuilderUserBase + 1200, closer->get_Id());
    EXPECT_EQ(12, closer->m_PitcherPosition);

    EXPECT_TRUE(m_Builder->Validate());
    m_Builder->Clear();
    EXPECT_FALSE(m_Builder->IsReady());
    EXPECT_EQ(0, m_Builder->m_ActiveTeamId);
    EXPECT_EQ(0, m_Builder->get_EntryCount());
    EXPECT_FALSE(m_Builder->Validate());
}

TEST_F(SeasonLineupBuilderFixture, ValidateFailsOnceAUserPlayerOfTheActiveLineupLeftTheRoster)
{
    ASSERT_TRUE(m_Builder->Build(m_State->m_NextMatch));
    ASSERT_TRUE(m_Builder->Validate());
    m_Roster->RemovePlayer(kBuilderUserCatcherInstance);
    EXPECT_FALSE(m_Builder->Validate());

    m_Builder->Clear();
    ASSERT_TRUE(m_Builder->Build(m_State->m_NextMatch));
    EXPECT_FALSE(Has(m_Builder->get_HomeLineup(), kBuilderUserCatcher)) << "a user player out of the roster is not eligible";
    EXPECT_TRUE(Has(m_Builder->get_HomeLineup(), BuilderBatter(2, 0, kBuilderUserBase)));
    EXPECT_TRUE(m_Builder->Validate());
}

TEST_F(SeasonLineupBuilderFixture, OnePersonPerLineupAndNoPitcherWithoutAPerson)
{
    CandidateTesting::PlayerRows::SetPerson(BuilderBatter(6, 0), BuilderBatter(4, 0) * 100 + 4);
    CandidateTesting::PlayerRows::SetPerson(2000, 0);
    CandidateTesting::PlayerRows::SetPerson(2001, 2200 * 100 + 4);
    ASSERT_TRUE(m_Builder->Build(m_State->m_NextMatch));
    SeasonLineup* away = m_Builder->get_AwayLineup();
    EXPECT_TRUE(Has(away, BuilderBatter(4, 0)));
    EXPECT_FALSE(Has(away, BuilderBatter(6, 0))) << "the same person as the second baseman";
    EXPECT_TRUE(Has(away, BuilderBatter(6, 1)));
    EXPECT_EQ((std::vector<int32_t>{2002, 2003, 2004, 2005, 2006, 2100, 2101, 2102, 2103, 2104, 2200}), Players(away, true))
        << "2000 has no person; 2001 is the closer's person, placed once";
}

TEST_F(SeasonLineupBuilderFixture, APositionWithoutAnEligiblePlayerFailsTheBuild)
{
    GameLogTesting::Recorder log;
    RemoveLines(BuilderBatter(7, 0));
    RemoveLines(BuilderBatter(7, 1));
    EXPECT_FALSE(m_Builder->Build(m_State->m_NextMatch)) << "no left fielder";
    EXPECT_FALSE(m_Builder->IsReady());
    EXPECT_EQ(0, m_Builder->get_EntryCount());
    EXPECT_GE(log.Count(Game::GameLogKind::ErrorFormat), 1);
    EXPECT_EQ(0, m_State->m_NextMatch->get_Teams()->get_Count()) << "the match is left as it was";
}

TEST_F(SeasonLineupBuilderFixture, TheBenchNeedsSixPlayersAndFallsBackWithoutACatcher)
{
    RemoveLines(BuilderBatter(2, 1));
    EXPECT_TRUE(m_Builder->Build(m_State->m_NextMatch)) << "no catcher on the bench: another takes his place";
    m_Builder->Clear();
    RemoveLines(BuilderBatter(0, 1));
    RemoveLines(BuilderBatter(3, 1));
    EXPECT_TRUE(m_Builder->Build(m_State->m_NextMatch)) << "six bench players (keys 4 to 9)";
    m_Builder->Clear();
    RemoveLines(BuilderBatter(4, 1));
    EXPECT_FALSE(m_Builder->Build(m_State->m_NextMatch)) << "five bench players";
}

TEST_F(SeasonLineupBuilderFixture, EveryPitchingRoleMustBeFilled)
{
    for (int32_t player = 2103; player < 2107; ++player)
        RemoveLines(player);
    EXPECT_FALSE(m_Builder->Build(m_State->m_NextMatch)) << "three relievers";
}

TEST_F(SeasonLineupBuilderFixture, BuildNeedsTwoLineupsAndAnActiveClub)
{
    m_UserClub->m_UserTeam = false;
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Builder->Build(m_State->m_NextMatch)) << "no pool holds the user's club";
    EXPECT_EQ(2, ScriptListCount(m_Builder->m_Lineups));
    EXPECT_EQ(0, m_Builder->m_ActiveTeamId);
    EXPECT_EQ(0, m_State->m_FocusTeamId);
    EXPECT_EQ(0, m_State->m_NextMatch->get_Teams()->get_Count());
}
