// The match connection: 7213's kinds, the session's connect callback and
// the match server's login reply.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Net/NetSession.h"
#include "Game/Net/SessionRecords.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/TournamentTestSupport.h"

namespace
{
using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using TournamentTesting::Bytes;
using TournamentTesting::Cuts;
using TournamentTesting::SentPacket;
namespace MatchConnWire = NetTesting::TournamentBytes;

// What the session side saw: the stored key, the scene changes, the stored
// match's connects.
struct MatchConnectionLog
{
    int32_t state = 0;
    uint8_t inviteMode = 0;
    bool startsInPlace = false;
    int32_t startsAsked = 0;
    std::vector<int32_t> storedKeys;
    std::vector<std::string> events;
};
MatchConnectionLog s_MatchConnLog;

class ServerProtocolMatchConnectionTest : public TournamentTesting::TournamentFixture
{
protected:
    void SetUp() override
    {
        TournamentFixture::SetUp();
        s_MatchConnLog = MatchConnectionLog{};
        Game::MatchSessionAccess access;
        access.state = [] { return s_MatchConnLog.state; };
        access.readInvite = [](uint8_t& mode, int32_t& kindCode) {
            mode = s_MatchConnLog.inviteMode;
            kindCode = 0;
        };
        access.storeMatchKey = [](int32_t id) { s_MatchConnLog.storedKeys.push_back(id); };
        access.matchKey = [] { return s_MatchConnLog.storedKeys.empty() ? 0 : s_MatchConnLog.storedKeys.back(); };
        access.startSessionInPlace = [] {
            ++s_MatchConnLog.startsAsked;
            return s_MatchConnLog.startsInPlace;
        };
        ServerProtocol::s_MatchSession = access;
        m_SavedLoadScene = ServerProtocol::s_LoadScene;
        ServerProtocol::s_LoadScene = [](int32_t scene, int32_t param, bool immediate) {
            s_MatchConnLog.events.push_back("scene " + std::to_string(scene) + "/" + std::to_string(param) + (immediate ? " now" : ""));
        };
        ServerProtocol::s_ConnectStoredMatch = [](int32_t id, ScriptingStringPtr host, uint16_t port) {
            s_MatchConnLog.events.push_back("stored " + std::to_string(id) + " " + ScriptingStringToUtf8(host) + ":" + std::to_string(port));
        };
    }
    void TearDown() override
    {
        ServerProtocol::s_LoadScene = m_SavedLoadScene;
        ServerProtocol::s_ConnectStoredMatch = nullptr;
        TournamentFixture::TearDown();
    }
    static Bytes AssignmentBytes(int32_t matchId, uint8_t kind, const std::string& host, int16_t port)
    {
        Bytes out;
        MatchConnWire::I32(out, matchId);
        MatchConnWire::I8(out, kind);
        MatchConnWire::Ascii(out, host);
        MatchConnWire::I16(out, port);
        return out;
    }
    std::string Endpoint()
    {
        Game::ServerEndpoint* endpoint = nullptr;
        if (!m_Session->TryGetEndpoint(2, endpoint) || endpoint == nullptr)
            return "none";
        return ScriptingStringToUtf8(endpoint->m_Host) + ":" + std::to_string(endpoint->m_Port);
    }
    void (*m_SavedLoadScene)(int32_t, int32_t, bool) = nullptr;
};

struct MatchConnAssignmentCase
{
    const char* name;
    uint8_t kind;
    int32_t state;
    uint8_t inviteMode;
    bool startsInPlace;
    std::string endpoint;  // slot 2's endpoint afterwards
    bool keyStored;
    std::vector<std::string> events;
};

TEST_F(ServerProtocolMatchConnectionTest, EachKindConnectsItsFeatureAndChangesSceneOutsideTheNamedStates)
{
    // Port 40000 arrives as the negative int16 of its bits.
    const int16_t wirePort = static_cast<int16_t>(static_cast<uint16_t>(40000));
    const std::vector<MatchConnAssignmentCase> cases = {
        {"kind 1 joins the session scene", 1, 0, 0, false, "m.host:40000", true, {"scene 7/3 now"}},
        {"kind 1 with invitation mode 3", 1, 0, 3, false, "m.host:40000", true, {"scene 7/3 now"}},
        {"kind 1 with invitation mode 4 stays", 1, 0, 4, false, "m.host:40000", true, {}},
        {"kind 1 while the entry is sent stays", 1, 4, 0, false, "m.host:40000", true, {}},
        {"kind 2 restarts in the session scene", 2, 0, 0, false, "m.host:40000", true, {"scene 7/4 now"}},
        {"kind 2 started in place", 2, 0, 0, true, "m.host:40000", true, {}},
        {"kind 2 while starting loaded stays", 2, 10, 0, false, "m.host:40000", true, {}},
        {"kind 3 connects the stored match", 3, 0, 0, false, "idle:1", false, {"stored 77 m.host:40000"}},
        {"kind 7 connects the stored match", 7, 0, 0, false, "idle:1", false, {"stored 77 m.host:40000"}},
        {"kind 0 connects nothing", 0, 0, 0, false, "idle:1", false, {}},
        {"kind 4 connects nothing", 4, 0, 0, false, "idle:1", false, {}},
        {"kind 5 connects nothing", 5, 0, 0, false, "idle:1", false, {}},
        {"kind 6 connects nothing", 6, 0, 0, false, "idle:1", false, {}},
        {"kind 200 connects nothing", 200, 0, 0, false, "idle:1", false, {}},
    };
    for (const MatchConnAssignmentCase& c : cases)
    {
        m_Session->SetEndpoint(2, ScriptingStringNew("idle"), 1);
        s_MatchConnLog = MatchConnectionLog{};
        s_MatchConnLog.state = c.state;
        s_MatchConnLog.inviteMode = c.inviteMode;
        s_MatchConnLog.startsInPlace = c.startsInPlace;
        int32_t matchId = -1;
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::ParseMatchServerAssignment(Reader(7213, AssignmentBytes(77, c.kind, "m.host", wirePort)), matchId)) << c.name;
        EXPECT_EQ(77, matchId) << c.name << ": the id always comes back";
        EXPECT_EQ(c.endpoint, Endpoint()) << c.name;
        EXPECT_EQ(c.keyStored ? std::vector<int32_t>{77} : std::vector<int32_t>{}, s_MatchConnLog.storedKeys) << c.name;
        EXPECT_EQ(c.events, s_MatchConnLog.events) << c.name;
        EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << c.name << ": no mark";
    }
}

TEST_F(ServerProtocolMatchConnectionTest, EveryCutOfTheAssignmentRaisesWithNothingConnected)
{
    const Bytes payload = AssignmentBytes(77, 1, "m.host", 9000);
    m_Session->SetEndpoint(2, ScriptingStringNew("idle"), 1);
    for (const Bytes& cut : Cuts(payload))
    {
        int32_t matchId = -1;
        EXPECT_NE("nothing raised", NetTesting::Raised([&] { ServerProtocol::ParseMatchServerAssignment(Reader(7213, cut), matchId); })) << cut.size();
        EXPECT_EQ(-1, matchId) << cut.size();
        EXPECT_EQ("idle:1", Endpoint()) << cut.size();
        EXPECT_TRUE(s_MatchConnLog.storedKeys.empty()) << cut.size();
        EXPECT_TRUE(s_MatchConnLog.events.empty()) << cut.size();
    }
}

TEST_F(ServerProtocolMatchConnectionTest, TheSessionConnectLogsInWithTheSessionMatchKeyOnlyWhenConnected)
{
    static std::vector<int32_t> s_Modes;
    s_Modes.clear();
    ServerProtocol::s_SetGameMode = [](int32_t mode, int32_t sub) { s_Modes = {mode, sub}; };
    s_MatchConnLog.storedKeys = {0x0A0B0C0D};
    ServerProtocol::OnSessionMatchServerConnected(Game::ConnectionResult{false, nullptr, 2, 0});
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(s_Modes.empty());
    ServerProtocol::OnSessionMatchServerConnected(Game::ConnectionResult{true, nullptr, 2, 0});
    EXPECT_EQ((std::vector<int32_t>{1, 0}), s_Modes);
    Bytes login;
    MatchConnWire::Ascii(login, "key-7");
    MatchConnWire::I32(login, 0x0A0B0C0D);
    EXPECT_EQ((std::vector<SentPacket>{{10001, 2, login}}), TakeSent());
    EXPECT_TRUE(PendingRequestSet::IsPending2(10001));
    // A second connect while the login is pending sends nothing more.
    ServerProtocol::OnSessionMatchServerConnected(Game::ConnectionResult{true, nullptr, 2, 0});
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ServerProtocolMatchConnectionTest, TheLoginReplyEndsTheMarkAndReadsOnlyTheCode)
{
    struct Case
    {
        const char* name;
        int32_t code;
    };
    for (const Case& c : {Case{"accepted", 0}, Case{"refused", 60017}})
    {
        ASSERT_TRUE(PendingRequestSet::Begin2(10001)) << c.name;
        const ResultCode result = ServerProtocol::ParseMatchServerLoginReply(Reader(10002, NetTesting::WithCode(c.code, {}), 2));
        EXPECT_EQ(c.code == 0, result.IsSuccess()) << c.name;
        EXPECT_EQ(static_cast<uint16_t>(c.code), static_cast<uint16_t>(result.m_Code)) << c.name;
        EXPECT_FALSE(PendingRequestSet::IsPending2(10001)) << c.name;
    }
    ASSERT_TRUE(PendingRequestSet::Begin2(10001));
    EXPECT_NE("nothing raised", NetTesting::Raised([&] { ServerProtocol::ParseMatchServerLoginReply(Reader(10002, Bytes{0}, 2)); }));
}
}  // namespace
