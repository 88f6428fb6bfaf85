#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/BadgeStore.h"
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

using Game::PendingRequestSet;
using Game::ResponseHandlers;

namespace
{
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// The UI with a profile screen present or not.
class ProfileUi : public Game::RecordingGameUi
{
public:
    bool IsHolderScreenPresent(int32_t slot) override
    {
        RecordingGameUi::IsHolderScreenPresent(slot);
        return slot == 10 && m_ProfilePresent;
    }
    Strings Shown()
    {
        Strings shown;
        for (const std::string& call : Calls())
            if (call.rfind("WaitIndicator", 0) != 0 && call.rfind("HolderScreenPresent", 0) != 0)
                shown.push_back(call);
        Calls().clear();
        return shown;
    }
    bool m_ProfilePresent = false;
};

class ResponseHandlersProfileTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::BadgeStore::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        Game::ProfileModel::s_OpenModel = nullptr;
        Game::ProfileModel::s_RefreshScreen = nullptr;
        Game::SetGameUi(nullptr);
        Game::BadgeStore::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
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
    ProfileUi m_Ui;
};

// The top bar's badge total: the decimal text below 100, the fixed text
// from 100 on.
TEST_F(ResponseHandlersProfileTest, TheBadgeTotalIsItsNumberBelowAHundredAndAFixedTextFromThere)
{
    const std::pair<int32_t, const char*> cases[] = {{0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {250, "99+"}};
    for (const auto& [total, text] : cases)
        EXPECT_EQ(text, ScriptingStringToUtf8(ResponseHandlers::BadgeTotalText(total))) << total;
}

// The badge list redraws the badge views, then shows the new total; a
// count of 0 removes its badge from the total.
TEST_F(ResponseHandlersProfileTest, TheBadgeListRedrawsTheViewsThenTheTotal)
{
    Dispatch(7029, NetTesting::BadgeListBytes({{1, 60, -1}, {2, 50, -1}}));
    EXPECT_EQ((Strings{"RefreshBadgeViews", "BadgeTotal 99+", "RefreshTopBar"}), m_Ui.Shown());
    Dispatch(7029, NetTesting::BadgeListBytes({{2, 0, -1}, {3, 4, -1}}));
    EXPECT_EQ((Strings{"RefreshBadgeViews", "BadgeTotal 64", "RefreshTopBar"}), m_Ui.Shown());
}

// The profile: redrawn while the screen is active, made active when
// present but inactive, otherwise opened inactive at 950; a failure
// changes nothing on the screen.
TEST_F(ResponseHandlersProfileTest, TheProfileOpensActivatesOrRedrawsItsScreen)
{
    static int32_t s_Redrawn = 0;
    Game::ProfileModel::s_RefreshScreen = [] { ++s_Redrawn; };
    struct Case
    {
        bool active;
        bool present;
        Strings shown;
        int32_t redrawn;
    };
    const Case cases[] = {
        {false, false, {"ProfileScreen 10 950 0"}, 0},
        {false, true, {"ActivateHolderScreen 10"}, 0},
        {true, true, {}, 1},
    };
    const Bytes reply = NetTesting::WithCode(0, NetTesting::SuccessBodies().at(7025));
    for (const Case& c : cases)
    {
        s_Redrawn = 0;
        Game::ProfileModel::s_OpenModel = c.active ? ScriptNew<Game::ProfileModel>() : nullptr;
        m_Ui.m_ProfilePresent = c.present;
        PendingRequestSet::Begin1(7024);
        Dispatch(7025, reply);
        EXPECT_EQ(c.shown, m_Ui.Shown()) << c.active << c.present;
        EXPECT_EQ(c.redrawn, s_Redrawn) << c.active << c.present;
        Dispatch(7025, {0x10, 0x27});
        EXPECT_EQ(Strings{}, m_Ui.Shown()) << "a failure is silent";
    }
}

// The upgrade book's snapshot and a level-up redraw the profile's sub-panel.
TEST_F(ResponseHandlersProfileTest, TheUpgradeRepliesRedrawTheProfilesSubPanel)
{
    for (const uint16_t opcode : {7023, 8301})
    {
        Dispatch(opcode, NetTesting::WithCode(0, NetTesting::SuccessBodies().at(opcode)));
        const Strings shown = m_Ui.Shown();
        ASSERT_FALSE(shown.empty()) << opcode;
        EXPECT_EQ("RefreshProfileSubPanel", shown.back()) << opcode;
        Dispatch(opcode, {0x10, 0x27});
        for (const std::string& call : m_Ui.Shown())
            EXPECT_NE("RefreshProfileSubPanel", call) << opcode << ": a failure redraws nothing";
    }
}
}  // namespace
