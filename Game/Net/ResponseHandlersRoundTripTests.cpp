// The game-wide reply handlers over the wire: a request operation sends
// its request to the loopback game server, which answers with the reply
// its script holds (or pushes a message unasked); the session's runner
// hands the reply to the game-wide handling, whose handler does its work
// on the recording UI seam. One test per reply family.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/Hub/TeamViewModel.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/GrantTestSupport.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/ShownCalls.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/UserInfo.h"

namespace
{
using Game::ResponseHandlers;
using Game::ResultCode;
using RoundTripBytes = std::vector<uint8_t>;

// The session hooks the invitation requests and replies read: no lobby
// state, the challenge's target kept.
int32_t g_RoundTripTarget = 0;

class ReplyRoundTripTest : public GrantTesting::GrantFixture
{
protected:
    void SetUp() override
    {
        GrantFixture::SetUp();
        StartServer();
        ASSERT_TRUE(Connected(1));
        m_Ui.Calls().clear();
    }
    void TearDown() override
    {
        Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{};
        ResponseHandlers::s_RaiseEvent = nullptr;
        GrantFixture::TearDown();
    }

    // The server answers every later request of the opcode with the reply:
    // the code, then the body.
    void Answer(uint16_t request, uint16_t reply, const RoundTripBytes& body, uint16_t code = 0)
    {
        NetTesting::ServerFrame frame;
        frame.opcode = reply;
        frame.payload = NetTesting::WithCode(code, body);
        m_Server->Script(request, NetTesting::ServerBatch{{frame}});
    }
    // The server sends a message of its own on the first connection.
    void Push(uint16_t opcode, const RoundTripBytes& payload)
    {
        NetTesting::ServerFrame frame;
        frame.opcode = opcode;
        frame.payload = payload;
        ASSERT_TRUE(m_Server->Push(0, NetTesting::ServerBatch{{frame}}));
    }
    // Runs the session's frames until the UI has been asked for the call.
    bool RunUntilShown(const std::string& call)
    {
        Game::NetRunner* runner = m_Session->get_Runner();
        return NetTesting::SpinUntil([&] {
            runner->UpdateAt(1.0f);
            return std::find(m_Ui.Calls().begin(), m_Ui.Calls().end(), call) != m_Ui.Calls().end();
        });
    }
    std::vector<std::string> Shown() { return NetTesting::TakeShownCalls(m_Ui); }
    // The opcodes the server received, the hello left out.
    std::vector<uint16_t> Received()
    {
        std::vector<uint16_t> out;
        for (const NetTesting::ReceivedFrame& frame : m_Server->Frames())
            if (frame.opcode != 1)
                out.push_back(frame.opcode);
        return out;
    }
    RoundTripBytes ReceivedPayload(uint16_t opcode)
    {
        for (const NetTesting::ReceivedFrame& frame : m_Server->Frames())
            if (frame.opcode == opcode)
                return frame.payload;
        return {};
    }
};

// 76xx: a catalog claim's rewards with their amounts, a notice code, the
// players a server message grants (the acquisition presenter, then event 0).
TEST_F(ReplyRoundTripTest, ItemAndRewardRepliesShowTheirRewardsAndGrantedPlayers)
{
    static Game::RecordingGameUi* s_Ui = nullptr;
    s_Ui = &m_Ui;
    ResponseHandlers::s_RaiseEvent = [](int32_t eventId) { s_Ui->Calls().push_back("Raise " + std::to_string(eventId)); };

    const NetTesting::CatalogClaimLine claim{33, 0, 900, 2, 0, 0, {{21, 901, 1, 0, 0}}, {}, {}, {0, 10, 5}, {7, 8, 9, 10, 11}};
    Answer(7604, 7605, NetTesting::CatalogClaimBytes(claim));
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request7604(33, 1));
    ASSERT_TRUE(RunUntilShown("ShowRewards 900x2 990710 -1 10 5"));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "HideHolderScreen 11", "ShowRewards 900x2 990710 -1 10 5"}), Shown());
    EXPECT_EQ((RoundTripBytes{33, 0, 0, 0, 1}), ReceivedPayload(7604));
    EXPECT_EQ(7, User()->GetCurrency(0)) << "the balances applied";
    EXPECT_EQ("21:901x1 ", Slots());

    Answer(7604, 7605, NetTesting::CatalogClaimBytes(claim), 203);
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request7604(33, 0));
    ASSERT_TRUE(RunUntilShown("ShowText 0 990714 0"));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "HideHolderScreen 11", "ShowText 0 990714 0"}), Shown());

    Push(7610, NetTesting::PlayerGrantBytes({{41, 1, 0, {0, 0, 0}}, {42, 2, 0, {0, 0, 0}}}));
    ASSERT_TRUE(RunUntilShown("Raise 0"));
    EXPECT_EQ((std::vector<std::string>{"Acquisition 2", "Raise 0"}), Shown());
    EXPECT_EQ(2, Store()->get_ReserveCount());
    s_Ui = nullptr;
}

// 7733: another user's team fills the team-view model and opens its screen.
TEST_F(ReplyRoundTripTest, TheClubProfileReplyOpensTheTeamView)
{
    Game::TeamViewModel* model = ScriptNew<Game::TeamViewModel>();
    Game::TeamViewModel::s_OpenModel = model;
    NetTesting::ClubProfileDesc desc;
    desc.userId = 512;
    desc.players = {{1, 1, 0, 0, 0, {0, 0, 0}}, {2, 2, 0, 0, 0, {0, 0, 0}}};
    desc.lineup = {{1, 6, 0}, {2, 7, 1}};
    desc.entries = {{3, 0, {3, 0, 1, 31, 8, 0, 9}}};
    Answer(7732, 7733, NetTesting::ClubProfileBytes(desc));
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request7732(512));
    const bool opened = RunUntilShown("TeamView 30 920");
    Game::TeamViewModel::s_OpenModel = nullptr;
    ASSERT_TRUE(opened) << ::testing::PrintToString(m_Ui.Calls());
    EXPECT_EQ((RoundTripBytes{0, 2, 0, 0}), ReceivedPayload(7732));
    ASSERT_NE(nullptr, model->m_User);
    EXPECT_EQ(512, model->m_User->m_TeamId);
    EXPECT_EQ(2, model->m_Team->m_Players->GetCount(Game::PlayerStore::kMainGroup));
    ASSERT_NE(nullptr, model->m_FirstLine);
    EXPECT_EQ(75.0f, model->m_FirstLine->Begin()[Game::TeamViewModel::kLinePercentage]);
}

// 70xx: a rename's reply tells its text and sets the new name.
TEST_F(ReplyRoundTripTest, TheRenameReplyTellsItsText)
{
    Answer(7030, 7031, NetTesting::RenameBytes("Newname", 2, {10, 20, 30}));
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request7030(ScriptingStringNew("Newname")));
    ASSERT_TRUE(RunUntilShown("ShowText 0 928022 0"));
    EXPECT_EQ(std::vector<uint16_t>{7030}, Received());
}

// 72xx: the challenge's reply shows the choice; its answer 2 withdraws
// the challenge (7217), whose reply ends that request too.
TEST_F(ReplyRoundTripTest, TheChallengeReplyShowsTheChoiceWhoseWithdrawalGoesOut)
{
    Game::MatchSessionAccess access;
    access.state = [] { return 0; };
    access.storeInvite = [](int32_t target, uint8_t, int32_t) { g_RoundTripTarget = target; };
    access.readInvite = [](uint8_t& mode, int32_t& kindCode) {
        mode = 1;
        kindCode = 2;
    };
    access.target = [] { return g_RoundTripTarget; };
    Game::ServerProtocol::s_MatchSession = access;
    Answer(7214, 7215, {});
    Answer(7217, 7218, {});
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request7214(1, 2, 77, 0));
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_TRUE(NetTesting::SpinUntil([&] {
        runner->UpdateAt(1.0f);
        return m_Ui.LastNoticeCallback() != nullptr;
    }));
    // The request asked whether the system dialog is open; the reply shows
    // the choice of kind 1 with its two texts.
    EXPECT_EQ((std::vector<std::string>{"SystemDialogOpen", "Choice 1  | 991067 | 991073 0 0"}), Shown());
    m_Ui.LastNoticeCallback()->Invoke(2);
    ASSERT_TRUE(NetTesting::SpinUntil([&] {
        runner->UpdateAt(1.0f);
        return Received().size() == 2 && !Game::PendingRequestSet::IsPending1(7217);
    }));
    EXPECT_EQ((std::vector<uint16_t>{7214, 7217}), Received());
    EXPECT_TRUE(Shown().empty()) << "the withdrawal's success shows nothing";
}

// 81xx: a list sent goes out, its reply tells its text and fetches the
// list again, whose reply redraws the user-list screen.
TEST_F(ReplyRoundTripTest, AListSentIsConfirmedAndTheListFetchedAgain)
{
    Answer(8118, 8119, {});
    Answer(8102, 8103, NetTesting::FriendListBody());
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request8118(31, 1));
    ASSERT_TRUE(RunUntilShown("UserListRefresh"));
    EXPECT_EQ((std::vector<uint16_t>{8118, 8102}), Received());
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(0u, shown[0].rfind("ShowText 0 ", 0)) << shown[0];
    EXPECT_EQ("UserListRefresh", shown[1]);
}

// 82xx and 83xx: a full tournament names itself; a purchase sets its
// balance and reloads the upgrade book (7022).
TEST_F(ReplyRoundTripTest, ATournamentEntryAndAPurchaseReachTheirHandlers)
{
    Answer(8204, 8205, {}, ResponseHandlers::kTournamentFullCode);
    ASSERT_EQ(ResultCode::Ok(), ResponseHandlers::Request8204(44, 0));
    ASSERT_TRUE(RunUntilShown("ShowText 0 950105 0"));

    Answer(8302, 8303, NetTesting::UpgradePurchaseBytes(1, 1500, 3, 2));
    ASSERT_EQ(ResultCode::Ok(), Game::ServerProtocol::RequestUpgradePurchase(2));
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_TRUE(NetTesting::SpinUntil([&] {
        runner->UpdateAt(1.0f);
        return m_Server->Frames().size() >= 4;
    }));
    EXPECT_EQ((std::vector<uint16_t>{8204, 8302, 7022}), Received());
    EXPECT_EQ(1500, User()->GetCurrency(1));
}
}  // namespace
