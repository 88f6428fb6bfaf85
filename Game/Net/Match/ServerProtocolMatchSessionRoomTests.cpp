// The match session's room on the match connection (100xx).
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Session/SessionRecords.h"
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
using NetTesting::LineupNoticePlayer;
using NetTesting::RankedWire;
using NetTesting::WithCode;
using RoomBytes = std::vector<uint8_t>;

// The fixture's session whose user (id 700) holds team 501 with players
// 101 and 102 on the local side, the opponent team 502 with player 201.
class MatchSessionRoomTest : public MatchSessionTesting::MatchSessionFixture
{
protected:
    void SetUp() override
    {
        MatchSessionFixture::SetUp();
        for (int32_t id : {1001, 1002, 2001})
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            m_Players.AddCompletePlayer(desc);
        }
        m_Players.Load();
        // Again, now that the players have their rows.
        FreshSession();
    }
    void FreshSession() override
    {
        MatchSessionFixture::FreshSession();
        FillSide(m_State->m_FirstSide, 501, {{101, 1001}, {102, 1002}});
        FillSide(m_State->m_SecondSide, 502, {{201, 2001}});
    }
    static void FillSide(Game::SessionSide* side, int32_t teamId, const std::vector<std::pair<int32_t, int32_t>>& players)
    {
        side->m_TeamId = teamId;
        side->m_Players = ScriptNew<Game::PlayerStore>();
        for (const auto& [instanceId, playerId] : players)
            side->m_Players->AddPlayer(Game::PlayerStore::kMainGroup, Game::PlayerRecord::Create(instanceId, playerId));
    }
    static Game::PacketReader* Message(uint16_t opcode, const RoomBytes& bytes) { return Reader(opcode, bytes, 2); }
    Game::PlayerRecord* Player(Game::SessionSide* side, int32_t instanceId) { return side->m_Players->FindPlayer(instanceId); }

    PlayerRecordTesting::PlayerRecordTables m_Players;
};

// --- Requests and replies ----------------------------------------------------

TEST_F(MatchSessionRoomTest, TheRoomRequestsGoOutOnSlotTwoAndRefuseWhilePending)
{
    ScriptingListOf<Game::PlayerRecord*>* players = m_State->m_FirstSide->m_Players->GetMainPlayers();
    Player(m_State->m_FirstSide, 101)->SetAssignedPosition(2);
    Player(m_State->m_FirstSide, 101)->SetAssignedOrder(3);
    Player(m_State->m_FirstSide, 102)->SetAssignedPosition(0);
    Player(m_State->m_FirstSide, 102)->SetAssignedOrder(0);
    struct Case
    {
        const char* name;
        uint16_t opcode;
        std::function<ResultCode()> request;
        RoomBytes payload;
    };
    const RoomBytes lineup = RankedWire().U8(2).I32(1001).U8(2).U8(3).I32(1002).U8(0).U8(0).data;
    auto with = [](RankedWire w, const RoomBytes& tail) {
        w.data.insert(w.data.end(), tail.begin(), tail.end());
        return w.data;
    };
    const Case cases[] = {
        {"10004: option, then the zero byte", 10004, [&] { return ServerProtocol::RequestSubmitLineup(501, 6, 44, players); },
         with(RankedWire().I32(501).I32(44).U8(6).U8(0), lineup)},
        {"10007", 10007, [] { return ServerProtocol::RequestSetRules(9, 1, -2, 3); }, RankedWire().U8(9).I32(1).I32(-2).I32(3).data},
        {"10010: the zero byte, then the option", 10010, [&] { return ServerProtocol::RequestChangeLineup(501, 44, players, 6); },
         with(RankedWire().I32(501).I32(44).U8(0).U8(6), lineup)},
        {"10013", 10013, [] { return ServerProtocol::Request10013(); }, {}},
        {"10016", 10016, [] { return ServerProtocol::RequestSetRoomReady(1); }, {1}},
        {"10019", 10019, [] { return ServerProtocol::Request10019(); }, {}},
        {"10022", 10022, [] { return ServerProtocol::RequestLeaveRelay(); }, {}},
    };
    for (const Case& c : cases)
    {
        m_Ui.ResetWaitCount();
        ASSERT_EQ(ResultCode::Ok(), c.request()) << c.name;
        EXPECT_TRUE(PendingRequestSet::IsPending2(c.opcode)) << c.name;
        EXPECT_FALSE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name;
        EXPECT_EQ(ResultCode::AlreadyPending(), c.request()) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.name;
        EXPECT_EQ(c.opcode, sent[0].opcode) << c.name;
        EXPECT_EQ(2, sent[0].slot) << c.name;
        EXPECT_EQ(c.payload, sent[0].payload) << c.name;
    }
}

TEST_F(MatchSessionRoomTest, ALineupOverItsCountByteIsRefusedBeforeTheMarkAndAnEmptyOneGoesOut)
{
    ScriptingListOf<Game::PlayerRecord*>* many = ScriptListNew<Game::PlayerRecord*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(many, Player(m_State->m_FirstSide, 101));
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestSubmitLineup(501, 0, 0, many));
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestChangeLineup(501, 0, many, 0));
    EXPECT_FALSE(PendingRequestSet::IsPending2(10004));
    EXPECT_FALSE(PendingRequestSet::IsPending2(10010));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(TakeSent().empty());
    ScriptListRemoveAt(many, 255);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestSubmitLineup(501, 0, 0, many));
    auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(10u + 1u + 255u * 6u, sent[0].payload.size());
    EXPECT_EQ(255, sent[0].payload[10]);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestChangeLineup(0, 0, nullptr, 0));
    sent = TakeSent();
    EXPECT_EQ((RoomBytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), sent[0].payload) << "no team: zeros and an empty list";
}

TEST_F(MatchSessionRoomTest, TheRelayCodeGoesOutWithoutMarkOrIndicatorEvenWhileAnotherRequestIsPending)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLeaveRelay());
    PendingRequestSet::Begin2(10027);
    m_Ui.ResetWaitCount();
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendRelayCode(27));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::SendRelayCode(27));
    EXPECT_EQ(0, m_Ui.WaitCount());
    const auto sent = TakeSent();
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(10027, sent[1].opcode);
    EXPECT_EQ(2, sent[1].slot);
    EXPECT_EQ(RoomBytes{27}, sent[1].payload);
}

TEST_F(MatchSessionRoomTest, EachReplyEndsItsMarkInSlotTwoHidesTheIndicatorAndReadsTheCodeOnly)
{
    const std::pair<uint16_t, std::function<ResultCode(Game::PacketReader*)>> replies[] = {
        {10004, ServerProtocol::ParseSubmitLineupReply}, {10007, ServerProtocol::ParseSetRulesReply},
        {10010, ServerProtocol::ParseChangeLineupReply}, {10013, ServerProtocol::Parse10013Reply},
        {10016, ServerProtocol::ParseSetRoomReadyReply}, {10019, ServerProtocol::Parse10019Reply},
        {10022, ServerProtocol::ParseLeaveRelayReply},
    };
    for (const auto& [request, parse] : replies)
    {
        for (uint16_t code : {0, 10000})
        {
            m_Ui.ResetWaitCount();
            ASSERT_TRUE(ServerProtocol::BeginRequest(2, request, true));
            Game::PacketReader* reader = Message(static_cast<uint16_t>(request + 1), WithCode(code, {1, 2, 3}));
            EXPECT_EQ(code, parse(reader).m_Code) << request;
            EXPECT_FALSE(PendingRequestSet::IsPending2(request)) << request;
            EXPECT_EQ(0, m_Ui.WaitCount()) << request;
            EXPECT_EQ(2, reader->get_Position()) << request << ": nothing after the code";
        }
    }
}

// --- The server's notices ----------------------------------------------------

TEST_F(MatchSessionRoomTest, TheLineupRequestAndTheRulesNoticeHandBackWhatTheyRead)
{
    int32_t value = 0;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadLineupRequest(Message(10003, RankedWire().I32(-5).data), value));
    EXPECT_EQ(-5, value);
    struct Case
    {
        int32_t code;
        int32_t kind;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 1}, Case{4, 2}, Case{9, 3}, Case{2, -1}, Case{255, -1}})
    {
        int32_t kind = 0, a = 0, b = 0, cc = 0;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadRulesNotice(Message(10009, RankedWire().U8(c.code).I32(7).I32(-8).I32(9).data), kind, a, b, cc));
        EXPECT_EQ(c.kind, kind) << c.code;
        EXPECT_EQ(7, a);
        EXPECT_EQ(-8, b);
        EXPECT_EQ(9, cc);
    }
    int32_t kind = 42, a = 0, b = 0, cc = 0;
    EXPECT_NE("nothing raised", NetTesting::Raised([&] { ServerProtocol::ReadRulesNotice(Message(10009, RankedWire().U8(1).I32(7).data), kind, a, b, cc); }));
    EXPECT_EQ(42, kind) << "a cut notice hands nothing back";
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Read10021(Message(10021, {})));
}

TEST_F(MatchSessionRoomTest, ALineupNoticeUpdatesTheSendersSideAndStopsAtAnUnknownPlayer)
{
    // The user's own lineup, same team: row value, option (also on the
    // team info of its side), then players 102 and 101; 999 ends it.
    m_State->SetFirstSideIndex(1);
    const int32_t orderBefore = Player(m_State->m_FirstSide, 101)->get_AssignedOrder();
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadLineupNotice(Message(
                                    10012, NetTesting::LineupNoticeBytes(700, 501, 33, 2, {{102, 4, 5}, {999, 1, 1}, {101, 6, 7}}))));
    Game::SessionSide* local = m_State->m_FirstSide;
    EXPECT_EQ(501, local->m_TeamId);
    EXPECT_EQ(33, local->m_Emblem) << "the team row value";
    EXPECT_EQ(2, local->m_SideValue);
    EXPECT_EQ(2, m_State->TeamInfoOfSide(1)->m_ExtraValue);
    EXPECT_EQ(4, Player(local, 102)->get_AssignedPosition());
    EXPECT_EQ(5, Player(local, 102)->get_AssignedOrder());
    EXPECT_EQ(orderBefore, Player(local, 101)->get_AssignedOrder()) << "after the unknown player nothing is applied";
    EXPECT_EQ(502, m_State->m_SecondSide->m_TeamId) << "the opponent untouched";

    // Another user's lineup with a new team: the opponent side takes it.
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadLineupNotice(Message(10012, NetTesting::LineupNoticeBytes(800, 503, 12, 1, {}))));
    Game::SessionSide* opponent = m_State->m_SecondSide;
    EXPECT_EQ(503, opponent->m_TeamId) << "the team set when it changed";
    EXPECT_EQ(12, opponent->m_Emblem);
    EXPECT_EQ(1, opponent->m_SideValue);
    EXPECT_EQ(503, m_State->TeamInfoOfSide(0)->m_TeamId);
    EXPECT_EQ(1, m_State->TeamInfoOfSide(0)->m_ExtraValue);
    EXPECT_EQ(501, local->m_TeamId);
}

TEST_F(MatchSessionRoomTest, TheHomeTeamsSideBecomesSideZero)
{
    struct Case
    {
        const char* name;
        int32_t home;
        int32_t away;
        int32_t localSide;
    };
    const Case cases[] = {
        {"the user's team first", 501, 502, 0},
        {"the opponent's team first", 502, 501, 1},
        {"the away id decides nothing", 502, 502, 1},
    };
    for (const Case& c : cases)
    {
        m_State->SetFirstSideIndex(c.localSide == 0 ? 1 : 0);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadHomeAwayNotice(Message(10015, RankedWire().I32(c.home).I32(c.away).data))) << c.name;
        EXPECT_EQ(c.localSide, m_State->FirstSideIndex()) << c.name;
        EXPECT_EQ(1 - c.localSide, m_State->SecondSideIndex()) << c.name;
    }
}

TEST_F(MatchSessionRoomTest, ReadyNoticesSetTheSendersFlagAndBothReadyStartTheMatchByMode)
{
    struct Case
    {
        int32_t mode;
        int32_t bothReady;
    };
    for (const Case& c : {Case{1, LobbyState::kBothReadyModeOne}, Case{2, LobbyState::kBothReady}, Case{0, LobbyState::kBothReady}})
    {
        m_State->m_Records->m_SessionMode = c.mode;
        m_State->m_UserReady = false;
        m_State->m_OpponentReady = true;
        m_State->m_LobbyState = LobbyState::kOpen;
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadReadyNotice(Message(10018, RankedWire().I32(800).U8(0).data)));
        EXPECT_FALSE(m_State->m_OpponentReady) << "the opponent's 0 clears its flag";
        EXPECT_EQ(LobbyState::kOpen, m_State->m_LobbyState) << "and leaves the state";
        ServerProtocol::ReadReadyNotice(Message(10018, RankedWire().I32(700).U8(2).data));
        EXPECT_FALSE(m_State->m_UserReady) << "ready only for 1";
        ServerProtocol::ReadReadyNotice(Message(10018, RankedWire().I32(700).U8(1).data));
        EXPECT_TRUE(m_State->m_UserReady);
        EXPECT_EQ(LobbyState::kOpen, m_State->m_LobbyState);
        ServerProtocol::ReadReadyNotice(Message(10018, RankedWire().I32(800).U8(1).data));
        EXPECT_EQ(c.bothReady, m_State->m_LobbyState) << c.mode;
    }
}

TEST_F(MatchSessionRoomTest, TheRoomsEndHidesTheIndicatorResetsTheSidesAndReopensByMode)
{
    for (const auto& c : {std::pair<int32_t, int32_t>{1, LobbyState::kOpen}, {2, LobbyState::kClosed}})
    {
        m_State->m_Records->m_SessionMode = c.first;
        m_State->SetFirstSideIndex(0);
        m_State->m_UserReady = true;
        m_State->m_OpponentReady = true;
        m_Ui.ResetWaitCount();
        m_Ui.ShowWaitIndicator(true, nullptr);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadLeaveNotice(Message(10024, RankedWire().I32(3).data)));
        EXPECT_EQ(0, m_Ui.WaitCount());
        EXPECT_EQ(1, m_State->FirstSideIndex());
        EXPECT_EQ(0, m_State->SecondTeamId()) << "the opponent loses its team";
        EXPECT_EQ(501, m_State->FirstTeamId());
        EXPECT_FALSE(m_State->m_UserReady || m_State->m_OpponentReady);
        EXPECT_EQ(c.second, m_State->m_LobbyState) << c.first;
        FillSide(m_State->m_SecondSide, 502, {{201, 2001}});
    }
}

TEST_F(MatchSessionRoomTest, OnlyRelayModesOneAndTwoAreStored)
{
    m_State->set_MatchCode(5);
    for (const auto& c : {std::pair<int32_t, int32_t>{0, 5}, {3, 5}, {1, 1}, {255, 1}, {2, 2}})
    {
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ReadRelayModeNotice(Message(10028, {static_cast<uint8_t>(c.first)})));
        EXPECT_EQ(c.second, m_State->GetMatchCode()) << c.first;
    }
}

TEST_F(MatchSessionRoomTest, EveryNoticeCutShortRaisesAndChangesNothing)
{
    const std::pair<uint16_t, RoomBytes> notices[] = {
        {10012, NetTesting::LineupNoticeBytes(800, 503, 12, 1, {{201, 4, 5}})},
        {10015, RankedWire().I32(501).I32(502).data},
        {10018, RankedWire().I32(700).U8(1).data},
        {10024, RankedWire().I32(0).data},
        {10028, {2}},
    };
    const std::function<ResultCode(Game::PacketReader*)> readers[] = {
        ServerProtocol::ReadLineupNotice, ServerProtocol::ReadHomeAwayNotice, ServerProtocol::ReadReadyNotice, ServerProtocol::ReadLeaveNotice,
        ServerProtocol::ReadRelayModeNotice,
    };
    auto snapshot = [&] {
        Game::SessionSide* second = m_State->m_SecondSide;
        return std::to_string(second->m_TeamId) + "," + std::to_string(second->m_Emblem) + "," + std::to_string(m_State->FirstSideIndex()) + ","
               + std::to_string(m_State->m_UserReady) + "," + std::to_string(m_State->m_LobbyState) + "," + std::to_string(m_State->GetMatchCode()) + ","
               + std::to_string(Player(m_State->m_SecondSide, 201) != nullptr ? Player(m_State->m_SecondSide, 201)->get_AssignedOrder() : -1);
    };
    for (size_t r = 0; r < std::size(notices); ++r)
    {
        const auto& [opcode, payload] = notices[r];
        m_State->m_LobbyState = LobbyState::kEntrySent;
        const std::string before = snapshot();
        for (size_t n = 0; n < payload.size(); ++n)
        {
            const RoomBytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { readers[r](Message(opcode, cut)); })) << opcode << " cut at " << n;
            EXPECT_EQ(before, snapshot()) << opcode << " cut at " << n;
        }
        readers[r](Message(opcode, payload));
        EXPECT_NE(before, snapshot()) << opcode;
        FreshSession();
    }
}
}  // namespace
