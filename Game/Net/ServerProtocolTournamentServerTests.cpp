// The tournament server's family (12xxx, slot 4) over the live model.
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "Game/Core/OleDate.h"
#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/TournamentTestSupport.h"

namespace
{
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::Concat;
using NetTesting::TournamentPairingBytes;
using NetTesting::TournamentWireInfo;
using NetTesting::TournamentWireMember;
using TournamentTesting::Bytes;
using TournamentTesting::Cuts;
using TournamentTesting::SentPacket;
namespace W = NetTesting::TournamentBytes;

Bytes ServerI32(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t v : values)
        W::I32(out, v);
    return out;
}

class ServerProtocolTournamentServerTest : public TournamentTesting::TournamentFixture
{
protected:
    // A running tournament (type row 30: windows 30, 10, 20 minutes) with
    // the user in slot 2 against slot 1, and slots 3-4 in round 1; one
    // round-2 pairing still empty.
    void LoadState(int32_t seconds = 900, bool withMe = true)
    {
        TournamentWireInfo info;
        info.typeId = 30;
        info.formatId = 3;
        info.seconds = seconds;
        std::vector<TournamentWireMember> members = {{902, "Rival", 1, 1, 0}, {903, "C", 3, 1, 1}};
        if (withMe)
            members.push_back({kMyTeam, "Me", 2, 1, 1});
        const Bytes body = NetTesting::GroupStateBytes(
            info, members, {TournamentPairingBytes(1, 1, 1, 2), TournamentPairingBytes(1, 2, 3, 4), TournamentPairingBytes(2, 1, 0, 0)},
            {{1, 45000.5}});
        ASSERT_TRUE(PendingRequestSet::Begin4(12003));
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupStateReply(Reader(12004, Ok(body), 4)));
    }
    static Bytes MatchServerBytes(uint32_t key, const std::string& host, int16_t port)
    {
        Bytes out;
        LoginBytesPut(out, key);
        W::Ascii(out, host);
        W::I16(out, port);
        return out;
    }
    static void LoginBytesPut(Bytes& out, uint32_t value) { NetTesting::LoginBytes::Put(out, value, 4); }
    static Bytes Positions(std::initializer_list<std::array<int32_t, 3>> rows)
    {
        Bytes out;
        W::I8(out, static_cast<uint8_t>(rows.size()));
        for (const auto& row : rows)
            out = Concat({out, ServerI32({row[0], row[1], row[2]})});
        return out;
    }
    static Bytes Pairings(std::initializer_list<Bytes> pairings)
    {
        Bytes out;
        W::I8(out, static_cast<uint8_t>(pairings.size()));
        for (const Bytes& p : pairings)
            out = Concat({out, p});
        return out;
    }
    static Bytes Date(double days)
    {
        Bytes out;
        W::F64(out, days);
        return out;
    }
    static Bytes ResultBytes(int32_t round, int32_t number, int32_t winner, int32_t nextRound, int32_t nextNumber, uint8_t side)
    {
        Bytes out = ServerI32({round, number, winner, 0});
        W::I8(out, 3);
        for (int16_t v : {5, 2, 7, 8})
            W::I16(out, v);
        out = Concat({out, ServerI32({nextRound, nextNumber})});
        W::I8(out, side);
        return out;
    }
    static std::string Endpoint(Game::NetSession* session, int32_t slot)
    {
        Game::ServerEndpoint* endpoint = nullptr;
        if (!session->TryGetEndpoint(slot, endpoint) || endpoint == nullptr)
            return "none";
        return ScriptingStringToUtf8(endpoint->m_Host) + ":" + std::to_string(endpoint->m_Port);
    }
};

struct ServerRequestCase
{
    std::string name;
    std::function<ResultCode()> call;
    uint16_t opcode;
    Bytes payload;
    bool indicator;
};

// Slot 4's pending test never refuses (its marks outlive a reconnect), so
// a second request goes out while the first is marked.
TEST_F(ServerProtocolTournamentServerTest, EachRequestGoesOnSlot4MarkedInItsSet)
{
    Model()->SetJoinValue(44);
    Bytes signIn;
    W::Ascii(signIn, "key-7");
    W::I32(signIn, 44);
    // The sign-in alone is refused while one is marked.
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Request12001(44));
    EXPECT_EQ((std::vector<SentPacket>{{12001, 4, signIn}}), TakeSent());
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::Request12001(44));
    EXPECT_TRUE(TakeSent().empty());
    ASSERT_TRUE(PendingRequestSet::End4(12001));
    const std::vector<ServerRequestCase> cases = {
        {"12003", [] { return ServerProtocol::RequestGroupState(); }, 12003, {}, true},
        {"12007", [] { return ServerProtocol::Request12007(); }, 12007, {}, true},
        {"12013", [] { return ServerProtocol::RequestMatchCard(); }, 12013, {}, true},
        {"12015", [] { return ServerProtocol::RequestSetReady(1); }, 12015, {1}, true},
        {"12019", [] { return ServerProtocol::RequestMatchServer(); }, 12019, {}, true},
        {"12023", [] { return ServerProtocol::Request12023(61); }, 12023, ServerI32({61}), false},
        {"12026", [] { return ServerProtocol::Request12026(); }, 12026, {}, true},
    };
    for (const ServerRequestCase& c : cases)
    {
        PendingRequestSet::Clear4();
        m_Ui.ResetWaitCount();
        ASSERT_EQ(ResultCode::Ok(), c.call()) << c.name;
        EXPECT_EQ(1, PendingRequestSet::GetCount(4)) << c.name;
        EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << c.name;
        EXPECT_EQ(c.indicator ? 1 : 0, m_Ui.WaitCount()) << c.name;
        EXPECT_EQ((std::vector<SentPacket>{{c.opcode, 4, c.payload}}), TakeSent()) << c.name;
        EXPECT_EQ(ResultCode::Ok(), c.call()) << c.name;
        EXPECT_EQ(1u, TakeSent().size()) << c.name;
    }
    // The unmarked ones.
    PendingRequestSet::Clear4();
    m_Ui.ResetWaitCount();
    EXPECT_TRUE(ServerProtocol::Send12018());
    EXPECT_TRUE(ServerProtocol::Send12031());
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Send12029(3));
    EXPECT_EQ(0, PendingRequestSet::GetCount(4));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ((std::vector<SentPacket>{{12018, 4, {}}, {12031, 4, {}}, {12029, 4, {3}}}), TakeSent());
}

TEST_F(ServerProtocolTournamentServerTest, TheStateRequestClearsTheLoadedFlagBeforeItSends)
{
    Model()->m_Current->m_DetailsLoaded = true;
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestGroupState());
    EXPECT_FALSE(Model()->m_Current->m_DetailsLoaded);
    EXPECT_EQ(1u, TakeSent().size());
}

TEST_F(ServerProtocolTournamentServerTest, TheConnectCallbacksSignInOnlyOnceConnected)
{
    Model()->SetJoinValue(45);
    ServerProtocol::OnGroupServerConnected(Game::ConnectionResult{false, nullptr, 4, 0});
    EXPECT_TRUE(TakeSent().empty());
    // A sign-in left marked by an earlier connection does not block this one.
    ASSERT_TRUE(PendingRequestSet::Begin4(12001));
    ServerProtocol::OnGroupServerConnected(Game::ConnectionResult{true, nullptr, 4, 0});
    EXPECT_EQ(1, PendingRequestSet::GetCount(4));
    Bytes signIn;
    W::Ascii(signIn, "key-7");
    W::I32(signIn, 45);
    EXPECT_EQ((std::vector<SentPacket>{{12001, 4, signIn}}), TakeSent());

    static std::vector<int32_t> s_Modes;
    s_Modes.clear();
    ServerProtocol::s_SetGameMode = [](int32_t mode, int32_t sub) { s_Modes = {mode, sub}; };
    Model()->m_MatchKey = 0x01020304;
    ServerProtocol::OnGroupMatchServerConnected(Game::ConnectionResult{false, nullptr, 2, 0});
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(s_Modes.empty());
    ServerProtocol::OnGroupMatchServerConnected(Game::ConnectionResult{true, nullptr, 2, 0});
    EXPECT_EQ((std::vector<int32_t>{4, 30}), s_Modes);
    Bytes login;
    W::Ascii(login, "key-7");
    W::I32(login, 0x01020304);
    EXPECT_EQ((std::vector<SentPacket>{{10001, 2, login}}), TakeSent());
    EXPECT_TRUE(PendingRequestSet::IsPending2(10001));
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::Request10001(ScriptingStringNew("k"), 1));
}

TEST_F(ServerProtocolTournamentServerTest, TheSignInReplyClearsOption53AndJoins)
{
    m_Options.m_Values[53] = 1;
    ASSERT_TRUE(PendingRequestSet::Begin4(12001));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse12002Reply(Reader(12002, Ok(ServerI32({46})), 4)));
    EXPECT_EQ(0, PendingRequestSet::GetCount(4)) << "12001 ended";
    EXPECT_EQ(0, m_Options.m_Values[53]);
    EXPECT_EQ(46, Model()->get_JoinedId());
    EXPECT_TRUE(Model()->m_IsJoined);
}

TEST_F(ServerProtocolTournamentServerTest, TheWholeStateReplacesMembersPairingsAndDatesAndMarksTheTournamentLoaded)
{
    LoadState();
    EXPECT_EQ(0, PendingRequestSet::GetCount(4)) << "12003 ended";
    EXPECT_EQ(-1, m_Ui.WaitCount());
    EXPECT_EQ("id500 s2 r1 n4 loaded dates1 | 902:1/1/0 903:3/1/1 901:2/1/1 own901 | 1.1:1-2 s0 p1 own w0 x9/21/22 1.2:3-4 s0 p1 w0 x9/21/22 "
              "2.1:0-0 s0 p1 w0 x9/21/22 | offered | key0",
              Snapshot());
    int64_t ticks = 0;
    ASSERT_TRUE(Model()->m_Current->m_RoundDates->TryGetValue(1, ticks));
    EXPECT_EQ(Game::OleDate::kEpochTicks + 45000LL * 864000000000LL + 432000000000LL, ticks);
    EXPECT_EQ(3, Model()->m_Current->get_RoundCount()) << "the format row of the format id";

    // A state without the user: no pairing is the user's, none compares
    // with a missing member, and the old own entry is gone.
    LoadState(900, false);
    EXPECT_EQ(nullptr, Model()->m_OwnEntry);
    EXPECT_EQ(std::string::npos, Snapshot().find(" own "));
}

TEST_F(ServerProtocolTournamentServerTest, ThePhaseFollowsTheTypeRowsWindowsOverTheSecondsLeft)
{
    // Windows 30, 10, 20 minutes: limits 1200 and 600 seconds.
    const std::pair<int32_t, int32_t> cases[] = {{1500, 0}, {1200, 0}, {900, 1}, {600, 1}, {300, 2}};
    for (const auto& [seconds, phase] : cases)
    {
        LoadState(seconds);
        EXPECT_EQ(phase, Model()->m_Groups->GetAt(0)->GetAt(0)->m_Phase) << seconds;
    }
}

TEST_F(ServerProtocolTournamentServerTest, AJoiningMemberAndTheTimerNotice)
{
    LoadState();
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseMemberJoinedNotice(Reader(12005, NetTesting::TournamentMemberBytes(904, "New", 45010.0), 4)));
    EXPECT_EQ(4, Model()->m_Entries->Count());
    EXPECT_EQ(4, Model()->m_Current->m_ParticipantCount);
    EXPECT_EQ(904, Model()->m_Entries->Get(3)->m_TeamId) << "sorted by entry date";

    for (uint8_t state : {1, 2})
    {
        Model()->m_Current->m_State = state;
        Model()->m_Current->StartStartTimer(7);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupTimerNotice(Reader(12009, ServerI32({1000}), 4)));
        EXPECT_EQ(1000, Model()->m_Current->get_EndRemainingSeconds()) << int(state);
        EXPECT_EQ(state == 1 ? 1000 - 300 : 7, Model()->m_Current->get_StartRemainingSeconds()) << int(state);
    }
}

TEST_F(ServerProtocolTournamentServerTest, TheRefreshLooksTheFormatUpOnlyForANewIdAndReplacesThePairings)
{
    LoadState();
    struct Case
    {
        int32_t formatId;
        int32_t lookups;
        int32_t rounds;
    };
    const Case cases[] = {{3, 0, 3}, {0, 0, 3}, {4, 1, 4}};
    for (const Case& c : cases)
    {
        TournamentTesting::TournamentRows::s_RuleLookups = 0;
        Bytes body = ServerI32({2, 700});
        W::I8(body, 3);
        W::I32(body, c.formatId);
        body = Concat({body, Positions({{kMyTeam, 2, 1}, {777, 9, 9}}), Pairings({TournamentPairingBytes(2, 1, 1, 2, 4, 5, 6)}), Date(45002.0)});
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupRefreshNotice(Reader(12010, body, 4)));
        EXPECT_EQ(c.lookups, TournamentTesting::TournamentRows::s_RuleLookups) << c.formatId;
        EXPECT_EQ(c.rounds, Model()->m_Current->get_RoundCount()) << c.formatId;
    }
    EXPECT_EQ("id500 s3 r2 n4 loaded dates2 | 902:1/1/0 903:3/1/1 901:1/2/1 own901 | 2.1:1-2 s0 p1 own w0 x4/5/6 | offered | key0", Snapshot());
}

TEST_F(ServerProtocolTournamentServerTest, TheRoundStartMarksOnlyANewRoundAndKeepsTheExtrasOfAKnownPairing)
{
    LoadState();
    for (int32_t round : {1, 2})
    {
        m_Options.m_Values.erase(54);
        Bytes body = Concat({ServerI32({round, 800}), Positions({}), Pairings({TournamentPairingBytes(1, 2, 3, 5, 1, 1, 1), TournamentPairingBytes(round, 9, 2, 7)}),
                             Date(45003.0)});
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseRoundStartNotice(Reader(12011, body, 4)));
        EXPECT_EQ(round == 2 ? 1u : 0u, m_Options.m_Values.count(54)) << round;
        EXPECT_EQ(round, Model()->m_Current->m_Round);
    }
    Game::TournamentPairing* known = Model()->m_Groups->FindPairingById(1, 2);
    ASSERT_NE(nullptr, known);
    EXPECT_EQ(5, known->m_SlotB);
    EXPECT_EQ(0, known->m_Phase);
    EXPECT_EQ(9, known->m_ResultKind) << "the extra byte stays";
    EXPECT_EQ(21, known->m_ExtraA);
    Game::TournamentPairing* added = Model()->m_Groups->FindPairingById(2, 9);
    ASSERT_NE(nullptr, added);
    EXPECT_TRUE(added->m_IsOwn);
    EXPECT_EQ(2, Model()->m_Current->m_RoundDates->get_Count()) << "round 1 dated again, round 2 added";
}

TEST_F(ServerProtocolTournamentServerTest, TheMatchCardReply)
{
    LoadState();
    Game::TournamentMatchCard* card = ScriptNew<Game::TournamentMatchCard>();
    EXPECT_FALSE(ServerProtocol::ParseMatchCardReply(Reader(12014, NetTesting::WithCode(10000, {}), 4), card).IsSuccess());
    EXPECT_EQ(nullptr, card);
    Bytes body = Concat({ServerI32({2, 8, 9, 0, 0, 0}), NetTesting::TournamentMemberBytes(kMyTeam, "Me"), ServerI32({1, 2, 3}),
                         NetTesting::TournamentMemberBytes(902, "Rival"), ServerI32({4, 5, 6})});
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseMatchCardReply(Reader(12014, Ok(body), 4), card));
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(500, card->TournamentNo);
    EXPECT_EQ("Cup", ScriptingStringToUtf8(card->TournamentName));
    EXPECT_EQ("Host", ScriptingStringToUtf8(card->HostName));
    EXPECT_EQ(3, card->RoundCount);
    EXPECT_EQ(4, card->TeamsInRound);
    EXPECT_TRUE(card->PastFirstRound);
    EXPECT_TRUE(card->IsSideAMine());
    EXPECT_EQ("Rival", ScriptingStringToUtf8(card->SideB->TeamName));
    EXPECT_EQ(ServerProtocol::kMatchCardPrizeItemId, card->SideB->PrizeItemId);
}

TEST_F(ServerProtocolTournamentServerTest, ReadyFlagsOfTheUserAndOfOthers)
{
    LoadState();
    ASSERT_TRUE(PendingRequestSet::Begin4(12015));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseSetReadyReply(Reader(12016, Ok({0}), 4)));
    EXPECT_FALSE(Model()->m_OwnEntry->m_StateDone);
    Bytes push = ServerI32({902});
    W::I8(push, 1);
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseReadyNotice(Reader(12017, push, 4)));
    EXPECT_TRUE(Model()->m_Entries->FindByTeamId(902)->m_StateDone);
    Bytes unknown = ServerI32({999});
    W::I8(unknown, 1);
    const ResultCode code = ServerProtocol::ParseReadyNotice(Reader(12017, unknown, 4));
    EXPECT_EQ(1001, code.m_Detail);
    EXPECT_EQ("12017", ScriptingStringToUtf8(code.m_Message));
}

TEST_F(ServerProtocolTournamentServerTest, TheMatchServerReplyNeedsTheOwnEntryAndItsPairing)
{
    // No own entry: the key is kept, then 1002 naming 12021.
    LoadState(900, false);
    ResultCode code = ServerProtocol::ParseMatchServerReply(Reader(12020, Ok(MatchServerBytes(0xFFFFFFF0u, "127.0.0.1", 2)), 4));
    EXPECT_EQ(1002, code.m_Detail);
    EXPECT_EQ("12021", ScriptingStringToUtf8(code.m_Message));
    EXPECT_EQ(-16, Model()->m_MatchKey);
    EXPECT_EQ("none", Endpoint(m_Session, 2));

    LoadState();
    Model()->m_Current->m_Round = 3;  // no pairing of the user in round 3
    code = ServerProtocol::ParseMatchServerReply(Reader(12020, Ok(MatchServerBytes(5, "127.0.0.1", 2)), 4));
    EXPECT_EQ(1003, code.m_Detail);
    EXPECT_EQ("none", Endpoint(m_Session, 2));

    Model()->m_Current->m_Round = 1;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseMatchServerReply(Reader(12020, Ok(MatchServerBytes(6, "127.0.0.1", 2)), 4)));
    EXPECT_EQ(6, Model()->m_MatchKey);
    EXPECT_EQ(Model()->m_Groups->FindPairingById(1, 1), Model()->m_CurrentPairing);
    EXPECT_EQ("127.0.0.1:2", Endpoint(m_Session, 2));
}

TEST_F(ServerProtocolTournamentServerTest, TheMatchServerNoticeStartsThePairingOfItsSlotAndRound)
{
    LoadState();
    Bytes unknown = Concat({ServerI32({7, 9, 1})});
    W::Ascii(unknown, "127.0.0.1");
    W::I16(unknown, 3);
    Bytes known = ServerI32({8, 4, 1});
    W::Ascii(known, "127.0.0.1");
    W::I16(known, 3);
    EXPECT_EQ(1003, ServerProtocol::ParseMatchServerNotice(Reader(12021, unknown, 4)).m_Detail);
    EXPECT_EQ(7, Model()->m_MatchKey);
    EXPECT_EQ("none", Endpoint(m_Session, 2));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseMatchServerNotice(Reader(12021, known, 4)));
    EXPECT_EQ(1, Model()->m_Groups->FindPairingById(1, 2)->m_State);
    EXPECT_EQ("127.0.0.1:3", Endpoint(m_Session, 2));
}

TEST_F(ServerProtocolTournamentServerTest, TheResultSetsTheFixtureAdvancesTheWinnerAndTheOwnRound)
{
    struct Case
    {
        std::string name;
        bool withMe;
        Bytes body;
        int32_t nextSlotA;
        int32_t nextSlotB;
        int32_t myReached;
    };
    const std::vector<Case> cases = {
        {"the user wins into side A", true, ResultBytes(1, 1, 2, 2, 1, 0), 2, 0, 2},
        {"the rival wins into side B", true, ResultBytes(1, 1, 1, 2, 1, 1), 0, 1, 1},
        {"no next fixture", true, ResultBytes(1, 1, 2, 5, 5, 0), 0, 0, 5},
        {"no own member", false, ResultBytes(1, 1, 2, 2, 1, 0), 2, 0, -1},
    };
    for (const Case& c : cases)
    {
        LoadState(900, c.withMe);
        ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseResultNotice(Reader(12022, c.body, 4))) << c.name;
        Game::TournamentPairing* decided = Model()->m_Groups->FindPairingById(1, 1);
        EXPECT_EQ(2, decided->m_State) << c.name;
        EXPECT_EQ(5, decided->m_ScoreA) << c.name;
        EXPECT_EQ(3, decided->m_ResultKind) << c.name;
        EXPECT_EQ(7, decided->m_ExtraA) << c.name;
        Game::TournamentPairing* next = Model()->m_Groups->FindPairingById(2, 1);
        EXPECT_EQ(c.nextSlotA, next->m_SlotA) << c.name;
        EXPECT_EQ(c.nextSlotB, next->m_SlotB) << c.name;
        if (c.myReached >= 0)
            EXPECT_EQ(c.myReached, Model()->m_OwnEntry->m_ReachedRound) << c.name;
        else
            EXPECT_EQ(nullptr, Model()->m_OwnEntry) << c.name;
    }
}

TEST_F(ServerProtocolTournamentServerTest, LeavingTheTournamentClearsTheModel)
{
    for (uint16_t opcode : {12006, 12027})
    {
        LoadState();
        Model()->SetJoinValue(500);
        Model()->m_MatchKey = 3;
        if (opcode == 12006)
            ASSERT_EQ(ResultCode::Ok(), ServerProtocol::ParseGroupClosedNotice(Reader(opcode, {1}, 4)));
        else
        {
            ASSERT_TRUE(PendingRequestSet::Begin4(12026));
            ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse12027Reply(Reader(opcode, Ok(ServerI32({1, 2})), 4)));
            EXPECT_EQ(0, PendingRequestSet::GetCount(4)) << "12026 ended";
        }
        EXPECT_EQ(0, Model()->m_MatchKey) << opcode;
        EXPECT_FALSE(Model()->m_IsJoined) << opcode;
        EXPECT_EQ(0, Model()->m_Entries->Count()) << opcode;
        EXPECT_EQ(0, Model()->m_Groups->Count()) << opcode;
    }
}

TEST_F(ServerProtocolTournamentServerTest, TheDeparturesOfTheSmallReplies)
{
    // 12024 ends its mark but hides no indicator; 12025 and 12030 touch
    // neither.
    int32_t value = 9;
    ASSERT_TRUE(PendingRequestSet::Begin4(12023));
    m_Ui.ResetWaitCount();
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse12024Reply(Reader(12024, Ok(ServerI32({61})), 4), value));
    EXPECT_EQ(61, value);
    EXPECT_EQ(0, PendingRequestSet::GetCount(4)) << "12023 ended";
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_FALSE(ServerProtocol::Parse12024Reply(Reader(12024, NetTesting::WithCode(10000, {}), 4), value).IsSuccess());
    EXPECT_EQ(0, value);
    ASSERT_TRUE(PendingRequestSet::Begin4(12029));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse12025Message(Reader(12025, Ok(ServerI32({62})), 4), value));
    EXPECT_EQ(62, value);
    EXPECT_FALSE(ServerProtocol::Parse12030Reply(Reader(12030, NetTesting::WithCode(60004, {}), 4)).IsSuccess());
    EXPECT_EQ(1, PendingRequestSet::GetCount(4)) << "12029 stays marked";
    EXPECT_EQ(0, m_Ui.WaitCount());
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::Parse12028Notice(Reader(12028, ServerI32({63}), 4), value));
    EXPECT_EQ(63, value);

    std::vector<std::string> texts;
    for (uint16_t code : {60002, 60003, 60004, 60005, 60006})
    {
        ScriptingStringPtr text = ServerProtocol::GroupActionFailureText(code);
        texts.push_back(text != nullptr ? ScriptingStringToUtf8(text) : "");
    }
    EXPECT_EQ("", texts[0]);
    EXPECT_EQ("", texts[4]);
    EXPECT_FALSE(texts[1].empty());
    EXPECT_NE(texts[1], texts[2]);
    EXPECT_NE(texts[2], texts[3]);
}

// Every cut of every reply and notice of the family raises the reader's
// error with the model as it was.
TEST_F(ServerProtocolTournamentServerTest, EveryCutOfEveryReplyRaisesWithTheModelUnchanged)
{
    LoadState();
    Model()->SetJoinValue(500);
    Model()->m_MatchKey = 12;
    TournamentWireInfo info;
    info.typeId = 30;
    const Bytes state = NetTesting::GroupStateBytes(info, {{kMyTeam, "Me", 2, 1, 1}, {905, "E", 1, 1, 0}},
                                                    {TournamentPairingBytes(1, 1, 1, 2), TournamentPairingBytes(3, 3, 3, 3)}, {{1, 45000.5}, {2, 45001.5}});
    Bytes refresh = ServerI32({2, 700});
    W::I8(refresh, 3);
    W::I32(refresh, 4);
    refresh = Concat({refresh, Positions({{kMyTeam, 2, 1}}), Pairings({TournamentPairingBytes(2, 1, 1, 2)}), Date(45002.0)});
    const Bytes roundStart = Concat({ServerI32({2, 800}), Positions({{902, 2, 2}}), Pairings({TournamentPairingBytes(1, 1, 1, 9)}), Date(45003.0)});
    Bytes card = Concat({ServerI32({2, 8, 9, 0, 0, 0}), NetTesting::TournamentMemberBytes(kMyTeam, "Me"), ServerI32({1, 2, 3}),
                         NetTesting::TournamentMemberBytes(902, "Rival"), ServerI32({4, 5, 6})});
    Bytes notice = ServerI32({8, 2, 1});
    W::Ascii(notice, "127.0.0.1");
    W::I16(notice, 3);
    Bytes ready = ServerI32({902});
    W::I8(ready, 1);
    struct Case
    {
        uint16_t opcode;
        Bytes payload;
        std::function<void(Game::PacketReader*)> parse;
    };
    const std::vector<Case> cases = {
        {12002, Ok(ServerI32({47})), [](auto* r) { ServerProtocol::Parse12002Reply(r); }},
        {12004, Ok(state), [](auto* r) { ServerProtocol::ParseGroupStateReply(r); }},
        {12005, NetTesting::TournamentMemberBytes(906, "F"), [](auto* r) { ServerProtocol::ParseMemberJoinedNotice(r); }},
        {12006, {1}, [](auto* r) { ServerProtocol::ParseGroupClosedNotice(r); }},
        {12009, ServerI32({100}), [](auto* r) { ServerProtocol::ParseGroupTimerNotice(r); }},
        {12010, refresh, [](auto* r) { ServerProtocol::ParseGroupRefreshNotice(r); }},
        {12011, roundStart, [](auto* r) { ServerProtocol::ParseRoundStartNotice(r); }},
        {12014, Ok(card), [](auto* r) { Game::TournamentMatchCard* c = nullptr; ServerProtocol::ParseMatchCardReply(r, c); }},
        {12016, Ok({1}), [](auto* r) { ServerProtocol::ParseSetReadyReply(r); }},
        {12017, ready, [](auto* r) { ServerProtocol::ParseReadyNotice(r); }},
        {12020, Ok(MatchServerBytes(77, "127.0.0.1", 2)), [](auto* r) { ServerProtocol::ParseMatchServerReply(r); }},
        {12021, notice, [](auto* r) { ServerProtocol::ParseMatchServerNotice(r); }},
        {12022, ResultBytes(1, 1, 2, 2, 1, 0), [](auto* r) { ServerProtocol::ParseResultNotice(r); }},
        {12027, Ok(ServerI32({1, 2})), [](auto* r) { ServerProtocol::Parse12027Reply(r); }},
    };
    const std::string before = Snapshot();
    for (const Case& c : cases)
    {
        for (const Bytes& cut : Cuts(c.payload))
        {
            EXPECT_NE("nothing raised", NetTesting::Raised([&] { c.parse(Reader(c.opcode, cut, 4)); })) << c.opcode << " cut at " << cut.size();
            EXPECT_EQ(before, Snapshot()) << c.opcode << " cut at " << cut.size();
        }
    }
    EXPECT_EQ("none", Endpoint(m_Session, 2)) << "no cut points the match connection";
}
}  // namespace

// --- The round trip on the loopback servers ---------------------------------

namespace TournamentLoopback
{
// The tournament screens' handlers as far as the round trip needs them:
// slot 1 takes the server address, slot 4 the sign-in, the state and the
// match server.
class Screen : public ScriptingObject
{
public:
    static inline std::vector<std::string> s_Results;
    static void Note(uint16_t opcode, Game::ResultCode result) { s_Results.push_back(std::to_string(opcode) + ":" + std::to_string(result.m_Code) + "/" + std::to_string(result.m_Detail)); }
    static void OnSlot1(uint16_t opcode, Game::PacketReader* reader)
    {
        int32_t page = 0;
        int32_t count = 0;
        switch (opcode)
        {
        case 8205: Note(opcode, ServerProtocol::ParseGroupDetailReply(reader)); break;
        case 8209: Note(opcode, ServerProtocol::ParseGroupServerAddressReply(reader)); break;
        case 8211: Note(opcode, ServerProtocol::ParseGroupListReply(reader, page, count)); s_Pages = {page, count}; break;
        case 8213: Note(opcode, ServerProtocol::ParseGroupSearchReply(reader, page, count)); s_Pages = {page, count}; break;
        case 8215: Note(opcode, ServerProtocol::ParseCreateGroupReply(reader)); break;
        case 8217: Note(opcode, ServerProtocol::ParseJoinGroupReply(reader)); break;
        default: s_Results.push_back("other " + std::to_string(opcode)); break;
        }
    }
    static void OnSlot4(uint16_t opcode, Game::PacketReader* reader)
    {
        switch (opcode)
        {
        case 12002: Note(opcode, ServerProtocol::Parse12002Reply(reader)); break;
        case 12004: Note(opcode, ServerProtocol::ParseGroupStateReply(reader)); break;
        case 12005: Note(opcode, ServerProtocol::ParseMemberJoinedNotice(reader)); break;
        case 12009: Note(opcode, ServerProtocol::ParseGroupTimerNotice(reader)); break;
        case 12010: Note(opcode, ServerProtocol::ParseGroupRefreshNotice(reader)); break;
        case 12011: Note(opcode, ServerProtocol::ParseRoundStartNotice(reader)); break;
        case 12016: Note(opcode, ServerProtocol::ParseSetReadyReply(reader)); break;
        case 12017: Note(opcode, ServerProtocol::ParseReadyNotice(reader)); break;
        case 12020: Note(opcode, ServerProtocol::ParseMatchServerReply(reader)); break;
        case 12021: Note(opcode, ServerProtocol::ParseMatchServerNotice(reader)); break;
        case 12022: Note(opcode, ServerProtocol::ParseResultNotice(reader)); break;
        default: s_Results.push_back("other " + std::to_string(opcode)); break;
        }
    }
    static inline std::pair<int32_t, int32_t> s_Pages;
};
}  // namespace TournamentLoopback

NUVEX_SCRIPT_CLASS(TournamentLoopback::Screen, ScriptingObject, NUVEX_GAME_ASSEMBLY, "TournamentLoopback", "Screen");
NUVEX_SCRIPT_METHOD(TournamentLoopback::Screen, OnSlot1);
NUVEX_SCRIPT_METHOD(TournamentLoopback::Screen, OnSlot4);

namespace
{
class TournamentLoopbackTest : public ServerProtocolTournamentServerTest
{
protected:
    void TearDown() override
    {
        m_Session->get_Runner()->InstallResponseRouting();
        m_GroupServer.reset();
        ServerProtocolTournamentServerTest::TearDown();
    }
    template<class T>
    static T* Handler(const char* method)
    {
        return static_cast<T*>(ScriptingDelegateCreate(ScriptingClassOf<T>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<TournamentLoopback::Screen>(), method)));
    }
    bool RunUntil(const std::function<bool()>& done)
    {
        return NetTesting::SpinUntil([&] {
            m_Session->get_Runner()->UpdateAt(1.0f);
            return done();
        });
    }
    static std::vector<NetTesting::ReceivedFrame> FramesOf(const NetTesting::GameServer& server, uint16_t opcode)
    {
        std::vector<NetTesting::ReceivedFrame> found;
        for (const NetTesting::ReceivedFrame& frame : server.Frames())
            if (frame.opcode == opcode)
                found.push_back(frame);
        return found;
    }
    static NetTesting::ServerBatch Reply(uint16_t opcode, const Bytes& payload)
    {
        NetTesting::ServerBatch batch;
        NetTesting::ServerFrame frame;
        frame.opcode = opcode;
        frame.payload = payload;
        batch.frames.push_back(frame);
        return batch;
    }

    std::unique_ptr<NetTesting::GameServer> m_GroupServer;
};

// The game server gives the tournament server's address; slot 4 connects
// there and signs in by itself, loads the state, and the match server's
// address (the game server again, on slot 2) gets the match login.
TEST_F(TournamentLoopbackTest, TheGameServerAndTheTournamentServerPlayTheSignInStateAndMatchServer)
{
    NetTesting::GameServer& game = StartServer();
    NetTesting::GameServerOptions options;
    options.helloGuidText = NetTesting::kTestGuidText;
    m_GroupServer = std::make_unique<NetTesting::GameServer>(options);
    ASSERT_TRUE(m_GroupServer->IsRunning());
    TournamentLoopback::Screen::s_Results.clear();

    Bytes address;
    W::Ascii(address, "127.0.0.1");
    W::I16(address, static_cast<int16_t>(m_GroupServer->Port()));
    game.Script(8208, Reply(8209, Ok(address)));
    m_GroupServer->Script(12001, Reply(12002, Ok(ServerI32({44}))));
    TournamentWireInfo info;
    info.id = 44;
    info.typeId = 30;
    m_GroupServer->Script(12003, Reply(12004, Ok(NetTesting::GroupStateBytes(info, {{kMyTeam, "Me", 2, 1, 0}, {902, "Rival", 1, 1, 0}},
                                                                              {TournamentPairingBytes(1, 1, 1, 2)}, {{1, 45000.5}}))));
    Bytes matchServer;
    NetTesting::LoginBytes::Put(matchServer, 0x0A0B0C0Du, 4);
    W::Ascii(matchServer, "127.0.0.1");
    W::I16(matchServer, static_cast<int16_t>(game.Port()));
    m_GroupServer->Script(12019, Reply(12020, Ok(matchServer)));

    m_Session->SetPacketHandler(Handler<Game::PacketHandler>("OnSlot1"));
    m_Session->get_Runner()->set_PacketHandler4(Handler<Game::PacketHandler4>("OnSlot4"));
    ASSERT_TRUE(Connected(1));
    Model()->SetJoinValue(44);
    m_Options.m_Values[53] = 1;
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestGroupServerAddress());
    ASSERT_TRUE(RunUntil([&] { return TournamentLoopback::Screen::s_Results.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"8209:0/0", "12002:0/0"}), TournamentLoopback::Screen::s_Results);
    const std::vector<NetTesting::ReceivedFrame> signIn = FramesOf(*m_GroupServer, 12001);
    ASSERT_EQ(1u, signIn.size());
    Bytes expected;
    W::Ascii(expected, "key-7");
    W::I32(expected, 44);
    EXPECT_EQ(expected, signIn[0].payload) << "the account key and the tournament id";
    EXPECT_EQ(0, m_Options.m_Values[53]);
    EXPECT_TRUE(Model()->m_IsJoined);

    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestGroupState());
    ASSERT_TRUE(RunUntil([&] { return TournamentLoopback::Screen::s_Results.size() >= 3; }));
    EXPECT_EQ("12004:0/0", TournamentLoopback::Screen::s_Results[2]);
    EXPECT_TRUE(Model()->m_Current->m_DetailsLoaded);
    ASSERT_NE(nullptr, Model()->m_OwnEntry);

    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestMatchServer());
    ASSERT_TRUE(RunUntil([&] { return !FramesOf(game, 10001).empty(); }));
    EXPECT_EQ("12020:0/0", TournamentLoopback::Screen::s_Results[3]);
    Bytes login;
    W::Ascii(login, "key-7");
    W::I32(login, 0x0A0B0C0D);
    EXPECT_EQ(login, FramesOf(game, 10001)[0].payload) << "the match login on slot 2 with the match key";
    EXPECT_TRUE(game.Errors().empty());
    EXPECT_TRUE(m_GroupServer->Errors().empty());
}

// Every message of both families that writes to the model, through the two
// servers: the game server answers the requests, the tournament server
// answers and pushes, and the model changes as each message says.
TEST_F(TournamentLoopbackTest, TheModelFollowsEveryMessageOfBothServers)
{
    NetTesting::GameServer& game = StartServer();
    NetTesting::GameServerOptions options;
    options.helloGuidText = NetTesting::kTestGuidText;
    m_GroupServer = std::make_unique<NetTesting::GameServer>(options);
    ASSERT_TRUE(m_GroupServer->IsRunning());
    TournamentLoopback::Screen::s_Results.clear();
    m_Session->SetPacketHandler(Handler<Game::PacketHandler>("OnSlot1"));
    m_Session->get_Runner()->set_PacketHandler4(Handler<Game::PacketHandler4>("OnSlot4"));
    ASSERT_TRUE(Connected(1));

    TournamentWireInfo info;
    info.id = 44;
    info.typeId = 30;
    info.formatId = 3;
    Bytes address;
    W::Ascii(address, "127.0.0.1");
    W::I16(address, static_cast<int16_t>(m_GroupServer->Port()));
    Bytes list = ServerI32({2, 0, 5});
    list.push_back(1);
    list = Concat({list, NetTesting::TournamentInfoBytes(TournamentWireInfo{.id = 61})});
    Bytes search = ServerI32({3, 0, 6, 0, 0, 0, 0});
    search.push_back(1);
    search = Concat({search, NetTesting::TournamentInfoBytes(TournamentWireInfo{.id = 62})});
    Bytes join = ServerI32({44, 0, 0});
    W::I64(join, 700);
    W::I64(join, 800);
    game.Script(8204, Reply(8205, Ok(NetTesting::GroupDetailBytes(info, {{kMyTeam, "Me"}}))));
    game.Script(8208, Reply(8209, Ok(address)));
    game.Script(8210, Reply(8211, Ok(list)));
    game.Script(8212, Reply(8213, Ok(search)));
    game.Script(8216, Reply(8217, Ok(join)));
    m_GroupServer->Script(12001, Reply(12002, Ok(ServerI32({44}))));
    m_GroupServer->Script(12003, Reply(12004, Ok(NetTesting::GroupStateBytes(info, {{kMyTeam, "Me", 2, 1, 0}, {902, "Rival", 1, 1, 0}},
        {TournamentPairingBytes(1, 1, 1, 2), TournamentPairingBytes(2, 1, 0, 0)}, {{1, 45000.5}}))));
    m_GroupServer->Script(12015, Reply(12016, Ok({1})));

    auto exchange = [&](const std::function<ResultCode()>& request, size_t replies) {
        const size_t before = TournamentLoopback::Screen::s_Results.size();
        EXPECT_EQ(ResultCode::Ok(), request());
        return RunUntil([&] { return TournamentLoopback::Screen::s_Results.size() >= before + replies; });
    };
    // The game server: browse, search, join, show, the tournament server's address.
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestGroupList(0, 1); }, 1));
    EXPECT_EQ((std::pair<int32_t, int32_t>{2, 5}), TournamentLoopback::Screen::s_Pages);
    EXPECT_NE(std::string::npos, Snapshot().find("offered 61 |"));
    auto* filter = ScriptNew<Game::TournamentSearchFilter>();
    filter->Page = 1;
    ASSERT_TRUE(exchange([filter] { return ServerProtocol::RequestGroupSearch(filter); }, 1));
    EXPECT_EQ((std::pair<int32_t, int32_t>{3, 6}), TournamentLoopback::Screen::s_Pages);
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestJoinGroup(44); }, 1));
    EXPECT_TRUE(Model()->m_IsJoined);
    EXPECT_EQ(800, Game::UserInfo::get_Instance()->GetCurrency(1));
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestGroupDetail(44); }, 1));
    EXPECT_EQ(1, Model()->m_Entries->Count());
    // The address connects slot 4, which signs in by itself.
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestGroupServerAddress(); }, 2));
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestGroupState(); }, 1));
    ASSERT_TRUE(exchange([] { return ServerProtocol::RequestSetReady(1); }, 1));
    EXPECT_TRUE(Model()->m_OwnEntry->m_StateDone);
    EXPECT_EQ((std::vector<std::string>{"8211:0/0", "8213:0/0", "8217:0/0", "8205:0/0", "8209:0/0", "12002:0/0", "12004:0/0", "12016:0/0"}),
              TournamentLoopback::Screen::s_Results);

    // The tournament server's pushes, one after the other.
    const std::vector<NetTesting::ReceivedFrame> signIn = FramesOf(*m_GroupServer, 12001);
    ASSERT_EQ(1u, signIn.size());
    const int connection = signIn[0].connection;
    Bytes ready = ServerI32({902});
    W::I8(ready, 1);
    Bytes refresh = ServerI32({1, 900});
    W::I8(refresh, 2);
    W::I32(refresh, 3);
    refresh = Concat({refresh, Positions({{902, 1, 1}}), Pairings({TournamentPairingBytes(1, 1, 1, 2), TournamentPairingBytes(2, 1, 0, 0)}), Date(45000.75)});
    const Bytes roundStart = Concat({ServerI32({1, 800}), Positions({}), Pairings({TournamentPairingBytes(1, 1, 1, 2, 0, 0, 0)}), Date(45000.8)});
    Bytes assigned = ServerI32({99, 2, 1});
    W::Ascii(assigned, "127.0.0.1");
    W::I16(assigned, static_cast<int16_t>(game.Port()));
    struct Push
    {
        uint16_t opcode;
        Bytes payload;
        std::function<void()> check;
    };
    const std::vector<Push> pushes = {
        {12005, NetTesting::TournamentMemberBytes(903, "Third", 45010.0), [&] { EXPECT_EQ(3, Model()->m_Current->m_ParticipantCount); }},
        {12009, ServerI32({1000}), [&] { EXPECT_EQ(1000, Model()->m_Current->get_EndRemainingSeconds()); }},
        {12017, ready, [&] { EXPECT_TRUE(Model()->m_Entries->FindByTeamId(902)->m_StateDone); }},
        {12010, refresh, [&] { EXPECT_EQ(900, Model()->m_Current->get_EndRemainingSeconds()); }},
        {12011, roundStart, [&] {
             EXPECT_EQ(0u, m_Options.m_Values.count(54)) << "the same round";
             EXPECT_EQ(9, Model()->m_Groups->FindPairingById(1, 1)->m_ResultKind) << "the known pairing keeps its extra byte";
         }},
        {12021, assigned, [&] {
             EXPECT_EQ(99, Model()->m_MatchKey);
             EXPECT_EQ(1, Model()->m_Groups->FindPairingById(1, 1)->m_State);
         }},
        {12022, ResultBytes(1, 1, 2, 2, 1, 0), [&] {
             EXPECT_EQ(2, Model()->m_Groups->FindPairingById(2, 1)->m_SlotA);
             EXPECT_EQ(2, Model()->m_OwnEntry->m_ReachedRound);
         }},
    };
    for (const Push& push : pushes)
    {
        const size_t before = TournamentLoopback::Screen::s_Results.size();
        ASSERT_TRUE(m_GroupServer->Push(connection, Reply(push.opcode, push.payload))) << push.opcode;
        ASSERT_TRUE(RunUntil([&] { return TournamentLoopback::Screen::s_Results.size() > before; })) << push.opcode;
        EXPECT_EQ(std::to_string(push.opcode) + ":0/0", TournamentLoopback::Screen::s_Results.back());
        push.check();
    }
    // 12021 pointed slot 2 at the game server: the match login went there.
    ASSERT_TRUE(RunUntil([&] { return !FramesOf(game, 10001).empty(); }));
    EXPECT_TRUE(game.Errors().empty());
    EXPECT_TRUE(m_GroupServer->Errors().empty());
}
}  // namespace
