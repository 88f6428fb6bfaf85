#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/FriendTuning.h"
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/FriendReplies.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

using Game::FriendHub;
using Game::PendingRequestSet;
using Game::ResponseHandlers;

namespace
{
using Bytes = std::vector<uint8_t>;

class ResponseHandlersFriendsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        Game::SetGameUi(nullptr);
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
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
    // The calls that change what the user sees, in order.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const std::string& call : m_Ui.Calls())
            if (call.rfind("WaitIndicator", 0) != 0)
                shown.push_back(call);
        m_Ui.Calls().clear();
        return shown;
    }
    std::vector<uint16_t> TakeSentOpcodes()
    {
        std::vector<uint16_t> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back(item->m_Opcode);
        return sent;
    }
    template<class T>
    static T* Record(int32_t userId, const char* name)
    {
        T* record = ScriptNew<T>();
        record->m_Profile->set_TeamId(userId);
        if (name != nullptr)
            record->m_Profile->set_UserName(ScriptingStringNew(name));
        return record;
    }
    static std::string Named(int32_t textId, const char* name)
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
        args->Begin()[0] = ScriptingStringNew(name);
        return "ShowMessage 0 " + ScriptingStringToUtf8(Game::LocalizedText::Format(textId, args));
    }
    static Bytes IdList(std::vector<int32_t> ids) { return NetTesting::WithCode(0, NetTesting::FriendIdListBytes(ids)); }
    static Bytes OneId(int32_t id)
    {
        Bytes out;
        NetTesting::LoginBytes::I32(out, id);
        out.push_back(0);
        return NetTesting::WithCode(0, out);
    }

    Game::RecordingGameUi m_Ui;
};

// Each reply's success work: its confirmation (if any), then the redraw.
TEST_F(ResponseHandlersFriendsTest, EachReplyConfirmsAndRedrawsTheUserList)
{
    struct Case
    {
        uint16_t opcode;
        Bytes body;
        std::vector<std::string> shown;
    };
    // The searched text and its three values, then one candidate.
    const Bytes found = NetTesting::WithCode(0, [] {
        Bytes out;
        NetTesting::LoginBytes::Text(out, "Bo");
        for (int i = 0; i < 3; ++i)
            NetTesting::LoginBytes::I32(out, 0);
        NetTesting::FriendCandidateListBytes(out, {{41, 1, "Ed"}});
        return out;
    }());
    Bytes requests;
    NetTesting::FriendRequestListBytes(requests, {{{21, 3, "Cy"}, 60}});
    const std::vector<Case> cases = {
        {8103, NetTesting::WithCode(0, NetTesting::FriendListBody()), {"UserListRefresh"}},
        {8105, found, {"UserListRefresh"}},
        {8107, NetTesting::WithCode(0, requests), {"UserListRefresh"}},
        {8109, OneId(21), {"ShowText 0 991049 0", "UserListRefresh"}},
        {8111, IdList({21}), {"ShowText 0 991050 0", "UserListRefresh"}},
        {8113, NetTesting::WithCode(0, requests), {"UserListRefresh"}},
        {8117, IdList({21}), {"ShowText 0 991051 0", "UserListRefresh"}},
        {8121, IdList({11}), {"ShowText 0 991062 1.5", "UserListRefresh"}},
    };
    for (const Case& c : cases)
    {
        Dispatch(c.opcode, c.body);
        EXPECT_EQ(c.shown, Shown()) << c.opcode;
        EXPECT_TRUE(TakeSentOpcodes().empty()) << c.opcode;
    }
}

// A failure shows the failure popup and redraws nothing.
TEST_F(ResponseHandlersFriendsTest, AFailureShowsOnlyTheFailurePopup)
{
    for (const uint16_t opcode : {8101, 8103, 8105, 8107, 8109, 8111, 8113, 8115, 8117, 8119, 8121, 8123})
    {
        Dispatch(opcode, {0x10, 0x27});
        const std::vector<std::string> shown = Shown();
        ASSERT_EQ(1u, shown.size()) << opcode;
        EXPECT_EQ(0u, shown[0].rfind("MessagePopup 0 ", 0)) << opcode << " " << shown[0];
        EXPECT_TRUE(TakeSentOpcodes().empty()) << opcode;
    }
}

// The overview's tab type picks the redraw: 0 opens the screen itself.
TEST_F(ResponseHandlersFriendsTest, TheOverviewRedrawsTheTabOfItsType)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "UserListShow"}, {1, "UserListTab 26"}, {2, "UserListTab 27"}, {5, "UserListTab 110"}, {3, "UserListTab 110"}};
    for (const auto& [tab, call] : cases)
    {
        Dispatch(8101, NetTesting::WithCode(0, NetTesting::FriendOverviewBody(tab)));
        EXPECT_EQ(std::vector<std::string>{call}, Shown()) << int(tab);
    }
}

// The request and removal confirmations name the reply's user, or nobody.
TEST_F(ResponseHandlersFriendsTest, TheNamedConfirmationsTakeTheUsersName)
{
    FriendHub::get_Instance()->AddRecommended(Record<Game::FriendCandidate>(41, "Ed"));
    FriendHub::get_Instance()->AddFriend(Record<Game::FriendEntry>(11, "Ann"));
    Dispatch(8115, OneId(41));
    EXPECT_EQ((std::vector<std::string>{Named(991060, "Ed"), "UserListRefresh"}), Shown());
    Dispatch(8123, IdList({11}));
    EXPECT_EQ((std::vector<std::string>{Named(991063, "Ann"), "UserListRefresh"}), Shown());
    // Nobody of that id: the name is empty.
    Dispatch(8115, OneId(99));
    EXPECT_EQ((std::vector<std::string>{Named(991060, ""), "UserListRefresh"}), Shown());
    Dispatch(8123, IdList({99}));
    EXPECT_EQ((std::vector<std::string>{Named(991063, ""), "UserListRefresh"}), Shown());
}

// 8119 fetches the list again and leaves the redraw to that reply.
TEST_F(ResponseHandlersFriendsTest, TheListSendFetchesTheListAgainWithoutARedraw)
{
    Dispatch(8119, {0, 0});
    EXPECT_EQ(std::vector<std::string>{"ShowText 0 991061 0"}, Shown());
    EXPECT_EQ(std::vector<uint16_t>{8102}, TakeSentOpcodes());
    PendingRequestSet::Clear1();
    Dispatch(8103, NetTesting::WithCode(0, NetTesting::FriendListBody()));
    EXPECT_EQ(std::vector<std::string>{"UserListRefresh"}, Shown());
}
}  // namespace
