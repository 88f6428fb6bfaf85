#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Core/GameLogRecorder.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/BadgeStore.h"
#include "Game/Data/CountdownHub.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/NoticeQueue.h"
#include "Game/Data/SelectableList.h"
#include "Game/Net/LoginSequence.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SdkUser.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/RosterReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

namespace
{
constexpr const char* kLoginKey = "secret-key-123";

// An options store that keeps what is set.
class LoginOptions : public Game::IGameOptionsStore
{
public:
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        const auto found = m_Values.find(option);
        if (found == m_Values.end())
            return false;
        value = found->second;
        return true;
    }
    void SetInt(int32_t option, int32_t value) override { m_Values[option] = value; }
    std::map<int32_t, int32_t> m_Values;
};

// The title screen's login against the project's game server, driven by
// the network runner with the login's slot-1 handler installed.
class LoginSequenceTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        for (auto** instance : {reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::UserInfo>::s_Instance),
                                reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::DataHub>::s_Instance),
                                reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::LoginSequence>::s_Instance),
                                reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::BadgeStore>::s_Instance),
                                reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::CountdownHub>::s_Instance),
                                reinterpret_cast<ScriptingObject**>(&Game::Singleton<Game::Inventory>::s_Instance)})
            *instance = nullptr;
        Game::PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        Game::SetGameOptionsStore(&m_Options);
        Game::SdkUser::get_Instance()->set_AccountKey(ScriptingStringNew(kLoginKey));
        Game::LoginSequence::s_EnterLobby = [] { ++s_Entered; };
        s_Entered = 0;
        Game::LoginSequence::Install(m_Session->get_Runner());
        // The login's inventory lines are of items 900 and 901.
        ItemTableTesting::ClearItemRows();
        ItemTableTesting::AddItemRows(900, 901);
    }
    void TearDown() override
    {
        Game::LoginSequence::s_EnterLobby = nullptr;
        ItemTableTesting::ClearItemRows();
        Game::SdkUser::get_Instance()->set_AccountKey(nullptr);
        m_Session->get_Runner()->InstallResponseRouting();
        Game::SetGameOptionsStore(nullptr);
        Game::SetGameUi(nullptr);
        Game::GameOptions::SetDisplayOption(0, 0);
        Game::GameOptions::SetDisplayOption(1, 0);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    // Runs the runner until the condition holds (bounded).
    bool RunUntil(const std::function<bool()>& done)
    {
        return NetTesting::SpinUntil([&] {
            m_Session->get_Runner()->UpdateAt(1.0f);
            return done();
        });
    }
    std::vector<uint16_t> SentOpcodes()
    {
        std::vector<uint16_t> opcodes;
        for (const NetTesting::ReceivedFrame& frame : m_Server->Frames())
            if (frame.opcode != 1)
                opcodes.push_back(frame.opcode);
        return opcodes;
    }

    static inline int32_t s_Entered = 0;
    Game::RecordingGameUi m_Ui;
    LoginOptions m_Options;
};

TEST_F(LoginSequenceTest, TheLoginRunsWholeAgainstTheLoopbackServer)
{
    NetTesting::GameServer& server = StartServer();
    NetTesting::ScriptLogin(server);
    ASSERT_TRUE(Connected(1));
    GameLogTesting::Recorder log;
    Game::DataHub::get_Instance()->SetLoadStep(Game::DataHub::kLoadDone);
    Game::LoginSequence* login = Game::LoginSequence::get_Instance();
    ASSERT_EQ(Game::ResultCode::Ok(), login->Start());
    ASSERT_TRUE(RunUntil([&] { return login->get_Finished(); }));

    EXPECT_EQ((std::vector<uint16_t>{7001, 7006}), SentOpcodes());
    const NetTesting::ReceivedFrame first = server.Frames()[1];
    const std::string key(kLoginKey);
    EXPECT_EQ(key.size(), static_cast<size_t>(first.payload[0] | (first.payload[1] << 8)));
    EXPECT_EQ(key, std::string(first.payload.begin() + 2, first.payload.end())) << "7001 carries the account key as ASCII";
    EXPECT_EQ(1, m_Options.m_Values[Game::ServerProtocol::kUserDataOption]);
    Game::UserInfo* user = Game::UserInfo::get_Instance();
    EXPECT_TRUE(user->get_LoggedIn());
    EXPECT_EQ("Rookie", ScriptingStringToUtf8(user->get_UserName()));
    EXPECT_EQ(3, login->get_DataCount());
    EXPECT_EQ(2, Game::Inventory::get_Instance()->get_Count());
    EXPECT_EQ(21, Game::GameOptions::GetDisplayOption(0)) << "the selected emblem";
    EXPECT_EQ(1, s_Entered);
    EXPECT_FALSE(Game::PendingRequestSet::IsPending1(7001));
    EXPECT_FALSE(Game::PendingRequestSet::IsPending1(7006));
    EXPECT_EQ(0, m_Ui.WaitCount());
    for (const GameLogTesting::Entry& entry : log.Entries())
    {
        EXPECT_EQ(std::string::npos, entry.text.find(kLoginKey)) << entry.text;
        for (const std::string& arg : entry.args)
            EXPECT_EQ(std::string::npos, arg.find(kLoginKey)) << arg;
    }
}

TEST_F(LoginSequenceTest, WithTheContinueFlagClearNoUserDataIsAsked)
{
    NetTesting::GameServer& server = StartServer();
    NetTesting::LoginScript script;
    script.continueLoading = 0;
    script.reportFlag = 1;
    NetTesting::ScriptLogin(server, script);
    ASSERT_TRUE(Connected(1));
    GameLogTesting::Recorder log;
    ASSERT_EQ(Game::ResultCode::Ok(), Game::LoginSequence::get_Instance()->Start());
    ASSERT_TRUE(RunUntil([&] { return !Game::PendingRequestSet::IsPending1(7001); }));
    // Give a stray 7006 the time to arrive: a further request would come after it.
    Game::ServerProtocol::RequestProfileInfo(1);
    ASSERT_TRUE(RunUntil([&] { return SentOpcodes().size() >= 2; }));
    EXPECT_EQ((std::vector<uint16_t>{7001, 7024}), SentOpcodes()) << "no 7006";
    EXPECT_FALSE(Game::UserInfo::get_Instance()->get_LoggedIn());
    bool reported = false;
    for (const GameLogTesting::Entry& entry : log.Entries())
        reported = reported || entry.text.find("reports") != std::string::npos;
    EXPECT_TRUE(reported) << "the report flag goes to the log";
}

TEST_F(LoginSequenceTest, AFailedLoginShowsThePopupAndGoesNoFurther)
{
    Game::PendingRequestSet::Begin1(7001);
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(NetTesting::ToArray({0x11, 0x27}));
    reader->m_Opcode = 7002;
    reader->m_Slot = 1;
    Game::LoginSequence::get_Instance()->OnMessage(7002, reader);
    ASSERT_FALSE(m_Ui.Calls().empty());
    EXPECT_EQ("MessagePopup 0 999018 [10001] Game server reply 7002 | 900085", m_Ui.Calls().back());
    EXPECT_FALSE(Game::PendingRequestSet::IsPending1(7001));
    EXPECT_FALSE(Game::PendingRequestSet::IsPending1(7006));
}

TEST_F(LoginSequenceTest, TheRosterRequestFinishesTheLoginWhenTheHubAsksForIt)
{
    static int32_t s_Asked = 0;
    s_Asked = 0;
    Game::LoginSequence::s_RequestRoster = [] {
        ++s_Asked;
        return Game::ResultCode::Ok();
    };
    Game::LoginSequence* login = Game::LoginSequence::get_Instance();
    for (uint16_t opcode : {7008, 7009, 8008})
    {
        std::vector<uint8_t> payload = opcode == 7008   ? NetTesting::UserDataBytes({})
                                       : opcode == 7009 ? NetTesting::InventoryBytes({}, 0, 0)
                                                        : NetTesting::MissionProgressBytes({});
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(payload));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        login->OnMessage(opcode, reader);
    }
    Game::LoginSequence::s_RequestRoster = nullptr;
    EXPECT_EQ(1, s_Asked);
    EXPECT_FALSE(login->get_Finished()) << "the roster's reply finishes it";
    EXPECT_EQ(0, s_Entered);
    // A failed club data reply keeps the login open; a whole one finishes it.
    auto reply = [](const std::vector<uint8_t>& payload) {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(payload));
        reader->m_Opcode = 7401;
        reader->m_Slot = 1;
        return reader;
    };
    login->OnMessage(7401, reply({0x10, 0x27}));
    EXPECT_FALSE(login->get_Finished());
    login->OnMessage(7401, reply(NetTesting::WithCode(0, NetTesting::ClubDataBytes({}))));
    EXPECT_TRUE(login->get_Finished());
    EXPECT_EQ(1, s_Entered);
}
}  // namespace
