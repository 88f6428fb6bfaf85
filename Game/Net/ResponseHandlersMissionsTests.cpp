#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Data/UserProfile.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionResultModel.h"
#include "Game/Missions/MissionText.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Missions/RecordStore.h"
#include "Game/Missions/TableMission.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/MissionReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

using Game::PendingRequestSet;
using Game::ResponseHandlers;
using NetTesting::Raised;

namespace
{
using Bytes = std::vector<uint8_t>;

// The UI with the screens the test opens and the result popup's model.
class MissionsUi : public Game::RecordingGameUi
{
public:
    bool IsScreenOpen(int32_t slot) override
    {
        RecordingGameUi::IsScreenOpen(slot);
        return m_Open.count(slot) != 0;
    }
    Game::MissionResultModel* GetMissionResultModel() override
    {
        RecordingGameUi::GetMissionResultModel();
        return m_Model;
    }
    // The calls that change what the user sees, in order.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const std::string& call : Calls())
            if (call.rfind("ScreenOpen", 0) != 0 && call.rfind("WaitIndicator", 0) != 0 && call != "MissionResultModel")
                shown.push_back(call);
        Calls().clear();
        return shown;
    }

    std::set<int32_t> m_Open;
    Game::MissionResultModel* m_Model = nullptr;
};

// The stage's book: rows 501 and 502; reward sets of missions 1 (item 801
// of category 1 x5, 809 of category 9 x3), 2 (802 of category 2 x7, 905
// of no counted category x1) and 3 (809 x4). Stages: 1 pays 100 in kind 0,
// 2 pays 700 in kind 1. The board's book: chain 44, steps 1 and 2. The
// tracker: group 1, missions 11 and 12 (targets 5 and 10).
class ResponseHandlersMissionsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_Assets.Set("EightColumnTable", "501\t9501\t9601\t0\t0\t0\t0\t7\n502\t9502\t9602\t0\t0\t0\t0\t8\n");
        m_Assets.Set("MissionRewardTable", "1\t801\t5\t809\t3\n2\t802\t7\t905\t1\n3\t809\t4\t0\t0\n");
        m_Assets.Set("LevelStepTable", "1\t100\t0\n2\t700\t1\n");
        m_Assets.Set("BoardGroupTable", "2\t0\t20\t1\t0\n21\t0\t21\t0\t2\n");
        m_Assets.Set("BoardMissionTable", "5\t21\t44\t1\t505\t605\t0\t0\t2\t1\t9003\n6\t21\t44\t2\t506\t606\t0\t0\t4\t1\t9003\n");
        m_Assets.Set("MissionGroupTable", "1\t0\t991\t0\t0\n");
        m_Assets.Set("MissionTable", "11\t1\t1\t8011\t0\t0\t0\t5\t0\t0\n12\t1\t2\t8012\t0\t0\t0\t10\t0\t0\n");
        for (const char* table : {"EightColumnTable", "MissionRewardTable", "LevelStepTable", "BoardGroupTable", "BoardMissionTable", "MissionGroupTable", "MissionTable"})
            ASSERT_TRUE(Load(table)) << table;
        ItemTableTesting::ClearItemRows();
        ItemTableTesting::AddItemRows(801, 809);
        ItemTableTesting::AddItemRows(905, 905);
        const std::pair<int32_t, int32_t> categories[] = {{801, 1}, {802, 2}, {804, 4}, {809, 9}};
        for (const auto& [id, category] : categories)
            Game::ItemTable::Find(id)->Category = category;
        Game::MissionTracker::get_Instance()->Init();
        Game::UserInfo::get_Instance()->m_MyTeamId = 4242;
    }
    void TearDown() override
    {
        Game::MissionTracker::get_Instance()->Reset();
        ItemTableTesting::ClearItemRows();
        Game::EightColumnTable::get_Instance()->Unload();
        Game::MissionRewardTable::get_Instance()->Unload();
        Game::LevelStepTable::get_Instance()->Unload();
        Game::LevelStepTable::get_Instance()->set_NonPositiveCount(0);
        Game::LevelStepTable::get_Instance()->set_PositiveCount(0);
        Game::BoardGroupTable::get_Instance()->Unload();
        Game::BoardMissionTable::get_Instance()->Unload();
        Game::MissionGroupTable::get_Instance()->Unload();
        Game::MissionGroupTable::s_Count = 0;
        Game::MissionTable::get_Instance()->Unload();
        Game::SetGameUi(nullptr);
        Game::Singleton<ResponseHandlers>::s_Instance = nullptr;
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static bool Load(const std::string& table)
    {
        if (table == "EightColumnTable")
            return Game::EightColumnTable::get_Instance()->Load();
        if (table == "MissionRewardTable")
            return Game::MissionRewardTable::get_Instance()->Load();
        if (table == "LevelStepTable")
            return Game::LevelStepTable::get_Instance()->Load();
        if (table == "BoardGroupTable")
            return Game::BoardGroupTable::get_Instance()->Load();
        if (table == "BoardMissionTable")
            return Game::BoardMissionTable::get_Instance()->Load();
        if (table == "MissionGroupTable")
            return Game::MissionGroupTable::get_Instance()->Load();
        return Game::MissionTable::get_Instance()->Load();
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    Game::PacketReader* Dispatch(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = Reader(opcode, bytes);
        ResponseHandlers::get_Instance()->Dispatch(opcode, reader);
        return reader;
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::MissionBook* Book() { return Game::MissionTracker::get_Instance()->get_TrackStore(); }
    // Missions 1 (row 501, complete), 2 (row 502, in progress), 3 (row 501).
    void LoadBook(int32_t stage = 0)
    {
        Dispatch(8001, NetTesting::WithCode(0, NetTesting::MissionBookBytes(60, static_cast<uint8_t>(stage), {{1, 501, 5, 5, 0}, {2, 502, 1, 5, 0}, {3, 501, 9, 9, 0}})));
        m_Ui.Shown();
        TakeSent();
        PendingRequestSet::Clear1();
    }
    static std::string Text(int32_t id) { return ScriptingStringToUtf8(Game::LocalizedText::Get(id)); }

    MissionsUi m_Ui;
    DataTableTesting::ScopedTableAssets m_Assets;
};

// --- The mission book (8001 to 8005) ------------------------------------------------

TEST_F(ResponseHandlersMissionsTest, TheListReplyRefreshesTheBookThenTheHubWhenOpen)
{
    for (const bool open : {false, true})
    {
        m_Ui.m_Open = open ? std::set<int32_t>{Game::kMissionHubSlot} : std::set<int32_t>{};
        // Stage 1 of 2: the next stage pays 700 in kind 1.
        Dispatch(8001, NetTesting::WithCode(0, NetTesting::MissionBookBytes(60, 1, {{1, 501, 5, 5, 0}})));
        EXPECT_EQ(1, Book()->get_Stage()->get_RewardKind());
        EXPECT_EQ(700, Book()->get_Stage()->get_RewardAmount1());
        EXPECT_EQ(open ? std::vector<std::string>{"RefreshMissionHub"} : std::vector<std::string>{}, m_Ui.Shown()) << open;
    }
    // A failure does nothing at all.
    m_Ui.m_Open = {Game::kMissionHubSlot};
    Book()->get_Stage()->set_RewardKind(9);
    Dispatch(8001, {0x10, 0x27});
    EXPECT_EQ(9, Book()->get_Stage()->get_RewardKind());
    EXPECT_TRUE(m_Ui.Shown().empty());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ResponseHandlersMissionsTest, AClaimSumsItsRewardsByCategoryReloadsTheBookAndShowsThem)
{
    LoadBook();
    const std::string text = Text(ResponseHandlers::kMissionClaimedTextId);
    struct Case
    {
        const char* name;
        std::vector<uint8_t> ids;
        std::vector<std::vector<NetTesting::MissionRewardLineDesc>> lines;
        std::string shown;
    };
    const Case cases[] = {
        // Category 1: 5 + 2, category 2: 7, category 9: 3; item 905 is not counted.
        {"two missions", {1, 2}, {{{801, 5}, {809, 3}}, {{802, 7}, {905, 1}}}, "ShowRewards 42100001x3 " + text + " 5 7 -1"},
        {"category 9 only", {3}, {{{809, 4}}}, "ShowRewards 42100001x4 " + text + " -1 -1 -1"},
        {"no category 9", {2}, {{{802, 7}, {905, 1}}}, "ShowRewards  " + text + " -1 7 -1"},
        {"a negative sum has no slot", {1}, {{{801, -5}, {809, 0}}}, "ShowRewards  " + text + " -1 -1 -1"},
        {"nothing claimed", {}, {}, "ShowText 0 990808 0"},
    };
    for (const Case& c : cases)
    {
        Dispatch(8003, NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes(c.ids, c.lines)));
        EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", c.shown}), m_Ui.Shown()) << c.name;
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.name;
        EXPECT_EQ(8000, sent[0].first) << c.name << ": the book is reloaded";
        PendingRequestSet::Clear1();
    }
    // A failure, or a mission the book does not hold, does nothing.
    Dispatch(8003, {0x10, 0x27});
    Dispatch(8003, NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({9}, {})));
    EXPECT_TRUE(m_Ui.Shown().empty());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ResponseHandlersMissionsTest, ARenewalRefreshesTheTopBarAndReloadsTheBook)
{
    Dispatch(8005, NetTesting::WithCode(0, NetTesting::BookRefreshBytes(5, 0, 900, 0, 0)));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar"}), m_Ui.Shown());
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(8000, sent[0].first);
    PendingRequestSet::Clear1();
    Dispatch(8005, {0x10, 0x27});
    const std::vector<std::string> shown = m_Ui.Shown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].rfind("MessagePopup 0 ", 0));
    EXPECT_TRUE(TakeSent().empty());
}

// --- The notices (8006, 8007, 8009) --------------------------------------------------

TEST_F(ResponseHandlersMissionsTest, AMissionDoneNoticeShowsForEachBookEntryOfTheRowsNamed)
{
    LoadBook();
    // Row 777 is not in the book; row 501 names missions 1 and 3: the first.
    Game::PacketReader* reader = Dispatch(8006, NetTesting::MissionDoneNoticeBytes({502, 777, 501}));
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ((std::vector<std::string>{"MissionDone", "MissionDone"}), m_Ui.Shown());
    EXPECT_EQ(Book()->FindById(1), m_Ui.LastNoticeSubject());
    Game::DialogAnswer* callback = m_Ui.LastNoticeCallback();
    ASSERT_NE(nullptr, callback);
    Dispatch(8006, NetTesting::MissionDoneNoticeBytes({502}));
    EXPECT_EQ(callback, m_Ui.LastNoticeCallback()) << "made once, then reused";
    EXPECT_EQ(Book()->FindById(2), m_Ui.LastNoticeSubject());
    m_Ui.Shown();

    callback->Invoke(1);
    EXPECT_TRUE(m_Ui.Shown().empty()) << "only answer 0 acts";
    callback->Invoke(0);
    EXPECT_EQ((std::vector<std::string>{"MissionHub 17 950 0", "HideSystemDialog"}), m_Ui.Shown());

    Dispatch(8006, NetTesting::MissionDoneNoticeBytes({777}));
    EXPECT_TRUE(m_Ui.Shown().empty()) << "an id the book does not hold shows nothing";
    const Bytes cut = NetTesting::MissionDoneNoticeBytes({501, 502});
    EXPECT_EQ("EndOfStreamException", Raised([&] { Dispatch(8006, Bytes(cut.begin(), cut.end() - 1)); }));
    EXPECT_TRUE(m_Ui.Shown().empty()) << "a cut notice shows nothing";
}

TEST_F(ResponseHandlersMissionsTest, ABoardStepNoticeNamesTheStepAfterTheOneReported)
{
    // Flag 0: nothing more is read.
    Game::PacketReader* none = Dispatch(8007, {0, 44, 0});
    EXPECT_EQ(1, none->get_Position());
    EXPECT_TRUE(m_Ui.Shown().empty());
    // A chain step the board's book does not hold: nothing.
    Dispatch(8007, NetTesting::BoardStepNoticeBytes(1, 44, 2));
    EXPECT_TRUE(m_Ui.Shown().empty());

    Dispatch(8007, NetTesting::BoardStepNoticeBytes(1, 44, 1));
    EXPECT_EQ((std::vector<std::string>{"EntryNotice"}), m_Ui.Shown());
    Game::TableMission* step2 = Game::MissionTracker::get_Instance()->get_RecordStore()->FindMission(44, 2);
    ASSERT_NE(nullptr, step2);
    EXPECT_EQ(step2, m_Ui.LastNoticeSubject());
    Game::DialogAnswer* callback = m_Ui.LastNoticeCallback();
    ASSERT_NE(nullptr, callback);
    callback->Invoke(2);
    EXPECT_TRUE(m_Ui.Shown().empty());
    callback->Invoke(0);
    EXPECT_EQ((std::vector<std::string>{"MissionHub 17 950 2", "MissionHubEntry", "HideSystemDialog"}), m_Ui.Shown());
    EXPECT_EQ(step2, m_Ui.LastHubEntry()) << "the closure carries its mission";

    EXPECT_EQ("EndOfStreamException", Raised([&] { Dispatch(8007, {1, 44}); }));
    EXPECT_TRUE(m_Ui.Shown().empty());
}

TEST_F(ResponseHandlersMissionsTest, ATrackedNoticeUpdatesThePanelAndAnnouncesADoneMission)
{
    // Below the target: the panel only; the hub is closed.
    Dispatch(8009, NetTesting::TrackedNoticeBytes(1, 12, 3, 0));
    EXPECT_EQ((std::vector<std::string>{"UpdateMissionPanel"}), m_Ui.Shown());
    // Done, with the hub open: the notice of the mission's row, then the hub.
    m_Ui.m_Open = {Game::kMissionHubSlot};
    Dispatch(8009, NetTesting::TrackedNoticeBytes(1, 12, 10, 0));
    EXPECT_EQ((std::vector<std::string>{"UpdateMissionPanel", "MissionNotice", "RefreshMissionHub"}), m_Ui.Shown());
    EXPECT_EQ(Game::MissionTable::FindMission(1, 12), m_Ui.LastNoticeSubject());
    Game::DialogAnswer* callback = m_Ui.LastNoticeCallback();
    ASSERT_NE(nullptr, callback);
    // Rewarded (flag 1) is not "done": no notice.
    Dispatch(8009, NetTesting::TrackedNoticeBytes(1, 12, 10, 1));
    EXPECT_EQ((std::vector<std::string>{"UpdateMissionPanel", "RefreshMissionHub"}), m_Ui.Shown());
    Dispatch(8009, NetTesting::TrackedNoticeBytes(1, 11, 5, 0));
    EXPECT_EQ(callback, m_Ui.LastNoticeCallback()) << "made once, then reused";
    m_Ui.Shown();

    callback->Invoke(0);
    EXPECT_EQ((std::vector<std::string>{"RefreshMissionHub", "HideSystemDialog"}), m_Ui.Shown()) << "the open hub is refreshed";
    m_Ui.m_Open.clear();
    callback->Invoke(0);
    EXPECT_EQ((std::vector<std::string>{"MissionHub 17 950 1", "HideSystemDialog"}), m_Ui.Shown()) << "a closed hub opens on tab 1";
    callback->Invoke(1);
    EXPECT_TRUE(m_Ui.Shown().empty());
}

// --- The tracked mission's reward (8011) ----------------------------------------------

TEST_F(ResponseHandlersMissionsTest, ATrackedRewardFillsTheResultPopupAndOpensIt)
{
    Game::MissionResultModel* model = ScriptNew<Game::MissionResultModel>();
    model->m_Value1 = 5;
    model->m_Third->m_DisplayMode = 9;
    m_Ui.m_Model = model;
    m_Ui.m_Open = {ResponseHandlers::kProfileScreenSlot};
    Game::UserInfo::get_Instance()->get_Profile()->set_LoginValue(150);
    NetTesting::TrackedRewardDesc d;
    d.missionId = 12;
    d.group = 1;
    d.key = 12;
    d.value = 10;
    d.gained = 40;
    d.experience = 190;
    d.itemId = 905;
    d.itemAmount = 2;
    Dispatch(8011, NetTesting::WithCode(0, NetTesting::TrackedRewardBytes(d)));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "RefreshMissionPanel", "MissionResult 22"}), m_Ui.Shown());
    ASSERT_EQ(model, m_Ui.LastResultModel()) << "the popup's own model, reset and refilled";
    EXPECT_EQ(0, model->m_Value1);
    EXPECT_EQ(1, model->m_OpenFlag);
    Game::MissionResultSection* first = model->m_First;
    EXPECT_EQ((std::vector<int64_t>{0, 40, 150, 1, 1}), (std::vector<int64_t>{first->m_Value0, first->m_Value1, first->m_Value2, first->m_Value3, first->m_Value4}));
    EXPECT_EQ(ResponseHandlers::kMissionResultCaption1, first->m_CaptionId);
    EXPECT_EQ(ResponseHandlers::kMissionResultText1, first->m_TextId);
    EXPECT_TRUE(first->m_Prepared);
    EXPECT_EQ(ResponseHandlers::kMissionResultCaption2, model->m_Second->m_CaptionId);
    EXPECT_EQ(ResponseHandlers::kMissionResultText2, model->m_Second->m_TextId);
    EXPECT_EQ(3, model->m_Second->m_DisplayMode);
    Game::MissionResultSection* third = model->m_Third;
    EXPECT_EQ(ResponseHandlers::kMissionResultCaption3, third->m_CaptionId);
    EXPECT_EQ(0, third->m_DisplayMode) << "reset";
    EXPECT_EQ(3, third->m_DisplayValue1);
    EXPECT_EQ(3, third->m_DisplayValue2);
    // The mission's row (group 1, mission 12): its two texts joined, in text 990862.
    ScriptingStringPtr step = nullptr;
    ScriptingStringPtr description = nullptr;
    Game::MissionText::Texts(Game::MissionTable::FindMission(1, 12), step, description);
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptingStringNew((ScriptingStringToUtf8(step) + " " + ScriptingStringToUtf8(description)).c_str());
    ASSERT_NE(nullptr, third->m_Text);
    EXPECT_EQ(ScriptingStringToUtf8(Game::LocalizedText::Format(ResponseHandlers::kMissionResultText3, args)), ScriptingStringToUtf8(third->m_Text));
    ASSERT_NE(nullptr, third->m_Item) << "item 905 x2 has a row";
    EXPECT_EQ(905, third->m_Item->m_ItemId);
    // The profile screen is open: its page is asked again for the user.
    const auto sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7024, sent[0].first);
    EXPECT_EQ((Bytes{0x92, 0x10, 0, 0}), sent[0].second) << "the user's own team id 4242";

    // The close action: the panel marked, the hub refreshed when open.
    ScriptingSystemAction* close = m_Ui.LastResultClose();
    ASSERT_NE(nullptr, close);
    m_Ui.m_Open = {Game::kMissionHubSlot};
    close->Invoke();
    EXPECT_EQ((std::vector<std::string>{"MarkMissionPanel", "RefreshMissionHub"}), m_Ui.Shown());

    // A second reward: a fresh model (none open), no row, an item without a
    // row (not shown), the same close action; the profile screen closed.
    m_Ui.m_Model = nullptr;
    m_Ui.m_Open.clear();
    d.missionId = 99;
    d.itemId = 7777;
    Dispatch(8011, NetTesting::WithCode(0, NetTesting::TrackedRewardBytes(d)));
    ASSERT_NE(nullptr, m_Ui.LastResultModel());
    EXPECT_NE(model, m_Ui.LastResultModel());
    EXPECT_EQ(nullptr, m_Ui.LastResultModel()->m_Third->m_Text);
    EXPECT_EQ(nullptr, m_Ui.LastResultModel()->m_Third->m_Item);
    EXPECT_EQ(close, m_Ui.LastResultClose()) << "made once, then reused";
    EXPECT_TRUE(TakeSent().empty());

    // A failure: the popup only.
    m_Ui.Shown();
    Dispatch(8011, {0x10, 0x27});
    const std::vector<std::string> shown = m_Ui.Shown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].rfind("MessagePopup 0 ", 0));
}

// --- Achievements (8013, 8015) --------------------------------------------------------

TEST_F(ResponseHandlersMissionsTest, AchievementRepliesUpdateTheBoardsBookAndTheOpenHub)
{
    Game::RecordStore* store = Game::MissionTracker::get_Instance()->get_RecordStore();
    Game::TableMission* listed = store->FindMission(44, 1);
    ASSERT_NE(nullptr, listed);
    m_Ui.m_Open = {Game::kMissionHubSlot};
    // Step 0 claimed, progress 1 on step 1.
    Dispatch(8013, NetTesting::WithCode(0, NetTesting::ChainStatesBytes({{44, 0, 1}})));
    EXPECT_EQ(1, listed->m_Current);
    EXPECT_EQ((std::vector<std::string>{"RefreshMissionHub"}), m_Ui.Shown());
    // Step 1 claimed: the listed mission moves on to step 2.
    Dispatch(8015, NetTesting::WithCode(0, NetTesting::ChainClaimBytes({{44, 1}}, {})));
    EXPECT_EQ(2, listed->m_Step);
    const std::vector<std::string> shown = m_Ui.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("RefreshMissionHub", shown.back());
    // Failures: the popup, nothing applied.
    for (uint16_t opcode : {8013, 8015})
    {
        Dispatch(opcode, {0x10, 0x27});
        const std::vector<std::string> failed = m_Ui.Shown();
        ASSERT_EQ(1u, failed.size()) << opcode;
        EXPECT_EQ(0u, failed[0].rfind("MessagePopup 0 ", 0)) << opcode;
    }
    EXPECT_EQ(2, listed->m_Step);
}
}  // namespace
