// The match session's messages on the game server (72xx).
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>
#include "Game/Core/OleDate.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/Match/testing/MatchSessionFixture.h"
#include "Game/Net/testing/MatchSessionReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::LobbyState;
using Game::MatchSessionState;
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::RankedWire;
using NetTesting::WithCode;
using SessionBytes = std::vector<uint8_t>;

// The fixture's session of three team slots with the user (id 700) on its
// first side.
class MatchSessionTest : public MatchSessionTesting::MatchSessionFixture
{
protected:
    static Game::PacketReader* Reply(uint16_t opcode, const SessionBytes& bytes) { return Reader(opcode, bytes, 1); }
    std::vector<int32_t> Slots()
    {
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < m_State->m_Records->m_Slots->Length(); ++i)
            slots.push_back((*m_State->m_Records->m_Slots)[i]);
        return slots;
    }
    Game::SessionRecordGroup* Group(int32_t index) { return (*m_State->GetGroups())[index]; }
    // The session's finished match: the runs of side 0 and side 1, the
    // sheet of each side (player ids 1001 on side 0, 2001 on side 1).
    Game::MatchResult* Finished(int32_t side0Runs, int32_t side1Runs, int32_t batters = 1)
    {
        Game::MatchResult* result = ScriptNew<Game::MatchResult>();
        Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
        board->Init(1, 9);
        board->m_AwayTotals->m_Runs = side0Runs;
        board->m_HomeTotals->m_Runs = side1Runs;
        result->m_Scoreboard = board;
        result->m_WinningPitcher = 11;
        result->m_LosingPitcher = 12;
        result->m_SavingPitcher = 13;
        result->m_AwaySheet = Sheet(1001, batters);
        result->m_HomeSheet = Sheet(2001, 1);
        m_State->m_MatchInfo->m_Result = result;
        return result;
    }
    static Game::TeamStatSheet* Sheet(int32_t playerId, int32_t batters)
    {
        Game::TeamStatSheet* sheet = Game::MatchNew<Game::TeamStatSheet>(0, 501, false);
        for (int32_t i = 0; i < batters; ++i)
        {
            Game::BatterStatLine* line = Game::MatchNew<Game::BatterStatLine>(90 + i, playerId, 501);
            (*line->m_Counters)[0] = 70000;  // cut to 16 bits on the wire
            (*line->m_Counters)[17] = 5;
            ScriptListAdd(sheet->m_Batters, line);
        }
        Game::PitcherStatLine* pitcher = Game::MatchNew<Game::PitcherStatLine>(95, playerId + 1, 501);
        (*pitcher->m_Counters)[2] = 3;
        ScriptListAdd(sheet->m_Pitchers, pitcher);
        return sheet;
    }

};

// --- Which requests refuse while pending and which only mark ---------------

TEST_F(MatchSessionTest, TheEmptyAndOneIntRequestsRefuseWhilePendingAndShowTheIndicator)
{
    struct Case
    {
        uint16_t opcode;
        std::function<ResultCode()> request;
        SessionBytes payload;
    };
    const Case cases[] = {
        {7200, [] { return ServerProtocol::RequestSessionOverview(); }, {}},
        {7206, [] { return ServerProtocol::RequestUnregisterTeam(502); }, RankedWire().I32(502).data},
        {7210, [] { return ServerProtocol::RequestCancelFindMatch(); }, {}},
        {7230, [] { return ServerProtocol::RequestSessionResults(); }, {}},
    };
    for (const Case& c : cases)
    {
        m_Ui.ResetWaitCount();
        ASSERT_EQ(ResultCode::Ok(), c.request()) << c.opcode;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.opcode;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.opcode;
        EXPECT_EQ(ResultCode::AlreadyPending(), c.request()) << c.opcode;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.opcode;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.opcode;
        EXPECT_EQ(c.opcode, sent[0].opcode);
        EXPECT_EQ(1, sent[0].slot);
        EXPECT_EQ(c.payload, sent[0].payload) << c.opcode;
    }
}

// --- 7200/7201: the overview ------------------------------------------------

TEST_F(MatchSessionTest, TheOverviewStoresTheDateAndPutsTeamIIntoSlotIBelowTheSlotCount)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> teams;
        std::vector<int32_t> slots;
    };
    const Case cases[] = {
        {"more teams than slots", {501, 502, 503, 504}, {501, 502, 503}},
        {"no teams", {}, {0, 0, 0}},
        {"fewer teams", {502}, {502, 0, 0}},
    };
    for (const Case& c : cases)
    {
        (*m_State->m_Records->m_Slots)[2] = 9;
        m_State->AddGroupEntry(1, ScriptNew<Game::SessionMatchEntry>());
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, 7200, true));
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseSessionOverviewReply(Reply(7201, WithCode(0, NetTesting::SessionOverviewBytes(46374.5, c.teams)))))
            << c.name;
        EXPECT_FALSE(PendingRequestSet::IsPending1(7200)) << c.name;
        EXPECT_EQ(0, m_Ui.WaitCount()) << c.name;
        EXPECT_EQ(46374.5, m_State->m_ScheduleTime) << c.name;
        EXPECT_EQ(c.slots, Slots()) << c.name;
        EXPECT_EQ(0, Group(1)->m_Entries->m_Size) << c.name << ": the histories emptied";
    }
}

TEST_F(MatchSessionTest, AnOverviewWithADateOutsideTheOleRangeRaisesAndChangesNothing)
{
    (*m_State->m_Records->m_Slots)[0] = 9;
    m_State->m_ScheduleTime = 5.0;
    for (double days : {std::numeric_limits<double>::quiet_NaN(), Game::OleDate::kMaxDays, Game::OleDate::kMinDays, 1e12})
    {
        ServerProtocol::BeginRequest(1, 7200, true);
        EXPECT_EQ("ArgumentException", NetTesting::Raised([&] {
            ServerProtocol::ParseSessionOverviewReply(Reply(7201, WithCode(0, NetTesting::SessionOverviewBytes(days, {501}))));
        })) << days;
        EXPECT_FALSE(PendingRequestSet::IsPending1(7200)) << "the mark ends before the read";
        EXPECT_EQ(5.0, m_State->m_ScheduleTime) << days;
        EXPECT_EQ((std::vector<int32_t>{9, 0, 0}), Slots()) << days;
    }
}

TEST_F(MatchSessionTest, AFailedOverviewChangesNothing)
{
    (*m_State->m_Records->m_Slots)[0] = 9;
    ServerProtocol::BeginRequest(1, 7200, true);
    EXPECT_EQ(10000, ServerProtocol::ParseSessionOverviewReply(Reply(7201, WithCode(10000, {}))).m_Code);
    EXPECT_EQ((std::vector<int32_t>{9, 0, 0}), Slots());
    EXPECT_EQ(0, m_Ui.WaitCount());
}

// --- 7202/7203: the standings -----------------------------------------------

TEST_F(MatchSessionTest, TheStandingsFillTheSummaryAndComputeItsLeaders)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestSessionStandings());
    EXPECT_EQ(0, m_Ui.WaitCount()) << "7202 shows no indicator";
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestSessionStandings());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7202, sent[0].opcode);
    EXPECT_TRUE(sent[0].payload.empty());

    const SessionBytes body = NetTesting::StandingsBytes({{501, 3, 1, 0}, {502, 1, 1, 4}});
    EXPECT_EQ(3u + 160u * 2u, WithCode(0, body).size()) << "an entry is 160 bytes";
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseSessionStandingsReply(Reply(7203, WithCode(0, body))));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7202));
    EXPECT_EQ(0, m_Ui.WaitCount()) << "the indicator left alone";
    Game::TeamRecordSummary* summary = m_State->m_RecordSummary;
    ASSERT_EQ(2, summary->m_Records->get_Count());
    EXPECT_EQ(502, summary->get_MostGamesTeam());
    EXPECT_EQ(6, summary->get_MostGames());
    EXPECT_EQ(501, summary->get_BestRateTeam());
    EXPECT_EQ(75.0f, summary->get_BestRate());
    Game::TeamRecord* first = summary->m_Records->GetAt(0);
    EXPECT_EQ(501, first->m_PitcherTotals->m_PlayerId) << "the lines are keyed by the entry's id";
    EXPECT_EQ(2, first->m_PitcherTotals->GetStat(1)) << "pitching value i into counter i";
    EXPECT_EQ(0, first->m_PitcherTotals->GetStat(0)) << "a negative pitching value leaves the counter";
    EXPECT_EQ(0, first->m_BatterTotals->GetStat(0)) << "a batting value of 0 or less leaves the counter";
    EXPECT_EQ(14, first->m_BatterTotals->GetStat(14));
}

TEST_F(MatchSessionTest, AnInvalidStandingEntryEndsTheReadingWith1001AndKeepsTheEntriesBeforeIt)
{
    const SessionBytes body = NetTesting::StandingsBytes({{501, 3, 1, 0}, {502, 1, 1, 4}, {0, 9, 9, 9}, {501, 1, 0, 0}});
    const ResultCode result = ServerProtocol::ParseSessionStandingsReply(Reply(7203, WithCode(7, body)));
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_EQ(7, result.m_Code) << "the reply's code";
    EXPECT_EQ(ServerProtocol::kStandingsInvalidEntry, result.m_Detail);
    Game::TeamRecordSummary* summary = m_State->m_RecordSummary;
    EXPECT_EQ(2, summary->m_Records->get_Count());
    EXPECT_EQ(0, summary->get_MostGamesTeam()) << "the leaders are not computed";
}

// --- 7204 to 7207: team registration ----------------------------------------

TEST_F(MatchSessionTest, RegisteringTakesTheFirstFreeSlotAndAlwaysShowsTheTextWithTheTeamName)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestRegisterTeam(501));
    EXPECT_EQ(1, m_Ui.WaitCount());
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestRegisterTeam(502));
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(RankedWire().I32(501).data, sent[0].payload);

    (*m_State->m_Records->m_Slots)[0] = 502;
    struct Case
    {
        const char* name;
        int32_t team;
        std::vector<int32_t> slots;
    };
    const Case cases[] = {
        {"into the first free slot", 501, {502, 501, 0}},
        {"already registered", 501, {502, 501, 0}},
        {"the last free slot", 503, {502, 501, 503}},
        {"no slot free", 504, {502, 501, 503}},
    };
    for (const Case& c : cases)
    {
        m_Ui.Calls().clear();
        ServerProtocol::BeginRequest(1, 7204, true);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseRegisterTeamReply(Reply(7205, WithCode(0, RankedWire().I32(c.team).data)))) << c.name;
        EXPECT_EQ(c.slots, Slots()) << c.name;
        EXPECT_TRUE(HasCall("ShowMessage 0 920078")) << c.name << ": the popup even when no slot changed";
    }
    EXPECT_EQ("4005", ScriptingStringToUtf8(Game::LocalizedText::GetTeamName(501))) << "the club's name text";
    EXPECT_EQ("", ScriptingStringToUtf8(Game::LocalizedText::GetTeamName(999)));
}

TEST_F(MatchSessionTest, UnregisteringFreesTheSlotAndShowsItsText)
{
    (*m_State->m_Records->m_Slots)[1] = 502;
    ServerProtocol::BeginRequest(1, 7206, true);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseUnregisterTeamReply(Reply(7207, WithCode(0, RankedWire().I32(502).data))));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), Slots());
    EXPECT_TRUE(HasCall("ShowMessage 0 920079"));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7206));
    m_Ui.Calls().clear();
    ServerProtocol::BeginRequest(1, 7206, true);
    EXPECT_FALSE(ServerProtocol::ParseUnregisterTeamReply(Reply(7207, WithCode(10000, {}))).IsSuccess());
    EXPECT_FALSE(HasCall("ShowMessage 0 920079")) << "a failure shows no text";
}

// --- 7208 to 7212: the search -----------------------------------------------

TEST_F(MatchSessionTest, TheSearchSendsTheLineupListAndRefusesOneOverItsCountByte)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    for (int32_t id : {1001, 1002})
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        tables.AddCompletePlayer(desc);
    }
    tables.Load();
    ScriptingListOf<Game::PlayerRecord*>* players = ScriptListNew<Game::PlayerRecord*>(2);
    for (int32_t i = 0; i < 2; ++i)
    {
        Game::PlayerRecord* player = Game::PlayerRecord::Create(101 + i, 1001 + i);
        player->SetAssignedPosition(3 + i);
        player->SetAssignedOrder(5 + i);
        ScriptListAdd(players, player);
    }
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestFindMatch(501, 9, 44, players, 2));
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7208, sent[0].opcode);
    EXPECT_EQ(RankedWire().I32(501).I32(9).I32(44).U8(0).U8(2).U8(2).I32(1001).U8(3).U8(5).I32(1002).U8(4).U8(6).data, sent[0].payload);
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestFindMatch(501, 9, 44, players, 2));
    PendingRequestSet::End1(7208);

    ScriptingListOf<Game::PlayerRecord*>* many = ScriptListNew<Game::PlayerRecord*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(many, ScriptListGet(players, 0));
    m_Ui.ResetWaitCount();
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestFindMatch(501, 9, 44, many, 2));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7208)) << "refused before the mark";
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(TakeSent().empty());
    ScriptListRemoveAt(many, 255);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestFindMatch(501, 9, 44, many, 2));
    sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(14u + 1u + 255u * 6u, sent[0].payload.size());
    EXPECT_EQ(255, sent[0].payload[14]);
    PendingRequestSet::End1(7208);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestFindMatch(501, 9, 44, nullptr, 2));
    EXPECT_EQ(0, TakeSent()[0].payload[14]) << "no players: an empty list";
}

TEST_F(MatchSessionTest, WithdrawingAndTheSearchsEndEndBothMarksAndOpenTheLobby)
{
    // 7211: both marks, the indicator, state 3 on success only.
    PendingRequestSet::Begin1(7208);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestCancelFindMatch());
    m_State->m_LobbyState = LobbyState::kEntrySent;
    EXPECT_FALSE(ServerProtocol::ParseCancelFindMatchReply(Reply(7211, WithCode(10000, {}))).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7208));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7210));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(LobbyState::kEntrySent, m_State->m_LobbyState);
    PendingRequestSet::Begin1(7208);
    ServerProtocol::BeginRequest(1, 7210, true);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseCancelFindMatchReply(Reply(7211, WithCode(0, {}))));
    EXPECT_EQ(LobbyState::kOpen, m_State->m_LobbyState);

    // 7212: nothing read, both marks, the indicator, state 3.
    m_State->m_LobbyState = LobbyState::kEntrySent;
    PendingRequestSet::Begin1(7208);
    PendingRequestSet::Begin1(7210);
    m_Ui.ResetWaitCount();
    m_Ui.ShowWaitIndicator(true, nullptr);
    Game::PacketReader* reader = Reply(7212, {});
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseFindMatchEnded(reader));
    EXPECT_EQ(0, reader->get_Position());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7208));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7210));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(LobbyState::kOpen, m_State->m_LobbyState);
}

// --- 7223/7224: group records -----------------------------------------------

TEST_F(MatchSessionTest, GroupRecordsKeepTheCountsAsACBTheTotalsOfGroupsUpToTwoAndTheHistory)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestGroupRecords(2, 1));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestGroupRecords(0, 1)) << "marked without test: sent while pending";
    auto sent = TakeSent();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(RankedWire().U8(2).I32(1).data, sent[0].payload);
    EXPECT_EQ(2, m_Ui.WaitCount());
    m_Ui.ResetWaitCount();

    NetTesting::GroupRecordsDesc desc;
    const SessionBytes body = NetTesting::GroupRecordsBytes(desc);
    m_Ui.ShowWaitIndicator(true, nullptr);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupRecordsReply(Reply(7224, WithCode(0, body))));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7223));
    EXPECT_EQ(0, m_Ui.WaitCount());
    Game::SessionRecordGroup* group = Group(1);
    EXPECT_EQ(10, group->m_ValueA);
    EXPECT_EQ(30, group->m_ValueB) << "the second count is c";
    EXPECT_EQ(20, group->m_ValueC) << "the third count is b";
    // Totals: group 0 and 2 pitching, group 1 batting; index 3 dropped.
    EXPECT_EQ(117, (*m_State->GetPitcherTotals())[0]->GetStat(17));
    EXPECT_EQ(300, (*m_State->GetPitcherTotals())[2]->GetStat(0));
    EXPECT_EQ(114, (*m_State->GetBatterTotals())[1]->GetStat(14));
    EXPECT_EQ(0, (*m_State->GetBatterTotals())[1]->GetStat(15)) << "batting values 15 to 17 dropped";
    // History: flag 0 keeps A first, flag 1 swaps.
    ASSERT_EQ(2, group->m_Entries->m_Size);
    Game::SessionMatchEntry* kept = ScriptListGet(group->m_Entries, 0);
    EXPECT_EQ(501, kept->m_FirstTeamId);
    EXPECT_EQ(502, kept->m_SecondTeamId);
    EXPECT_FALSE(kept->m_Swapped);
    EXPECT_EQ(2026, kept->m_Year);
    EXPECT_EQ(12, kept->m_Month);
    EXPECT_EQ(18, kept->m_Day);
    EXPECT_EQ(-3, kept->m_ValueA) << "int16 values keep their sign";
    EXPECT_EQ(4, kept->m_ValueB);
    EXPECT_EQ(2, kept->m_ValueC);
    EXPECT_EQ(1001, kept->m_ValueD);
    EXPECT_EQ(1002, kept->m_ValueE);
    EXPECT_EQ("vs", ScriptingStringToUtf8(kept->m_Label));
    Game::SessionMatchEntry* swapped = ScriptListGet(group->m_Entries, 1);
    EXPECT_EQ(502, swapped->m_FirstTeamId) << "flag 1: B first";
    EXPECT_EQ(501, swapped->m_SecondTeamId);
    EXPECT_TRUE(swapped->m_Swapped);
    EXPECT_EQ(1900, swapped->m_Year);
    EXPECT_EQ(3, swapped->m_Month);
    EXPECT_EQ(1, swapped->m_Day);
}

TEST_F(MatchSessionTest, AHistoryDateOutsideTheOleRangeRaisesBeforeAnyRecordChanges)
{
    NetTesting::GroupRecordsDesc desc;
    desc.secondDate = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ("ArgumentException", NetTesting::Raised([&] {
        ServerProtocol::ParseGroupRecordsReply(Reply(7224, WithCode(0, NetTesting::GroupRecordsBytes(desc))));
    }));
    EXPECT_EQ(0, Group(1)->m_ValueA);
    EXPECT_EQ(0, Group(1)->m_Entries->m_Size);
    EXPECT_EQ(0, (*m_State->GetPitcherTotals())[0]->GetStat(17));
}

// --- 7225/7226: player statistics -------------------------------------------

TEST_F(MatchSessionTest, PlayerStatisticsAppendSeasonLinesAndDropBattingCounters15To17)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestSessionPlayerStats());
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestSessionPlayerStats()) << "marked without test";
    EXPECT_EQ(2u, TakeSent().size());
    m_State->AddSeasonPitcher(9, nullptr);
    const SessionBytes body = NetTesting::PlayerStatsBytes({3001, 3002}, {4001});
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseSessionPlayerStatsReply(Reply(7226, WithCode(0, body))));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7225));
    Game::SessionRecords* records = m_State->m_Records;
    ASSERT_EQ(3, records->m_SeasonPitchers->m_Size) << "appended to what was there";
    Game::PitcherStatLine* pitcher = ScriptListGet(records->m_SeasonPitchers, 1);
    EXPECT_EQ(3001, pitcher->m_PlayerId);
    EXPECT_EQ(17, pitcher->GetStat(17));
    ASSERT_EQ(1, records->m_SeasonBatters->m_Size);
    Game::BatterStatLine* batter = ScriptListGet(records->m_SeasonBatters, 0);
    EXPECT_EQ(4001, batter->m_PlayerId);
    EXPECT_EQ(14, batter->GetStat(14));
    EXPECT_EQ(0, batter->GetStat(15));
    EXPECT_EQ(0, batter->GetStat(17));
}

// --- 7227, 7228/7229: the match against the computer's team -----------------

TEST_F(MatchSessionTest, TheMatchStartNoticeGoesOutWithoutMarkOrIndicator)
{
    PendingRequestSet::Begin1(7227);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Request7227());
    EXPECT_EQ(0, m_Ui.WaitCount());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7227, sent[0].opcode);
    EXPECT_TRUE(sent[0].payload.empty());
}

TEST_F(MatchSessionTest, AReportWithoutResultOrScoreboardIsRefusedBeforeTheMark)
{
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportMatchResult()) << "no result";
    Finished(1, 2)->m_Scoreboard = nullptr;
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportMatchResult()) << "no scoreboard";
    Finished(1, 2, 256);
    m_State->SetFirstSideIndex(0);
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportMatchResult()) << "256 batter lines";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7228));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MatchSessionTest, TheReportCarriesTheKindCodeRunsOutcomeAndTheLocalSidesLines)
{
    m_State->m_FirstSide->m_TeamId = 501;
    m_State->m_SecondSide->m_TeamId = 502;
    struct Case
    {
        const char* name;
        int32_t localSide;
        int32_t side0Runs;
        int32_t side1Runs;
        int32_t kind;
        uint8_t kindCode;
        uint8_t outcome;
    };
    const Case cases[] = {
        {"a home win of kind 0", 1, 2, 5, 0, 1, 0},
        {"a home loss of kind 1", 1, 5, 2, 1, 4, 1},
        {"an away win of kind 2", 0, 5, 2, 2, 9, 0},
        {"a tie of kind 3", 0, 3, 3, 3, 0, 2},
        {"another kind", 0, 3, 3, 4, 0, 2},
    };
    for (const Case& c : cases)
    {
        Finished(c.side0Runs, c.side1Runs);
        m_State->SetFirstSideIndex(c.localSide);
        m_State->m_Records->m_RangeCode = c.kind;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportMatchResult()) << c.name;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportMatchResult()) << c.name << ": marked without test";
        PendingRequestSet::End1(7228);
        auto sent = TakeSent();
        ASSERT_EQ(2u, sent.size()) << c.name;
        const int32_t localPlayer = c.localSide == 0 ? 1001 : 2001;
        RankedWire expected;
        expected.U8(0).U8(c.kindCode).U8(0).U8(c.localSide).I32(501).U8(0).I32(502).I16(c.side1Runs).I16(c.side0Runs).U8(c.outcome);
        expected.I32(11).I32(12).I32(13);
        expected.U8(1).I32(localPlayer).I16(70000);
        for (int32_t i = 1; i < 17; ++i)
            expected.I16(0);
        expected.I16(5);
        expected.U8(1).I32(localPlayer + 1).I16(0).I16(0).I16(3);
        for (int32_t i = 3; i < 18; ++i)
            expected.I16(0);
        expected.U8(0).U8(0);
        EXPECT_EQ(expected.data, sent[0].payload) << c.name;
    }
}

TEST_F(MatchSessionTest, TheReportReplySetsTheThreeAmounts)
{
    Game::UserInfo* user = Game::UserInfo::get_Instance();
    ServerProtocol::BeginRequest(1, 7228, true);
    const SessionBytes body = RankedWire().U8(1).I32(2).U8(3).I32(4).U8(5).I32(6).I32(7).I32(8).I32(9).I64(100).I64(200).I64(5000000000LL).data;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseReportMatchResultReply(Reply(7229, WithCode(0, body))));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7228));
    EXPECT_EQ(100, user->GetCurrency(0));
    EXPECT_EQ(200, user->GetCurrency(1));
    EXPECT_EQ(5000000000LL, user->GetCurrency(2));
}

// --- 7230/7231: the results of a period -------------------------------------

TEST_F(MatchSessionTest, TheResultsKeepTheValidEntriesWithPositionsCountingSkippedOnesAndOpenThePopup)
{
    const SessionBytes body = NetTesting::SessionResultsBytes(46374.5, {{501, 1, 0, 0}, {0, 0, 0, 0}}, {{501, 1, 1, 1}, {-4, 0, 0, 0}, {502, 2, 0, 0}});
    ServerProtocol::BeginRequest(1, 7230, true);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseSessionResultsReply(Reply(7231, WithCode(0, body))));
    Game::SessionRecords* records = m_State->m_Records;
    ASSERT_NE(nullptr, records->m_TeamRecords);
    EXPECT_EQ(1, records->m_TeamRecords->get_Count());
    ASSERT_EQ(2, records->m_RankedTeamRecords->get_Count());
    EXPECT_EQ(0, records->m_RankedTeamRecords->GetAt(0)->m_ListIndex);
    EXPECT_EQ(502, records->m_RankedTeamRecords->GetAt(1)->m_TeamId);
    EXPECT_EQ(2, records->m_RankedTeamRecords->GetAt(1)->m_ListIndex) << "the skipped entry counts";
    EXPECT_EQ(502, m_State->FindRecord(true, 2)->m_TeamId);
    const int64_t ticks = Game::OleDate::ToDateTimeOrRaise(46374.5).ticks;
    EXPECT_TRUE(HasCall("SessionResults " + std::to_string(ticks)));
    EXPECT_EQ(0, m_Ui.WaitCount());
}

TEST_F(MatchSessionTest, ResultsWithADateOutsideTheOleRangeRaiseWithoutOpeningThePopup)
{
    const SessionBytes body = NetTesting::SessionResultsBytes(-1e7, {{501, 1, 0, 0}}, {});
    EXPECT_EQ("ArgumentException", NetTesting::Raised([&] { ServerProtocol::ParseSessionResultsReply(Reply(7231, WithCode(0, body))); }));
    EXPECT_EQ(nullptr, m_State->m_Records->m_TeamRecords);
    for (const std::string& call : m_Ui.Calls())
        EXPECT_EQ(std::string::npos, call.find("SessionResults")) << "no popup";
}

// --- Every reply cut at every length ----------------------------------------

// What a reply may change, as text.
std::string MatchSessionSnapshot(MatchSessionState* state, Game::RecordingGameUi& ui)
{
    std::string text = std::to_string(state->m_ScheduleTime) + "|" + std::to_string(state->m_LobbyState) + "|";
    for (int32_t i = 0; i < state->m_Records->m_Slots->Length(); ++i)
        text += std::to_string((*state->m_Records->m_Slots)[i]) + ",";
    for (int32_t g = 0; g < 3; ++g)
    {
        Game::SessionRecordGroup* group = (*state->GetGroups())[g];
        text += "|" + std::to_string(group->m_ValueA) + "," + std::to_string(group->m_Entries->m_Size);
        text += "," + std::to_string((*state->GetPitcherTotals())[g]->GetStat(17)) + "," + std::to_string((*state->GetBatterTotals())[g]->GetStat(14));
    }
    text += "|" + std::to_string(state->m_Records->m_SeasonPitchers->m_Size) + "," + std::to_string(state->m_Records->m_SeasonBatters->m_Size);
    text += "|" + std::to_string(state->m_RecordSummary->m_Records->get_Count());
    text += "|" + std::to_string(state->m_Records->m_TeamRecords != nullptr) + std::to_string(state->m_Records->m_RankedTeamRecords != nullptr);
    text += "|" + std::to_string(Game::UserInfo::get_Instance()->GetCurrency(0));
    // The indicator's hiding before the read is no change of the session.
    size_t shown = 0;
    for (const std::string& call : ui.Calls())
        if (call.rfind("WaitIndicator", 0) != 0)
            ++shown;
    text += "|" + std::to_string(shown);
    return text;
}

TEST_F(MatchSessionTest, EveryReplyCutShortRaisesAndChangesNothing)
{
    NetTesting::GroupRecordsDesc records;
    const std::vector<std::pair<uint16_t, SessionBytes>> replies = {
        {7201, WithCode(0, NetTesting::SessionOverviewBytes(46374.5, {501, 502}))},
        {7203, WithCode(0, NetTesting::StandingsBytes({{501, 3, 1, 0}, {502, 1, 1, 4}}))},
        {7205, WithCode(0, RankedWire().I32(501).data)},
        {7207, WithCode(0, RankedWire().I32(501).data)},
        {7211, WithCode(0, {})},
        {7224, WithCode(0, NetTesting::GroupRecordsBytes(records))},
        {7226, WithCode(0, NetTesting::PlayerStatsBytes({3001}, {4001}))},
        {7229, WithCode(0, RankedWire().U8(1).I32(2).U8(3).I32(4).U8(5).I32(6).I32(7).I32(8).I32(9).I64(100).I64(200).I64(300).data)},
        {7231, WithCode(0, NetTesting::SessionResultsBytes(46374.5, {{501, 1, 0, 0}}, {{502, 1, 0, 0}}))},
    };
    const std::function<ResultCode(Game::PacketReader*)> parsers[] = {
        ServerProtocol::ParseSessionOverviewReply, ServerProtocol::ParseSessionStandingsReply, ServerProtocol::ParseRegisterTeamReply,
        ServerProtocol::ParseUnregisterTeamReply,  ServerProtocol::ParseCancelFindMatchReply,  ServerProtocol::ParseGroupRecordsReply,
        ServerProtocol::ParseSessionPlayerStatsReply, ServerProtocol::ParseReportMatchResultReply, ServerProtocol::ParseSessionResultsReply,
    };
    (*m_State->m_Records->m_Slots)[0] = 501;
    m_State->m_LobbyState = LobbyState::kEntrySent;
    const std::string before = MatchSessionSnapshot(m_State, m_Ui);
    for (size_t r = 0; r < replies.size(); ++r)
    {
        const auto& [opcode, payload] = replies[r];
        for (size_t n = 0; n < payload.size(); ++n)
        {
            const SessionBytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { parsers[r](Reply(opcode, cut)); })) << opcode << " cut at " << n;
            EXPECT_EQ(before, MatchSessionSnapshot(m_State, m_Ui)) << opcode << " cut at " << n;
        }
        // Whole, each one changes the session.
        parsers[r](Reply(opcode, payload));
        EXPECT_NE(before, MatchSessionSnapshot(m_State, m_Ui)) << opcode;
        FreshSession();
        (*m_State->m_Records->m_Slots)[0] = 501;
        m_State->m_LobbyState = LobbyState::kEntrySent;
    }
}

// --- 7216, 7219, 7222: the invitation messages ------------------------------

TEST_F(MatchSessionTest, TheInvitationMessagesReadTheirFieldsWhole)
{
    uint8_t mode = 0;
    int32_t kindCode = 0;
    ScriptingStringPtr text = nullptr;
    uint8_t openFlag = 0;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadInvitation(Reply(7216, RankedWire().U8(2).I32(9).Text("hi").U8(1).data), mode, kindCode, text, openFlag));
    EXPECT_EQ(2, mode);
    EXPECT_EQ(9, kindCode);
    EXPECT_EQ("hi", ScriptingStringToUtf8(text));
    EXPECT_EQ(1, openFlag);
    mode = 7;
    EXPECT_NE("nothing raised", NetTesting::Raised([&] {
        ServerProtocol::ReadInvitation(Reply(7216, RankedWire().U8(2).I32(9).Text("hi").data), mode, kindCode, text, openFlag);
    }));
    EXPECT_EQ(7, mode) << "a cut invitation hands nothing back";

    // 7219: the code only; no mark ended, the indicator untouched.
    PendingRequestSet::Begin1(7218);
    m_Ui.ShowWaitIndicator(true, nullptr);
    EXPECT_EQ(12, ServerProtocol::ParseInviteOutcome(Reply(7219, WithCode(12, {}))).m_Code);
    EXPECT_TRUE(PendingRequestSet::IsPending1(7218));
    EXPECT_EQ(1, m_Ui.WaitCount());

    // 7222: accepted only for 1.
    for (const auto& c : {std::pair<uint8_t, bool>{1, true}, {0, false}, {2, false}, {255, false}})
    {
        bool accepted = !c.second;
        uint8_t reason = 0;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadInviteAnswer(Reply(7222, {c.first, 4}), accepted, reason));
        EXPECT_EQ(c.second, accepted) << int(c.first);
        EXPECT_EQ(4, reason);
    }
}

TEST_F(MatchSessionTest, TheInviteStoresTargetModeAndKindCodeBeforeSendingAndTheAnswerSendsThemBack)
{
    struct Stored
    {
        int32_t target = 0;
        uint8_t mode = 0;
        int32_t kindCode = 0;
    };
    static Stored s_Stored;
    s_Stored = {};
    const Game::MatchSessionAccess saved = ServerProtocol::s_MatchSession;
    ServerProtocol::s_MatchSession.storeInvite = [](int32_t target, uint8_t mode, int32_t kindCode) { s_Stored = {target, mode, kindCode}; };
    ServerProtocol::s_MatchSession.readInvite = [](uint8_t& mode, int32_t& kindCode) {
        mode = s_Stored.mode;
        kindCode = s_Stored.kindCode;
    };
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestInvite(2, 9, 800, 1));
    EXPECT_EQ(800, s_Stored.target);
    EXPECT_EQ(2, s_Stored.mode);
    EXPECT_EQ(9, s_Stored.kindCode);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestAnswerInvite(1, 1));
    const auto sent = TakeSent();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(RankedWire().U8(2).I32(9).I32(800).U8(1).data, sent[0].payload);
    EXPECT_EQ(RankedWire().U8(1).U8(2).I32(9).U8(1).data, sent[1].payload);
    ServerProtocol::s_MatchSession = saved;
}
}  // namespace
