#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/GrowthLog.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/UserProfile.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/testing/EveryoneBoostTables.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/RankedMatchReplies.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::LeagueGroupMatch;
using Game::LeagueTeam;
using Game::MatchEntry;
using Game::MatchInfo;
using Game::MatchStore;
using Game::MatchStoreEntry;
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::RankedCardDesc;
using NetTesting::RankedPairingDesc;
using NetTesting::RankedResultDesc;
using NetTesting::RankedStartDesc;
using NetTesting::Raised;
using NetTesting::WithCode;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kRankedTestUserId = 700;

// The user (id 700, profile icon 33, named "me") with a club of team 501:
// players 1001 (instance 101, the starter) and 1002 (instance 102) in the
// first team, instance 101 with progress. Teams 501 (club 5, look 7), 502
// (club 6, look 8) and 503 (no club row); ability bonus rows 40 (+1), 41
// (+10), 42 (+100), 43 (+1000); the first value-range row's range 3 to 9.
class RankedMatchTest : public NetTesting::SessionFixture
{
protected:
    PlayerRecordTesting::PlayerRecordTables m_Players;

    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        PendingRequestSet::Clear2();
        Game::SetGameUi(&m_Ui);
        ClearTables();
        TeamRowsTesting::AddClub(5, 4005);
        TeamRowsTesting::AddClub(6, 4006);
        TeamRowsTesting::AddTeam(501, 5, 7);
        TeamRowsTesting::AddTeam(502, 6, 8);
        TeamRowsTesting::AddTeam(503, 99, 9);
        // Pitchers, as the wire's cards place them (pitching slot 0).
        for (int32_t id = 1001; id <= 1004; ++id)
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            desc.position = 1;
            m_Players.AddCompletePlayer(desc);
        }
        m_Players.Load();
        // Ability bonus rows 40 to 43 add 1, 10, 100 and 200 (a boost keeps
        // a value's low 8 bits).
        const int32_t adds[] = {1, 10, 100, 200};
        for (int32_t id = 40; id <= 43; ++id)
        {
            Game::AbilityBonusRow* row = ScriptNew<Game::AbilityBonusRow>();
            row->m_Id = id;
            for (int32_t g = 0; g < 21; ++g)
                row->m_Values->Set(g, adds[id - 40]);
            ScriptListAdd(Game::AbilityBonusTable::get_Instance()->m_Rows, row);
        }
        // Each of them a team bonus (event boost) and a bonus effect (item
        // boost) for every card.
        ASSERT_TRUE(BoostTesting::LoadEveryoneBoosts({40, 41, 42, 43}));
        Game::ValueRangeRow* range = ScriptNew<Game::ValueRangeRow>();
        range->m_Min = 3;
        range->m_Max = 9;
        ScriptListAdd(Game::ValueRangeTable::get_Instance()->m_List, range);

        m_Hub = Game::DataHub::get_Instance();
        m_Hub->set_MatchStore(ScriptNew<MatchStore>());
        m_Hub->set_Players(ScriptNew<Game::PlayerStore>());
        m_Hub->m_TeamId = 501;
        Game::PlayerRecord* starter = Game::PlayerRecord::Create(101, 1001);
        starter->m_PitcherOrder = 0;
        starter->m_PitcherPosition = 1;
        starter->m_Progress = Game::PlayerProgress::New(1001, 0);
        starter->m_Progress->get_State()->set_Points(50);
        m_Hub->get_Players()->AddPlayer(Game::PlayerStore::kMainGroup, starter);
        Game::PlayerRecord* second = Game::PlayerRecord::Create(102, 1002);
        second->m_PitcherOrder = 1;
        m_Hub->get_Players()->AddPlayer(Game::PlayerStore::kMainGroup, second);
        Game::UserInfo* user = Game::UserInfo::get_Instance();
        user->set_MyTeamId(kRankedTestUserId);
        user->set_ProfileIconId(33);
        user->get_Profile()->set_UserName(ScriptingStringNew("me"));
        Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
    }
    void TearDown() override
    {
        Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
        m_Hub->set_MatchStore(nullptr);
        m_Hub->set_Players(nullptr);
        m_Hub->m_TeamId = 0;
        Game::UserInfo::get_Instance()->set_MyTeamId(0);
        ClearTables();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void ClearTables()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::TeamLookTable::get_Instance()->Unload();
        Game::AbilityBonusTable::get_Instance()->Unload();
        BoostTesting::UnloadEveryoneBoosts();
        ScriptListClear(Game::ValueRangeTable::get_Instance()->m_List);
        PlayerRecordTesting::UnloadPlayerTables();
    }
    static Game::PacketReader* Reply(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    MatchStore* Store() { return m_Hub->get_MatchStore(); }
    MatchStoreEntry* Async() { return Store()->get_AsyncEntry(); }
    MatchInfo* Info() { return static_cast<MatchInfo*>(Store()->m_MatchInfo); }
    ResultCode Pairing(const Bytes& body, uint16_t code = 0)
    {
        PendingRequestSet::Begin1(7719);
        return ServerProtocol::ParsePollAsyncSearchReply(Reply(7720, WithCode(code, body)));
    }
    ResultCode Start(const Bytes& body, uint16_t code = 0)
    {
        PendingRequestSet::Begin1(7723);
        return ServerProtocol::ParseStartAsyncMatchReply(Reply(7724, WithCode(code, body)));
    }
    static int32_t Growth(ScriptingListOf<Game::MatchPlayerCard*>* cards, int32_t index, int32_t g)
    {
        return ScriptListGet(cards, index)->GetGrowthValue(g);
    }
    static Game::RankedMatchSetup* Setup(MatchStore* store) { return static_cast<Game::RankedMatchSetup*>(store->m_LastSetup); }
    // A finished match in the store's match: runs per side and each side's
    // sheet with the given numbers of batter lines.
    MatchInfo* Finished(int32_t homeRuns, int32_t awayRuns, int32_t homeBatters = 1, int32_t awayBatters = 1)
    {
        MatchInfo* info = Game::MatchNew<MatchInfo>(2, 10);
        Store()->m_MatchInfo = info;
        Game::MatchResult* result = ScriptNew<Game::MatchResult>();
        Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
        board->Init(1, 9);
        board->m_HomeTotals->m_Runs = homeRuns;
        board->m_AwayTotals->m_Runs = awayRuns;
        result->m_Scoreboard = board;
        result->m_WinningPitcher = 1001;
        result->m_LosingPitcher = 1003;
        result->m_SavingPitcher = 0;
        result->m_HomeSheet = Sheet(100, homeBatters);
        result->m_AwaySheet = Sheet(300, awayBatters);
        info->m_Result = result;
        return info;
    }
    static Game::TeamStatSheet* Sheet(int32_t base, int32_t batters)
    {
        Game::TeamStatSheet* sheet = Game::MatchNew<Game::TeamStatSheet>(base, 501, false);
        for (int32_t i = 0; i < batters; ++i)
        {
            Game::BatterStatLine* line = Game::MatchNew<Game::BatterStatLine>(base + i, 1001, 501);
            (*line->m_Counters)[0] = base;
            ScriptListAdd(sheet->m_Batters, line);
        }
        Game::PitcherStatLine* pitcher = Game::MatchNew<Game::PitcherStatLine>(base + 50, 1001, 501);
        (*pitcher->m_Counters)[17] = base + 17;
        ScriptListAdd(sheet->m_Pitchers, pitcher);
        return sheet;
    }
    // The async ladder's pairing with the user home (or away).
    void PairUser(bool userSecond)
    {
        LeagueGroupMatch* pairing = ScriptNew<LeagueGroupMatch>();
        pairing->m_Home = ScriptNew<LeagueTeam>();
        pairing->m_Away = ScriptNew<LeagueTeam>();
        pairing->m_Home->m_Value = userSecond ? 800 : kRankedTestUserId;
        pairing->m_Away->m_Value = userSecond ? kRankedTestUserId : 800;
        Async()->m_Pairing = pairing;
    }

    Game::DataHub* m_Hub = nullptr;
    Game::RecordingGameUi m_Ui;
};

// --- Requests -------------------------------------------------------------

TEST_F(RankedMatchTest, EachRequestSendsItsPayloadOnceAndIsRefusedWhilePending)
{
    struct Case
    {
        uint16_t opcode;
        std::function<ResultCode()> send;
        Bytes payload;
    };
    const std::vector<Case> cases = {
        {7711, [] { return ServerProtocol::RequestCancelRankedSearch(4); }, {4}},
        // The search count goes out as its low 8 bits.
        {7713, [] { return ServerProtocol::RequestStartLiveSearch(2, 300); }, {2, 44}},
        {7715, [] { return ServerProtocol::RequestPollLiveSearch(); }, {}},
        {7717, [] { return ServerProtocol::RequestJoinLiveMatch(); }, {}},
        {7719, [] { return ServerProtocol::RequestPollAsyncSearch(1); }, {1}},
        {7721, [] { return ServerProtocol::Request7721(); }, {}},
        {7723, [] { return ServerProtocol::RequestStartAsyncMatch(); }, {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ResultCode::Ok(), c.send()) << c.opcode;
        EXPECT_EQ(ResultCode::AlreadyPending(), c.send()) << c.opcode;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.opcode;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.opcode;
        EXPECT_EQ(c.opcode, sent[0].first);
        EXPECT_EQ(c.payload, sent[0].second) << c.opcode;
    }
}

TEST_F(RankedMatchTest, EveryReplyEndsItsMarkWhateverTheCodeAndOnlyThePollHandsBackItsValue)
{
    struct Case
    {
        uint16_t request;
        std::function<ResultCode(Game::PacketReader*)> parse;
    };
    int32_t value = -1;
    const std::vector<Case> cases = {
        {7711, [](Game::PacketReader* r) { return ServerProtocol::ParseCancelRankedSearchReply(r); }},
        {7713, [](Game::PacketReader* r) { return ServerProtocol::ParseStartLiveSearchReply(r); }},
        {7715, [&](Game::PacketReader* r) { return ServerProtocol::ParsePollLiveSearchReply(r, value); }},
        {7721, [](Game::PacketReader* r) { return ServerProtocol::Parse7721Reply(r); }},
    };
    for (const Case& c : cases)
    {
        for (uint16_t code : {0, 10000})
        {
            PendingRequestSet::Begin1(c.request);
            m_Ui.ResetWaitCount();
            value = -1;
            const ResultCode result = c.parse(Reply(c.request + 1, WithCode(code, {9, 0, 0, 0})));
            EXPECT_EQ(code == 0, result.IsSuccess()) << c.request;
            EXPECT_FALSE(PendingRequestSet::IsPending1(c.request)) << c.request;
            EXPECT_EQ(-1, m_Ui.WaitCount()) << c.request;
            if (c.request == 7715)
                EXPECT_EQ(code == 0 ? 9 : 0, value) << "a failed poll hands back 0";
        }
    }
}

// --- 7718: the live match's server ----------------------------------------

TEST_F(RankedMatchTest, JoinReplyConnectsSlotTwoToTheMatchServerAndItsCallbackLogsInWithTheMatchId)
{
    NetTesting::GameServer& server = StartServer();
    ASSERT_NE(nullptr, m_Session->get_Runner());
    PendingRequestSet::Begin1(7717);
    ASSERT_TRUE(ServerProtocol::ParseJoinLiveMatchReply(Reply(7718, WithCode(0, NetTesting::RankedJoinBytes(5151, "127.0.0.1", server.Port()))))
                    .IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7717));
    ASSERT_NE(nullptr, Info());
    EXPECT_EQ(5151, Info()->m_Rules->m_FirstValue);
    Game::NetEvent* event = PollForEvent();
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(2, event->m_Slot);
    EXPECT_TRUE(event->m_Success);
    EXPECT_TRUE(server.WaitForConnections(1));

    // The callback is made once and kept: a second reply hands over the same.
    Game::ConnectionCallback* callback = m_Session->get_Runner()->get_ConnectionCallback();
    ASSERT_NE(nullptr, callback);
    PendingRequestSet::Begin1(7717);
    ServerProtocol::ParseJoinLiveMatchReply(Reply(7718, WithCode(0, NetTesting::RankedJoinBytes(5152, "127.0.0.1", server.Port()))));
    EXPECT_EQ(callback, m_Session->get_Runner()->get_ConnectionCallback());
    ASSERT_NE(nullptr, PollForEvent());
    EXPECT_TRUE(server.WaitForConnections(2));

    // Not connected: nothing is sent, the mode stays.
    callback->Invoke(Game::ConnectionResult{false, nullptr, 2, 0});
    EXPECT_FALSE(PendingRequestSet::IsPending2(10001));
    EXPECT_EQ(0, Game::GameModeState::get_Mode());
    callback->Invoke(Game::ConnectionResult{true, nullptr, 2, 0});
    EXPECT_EQ(2, Game::GameModeState::get_Mode());
    EXPECT_EQ(10, Game::GameModeState::get_SubType());
    EXPECT_EQ(Info(), Game::GameModeState::get_MatchInfo());
    EXPECT_TRUE(PendingRequestSet::IsPending2(10001));
    ASSERT_TRUE(PollUntil([&] {
        for (const NetTesting::ReceivedFrame& frame : server.Frames())
            if (frame.opcode == 10001)
                return true;
        return false;
    }));
    for (const NetTesting::ReceivedFrame& frame : server.Frames())
        if (frame.opcode == 10001)
            EXPECT_EQ((Bytes{0, 0, 0x20, 0x14, 0, 0}), frame.payload) << "the empty key, then match id 5152";
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::Request10001(ScriptingStringNew(""), 1));
}

TEST_F(RankedMatchTest, APortAboveTheSignedRangeIsUsedUnsigned)
{
    PendingRequestSet::Begin1(7717);
    ServerProtocol::ParseJoinLiveMatchReply(Reply(7718, WithCode(0, NetTesting::RankedJoinBytes(1, "127.0.0.1", 50000))));
    Game::ServerEndpoint* endpoint = nullptr;
    ASSERT_TRUE(m_Session->TryGetEndpoint(2, endpoint));
    EXPECT_EQ(50000, endpoint->get_Port());
    EXPECT_EQ("127.0.0.1", ScriptingStringToUtf8(endpoint->get_Host()));
}

// --- 7720: the async pairing ------------------------------------------------

TEST_F(RankedMatchTest, NoOpponentYetReadsNothingAndChangesNothing)
{
    LeagueGroupMatch* before = Async()->m_Pairing;
    const ResultCode result = Pairing({}, ServerProtocol::kNoOpponentYetCode);
    EXPECT_TRUE(result.IsSuccess());
    EXPECT_EQ(nullptr, Info());
    EXPECT_EQ(before, Async()->m_Pairing);
    EXPECT_EQ(nullptr, Store()->m_LastSetup);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7719));
}

TEST_F(RankedMatchTest, PairingSetsUpTheStoresMatchAndTheAsyncLaddersPairing)
{
    Store()->m_RankedValue = 77;
    Async()->m_Detail->m_Wins = 2;
    Async()->m_Detail->m_ResultB = 1;
    RankedPairingDesc desc;
    desc.home.bonusA = 40;
    desc.home.bonusB = 0;
    desc.homeLead = 41;
    desc.away.bonusA = 42;
    desc.away.bonusB = 43;
    desc.awayLead = 40;
    ASSERT_TRUE(Pairing(NetTesting::RankedPairingBytes(desc)).IsSuccess());

    Game::RankedMatchSetup* setup = Setup(Store());
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(4242, setup->m_FirstValue);
    EXPECT_EQ(3, setup->m_GamesPlayed);
    EXPECT_EQ(77, setup->m_RankedValue);
    EXPECT_EQ(3, setup->m_StartInning);
    EXPECT_EQ(9, setup->m_InningCount);
    // Look 0 takes the team row's look; a received look stays.
    EXPECT_EQ(7, setup->m_Home->m_LookValue);
    EXPECT_EQ(66, setup->m_Away->m_LookValue);
    EXPECT_TRUE(setup->m_Home->m_IsUser);
    EXPECT_FALSE(setup->m_Away->m_IsUser);
    // Home cards: lead 41 (+10) and effect 40 (+1); away: lead 40, 42, 43.
    EXPECT_EQ(0 + 11, Growth(setup->m_Home->m_Cards, 0, 0));
    EXPECT_EQ(5 + 11, Growth(setup->m_Home->m_Cards, 1, 5));
    EXPECT_EQ(0 + 301, Growth(setup->m_Away->m_Cards, 0, 0));

    MatchInfo* info = Info();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(4242, info->m_Rules->m_FirstValue);
    EXPECT_EQ(6, info->m_KindValue);
    MatchEntry* entry = info->m_Entry;
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(0, entry->GetNumberedValue(1));
    EXPECT_EQ(2, entry->GetNumberedValue(3));
    EXPECT_EQ(1, entry->GetNumberedValue(4));
    // Stat lines: home batters and pitchers on the home side, away on away.
    ASSERT_NE(nullptr, entry->m_HomeSide->m_StatLines);
    EXPECT_EQ(2, ScriptListCount(entry->m_HomeSide->m_StatLines));
    EXPECT_EQ(2, ScriptListCount(entry->m_AwaySide->m_StatLines));
    EXPECT_EQ(2, info->m_Teams->get_Count());

    LeagueGroupMatch* pairing = Async()->m_Pairing;
    ASSERT_NE(nullptr, pairing);
    EXPECT_EQ(4, pairing->m_Kind);
    EXPECT_EQ(4242, pairing->m_VenueId);
    EXPECT_EQ(kRankedTestUserId, pairing->m_Home->m_Value);
    EXPECT_EQ(800, pairing->m_Away->m_Value);
    EXPECT_EQ(21, pairing->m_Home->m_Flag);
    EXPECT_EQ(12, pairing->m_Away->m_IconId);
    EXPECT_EQ(1600, pairing->m_Away->m_Tier->m_Score);
    EXPECT_EQ(4, pairing->m_Away->m_Tier->m_Value);
    ASSERT_NE(nullptr, pairing->m_Home->m_Player);
    EXPECT_EQ(1001, pairing->m_Home->m_Player->get_Id()) << "the home team's starting pitcher";
    EXPECT_FALSE(pairing->UserIsSecond());
}

TEST_F(RankedMatchTest, TheOrderFlagRoutesTheFirstWireListToTheFirstOrSecondPairingList)
{
    for (uint8_t order : {1, 0})
    {
        RankedPairingDesc desc;
        desc.order = order;
        ASSERT_TRUE(Pairing(NetTesting::RankedPairingBytes(desc)).IsSuccess());
        Game::RankedMatchSetup* setup = Setup(Store());
        ASSERT_EQ(1, ScriptListCount(setup->m_FirstPairings));
        ASSERT_EQ(1, ScriptListCount(setup->m_SecondPairings));
        EXPECT_EQ(order != 0 ? 10 : 30, ScriptListGet(setup->m_FirstPairings, 0)->m_FirstId) << int(order);
        EXPECT_EQ(order != 0 ? 30 : 10, ScriptListGet(setup->m_SecondPairings, 0)->m_FirstId) << int(order);
    }
}

TEST_F(RankedMatchTest, APairingWhoseSetUpIsRefusedStillAttachesItsEntry)
{
    RankedPairingDesc desc;
    desc.away.teamId = 503;  // its club has no row
    ASSERT_TRUE(Pairing(NetTesting::RankedPairingBytes(desc)).IsSuccess());
    ASSERT_NE(nullptr, Info());
    EXPECT_NE(nullptr, Info()->m_Entry);
    EXPECT_EQ(6, Info()->m_KindValue);
    ASSERT_NE(nullptr, Async()->m_Pairing);
    EXPECT_EQ(nullptr, Async()->m_Pairing->m_Away->m_Player) << "no team, no marked player";
}

// --- 7724: the async match start --------------------------------------------

TEST_F(RankedMatchTest, MatchStartBuildsTheUsersSideFromTheClubAndTheOpponentFromTheWire)
{
    Async()->SetGrade(5, 1550);
    RankedStartDesc desc;
    desc.userBonusA = 40;
    desc.homeLead = 41;
    desc.otherBonusA = 42;
    desc.otherBonusB = 43;
    desc.awayLead = 40;
    ASSERT_TRUE(Start(NetTesting::RankedStartBytes(desc)).IsSuccess());
    MatchInfo* info = Info();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(9090, info->m_Rules->m_FirstValue);
    EXPECT_EQ(2, info->m_Rules->m_SecondValue);
    EXPECT_EQ(3, info->m_Rules->m_ThirdValue);
    EXPECT_EQ(6, info->m_KindValue);
    MatchEntry* entry = info->m_Entry;
    ASSERT_NE(nullptr, entry) << "an accepted set-up attaches its entry";
    EXPECT_TRUE(entry->m_Flag);
    EXPECT_EQ(0, entry->GetNumberedValue(1));
    EXPECT_EQ(2, entry->GetNumberedValue(3));
    for (int32_t n : {4, 5, 6, 7, 8})
        EXPECT_EQ(n, entry->GetNumberedValue(n)) << n;
    EXPECT_EQ(61, entry->m_HomeSide->m_SideValue);
    EXPECT_EQ(62, entry->m_AwaySide->m_SideValue);
    EXPECT_EQ(63, entry->m_HomeSide->m_FirstByte);
    EXPECT_EQ(64, entry->m_AwaySide->m_FirstByte);
    EXPECT_EQ(65, entry->m_HomeSide->m_SecondByte);
    EXPECT_EQ(66, entry->m_AwaySide->m_SecondByte);
    EXPECT_EQ(kRankedTestUserId, entry->m_HomeSide->m_UserId);
    EXPECT_EQ(501, entry->m_HomeSide->m_TeamKey);
    EXPECT_EQ(800, entry->m_AwaySide->m_UserId);
    // Line scores: side byte 0 home; side byte 2 (non-zero) away, runs unsigned.
    ASSERT_EQ(1, ScriptListCount(entry->m_HomeSide->m_PackedLineScore));
    EXPECT_EQ((2 << 16) | 1, ScriptListGet(entry->m_HomeSide->m_PackedLineScore, 0));
    ASSERT_EQ(1, ScriptListCount(entry->m_AwaySide->m_PackedLineScore));
    EXPECT_EQ(40000, static_cast<int32_t>(static_cast<uint32_t>(ScriptListGet(entry->m_AwaySide->m_PackedLineScore, 0)) >> 16));
    // Triples and item states in the reply's order; tallies to the user.
    EXPECT_EQ(71, ScriptListGet(entry->m_HomeSide->m_Triples, 0)->m_First);
    EXPECT_EQ(81, ScriptListGet(entry->m_AwaySide->m_Triples, 0)->m_First);
    EXPECT_EQ(91, ScriptListGet(entry->m_HomeSide->m_LaterItems, 0)->m_Id);
    EXPECT_EQ(92, ScriptListGet(entry->m_AwaySide->m_LaterItems, 0)->m_Id);
    EXPECT_EQ(93, ScriptListGet(entry->m_HomeSide->m_EarlierItems, 0)->m_Id);
    EXPECT_EQ(94, ScriptListGet(entry->m_AwaySide->m_EarlierItems, 0)->m_Id);
    ASSERT_NE(nullptr, entry->m_HomeSide->m_Tallies);
    EXPECT_EQ(nullptr, entry->m_AwaySide->m_Tallies);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(101 + i, (*entry->m_ValuePairs)[i]);
    EXPECT_EQ(203, (*entry->m_TrailingInts)[2]);
    ASSERT_NE(nullptr, entry->m_Plays);
    EXPECT_NE(nullptr, entry->m_ValueRows);

    // The user's side: the club's first team; its card the user's own.
    Game::TeamInfo* home = info->m_Teams->GetHome();
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(home->m_IsUser);
    EXPECT_EQ(501, home->m_TeamId);
    EXPECT_EQ(41, home->m_LineupValue) << "the user's icon of the reply";
    EXPECT_EQ(101, home->GetStartingPitcherInstanceId());
    LeagueGroupMatch* pairing = Async()->m_Pairing;
    ASSERT_NE(nullptr, pairing);
    EXPECT_EQ(9090, pairing->m_VenueId);
    EXPECT_EQ(4, pairing->m_Kind);
    EXPECT_EQ(kRankedTestUserId, pairing->m_Home->m_Value);
    EXPECT_EQ(501, pairing->m_Home->m_TeamId);
    EXPECT_EQ(33, pairing->m_Home->m_IconId) << "the profile icon";
    EXPECT_EQ("me", ScriptingStringToUtf8(pairing->m_Home->m_Name));
    EXPECT_EQ(7, pairing->m_Home->m_Flag);
    EXPECT_EQ(1550, pairing->m_Home->m_Tier->m_Score);
    EXPECT_EQ(5, pairing->m_Home->m_Tier->m_Value);
    EXPECT_EQ(800, pairing->m_Away->m_Value);
    EXPECT_EQ(22, pairing->m_Away->m_Flag);
    EXPECT_EQ(1600, pairing->m_Away->m_Tier->m_Score);
    ASSERT_NE(nullptr, pairing->m_Away->m_Player);
    EXPECT_EQ(1003, pairing->m_Away->m_Player->get_Id());

    // Bonuses: home cards the home values only, away cards the away ones.
    Game::RankedMatchSetup* setup = Setup(Store());
    EXPECT_EQ(11, Growth(setup->m_Home->m_Cards, 0, 0));
    EXPECT_EQ(301, Growth(setup->m_Away->m_Cards, 0, 0));
}

TEST_F(RankedMatchTest, AnAwayUserTakesTheAwaySideTalliesAndTheAwayBonuses)
{
    RankedStartDesc desc;
    desc.userIsAway = 1;
    desc.userBonusA = 43;
    desc.otherBonusA = 40;
    ASSERT_TRUE(Start(NetTesting::RankedStartBytes(desc)).IsSuccess());
    MatchEntry* entry = Info()->m_Entry;
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(nullptr, entry->m_HomeSide->m_Tallies);
    EXPECT_NE(nullptr, entry->m_AwaySide->m_Tallies);
    EXPECT_EQ(kRankedTestUserId, entry->m_AwaySide->m_UserId);
    Game::RankedMatchSetup* setup = Setup(Store());
    EXPECT_EQ(1, Growth(setup->m_Home->m_Cards, 0, 0)) << "the opponent plays home";
    EXPECT_EQ(200, Growth(setup->m_Away->m_Cards, 0, 0));
    EXPECT_TRUE(Async()->m_Pairing->UserIsSecond());
    EXPECT_TRUE(Info()->m_Teams->GetAway()->m_IsUser);
}

TEST_F(RankedMatchTest, ARefusedMatchStartLeavesTheMatchWithoutEntryButStoresThePairing)
{
    RankedStartDesc desc;
    desc.otherTeamId = 503;  // no club row: the set-up is refused
    MatchInfo* info = Game::MatchNew<MatchInfo>(2, 10);
    Store()->m_MatchInfo = info;
    ASSERT_TRUE(Start(NetTesting::RankedStartBytes(desc)).IsSuccess());
    EXPECT_EQ(nullptr, info->m_Entry);
    EXPECT_NE(6, info->m_KindValue);
    ASSERT_NE(nullptr, Async()->m_Pairing);
    EXPECT_EQ(800, Async()->m_Pairing->m_Away->m_Value);
    EXPECT_EQ(kRankedTestUserId, Async()->m_Pairing->m_Home->m_Value);
}

// --- 7725/7726: the live lineup change --------------------------------------

TEST_F(RankedMatchTest, ALiveLineupChangeOfMorePairsThanItsCountHoldsIsRefusedUnmarked)
{
    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(i, i + 1)));
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestLiveLineupChange(1, pairs));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7725));
    EXPECT_TRUE(TakeSent().empty());
    ScriptListRemoveAt(pairs, 255);
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestLiveLineupChange(1, pairs));
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7725, sent[0].first);
    EXPECT_EQ(2u + 255u * 8u, sent[0].second.size());
    EXPECT_EQ(255, sent[0].second[1]);
}

TEST_F(RankedMatchTest, TheLiveLineupReplyHandsBackItsSideFlag)
{
    int32_t side = -1;
    PendingRequestSet::Begin1(7725);
    EXPECT_TRUE(ServerProtocol::ParseLiveLineupChangeReply(Reply(7726, WithCode(0, {1, 0})), side).IsSuccess());
    EXPECT_EQ(1, side);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7725));
    PendingRequestSet::Begin1(7725);
    ServerProtocol::ParseLiveLineupChangeReply(Reply(7726, WithCode(10000, {})), side);
    EXPECT_EQ(0, side);
}

// --- 7730: the async result report ------------------------------------------

TEST_F(RankedMatchTest, AReportWithoutAFinishedMatchIsRefusedBeforeTheMark)
{
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportAsyncResult()) << "no match";
    MatchInfo* info = Finished(1, 2);
    info->m_Result->m_Scoreboard = nullptr;
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportAsyncResult()) << "no scoreboard";
    info->m_Result = nullptr;
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportAsyncResult()) << "no result";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7730));
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(RankedMatchTest, TheReportCarriesTheOutcomeForTheUserAndTheUsersSheet)
{
    struct Case
    {
        bool userSecond;
        int32_t home;
        int32_t away;
        uint8_t outcome;
        int32_t sheetBase;
    };
    const std::vector<Case> cases = {
        {false, 3, 3, 2, 100},  // a draw
        {true, 1, 4, 0, 300},   // the away user wins
        {false, 1, 4, 1, 100},  // the home user loses
        {false, 70000, 2, 0, 100},  // runs cut to 16 bits
    };
    for (const Case& c : cases)
    {
        Finished(c.home, c.away);
        PairUser(c.userSecond);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportAsyncResult());
        PendingRequestSet::End1(7730);
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size());
        NetTesting::RankedWire expected;
        expected.U8(0).U8(9).U8(0).U8(c.userSecond ? 1 : 0).I16(c.home).I16(c.away).U8(c.outcome).I32(1001).I32(1003).I32(0);
        expected.U8(1).I32(c.sheetBase).I16(c.sheetBase);
        for (int32_t i = 1; i < 18; ++i)
            expected.I16(0);
        expected.U8(1).I32(c.sheetBase + 50);
        for (int32_t i = 0; i < 17; ++i)
            expected.I16(0);
        expected.I16(c.sheetBase + 17).U8(0).U8(0);
        EXPECT_EQ(expected.data, sent[0].second) << c.home << "-" << c.away;
    }
}

TEST_F(RankedMatchTest, AReportWhoseSheetHoldsMoreLinesThanAByteCountIsRefused)
{
    Finished(1, 2, 256, 1);
    PairUser(false);
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestReportAsyncResult());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7730));
    EXPECT_TRUE(TakeSent().empty());
}

// --- 7731: the async result reply -------------------------------------------

TEST_F(RankedMatchTest, TheResultReplyGrowsFoundPlayersSetsTheGradeAndTheBalances)
{
    Async()->SetGrade(5, 1500);
    Game::UserInfo* user = Game::UserInfo::get_Instance();
    user->get_Profile()->set_LoginValue(42);
    Game::RankedResultSummary* summary = nullptr;
    PendingRequestSet::Begin1(7730);
    ASSERT_TRUE(ServerProtocol::ParseReportAsyncResultReply(Reply(7731, WithCode(0, NetTesting::RankedResultBytes({}))), summary).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7730));
    ASSERT_NE(nullptr, summary);
    EXPECT_EQ(1500, summary->m_PointsBefore);
    EXPECT_EQ(42, summary->m_LoginValueBefore);
    EXPECT_EQ(11, summary->m_Result1);
    EXPECT_EQ(12, summary->m_Result2);
    EXPECT_EQ(13, summary->m_Result3);
    EXPECT_EQ(14, summary->m_Result4);
    EXPECT_EQ(15, summary->m_Result5);
    EXPECT_EQ(16, summary->m_Result6);
    EXPECT_EQ(8, Async()->m_Grade->m_Value);
    EXPECT_EQ(1725, Async()->m_Grade->m_Score);
    EXPECT_EQ(123456789012LL, user->get_Profile()->get_LoginValue());
    for (int32_t kind = 0; kind < 3; ++kind)
        EXPECT_EQ(1000 * (kind + 1), user->GetCurrency(kind)) << kind;
    // Instance 101 has progress (50 + 30); instance 999 is not the club's.
    Game::GrowthLog* log = Store()->get_GrowthLog();
    ASSERT_EQ(1, log->get_Count());
    EXPECT_EQ(101, log->GetEntry(0)->m_Player->m_InstanceId);
    EXPECT_EQ(30, log->GetEntry(0)->m_Gain);
    EXPECT_EQ(50, log->GetEntry(0)->m_Value);
    EXPECT_EQ(80, m_Hub->get_Players()->FindPlayer(101)->get_Progress()->get_State()->get_Points());
}

TEST_F(RankedMatchTest, AResultWithoutGrowthStillReadsTheRankPairAndAFailureStillGivesASummary)
{
    RankedResultDesc desc;
    desc.growth.clear();
    desc.newRank = 2;
    desc.result1 = 99;
    Game::RankedResultSummary* summary = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseReportAsyncResultReply(Reply(7731, WithCode(0, NetTesting::RankedResultBytes(desc))), summary).IsSuccess());
    EXPECT_EQ(99, summary->m_Result1);
    EXPECT_EQ(2, Async()->m_Grade->m_Value);
    EXPECT_EQ(0, Store()->get_GrowthLog()->get_Count());

    summary = nullptr;
    Async()->SetGrade(5, 1500);
    EXPECT_FALSE(ServerProtocol::ParseReportAsyncResultReply(Reply(7731, WithCode(10000, {})), summary).IsSuccess());
    ASSERT_NE(nullptr, summary);
    EXPECT_EQ(0, summary->m_Result1);
    EXPECT_EQ(5, Async()->m_Grade->m_Value);
}

// --- 7742/7743: the pending match's start ------------------------------------

TEST_F(RankedMatchTest, ThePendingStartReadsItsByteAndTheMatchTeamsToTheEndAndKeepsNothing)
{
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Request7742(3));
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ((Bytes{3}), sent[0].second);
    Game::PacketReader* reader = Reply(7743, WithCode(0, NetTesting::PendingStartBytes()));
    EXPECT_TRUE(ServerProtocol::Parse7742Reply(reader).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7742));
    EXPECT_EQ(reader->get_Length(), reader->get_Position());
    EXPECT_EQ(nullptr, Store()->m_MatchInfo);
    Game::PacketReader* failed = Reply(7743, WithCode(10000, NetTesting::PendingStartBytes()));
    EXPECT_FALSE(ServerProtocol::Parse7742Reply(failed).IsSuccess());
    EXPECT_EQ(2, failed->get_Position()) << "a failure reads only its code";
    for (const NetTesting::ReplySeed& seed : NetTesting::ClubProfileReplySeeds())
    {
        if (seed.opcode != 7743)
            continue;
        for (size_t cut = 0; cut <= seed.payload.size(); ++cut)
        {
            PendingRequestSet::Begin1(7742);
            const Bytes part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            const std::string raised = Raised([&] { ServerProtocol::Parse7742Reply(Reply(7743, part)); });
            EXPECT_TRUE(raised == "nothing raised" || raised == "EndOfStreamException") << seed.name << " cut at " << cut;
            EXPECT_FALSE(PendingRequestSet::IsPending1(7742)) << seed.name << " cut at " << cut;
        }
    }
}

// --- Every cut of every reply -----------------------------------------------

// Every cut either completes or raises the reader's end-of-data error having
// changed nothing of the store, and always ends the request's mark.
TEST_F(RankedMatchTest, EveryTruncationOfAFamilyReplyRaisesOrCompletesAndAppliesNothingWhenItRaises)
{
    std::set<uint16_t> seeded;
    for (const NetTesting::ReplySeed& seed : NetTesting::RankedMatchReplySeeds())
    {
        seeded.insert(seed.opcode);
        const uint16_t request = static_cast<uint16_t>(seed.opcode - 1);
        for (size_t cut = 0; cut <= seed.payload.size(); ++cut)
        {
            m_Hub->set_MatchStore(ScriptNew<MatchStore>());
            Async()->SetGrade(5, 1500);
            m_Hub->get_Players()->FindPlayer(101)->get_Progress()->get_State()->set_Points(50);
            LeagueGroupMatch* pairing = Async()->m_Pairing;
            PendingRequestSet::Begin1(request);
            const Bytes part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            Game::PacketReader* reader = Reply(seed.opcode, part);
            const std::string raised = Raised([&] {
                int32_t value = 0;
                Game::RankedResultSummary* summary = nullptr;
                switch (seed.opcode)
                {
                case 7716: ServerProtocol::ParsePollLiveSearchReply(reader, value); break;
                case 7718: ServerProtocol::ParseJoinLiveMatchReply(reader); break;
                case 7720: ServerProtocol::ParsePollAsyncSearchReply(reader); break;
                case 7724: ServerProtocol::ParseStartAsyncMatchReply(reader); break;
                case 7726: ServerProtocol::ParseLiveLineupChangeReply(reader, value); break;
                case 7731: ServerProtocol::ParseReportAsyncResultReply(reader, summary); break;
                default: ADD_FAILURE() << seed.opcode;
                }
            });
            EXPECT_FALSE(PendingRequestSet::IsPending1(request)) << seed.name << " cut at " << cut;
            if (raised != "nothing raised")
            {
                EXPECT_EQ("EndOfStreamException", raised) << seed.name << " cut at " << cut;
                EXPECT_EQ(nullptr, Store()->m_MatchInfo) << seed.name << " cut at " << cut;
                EXPECT_EQ(pairing, Async()->m_Pairing) << seed.name << " cut at " << cut;
                EXPECT_EQ(1500, Async()->m_Grade->m_Score) << seed.name << " cut at " << cut;
                EXPECT_EQ(0, Store()->get_GrowthLog()->get_Count()) << seed.name << " cut at " << cut;
                EXPECT_EQ(50, m_Hub->get_Players()->FindPlayer(101)->get_Progress()->get_State()->get_Points()) << seed.name << " cut at " << cut;
            }
        }
    }
    EXPECT_EQ((std::set<uint16_t>{7716, 7718, 7720, 7724, 7726, 7731}), seeded);
}
}  // namespace
