#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/StageProgressTable.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/SeasonEntryTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/Season/SeasonFinishReply.h"
#include "Game/Net/Season/testing/SeasonTestBytes.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/PostseasonBracket.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/WinLossRecord.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace
{
using SeasonTesting::S16;
using SeasonTesting::S16s;
using SeasonTesting::S32;
using SeasonTesting::S32s;
using SeasonTesting::SB;
using SeasonTesting::SeasonBytes;
using SeasonTesting::SeasonCat;
using SeasonTesting::SeasonOk;

constexpr int32_t kUserTeam = 301;
constexpr int32_t kOtherTeam = 302;
constexpr int32_t kThirdTeam = 303;
constexpr int32_t kSeasonType = 4;

class ServerProtocolSeasonTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Tables.AddCompletePlayer({.id = 1, .position = 6});
        m_Tables.AddCompletePlayer({.id = 2, .position = 1});
        m_Tables.Load();
        Game::TeamTable::get_Instance()->Unload();
        for (int32_t team : {kUserTeam, kOtherTeam, kThirdTeam})
            TeamRowsTesting::AddTeam(team, team, 0);
        Game::SeasonEntryTable::get_Instance()->Clear();
        Game::DataHub* hub = Game::DataHub::get_Instance();
        hub->set_Players(ScriptNew<Game::PlayerStore>());
        Game::SeasonHolder* holder = ScriptNew<Game::SeasonHolder>();
        holder->Init();
        hub->set_Seasons(holder);
    }
    void TearDown() override
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::SeasonEntryTable::get_Instance()->Clear();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    std::vector<std::pair<uint16_t, SeasonBytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, SeasonBytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const SeasonBytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    static Game::SeasonHolder* Holder() { return Game::DataHub::get_Instance()->get_Seasons(); }
    static Game::SeasonState* Season() { return Holder()->get_Season(); }
    static Game::PlayerStore* Store() { return Game::DataHub::get_Instance()->get_Players(); }
    static Game::SeasonClub* Club(int32_t teamId) { return Season()->m_Clubs->FindById(teamId); }
    // A player of the user's store with a progress record at the points.
    static Game::PlayerRecord* Player(int32_t group, int32_t instanceId, int32_t points)
    {
        Game::PlayerRecord* player = group == Game::PlayerStore::kMainGroup ? Store()->AddMain(instanceId, 1, 0, 6)
                                     : group == Game::PlayerStore::kSecondGroup ? Store()->AddSecond(instanceId, 1)
                                                                                 : Store()->AddReserve(instanceId, 1);
        player->m_Progress = Game::PlayerProgress::New(1, 103);
        player->m_Progress->get_State()->set_Points(points);
        return player;
    }
    // The user's season: its team and the teams' reply loaded.
    void LoadTeams(const SeasonBytes& teams)
    {
        Season()->SetSeason(kUserTeam, kSeasonType, false);
        ASSERT_TRUE(ServerProtocol::ParseSeasonTeamsReply(Reader(7905, SeasonCat({SeasonOk(), teams}))).IsSuccess());
    }
    static SeasonBytes Team(int32_t id, int32_t wins, int32_t draws, int32_t losses) { return SeasonCat({S32(id), SB(9), SB(wins), SB(draws), SB(losses)}); }
    // A day of the regular season: one slot per (away, home, away runs,
    // home runs) game, each with a final result unless its runs are -1.
    static Game::Matchday* Day(std::initializer_list<std::array<int32_t, 4>> games)
    {
        Season()->m_Settings->m_Phase = 1;
        Game::Matchday* day = Game::MatchNew<Game::Matchday>(5);
        int32_t number = 1;
        for (const auto& game : games)
        {
            Game::ScheduledGame* scheduled = Game::MatchNew<Game::ScheduledGame>(3, number++, game[0], game[1], false, 0, 0, 0);
            Game::GameSlot* slot = Game::MatchNew<Game::GameSlot>(scheduled, false);
            if (game[2] >= 0)
            {
                Game::MatchResult* result = ScriptNew<Game::MatchResult>();
                Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
                board->Init(1, 9);
                board->AddRuns(game[2], false);
                board->AddRuns(game[3], true);
                result->m_Scoreboard = board;
                result->m_AwayDesignatedPlayer = game[0] * 10;
                result->m_HomeDesignatedPlayer = game[1] * 10;
                slot->m_Result = result;
            }
            ScriptListAdd(day->m_Slots, slot);
        }
        Season()->m_LeagueStage->m_Today = day;
        return day;
    }

    Game::RecordingGameUi m_Ui;
    PlayerRecordTesting::PlayerRecordTables m_Tables;
};

TEST_F(ServerProtocolSeasonTest, TheSummarySetsTheSeasonWithoutPhaseWorkAndAddsOnlyNewStages)
{
    struct Case
    {
        int32_t phase;
        int32_t mode;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 2}})
    {
        Holder()->Reset();
        Holder()->get_Stages()->AddIfMissing(7, 70, 71);
        PendingRequestSet::Begin1(7900);
        const int32_t pendingBefore = Season()->get_PendingPhase();
        const SeasonBytes payload = SeasonCat({SeasonOk(), SB(kSeasonType), SB(c.phase), SB(12), SB(33), SB(44), SB(2),
                                               SB(7), S32(-1), S32(100), SB(0), SB(0), S32(200),    // a present key
                                               SB(8), S32(-1), S32(101), SB(0), SB(0), S32(201)});  // a new one
        ASSERT_TRUE(ServerProtocol::ParseSeasonSummaryReply(Reader(7901, payload)).IsSuccess());
        EXPECT_FALSE(PendingRequestSet::IsPending1(7900));
        EXPECT_EQ(c.phase, Season()->get_Phase());
        EXPECT_EQ(12, Season()->get_CurrentDay());
        EXPECT_EQ(kSeasonType, Season()->get_SeasonTypeId());
        EXPECT_EQ(pendingBefore, Season()->get_PendingPhase()) << "no phase-entry work";
        EXPECT_EQ(33, Holder()->get_ValueA());
        EXPECT_EQ(44, Holder()->get_ValueB());
        EXPECT_EQ(70, Holder()->get_Stages()->GetProgressA(7)) << "a present key keeps its record";
        ASSERT_NE(nullptr, Holder()->get_Stages()->TryGet(8));
        EXPECT_EQ(201, Holder()->get_Stages()->TryGet(8)->m_ProgressA) << "value H";
        EXPECT_EQ(101, Holder()->get_Stages()->TryGet(8)->m_ProgressB) << "value G";
        EXPECT_EQ(c.mode, Holder()->get_Mode()) << "running only with a phase";
        EXPECT_EQ(1, Holder()->get_Step());
    }
}

TEST_F(ServerProtocolSeasonTest, TheInfoBeginsTheSeasonAndSetsStageAndLoadStepByPhase)
{
    struct Case
    {
        int32_t phase;
        uint16_t detail;
        int32_t stage;
        int32_t step;
    };
    const Case cases[] = {{0, ServerProtocol::kSeasonFailure1, 0, 8}, {1, 0, 2, 2}, {8, 0, 4, 7}};
    for (const Case& c : cases)
    {
        Holder()->Reset();
        Holder()->SetValues(0, 0);
        Season()->m_Settings->m_UserTeamId = 0;
        const SeasonBytes payload = SeasonCat({SeasonOk(), SB(0), SB(kSeasonType), SB(c.phase), S32(kUserTeam), SB(6), SB(0), SB(0), SB(1), SB(1),
                                               SB(3), SB(0), SB(21), SB(22)});
        const ResultCode result = ServerProtocol::ParseSeasonInfoReply(Reader(7903, payload));
        EXPECT_EQ(c.detail, result.m_Detail) << "phase " << c.phase;
        EXPECT_EQ(c.step, Holder()->get_Step()) << "phase " << c.phase;
        EXPECT_EQ(c.stage, Holder()->GetSeasonStageA()) << "phase " << c.phase;
        if (c.detail != 0)
        {
            EXPECT_EQ(0, Holder()->get_ValueA()) << "nothing stored";
            EXPECT_EQ(0, Season()->get_UserTeamId());
            continue;
        }
        EXPECT_EQ(kUserTeam, Season()->get_UserTeamId());
        EXPECT_EQ(c.phase, Season()->get_Phase());
        EXPECT_EQ(6, Season()->get_CurrentDay());
        EXPECT_EQ(1, Season()->get_DayFlag());
        EXPECT_EQ(3, Season()->m_Settings->m_RequestValueA);
        EXPECT_EQ(0, Season()->m_Settings->m_RequestValueB) << "a counter of 0 is not stored";
        EXPECT_TRUE(Season()->m_Settings->m_ExtraFlag);
        EXPECT_EQ(21, Holder()->get_ValueA());
    }
    // A server failure leaves the busy load step.
    Holder()->SetStep(2);
    EXPECT_FALSE(ServerProtocol::ParseSeasonInfoReply(Reader(7903, S16(10001))).IsSuccess());
    EXPECT_EQ(ServerProtocol::kSeasonLoadBusy, Holder()->get_Step());
}

TEST_F(ServerProtocolSeasonTest, TheTeamsReplyRebuildsTheClubsWithTheirStandings)
{
    Store()->AddMain(11, 1, 0, 6);
    LoadTeams(SeasonCat({SB(2), Team(kUserTeam, 6, 1, 3), Team(kOtherTeam, 0, 2, 0)}));
    EXPECT_EQ(3, Holder()->get_Step());
    ASSERT_EQ(2, Season()->m_Clubs->Count());
    Game::SeasonClub* user = Club(kUserTeam);
    ASSERT_NE(nullptr, user);
    EXPECT_TRUE(user->m_UserTeam);
    EXPECT_EQ(Store(), user->m_Roster) << "the user's club plays with the user's store";
    EXPECT_EQ(6, user->m_Standing->m_Wins);
    EXPECT_EQ(3, user->m_Standing->m_Losses);
    EXPECT_EQ(1, user->m_Standing->m_Draws);
    EXPECT_FLOAT_EQ(6.0f / 9.0f, user->m_Standing->m_WinPct);
    EXPECT_EQ(10, user->m_StageGames);
    auto* loaded = static_cast<Game::WinLossRecord*>(user->m_AttachmentB);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(6, loaded->m_Wins);
    EXPECT_EQ(3, loaded->m_Losses);
    Game::SeasonClub* other = Club(kOtherTeam);
    ASSERT_NE(nullptr, other);
    EXPECT_FALSE(other->m_UserTeam);
    EXPECT_FLOAT_EQ(0.0f, other->m_Standing->m_WinPct) << "no wins or losses";
    EXPECT_EQ(2, other->m_StageGames);

    // A team the table does not know ends the parse; the clubs before it stay.
    const ResultCode result = ServerProtocol::ParseSeasonTeamsReply(Reader(7905, SeasonCat({SeasonOk(), SB(2), Team(kOtherTeam, 1, 0, 0), Team(999, 0, 0, 0)})));
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, result.m_Detail);
    EXPECT_EQ(1, Season()->m_Clubs->Count());
    EXPECT_NE(nullptr, Club(kOtherTeam));
    EXPECT_EQ(ServerProtocol::kSeasonLoadBusy, Holder()->get_Step()) << "the load step stays busy on a failure";
}

SeasonBytes SeasonStatsPayload(const SeasonBytes& teamPitching, const SeasonBytes& teamBatting, const SeasonBytes& pitchers, const SeasonBytes& batters)
{
    return SeasonCat({SeasonOk(), S32(5), S32(4), S32(1),
                      S32s(18, [](int32_t i) { return i == 2 ? -1 : i + 1; }),      // pitching: counter 2 negative
                      S32s(18, [](int32_t i) { return i == 3 ? 0 : 100 + i; }),     // batting: counter 3 zero, 15-17 dropped
                      teamPitching, teamBatting, pitchers, batters});
}

TEST_F(ServerProtocolSeasonTest, TheStatisticsReplyStoresTotalsAndPlayerLines)
{
    Store()->AddMain(11, 2, 0, 1);
    Store()->AddMain(12, 1, 1, 6);
    LoadTeams(SeasonCat({SB(2), Team(kUserTeam, 0, 0, 0), Team(kOtherTeam, 0, 0, 0)}));
    Club(kOtherTeam)->m_AttachmentA = Game::MatchNew<Game::TeamTotals>(kOtherTeam);
    const SeasonBytes payload = SeasonStatsPayload(
        SeasonCat({SB(2), S32(999), S32s(18, [](int32_t) { return 9; }), S32(kOtherTeam), S32s(18, [](int32_t i) { return i; })}),
        SeasonCat({SB(1), S32(kOtherTeam), S32s(18, [](int32_t i) { return i == 0 ? -5 : 7; })}),
        SeasonCat({SB(1), S32(11), S16s(18, [](int32_t i) { return i == 1 ? -1 : 2; })}),
        SeasonCat({SB(1), S32(12), S16s(18, [](int32_t i) { return i < 15 ? 3 : 8; })}));
    ASSERT_TRUE(ServerProtocol::ParseSeasonStatsReply(Reader(7907, payload)).IsSuccess());
    EXPECT_EQ(4, Holder()->get_Step());
    Game::SeasonClub* user = Club(kUserTeam);
    auto* record = static_cast<Game::WinLossRecord*>(user->m_AttachmentB);
    EXPECT_EQ(5, record->m_Wins);
    EXPECT_EQ(4, record->m_Losses);
    EXPECT_EQ(1, record->m_Draws);
    auto* totals = static_cast<Game::TeamTotals*>(user->m_AttachmentA);
    ASSERT_NE(nullptr, totals);
    EXPECT_EQ(1, totals->m_Pitching->GetStat(0));
    EXPECT_EQ(0, totals->m_Pitching->GetStat(2)) << "a negative pitcher counter is skipped";
    EXPECT_EQ(18, totals->m_Pitching->GetStat(17));
    EXPECT_EQ(100, totals->m_Batting->GetStat(0));
    EXPECT_EQ(0, totals->m_Batting->GetStat(3)) << "a batter counter of 0 is skipped";
    EXPECT_EQ(0, totals->m_Batting->GetStat(15)) << "batter counters 15-17 are dropped";
    auto* otherTotals = static_cast<Game::TeamTotals*>(Club(kOtherTeam)->m_AttachmentA);
    EXPECT_EQ(17, otherTotals->m_Pitching->GetStat(17)) << "the unknown team's counters were read past";
    EXPECT_EQ(0, otherTotals->m_Batting->GetStat(0));
    EXPECT_EQ(7, otherTotals->m_Batting->GetStat(1));
    Game::SeasonTeamStatSheet* sheet = user->m_SeasonStats;
    ASSERT_EQ(1, ScriptListCount(sheet->m_Pitchers));
    Game::PitcherStatLine* pitcher = ScriptListGet(sheet->m_Pitchers, 0);
    EXPECT_EQ(11, pitcher->m_InstanceId);
    EXPECT_EQ(2, pitcher->m_PlayerId);
    EXPECT_EQ(kUserTeam, pitcher->m_TeamId);
    EXPECT_EQ(0, pitcher->GetStat(1));
    EXPECT_EQ(2, pitcher->GetStat(17));
    ASSERT_EQ(1, ScriptListCount(sheet->m_Batters));
    Game::BatterStatLine* batter = ScriptListGet(sheet->m_Batters, 0);
    EXPECT_EQ(3, batter->GetStat(14));
    EXPECT_EQ(0, batter->GetStat(15));
}

TEST_F(ServerProtocolSeasonTest, TheStatisticsReplyNamesEachListsFailure)
{
    struct Case
    {
        const char* name;
        bool otherHasTotals;
        SeasonBytes teamPitching;
        SeasonBytes teamBatting;
        SeasonBytes pitchers;
        SeasonBytes batters;
        uint16_t detail;
    };
    const SeasonBytes none = SB(0);
    const SeasonBytes otherCounters = SeasonCat({SB(1), S32(kOtherTeam), S32s(18, [](int32_t) { return 1; })});
    const SeasonBytes stranger = SeasonCat({SB(1), S32(77), S16s(18, [](int32_t) { return 1; })});
    const Case cases[] = {
        {"pitching totals of a club without totals", false, otherCounters, none, none, none, ServerProtocol::kSeasonFailure2},
        {"batting totals of a club without totals", false, none, otherCounters, none, none, ServerProtocol::kSeasonFailure4},
        {"a pitcher no club holds", true, none, none, stranger, none, ServerProtocol::kSeasonFailure6},
        {"a batter no club holds", true, none, none, none, stranger, ServerProtocol::kSeasonFailure8},
    };
    for (const Case& c : cases)
    {
        LoadTeams(SeasonCat({SB(2), Team(kUserTeam, 0, 0, 0), Team(kOtherTeam, 0, 0, 0)}));
        if (c.otherHasTotals)
            Club(kOtherTeam)->m_AttachmentA = Game::MatchNew<Game::TeamTotals>(kOtherTeam);
        const ResultCode result = ServerProtocol::ParseSeasonStatsReply(Reader(7907, SeasonStatsPayload(c.teamPitching, c.teamBatting, c.pitchers, c.batters)));
        EXPECT_FALSE(result.IsSuccess()) << c.name;
        EXPECT_EQ(c.detail, result.m_Detail) << c.name;
        EXPECT_NE(nullptr, Club(kUserTeam)->m_AttachmentA) << c.name << ": what came before stays";
        EXPECT_EQ(ServerProtocol::kSeasonLoadBusy, Holder()->get_Step()) << c.name;
    }
}

TEST_F(ServerProtocolSeasonTest, TheResultsReplyNeedsALoadedScheduleAndFillsItsGames)
{
    const SeasonBytes results = SeasonCat({SeasonOk(), S16(2),
                                           SB(3), S32(kUserTeam), S32(kOtherTeam), S16(5), S16(2), S32(51), S32(52),
                                           SB(4), S32(kThirdTeam), S32(kOtherTeam), S16(1), S16(1), S32(0), S32(0)});  // no such game
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::ParseSeasonResultsReply(Reader(7909, results)).m_Detail);

    Game::LeagueStage* stage = Season()->m_LeagueStage;
    stage->m_Schedule = Game::MatchNew<Game::GameSchedule>(4);
    Game::ScheduledGame* game = Game::MatchNew<Game::ScheduledGame>(3, 1, kOtherTeam, kUserTeam, true, 0, 0, 0);
    stage->m_Schedule->Add(game);
    stage->m_IsReady = true;
    ASSERT_TRUE(ServerProtocol::ParseSeasonResultsReply(Reader(7909, results)).IsSuccess());
    EXPECT_TRUE(game->m_IsPlayed);
    EXPECT_EQ(5, game->m_HomeScore) << "the first team is the home team";
    EXPECT_EQ(2, game->m_AwayScore);
    EXPECT_EQ(51, game->m_HomeDesignatedPlayerId);
    EXPECT_EQ(52, game->m_AwayDesignatedPlayerId);
}

TEST_F(ServerProtocolSeasonTest, CreatingRestsThePlayersAndAbandoningResetsTheHolder)
{
    Game::PlayerRecord* main = Player(Game::PlayerStore::kMainGroup, 11, 0);
    Game::PlayerRecord* reserve = Player(Game::PlayerStore::kReserveGroup, 12, 0);
    main->set_Condition(4);
    main->set_Stamina(5);
    reserve->set_Condition(2);
    ASSERT_TRUE(ServerProtocol::RequestSeasonCreate(kSeasonType, kUserTeam).IsSuccess());
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7910, sent[0].first);
    EXPECT_EQ(SeasonCat({SB(0), SB(kSeasonType), S32(kUserTeam)}), sent[0].second);
    ASSERT_TRUE(ServerProtocol::ParseSeasonCreateReply(Reader(7911, SeasonOk())).IsSuccess());
    EXPECT_EQ(1, Holder()->get_Mode());
    EXPECT_EQ(1, Holder()->get_Step());
    EXPECT_EQ(0, main->get_Condition());
    EXPECT_EQ(0, main->get_Stamina());
    EXPECT_EQ(0, reserve->get_Condition());

    Holder()->get_Stages()->AddIfMissing(2, 1, 1);
    Season()->SetPhaseInfo(1, kSeasonType, 4);
    ASSERT_TRUE(ServerProtocol::ParseSeasonAbandonReply(Reader(7913, SeasonOk())).IsSuccess());
    EXPECT_EQ(0, Holder()->get_Mode());
    EXPECT_EQ(0, Holder()->get_Step());
    EXPECT_EQ(0, Holder()->get_Stages()->get_Count());
    EXPECT_EQ(Game::SeasonSettings::kPhaseNone, Season()->get_Phase());
}

TEST_F(ServerProtocolSeasonTest, DayResultsGoOutOnlyForACompleteDayWithACountThatMatchesTheGames)
{
    struct Case
    {
        const char* name;
        std::vector<std::array<int32_t, 4>> games;
        bool sent;
        uint8_t count;
    };
    const Case cases[] = {
        {"no game has a result", {{kUserTeam, kOtherTeam, -1, 0}}, false, 0},
        {"one game lacks its result", {{kUserTeam, kOtherTeam, 1, 2}, {kThirdTeam, 304, -1, 0}}, false, 0},
        {"the user's game and one other", {{kUserTeam, kOtherTeam, 1, 2}, {kThirdTeam, 304, 3, 4}}, true, 1},
        {"a day the user does not play", {{kOtherTeam, kThirdTeam, 1, 2}, {305, 304, 3, 4}}, true, 2},
    };
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        Season()->m_Settings->m_UserTeamId = kUserTeam;
        Game::Matchday* day = nullptr;
        if (c.games.size() == 1)
            day = Day({c.games[0]});
        else
            day = Day({c.games[0], c.games[1]});
        (void)day;
        const ResultCode result = ServerProtocol::RequestSeasonDayResults();
        auto sent = TakeSent();
        if (!c.sent)
        {
            EXPECT_EQ(ServerProtocol::kSeasonFailure1, result.m_Detail) << c.name;
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_FALSE(PendingRequestSet::IsPending1(7926)) << c.name;
            continue;
        }
        ASSERT_TRUE(result.IsSuccess()) << c.name;
        ASSERT_EQ(1u, sent.size()) << c.name;
        const SeasonBytes& payload = sent[0].second;
        ASSERT_GE(payload.size(), 5u);
        EXPECT_EQ(c.count, payload[4]) << c.name;
        EXPECT_EQ(5u + 20u * c.count, payload.size()) << c.name << ": the count byte matches the entries";
    }
    // The other game of the third case: home first, runs as uint16, the
    // designated players as the two extra values.
    PendingRequestSet::Clear1();
    Day({{kUserTeam, kOtherTeam, 1, 2}, {kThirdTeam, 304, 3, 4}});
    ASSERT_TRUE(ServerProtocol::RequestSeasonDayResults().IsSuccess());
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(SeasonCat({S32(0), SB(1), S32(304), S32(kThirdTeam), S16(4), S16(3), S32(3040), S32(kThirdTeam * 10)}), sent[0].second);
    EXPECT_EQ(ResultCode::AlreadyPending().m_Detail, ServerProtocol::RequestSeasonDayResults().m_Detail) << "refused while pending";
}

TEST_F(ServerProtocolSeasonTest, DayLinesGoOutAsUnsignedCountersWithoutAMark)
{
    Season()->m_Settings->m_UserTeamId = kUserTeam;
    Day({{kUserTeam, kOtherTeam, -1, 0}});
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::SendSeasonDayStats().m_Detail) << "the day is not complete";
    Game::Matchday* day = Day({{kOtherTeam, kThirdTeam, 1, 2}});
    EXPECT_EQ(ServerProtocol::kSeasonFailure2, ServerProtocol::SendSeasonDayStats().m_Detail) << "no lines";
    EXPECT_TRUE(TakeSent().empty());

    Game::TeamStatSheet* sheet = Game::MatchNew<Game::TeamStatSheet>(0, kThirdTeam, false);
    Game::BatterStatLine* batter = sheet->AddBatter(21, 1, kThirdTeam);
    for (int32_t i = 0; i < 15; ++i)
        batter->SetStat(i, i + 1);
    Game::PitcherStatLine* pitcher = sheet->AddPitcher(22, 2, kThirdTeam);
    pitcher->SetFromServer(17, 300);
    ScriptListGet(day->m_Slots, 0)->m_Result->m_HomeSheet = sheet;
    ASSERT_TRUE(ServerProtocol::SendSeasonDayStats().IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7928)) << "sent without a mark";
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7928, sent[0].first);
    EXPECT_EQ(SeasonCat({SB(1), S32(22), S16s(18, [](int32_t i) { return i == 17 ? 300 : 0; }),
                         SB(1), S32(21), S16s(18, [](int32_t i) { return i < 15 ? i + 1 : 0; })}),
              sent[0].second);
}

SeasonBytes SeasonGrowth(int32_t instanceId, int32_t gain, int32_t conditionB, int32_t condition)
{
    return SeasonCat({S32(instanceId), S32(gain), SB(conditionB), SB(condition)});
}

TEST_F(ServerProtocolSeasonTest, TheDayReplyLogsGrowthOfBothGroupsAndSetsThePendingDay)
{
    Game::PlayerRecord* second = Player(Game::PlayerStore::kSecondGroup, 13, 40);
    Game::PlayerRecord* main = Player(Game::PlayerStore::kMainGroup, 11, 10);
    Game::PlayerRecord* reserve = Player(Game::PlayerStore::kReserveGroup, 12, 20);
    Store()->AddMain(14, 1, 1, 6);  // no progress record
    Season()->m_ChangeCounter = 2;
    Season()->m_Settings->m_DayFlag = 1;
    const SeasonBytes payload = SeasonCat({SeasonOk(), SB(9), SB(31), SB(32), SB(0), SB(2), SB(0), SB(6), SB(1), SB(4),
                                           SeasonGrowth(11, 5, 7, 3), SeasonGrowth(12, 9, 1, 1), SeasonGrowth(14, 5, 1, 1),
                                           SeasonGrowth(99, 5, 1, 1)});
    ASSERT_TRUE(ServerProtocol::ParseSeasonDayResultsReply(Reader(7927, payload)).IsSuccess());
    EXPECT_EQ(31, Holder()->get_ValueA());
    Game::GrowthLog* log = Holder()->get_GrowthLog();
    ASSERT_EQ(3, log->get_Count()) << "the first team, then the second team";
    EXPECT_EQ(main, ScriptListGet(log->m_Entries, 0)->m_Player);
    EXPECT_EQ(second, ScriptListGet(log->m_Entries, 2)->m_Player);
    EXPECT_EQ(5, ScriptListGet(log->m_Entries, 0)->m_Gain);
    EXPECT_EQ(15, ScriptListGet(log->m_Entries, 0)->m_Value) << "the new progress value";
    EXPECT_EQ(0, ScriptListGet(log->m_Entries, 2)->m_Gain);
    EXPECT_EQ(40, ScriptListGet(log->m_Entries, 2)->m_Value);
    EXPECT_EQ(15, main->m_Progress->get_State()->get_Points());
    EXPECT_EQ(3, main->get_Condition());
    EXPECT_EQ(7, main->get_Stamina());
    EXPECT_EQ(29, reserve->m_Progress->get_State()->get_Points()) << "a reserve player grows, unlogged";
    EXPECT_EQ(2, Season()->get_PendingPhase());
    EXPECT_EQ(9, Season()->get_PendingDay());
    EXPECT_EQ(3, Season()->m_ChangeCounter) << "counting";
    EXPECT_EQ(6, Season()->m_Settings->m_RequestValueA);
    EXPECT_EQ(0, Season()->m_Settings->m_RequestValueB);
    EXPECT_TRUE(Season()->m_Settings->m_ExtraFlag);
    EXPECT_EQ(3, Holder()->GetSeasonStageB()) << "day state 3";
}

TEST_F(ServerProtocolSeasonTest, ThePostseasonDayEndLogsOnlyTheRotationStarterOfTheDay)
{
    struct Case
    {
        int32_t day;
        int32_t starterOrder;
    };
    for (const Case& c : {Case{6, 0}, Case{3, 2}})
    {
        Game::DataHub::get_Instance()->set_Players(ScriptNew<Game::PlayerStore>());
        Game::PlayerRecord* fielder = Player(Game::PlayerStore::kMainGroup, 11, 0);
        std::vector<Game::PlayerRecord*> starters;
        for (int32_t order = 0; order < 5; ++order)
        {
            Game::PlayerRecord* starter = Player(Game::PlayerStore::kMainGroup, 20 + order, 0);
            starter->SetAssignedPosition(10);
            starter->SetAssignedOrder(order);
            starters.push_back(starter);
        }
        const SeasonBytes payload = SeasonCat({SeasonOk(), SB(0), SB(4), SB(2), SB(c.day), SB(1), SB(2), SB(1), SeasonGrowth(11, 3, 1, 1)});
        ASSERT_TRUE(ServerProtocol::ParseSeasonPostseasonDayEndReply(Reader(7938, payload)).IsSuccess());
        Game::GrowthLog* log = Holder()->get_GrowthLog();
        ASSERT_EQ(2, log->get_Count()) << "day " << c.day;
        EXPECT_EQ(fielder, ScriptListGet(log->m_Entries, 0)->m_Player);
        EXPECT_EQ(3, ScriptListGet(log->m_Entries, 0)->m_Gain);
        EXPECT_EQ(starters[c.starterOrder], ScriptListGet(log->m_Entries, 1)->m_Player) << "day " << c.day;
        EXPECT_EQ(4, Season()->get_PendingPhase());
        EXPECT_EQ(c.day, Season()->get_PendingDay());
        EXPECT_EQ(2, Season()->m_Settings->m_RequestValueA);
        EXPECT_EQ(3, Holder()->GetSeasonStageB());
    }
}

TEST_F(ServerProtocolSeasonTest, ThePhaseRepliesSetThePendingPhase)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        SeasonBytes payload;
        int32_t pendingPhase;
        int32_t pendingDay;
    };
    const SeasonBytes ignored = SeasonCat({SB(1), S32(1), S32(2), S16(3), S16(4), S32(5), S32(6)});
    const Case cases[] = {
        {"advance", 7930, SB(3), 3, 1},
        {"round report, R - 1 above 6", 7934, SeasonCat({SB(8), SB(1), ignored}), 7, 1},
        {"round report, R - 1 at most 6", 7934, SeasonCat({SB(5), SB(0)}), 5, 1},
        {"close", 7940, SB(9), 9, 0},
    };
    for (const Case& c : cases)
    {
        Season()->m_ChangeCounter = 1;
        Game::PacketReader* reader = Reader(c.opcode, SeasonCat({SeasonOk(), c.payload}));
        int32_t phase = 0;
        ResultCode result = c.opcode == 7930 ? ServerProtocol::ParseSeasonAdvancePhaseReply(reader, phase)
                            : c.opcode == 7934 ? ServerProtocol::ParseSeasonRoundReportReply(reader)
                                               : ServerProtocol::ParseSeasonCloseReply(reader);
        ASSERT_TRUE(result.IsSuccess()) << c.name;
        EXPECT_EQ(reader->get_Length(), reader->get_Position()) << c.name << ": read to the end";
        EXPECT_EQ(c.pendingPhase, Season()->get_PendingPhase()) << c.name;
        EXPECT_EQ(c.pendingDay, Season()->get_PendingDay()) << c.name;
        EXPECT_EQ(1, Season()->m_ChangeCounter) << c.name << ": no counting";
        if (c.opcode == 7930)
        {
            EXPECT_EQ(3, phase);
        }
        if (c.opcode == 7940)
        {
            EXPECT_EQ(3, Holder()->GetSeasonStageA()) << "stage 3";
        }
    }
    Game::SeasonFinishReply* reply = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseSeasonFinishReply(Reader(7942, SeasonCat({SeasonOk(), SB(2), SB(250)})), reply).IsSuccess());
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(2, reply->m_First);
    EXPECT_EQ(250, reply->m_Second);
}

TEST_F(ServerProtocolSeasonTest, TheAdvanceRequestSendsTheFirstTeamRoster)
{
    Store()->AddMain(11, 1, 0, 6);
    Store()->AddMain(12, 2, 1, 1);
    Store()->AddReserve(13, 1);
    ASSERT_TRUE(ServerProtocol::RequestSeasonAdvancePhase().IsSuccess());
    EXPECT_EQ(ResultCode::AlreadyPending().m_Detail, ServerProtocol::RequestSeasonAdvancePhase().m_Detail) << "refused while pending";
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(SeasonCat({SB(2), SB(1), SB(1), S32(11), S32(1), SB(2), SB(1), S32(12), S32(2)}), sent[0].second);
}

TEST_F(ServerProtocolSeasonTest, ThePostseasonReplyStoresSeedAndRankOfKnownClubs)
{
    LoadTeams(SeasonCat({SB(2), Team(kUserTeam, 0, 0, 0), Team(kOtherTeam, 0, 0, 0)}));
    const SeasonBytes payload = SeasonCat({SeasonOk(), SB(0), SB(0), SB(0),
                                           SB(2), S32(kOtherTeam), SB(3), SB(2), S32(999), SB(1), SB(1),
                                           SB(1), S32(0), S32(0),
                                           SB(0)});
    ASSERT_TRUE(ServerProtocol::ParseSeasonPostseasonReply(Reader(7932, payload)).IsSuccess());
    EXPECT_EQ(2, Club(kOtherTeam)->m_Seed);
    EXPECT_EQ(3, Club(kOtherTeam)->m_Standing->m_Rank);
    EXPECT_EQ(0, Club(kUserTeam)->m_Seed);
}

// Every reply cut short raises the reader's error and changes nothing but
// the mark, the indicator and the busy load step.
TEST_F(ServerProtocolSeasonTest, RepliesCutShortChangeNothing)
{
    struct Case
    {
        uint16_t opcode;
        SeasonBytes payload;
        std::function<ResultCode(Game::PacketReader*)> parse;
    };
    const Case cases[] = {
        {7901, SeasonCat({SeasonOk(), SB(kSeasonType), SB(2), SB(3), SB(4), SB(5), SB(1), SB(7), S32(0), S32(1), SB(0), SB(0), S32(2)}),
         ServerProtocol::ParseSeasonSummaryReply},
        {7903, SeasonCat({SeasonOk(), SB(0), SB(kSeasonType), SB(1), S32(kUserTeam), SB(6), SB(0), SB(0), SB(1), SB(1), SB(3), SB(0), SB(21), SB(22)}),
         ServerProtocol::ParseSeasonInfoReply},
        {7905, SeasonCat({SeasonOk(), SB(1), Team(kOtherTeam, 1, 1, 1)}), ServerProtocol::ParseSeasonTeamsReply},
        {7907, SeasonStatsPayload(SB(0), SB(0), SB(0), SB(0)), ServerProtocol::ParseSeasonStatsReply},
        {7927, SeasonCat({SeasonOk(), SB(9), SB(31), SB(32), SB(0), SB(2), SB(0), SB(6), SB(1), SB(1), SeasonGrowth(11, 5, 7, 3)}),
         ServerProtocol::ParseSeasonDayResultsReply},
        {7932, SeasonCat({SeasonOk(), SB(0), SB(0), SB(0), SB(1), S32(kUserTeam), SB(3), SB(2), SB(0), SB(0)}), ServerProtocol::ParseSeasonPostseasonReply},
        {7938, SeasonCat({SeasonOk(), SB(0), SB(4), SB(2), SB(6), SB(1), SB(2), SB(1), SeasonGrowth(11, 3, 1, 1)}),
         ServerProtocol::ParseSeasonPostseasonDayEndReply},
        {7934, SeasonCat({SeasonOk(), SB(8), SB(1), SB(1), S32(1), S32(2), S16(3), S16(4), S32(5), S32(6)}), ServerProtocol::ParseSeasonRoundReportReply},
        {7940, SeasonCat({SeasonOk(), SB(9)}), ServerProtocol::ParseSeasonCloseReply},
    };
    Player(Game::PlayerStore::kMainGroup, 11, 10);
    for (const Case& c : cases)
    {
        for (size_t length = 2; length < c.payload.size(); ++length)
        {
            LoadTeams(SeasonCat({SB(1), Team(kUserTeam, 1, 0, 0)}));
            Season()->m_Settings->m_Phase = 1;
            Season()->m_Settings->m_PendingPhase = 1;
            Holder()->SetValues(0, 0);
            Holder()->SetMode(0);
            const int32_t points = Store()->FindPlayer(11)->m_Progress->get_State()->get_Points();
            PendingRequestSet::Begin1(static_cast<uint16_t>(c.opcode - 1));
            const SeasonBytes cut(c.payload.begin(), c.payload.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(NetTesting::Raised([&] { c.parse(Reader(c.opcode, cut)); }).empty()) << c.opcode << " cut at " << length;
            EXPECT_FALSE(PendingRequestSet::IsPending1(static_cast<uint16_t>(c.opcode - 1))) << c.opcode;
            EXPECT_EQ(1, Season()->get_Phase()) << c.opcode << " cut at " << length;
            EXPECT_EQ(1, Season()->get_PendingPhase()) << c.opcode << " cut at " << length;
            EXPECT_EQ(1, Season()->m_Clubs->Count()) << c.opcode << " cut at " << length;
            EXPECT_EQ(nullptr, Club(kUserTeam)->m_AttachmentA) << c.opcode << " cut at " << length;
            EXPECT_EQ(0, Holder()->get_ValueA()) << c.opcode << " cut at " << length;
            EXPECT_EQ(0, Holder()->get_Mode()) << c.opcode << " cut at " << length;
            EXPECT_EQ(points, Store()->FindPlayer(11)->m_Progress->get_State()->get_Points()) << c.opcode << " cut at " << length;
            EXPECT_EQ(0, Club(kUserTeam)->m_Seed) << c.opcode << " cut at " << length;
        }
    }
}
// The day's other results are the family's secret: they travel in the AES
// mode, and the loopback server restores exactly the listed bytes.
TEST_F(ServerProtocolSeasonTest, TheDayResultsReachTheServerEncipheredAndDecipherToTheirFields)
{
    NetTesting::GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    Season()->m_Settings->m_UserTeamId = kUserTeam;
    Day({{kUserTeam, kOtherTeam, 1, 2}, {kThirdTeam, 304, 3, 4}});
    ASSERT_TRUE(ServerProtocol::RequestSeasonDayResults().IsSuccess());
    auto dayFrames = [&] {
        std::vector<NetTesting::ReceivedFrame> frames;
        for (const NetTesting::ReceivedFrame& frame : server.Frames())
            if (frame.opcode == 7926)
                frames.push_back(frame);
        return frames;
    };
    ASSERT_TRUE(PollUntil([&] { return !dayFrames().empty(); }));
    const std::vector<NetTesting::ReceivedFrame> frames = dayFrames();
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(ServerProtocol::kModeAes, frames[0].mode);
    EXPECT_EQ(SeasonCat({S32(0), SB(1), S32(304), S32(kThirdTeam), S16(4), S16(3), S32(3040), S32(kThirdTeam * 10)}), frames[0].payload);
    EXPECT_TRUE(server.Errors().empty());
}
TEST_F(ServerProtocolSeasonTest, RequestsCarryTheirFieldsAndTheRefusingOnesWaitForTheirReply)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        std::function<ResultCode()> request;
        SeasonBytes payload;
        bool refuses;
    };
    const Case cases[] = {
        {"summary", 7900, [] { return ServerProtocol::RequestSeasonSummary(); }, {}, false},
        {"info", 7902, [] { return ServerProtocol::RequestSeasonInfo(); }, {}, false},
        {"teams", 7904, [] { return ServerProtocol::RequestSeasonTeams(); }, {}, false},
        {"stats", 7906, [] { return ServerProtocol::RequestSeasonStats(); }, {}, false},
        {"results", 7908, [] { return ServerProtocol::RequestSeasonResults(); }, {}, false},
        {"abandon", 7912, [] { return ServerProtocol::RequestSeasonAbandon(); }, {}, false},
        {"game start, kind 2", 7914, [] { return ServerProtocol::RequestSeasonGameStart(2, 901); }, SeasonCat({SB(1), S32(901)}), true},
        {"game start, kind 5", 7914, [] { return ServerProtocol::RequestSeasonGameStart(5, 0); }, SeasonCat({SB(0), S32(0)}), true},
        {"resume", 7916, [] { return ServerProtocol::RequestSeasonGameResume(); }, {}, true},
        {"postseason", 7931, [] { return ServerProtocol::RequestSeasonPostseason(); }, {}, false},
        {"postseason game start", 7935, [] { return ServerProtocol::RequestSeasonPostseasonGameStart(3, kUserTeam, kOtherTeam, 7); },
         SeasonCat({SB(2), S32(7), S32(kOtherTeam), S32(kUserTeam)}), true},
        {"postseason day end", 7937, [] { return ServerProtocol::RequestSeasonPostseasonDayEnd(); }, SB(0), true},
        {"close", 7939, [] { return ServerProtocol::RequestSeasonClose(); }, {}, true},
        {"finish", 7941, [] { return ServerProtocol::RequestSeasonFinish(); }, {}, true},
    };
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        m_Ui.ResetWaitCount();
        ASSERT_TRUE(c.request().IsSuccess()) << c.name;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name << ": the wait indicator shows";
        const ResultCode again = c.request();
        EXPECT_EQ(c.refuses ? ResultCode::AlreadyPending().m_Detail : 0, again.m_Detail) << c.name;
        auto sent = TakeSent();
        ASSERT_EQ(c.refuses ? 1u : 2u, sent.size()) << c.name;
        EXPECT_EQ(c.opcode, sent[0].first) << c.name;
        EXPECT_EQ(c.payload, sent[0].second) << c.name;
    }
}

TEST_F(ServerProtocolSeasonTest, TheRoundReportNeedsTheRoundAndItsFinishedGames)
{
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::RequestSeasonRoundReport(3, 1).m_Detail) << "no bracket round";
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7933));
}
// A count byte holds at most 255: a longer list is refused before any mark,
// indicator or packet, so the count never disagrees with the entries.
TEST_F(ServerProtocolSeasonTest, ListsLongerThanTheirCountByteAreRefusedBeforeAnything)
{
    Season()->m_Settings->m_UserTeamId = kUserTeam;
    Game::Matchday* day = Day({{kOtherTeam, kThirdTeam, 1, 2}});
    for (int32_t i = 0; i < 255; ++i)
        ScriptListAdd(day->m_Slots, ScriptListGet(day->m_Slots, 0));
    EXPECT_EQ(ResultCode::SendFailed().m_Detail, ServerProtocol::RequestSeasonDayResults().m_Detail) << "256 other games";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7926));
    EXPECT_EQ(0, m_Ui.WaitCount());

    day = Day({{kOtherTeam, kThirdTeam, 1, 2}});
    Game::TeamStatSheet* sheet = Game::MatchNew<Game::TeamStatSheet>(0, kThirdTeam, false);
    for (int32_t i = 0; i < 256; ++i)
        sheet->AddPitcher(100 + i, 2, kThirdTeam);
    ScriptListGet(day->m_Slots, 0)->m_Result->m_HomeSheet = sheet;
    EXPECT_EQ(ResultCode::SendFailed().m_Detail, ServerProtocol::SendSeasonDayStats().m_Detail) << "256 pitcher lines";
    EXPECT_TRUE(TakeSent().empty());
}
// A postseason of one round-3 series, best of one: the user's club at home
// against the other club, its game on day 1.
TEST_F(ServerProtocolSeasonTest, PostseasonResultsFillTheBracketAndTheRoundReportSendsThem)
{
    LoadTeams(SeasonCat({SB(2), Team(kUserTeam, 0, 0, 0), Team(kOtherTeam, 0, 0, 0)}));
    Game::PostseasonBracket* bracket = Season()->m_Bracket;
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::RequestSeasonRoundReport(3, 1).m_Detail) << "no bracket";
    bracket->Init();
    Game::PostseasonSeries* series = Game::MatchNew<Game::PostseasonSeries>();
    series->Init(3, 0, 0, 0, 1, 1, 2, 0);
    series->m_SideA->m_TeamId = kUserTeam;
    series->m_SideB->m_TeamId = kOtherTeam;
    Game::ScheduledGame* game = Game::MatchNew<Game::ScheduledGame>(1, 1, kOtherTeam, kUserTeam, true, 0, 0, 0);
    series->m_Games->Add(game);
    ScriptListAdd(bracket->m_Series, series);
    EXPECT_EQ(ServerProtocol::kSeasonFailure1, ServerProtocol::RequestSeasonRoundReport(4, 1).m_Detail) << "no series of round 4";
    EXPECT_EQ(ServerProtocol::kSeasonFailure2, ServerProtocol::RequestSeasonRoundReport(3, 1).m_Detail) << "no game played";

    // The season's reply names the home team first.
    const SeasonBytes payload = SeasonCat({SeasonOk(), SB(0), SB(0), SB(0), SB(0), SB(0),
                                           SB(1), SB(3), SB(1), S32(kUserTeam), S32(kOtherTeam), S16(5), S16(2), S32(51), S32(52)});
    ASSERT_TRUE(ServerProtocol::ParseSeasonPostseasonReply(Reader(7932, payload)).IsSuccess());
    EXPECT_TRUE(game->m_IsPlayed);
    EXPECT_EQ(5, game->m_HomeScore);
    EXPECT_EQ(2, game->m_AwayScore);
    EXPECT_EQ(51, game->m_HomeDesignatedPlayerId);
    EXPECT_EQ(52, game->m_AwayDesignatedPlayerId);
    EXPECT_TRUE(series->IsDecided()) << "the series is updated";
    EXPECT_EQ(kUserTeam, series->GetWinnerTeam());

    ASSERT_TRUE(ServerProtocol::RequestSeasonRoundReport(3, 1).IsSuccess());
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(SeasonCat({SB(1), SB(1), S32(kOtherTeam), S32(kUserTeam), S16(2), S16(5), S32(52), S32(51)}), sent[0].second)
        << "the away (second) team first";
}
}  // namespace
