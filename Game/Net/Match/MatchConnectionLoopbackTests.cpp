// The match connection end to end on the loopback servers: the game server
// names the match server (7213), slot 2 connects and logs in, and the
// match server answers the login, starts the match and sends its result,
// after which slot 2 is closed.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/GameModeState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/testing/MatchConnectionReplies.h"
#include "Game/Net/testing/TournamentTestSupport.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace MatchConnectionLoopback
{
// The feature's handlers as far as the round trip needs them: slot 1 takes
// the match server's address, slot 2 the login, the start and the result.
class Feature : public ScriptingObject
{
public:
    static inline std::vector<std::string> s_Seen;
    static void OnSlot1(uint16_t opcode, Game::PacketReader* reader)
    {
        int32_t matchId = 0;
        if (opcode == 7213)
            Game::ServerProtocol::ParseMatchServerAssignment(reader, matchId);
        s_Seen.push_back(std::to_string(opcode) + (opcode == 7213 ? " " + std::to_string(matchId) : ""));
    }
    static void OnSlot2(uint16_t opcode, Game::PacketReader* reader)
    {
        Game::RankedResultSummary* summary = nullptr;
        Game::ResultCode result;
        switch (opcode)
        {
        case 10002: result = Game::ServerProtocol::ParseMatchServerLoginReply(reader); break;
        case 10006: result = Game::ServerProtocol::ParseLiveMatchStart(reader); break;
        case 10075: result = Game::ServerProtocol::ParseLiveRankedResult(reader, summary); break;
        default: break;
        }
        s_Seen.push_back(std::to_string(opcode) + ":" + std::to_string(result.m_Code) + (summary != nullptr ? " result " + std::to_string(summary->m_Result1) : ""));
    }
};
}  // namespace MatchConnectionLoopback

NUVEX_SCRIPT_CLASS(MatchConnectionLoopback::Feature, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MatchConnectionLoopback", "Feature");
NUVEX_SCRIPT_METHOD(MatchConnectionLoopback::Feature, OnSlot1);
NUVEX_SCRIPT_METHOD(MatchConnectionLoopback::Feature, OnSlot2);

namespace
{
using Game::ResultCode;
using Game::ServerProtocol;
using MatchLoopbackBytes = std::vector<uint8_t>;

class MatchConnectionLoopbackTest : public TournamentTesting::TournamentFixture
{
protected:
    void SetUp() override
    {
        TournamentFixture::SetUp();
        Game::DataHub::get_Instance()->set_MatchStore(ScriptNew<Game::MatchStore>());
        ServerProtocol::s_ConnectStoredMatch = &ServerProtocol::ConnectStoredMatchServer;
        MatchConnectionLoopback::Feature::s_Seen.clear();
    }
    void TearDown() override
    {
        m_Session->get_Runner()->InstallResponseRouting();
        m_MatchServer.reset();
        ServerProtocol::s_ConnectStoredMatch = nullptr;
        Game::GameModeState::SetWithMatchInfo(nullptr, 0, 0);
        Game::DataHub::get_Instance()->set_MatchStore(nullptr);
        TournamentFixture::TearDown();
    }
    template<class T>
    static T* Handler(const char* method)
    {
        return static_cast<T*>(ScriptingDelegateCreate(ScriptingClassOf<T>(), nullptr,
                                                       ScriptingFindMethodByName(ScriptingClassOf<MatchConnectionLoopback::Feature>(), method)));
    }
    bool RunUntil(const std::function<bool()>& done)
    {
        return NetTesting::SpinUntil([&] {
            m_Session->get_Runner()->UpdateAt(1.0f);
            return done();
        });
    }
    static NetTesting::ServerBatch Batch(const std::vector<std::pair<uint16_t, MatchLoopbackBytes>>& frames)
    {
        NetTesting::ServerBatch batch;
        for (const auto& [opcode, payload] : frames)
        {
            NetTesting::ServerFrame frame;
            frame.opcode = opcode;
            frame.payload = payload;
            batch.frames.push_back(frame);
        }
        return batch;
    }
    static std::vector<NetTesting::ReceivedFrame> FramesOf(const NetTesting::GameServer& server, uint16_t opcode)
    {
        std::vector<NetTesting::ReceivedFrame> found;
        for (const NetTesting::ReceivedFrame& frame : server.Frames())
            if (frame.opcode == opcode)
                found.push_back(frame);
        return found;
    }

    std::unique_ptr<NetTesting::GameServer> m_MatchServer;
};

// The stored match (kind 3): the game server's 7213 names the match server
// on its second port; the login carries the account key and the match id.
TEST_F(MatchConnectionLoopbackTest, TheMatchServerLogsInStartsAndEndsTheStoredMatchThenSlot2Closes)
{
    NetTesting::GameServer& game = StartServer();
    NetTesting::GameServerOptions options;
    options.helloGuidText = NetTesting::kTestGuidText;
    m_MatchServer = std::make_unique<NetTesting::GameServer>(options);
    ASSERT_TRUE(m_MatchServer->IsRunning());
    game.Script(7214, Batch({{7213, NetTesting::MatchServerAssignmentBytes(0x0A0B0C0D, 3, "127.0.0.1", static_cast<uint16_t>(m_MatchServer->Port()))}}));
    m_MatchServer->Script(10001, Batch({{10002, NetTesting::WithCode(0, {})},
                                        {10006, NetTesting::MatchStartBytes({}, false)},
                                        {10075, NetTesting::RankedMatchResultBytes({}, {}, true)}}));

    m_Session->SetPacketHandler(Handler<Game::PacketHandler>("OnSlot1"));
    m_Session->get_Runner()->set_PacketHandler2(Handler<Game::PacketHandler2>("OnSlot2"));
    ASSERT_TRUE(Connected(1));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestInvite(1, 2, 3, 0));
    ASSERT_TRUE(RunUntil([&] { return MatchConnectionLoopback::Feature::s_Seen.size() >= 4; }));
    EXPECT_EQ((std::vector<std::string>{"7213 168496141", "10002:0", "10006:0", "10075:0 result 11"}), MatchConnectionLoopback::Feature::s_Seen);

    const std::vector<NetTesting::ReceivedFrame> login = FramesOf(*m_MatchServer, 10001);
    ASSERT_EQ(1u, login.size());
    MatchLoopbackBytes expected = NetTesting::RankedWire().Ascii("key-7").I32(0x0A0B0C0D).data;
    EXPECT_EQ(expected, login[0].payload) << "the account key and the match id of 7213";
    EXPECT_EQ(2, Game::GameModeState::get_Mode());
    EXPECT_EQ(10, Game::GameModeState::get_SubType());
    EXPECT_FALSE(Game::PendingRequestSet::IsPending2(10001));
    Game::MatchStore* store = Game::DataHub::get_Instance()->get_MatchStore();
    EXPECT_EQ(3, store->get_LiveEntry()->m_Pairing->m_Kind) << "the start's pairing is the live ladder's";
    EXPECT_EQ(1725, store->get_LiveEntry()->m_Grade->m_Score) << "the result's points";
    EXPECT_FALSE(m_Session->IsConnected(2)) << "the result closes the match connection";
    EXPECT_TRUE(m_Session->IsConnected(1));
    EXPECT_TRUE(game.Errors().empty());
    EXPECT_TRUE(m_MatchServer->Errors().empty());
}
}  // namespace
