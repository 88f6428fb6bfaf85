#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/GameUiTestSupport.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

using Game::PendingRequestSet;
using Game::ResponseHandlers;
using Game::SceneId;

namespace
{
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// The UI with a lobby page and a scene root state of the test's choosing;
// the system dialog's closing answers its stored callback with 1.
class SessionsUi : public Game::RecordingGameUi
{
public:
    int32_t LobbyPageKey() override { return m_Page; }
    int32_t SceneRootState() override { return m_RootState; }
    void CloseSystemDialog() override
    {
        RecordingGameUi::CloseSystemDialog();
        if (Game::DialogAnswer* stored = LastNoticeCallback())
            stored->Invoke(1);
    }
    Strings Shown()
    {
        Strings shown;
        for (const std::string& call : Calls())
            if (call.rfind("WaitIndicator", 0) != 0)
                shown.push_back(call);
        Calls().clear();
        return shown;
    }

    int32_t m_Page = -1;
    int32_t m_RootState = -1;
};

// The invitation record the match session keeps.
struct SessionsInvite
{
    int32_t state = 0;
    int32_t target = 0;
    uint8_t mode = 0;
    int32_t value = 0;
    uint8_t answer = 9;
};
SessionsInvite s_Invite;

class ResponseHandlersSessionsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        GameUiTesting::EngineStandIns::Install();
        GameUiTesting::EngineStandIns::Get().Clear();
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        Game::SceneLoader::s_SceneRoot = nullptr;
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        Game::FriendHub::s_Instance = nullptr;
        Game::SessionConstantTable::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        s_Invite = SessionsInvite{};
        Game::MatchSessionAccess access;
        access.state = [] { return s_Invite.state; };
        access.readInvite = [](uint8_t& mode, int32_t& value) {
            mode = s_Invite.mode;
            value = s_Invite.value;
        };
        access.storeIncoming = [](uint8_t mode, int32_t value) {
            s_Invite.mode = mode;
            s_Invite.value = value;
        };
        access.setAnswer = [](uint8_t flag) { s_Invite.answer = flag; };
        access.answer = [] { return s_Invite.answer; };
        access.target = [] { return s_Invite.target; };
        Game::ServerProtocol::s_MatchSession = access;
    }
    void TearDown() override
    {
        Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{};
        Game::SetGameUi(nullptr);
        Game::FriendHub::s_Instance = nullptr;
        Game::SessionConstantTable::s_Instance = nullptr;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        GameUiTesting::EngineStandIns::Get().Clear();
        SessionFixture::TearDown();
    }
    void Dispatch(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        ResponseHandlers::get_Instance()->Dispatch(opcode, reader);
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        PendingRequestSet::Clear1();
        return sent;
    }
    // 7220's payload: the answer, the stored mode and value, the flag.
    static std::pair<uint16_t, Bytes> Answer(uint8_t accept, uint8_t mode, int32_t value, uint8_t flag)
    {
        Bytes out = {accept, mode};
        NetTesting::LoginBytes::I32(out, value);
        out.push_back(flag);
        return {7220, out};
    }
    static Bytes Invitation(uint8_t mode, int32_t value, const char* text, uint8_t style)
    {
        Bytes out = {mode};
        NetTesting::LoginBytes::I32(out, value);
        NetTesting::LoginBytes::Text(out, text);
        out.push_back(style);
        return out;
    }
    static std::string Text(int32_t id) { return ScriptingStringToUtf8(Game::LocalizedText::Get(id)); }

    SessionsUi m_Ui;
};

// Busy: the title or match scene, lobby pages 20-22, 25, 28, 29, the store
// scene's root in states 5, 7, 8. A busy user declines with (0, 1) at once.
TEST_F(ResponseHandlersSessionsTest, AnInvitationToABusyUserIsDeclinedAtOnce)
{
    struct Case
    {
        SceneId scene;
        int32_t page;
        int32_t rootState;
        bool busy;
    };
    const Case cases[] = {
        {SceneId::Title, -1, -1, true},  {SceneId::Match, -1, -1, true},  {SceneId::Club, 25, -1, true}, {SceneId::Club, 20, -1, true},
        {SceneId::Club, 29, -1, true},   {SceneId::Club, 24, -1, false},  {SceneId::Store, -1, 7, true}, {SceneId::Store, -1, 5, true},
        {SceneId::Store, -1, 6, false},  {SceneId::Lobby, 25, 7, false},  {SceneId::Events, 25, 5, false},
    };
    for (const Case& c : cases)
    {
        Game::SceneLoader::Load(c.scene, true);
        m_Ui.m_Page = c.page;
        m_Ui.m_RootState = c.rootState;
        m_Ui.Calls().clear();
        s_Invite.answer = 9;
        Dispatch(7216, Invitation(3, 4400, "Play?", 0));
        const std::string at = std::to_string(static_cast<int32_t>(c.scene)) + "/" + std::to_string(c.page) + "/" + std::to_string(c.rootState);
        EXPECT_EQ(3, s_Invite.mode) << at;
        EXPECT_EQ(4400, s_Invite.value) << at;
        if (c.busy)
        {
            EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{Answer(0, 3, 4400, 1)}), TakeSent()) << at;
            EXPECT_EQ(0, s_Invite.answer) << at;
            EXPECT_EQ(Strings{}, m_Ui.Shown()) << at;
        }
        else
        {
            EXPECT_TRUE(TakeSent().empty()) << at;
            EXPECT_EQ(Strings{"InvitationNotice Play?"}, m_Ui.Shown()) << at;
        }
    }
}

// Style 1 opens the session screen: 1 accepts with (1, 1), 2 and 3 decline
// with (0, 0), each hiding the screen. Any other style is the system
// dialog's notice: 0 accepts, 1 declines, others do nothing.
TEST_F(ResponseHandlersSessionsTest, TheInvitationsAnswersSendTheirPairsAndSetTheFlag)
{
    Game::SceneLoader::Load(SceneId::Lobby, true);
    struct Case
    {
        uint8_t style;
        int32_t answer;
        std::vector<std::pair<uint16_t, Bytes>> sent;
        uint8_t flag;
        Strings shown;
    };
    const std::vector<Case> cases = {
        {1, 1, {Answer(1, 5, 77, 1)}, 1, {"HideHolderScreen 18"}},
        {1, 2, {Answer(0, 5, 77, 0)}, 0, {"HideHolderScreen 18"}},
        {1, 3, {Answer(0, 5, 77, 0)}, 0, {"HideHolderScreen 18"}},
        {1, 0, {}, 9, {}},
        {0, 0, {Answer(1, 5, 77, 1)}, 1, {}},
        {2, 1, {Answer(0, 5, 77, 0)}, 0, {}},
        {0, 2, {}, 9, {}},
    };
    for (const Case& c : cases)
    {
        s_Invite.answer = 9;
        Dispatch(7216, Invitation(5, 77, "Hi", c.style));
        const std::string at = std::to_string(c.style) + "/" + std::to_string(c.answer);
        EXPECT_EQ(c.style == 1 ? Strings{"SessionScreen 18 950"} : Strings{"InvitationNotice Hi"}, m_Ui.Shown()) << at;
        ASSERT_NE(nullptr, m_Ui.LastNoticeCallback()) << at;
        m_Ui.LastNoticeCallback()->Invoke(c.answer);
        EXPECT_EQ(c.sent, TakeSent()) << at;
        EXPECT_EQ(c.flag, s_Invite.answer) << at;
        EXPECT_EQ(c.shown, m_Ui.Shown()) << at;
    }
}

// A failed challenge hides the session screen before the failure popup; a
// sent one shows the choice popup naming the user (unless the match scene
// runs a session of its own in state 12 or 7); answer 2 withdraws it.
TEST_F(ResponseHandlersSessionsTest, AChallengesReplyShowsTheChoiceThatCanWithdrawIt)
{
    Dispatch(7215, {0x10, 0x27});
    const Strings failed = m_Ui.Shown();
    ASSERT_EQ(2u, failed.size());
    EXPECT_EQ("HideHolderScreen 18", failed[0]);
    EXPECT_EQ(0u, failed[1].rfind("MessagePopup 0 ", 0)) << failed[1];

    auto* constants = Game::SessionConstantTable::get_Instance();
    for (int32_t i = 0; i < Game::SessionConstantTable::kCount; ++i)
        ScriptListAdd(constants->m_Values, 100 + i);
    Game::FriendEntry* friendEntry = ScriptNew<Game::FriendEntry>();
    friendEntry->m_Profile->set_TeamId(61);
    friendEntry->m_Profile->set_UserName(ScriptingStringNew("Rival"));
    Game::FriendHub::get_Instance()->AddFriend(friendEntry);
    s_Invite.target = 61;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptingStringNew("Rival");
    const std::string choice = "Choice 1  | " + ScriptingStringToUtf8(Game::LocalizedText::Format(991067, args)) + " | " + Text(991073) + " 101 116";

    struct Case
    {
        SceneId scene;
        int32_t state;
        bool shown;
    };
    const Case cases[] = {{SceneId::Match, 12, false}, {SceneId::Match, 7, false}, {SceneId::Match, 5, true}, {SceneId::Lobby, 12, true}};
    for (const Case& c : cases)
    {
        Game::SceneLoader::Load(c.scene, true);
        s_Invite.state = c.state;
        m_Ui.Calls().clear();
        Dispatch(7215, {0, 0});
        EXPECT_EQ(c.shown ? Strings{choice} : Strings{}, m_Ui.Shown()) << c.state;
    }
    for (const int32_t answer : {0, 1, 3})
    {
        m_Ui.LastNoticeCallback()->Invoke(answer);
        EXPECT_TRUE(TakeSent().empty()) << answer;
    }
    m_Ui.LastNoticeCallback()->Invoke(2);
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{7217, {}}}), TakeSent());
}

// The other side's withdrawal closes the dialog, whose open invitation
// notice is declined by its closing, then hides the session screen.
TEST_F(ResponseHandlersSessionsTest, AWithdrawalClosesTheDialogDecliningItsNotice)
{
    Game::SceneLoader::Load(SceneId::Lobby, true);
    Dispatch(7216, Invitation(2, 9, "Hi", 0));
    m_Ui.Shown();
    Dispatch(7219, {0, 0});
    EXPECT_EQ((Strings{"CloseSystemDialog", "HideHolderScreen 18"}), m_Ui.Shown());
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{Answer(0, 2, 9, 0)}), TakeSent());
    EXPECT_EQ(0, s_Invite.answer);
    Dispatch(7219, {0x10, 0x27});
    const Strings failed = m_Ui.Shown();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].rfind("MessagePopup 0 ", 0)) << failed[0];
}

// The answer's reply closes the popup normally when accepted, at once
// otherwise; the start hides the screens or names why it failed.
TEST_F(ResponseHandlersSessionsTest, TheAnswersReplyAndTheStartHideTheirScreens)
{
    for (const uint8_t flag : {1, 0})
    {
        s_Invite.answer = flag;
        PendingRequestSet::Begin1(7220);
        Dispatch(7221, {0, 0});
        EXPECT_EQ((Strings{flag == 1 ? "HideMessagePopup 1" : "HideMessagePopup 0", "HideHolderScreen 18"}), m_Ui.Shown()) << int(flag);
        EXPECT_FALSE(PendingRequestSet::IsPending1(7220));
    }
    struct Case
    {
        Bytes body;
        Strings shown;
    };
    const Case cases[] = {
        {{1, 0}, {"HideChoicePopup", "HideHolderScreen 18", "HideHolderScreen 26"}},
        {{1, 1}, {"HideChoicePopup", "HideHolderScreen 18", "HideHolderScreen 26"}},
        {{0, 1}, {"HideChoicePopup", "ShowMessage 0 " + Text(991082), "HideHolderScreen 18"}},
        {{0, 0}, {"HideChoicePopup", "ShowMessage 0 " + Text(920115), "HideHolderScreen 18"}},
        {{2, 3}, {"HideChoicePopup", "ShowMessage 0 " + Text(920115), "HideHolderScreen 18"}},
    };
    for (const Case& c : cases)
    {
        Dispatch(7222, c.body);
        EXPECT_EQ(c.shown, m_Ui.Shown()) << int(c.body[0]) << "/" << int(c.body[1]);
    }
}

// A tournament entry opens the tournament scene on its entry page; a full
// tournament shows its own text instead of the failure popup.
TEST_F(ResponseHandlersSessionsTest, ATournamentEntryOpensItsSceneOrNamesAFullTournament)
{
    Game::SceneLoader::Load(SceneId::Lobby, true);
    Dispatch(8205, {0x62, 0xEA});
    EXPECT_EQ(Strings{"ShowText 0 950105 0"}, m_Ui.Shown());
    EXPECT_EQ(SceneId::Lobby, Game::SceneLoader::get_CurrentScene());
    Dispatch(8205, NetTesting::WithCode(0, NetTesting::SuccessBodies().at(8205)));
    EXPECT_EQ(SceneId::Events, Game::SceneLoader::get_CurrentScene());
    EXPECT_EQ(2, Game::SceneLoader::get_SceneParam());
}
}  // namespace
