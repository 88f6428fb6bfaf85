#include <gtest/gtest.h>
#include "Game/Data/Hub/LeagueGroups.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Data/BadgeStore.h"
#include "Game/Data/CountdownHub.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/NoticeQueue.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Data/UserProfile.h"
#include "Game/Missions/MissionEntry.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::Raised;

namespace
{
using Bytes = std::vector<uint8_t>;

// An options store that keeps what is set.
class ProfileOptions : public Game::IGameOptionsStore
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

// Fresh stores for every test; the UI records.
class ServerProtocolProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshStores();
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        Game::SetGameOptionsStore(&m_Options);
        ServerProtocol::s_DefaultIconId = 1;
        ServerProtocol::s_DefaultEmblemId = 2;
        ServerProtocol::s_WeekdayValue = [] { return 5; };
        Game::Inventory::s_HasItemRow = [](int32_t itemId) { return itemId >= 900 && itemId < 1000; };
        // Slots stay while their item has a row: items 900 to 999.
        ItemTableTesting::ClearItemRows();
        ItemTableTesting::AddItemRows(900, 999);
    }
    void TearDown() override
    {
        ServerProtocol::s_DefaultIconId = 0;
        ServerProtocol::s_DefaultEmblemId = 0;
        ServerProtocol::s_WeekdayValue = nullptr;
        Game::Inventory::s_HasItemRow = nullptr;
        ItemTableTesting::ClearItemRows();
        Game::ResponseHandlers::s_NameCheckResult = nullptr;
        Game::SetGameOptionsStore(nullptr);
        Game::SetGameUi(nullptr);
        Game::LocalizedText::s_ServerDisplayValue = -1;
        Game::GameOptions::SetDisplayOption(0, 0);
        Game::GameOptions::SetDisplayOption(1, 0);
        FreshStores();
    }
    static void FreshStores()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::BadgeStore>::s_Instance = nullptr;
        Game::Singleton<Game::CountdownHub>::s_Instance = nullptr;
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
        Game::Singleton<Game::NoticeQueue>::s_Instance = nullptr;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    static Game::UserInfo* User() { return Game::UserInfo::get_Instance(); }
    static std::vector<std::string> Entries(Game::SelectableList* list)
    {
        // "<id><* when selected>:<flagA><flagB>/<value>"
        std::vector<std::string> shown;
        for (int32_t i = 0; i < list->get_Count(); ++i)
        {
            Game::SelectableEntry* e = ScriptListGet(list->get_Items(), i);
            shown.push_back(std::to_string(e->m_Id) + (e->m_IsSelected ? "*" : "") + ":" + (e->m_IsActive ? "1" : "0") +
                            (e->m_IsTimeLimited ? "1" : "0") + "/" + std::to_string(e->m_Value));
        }
        return shown;
    }
    // A picture of every store the login data writes, to compare before and after.
    static std::string Stores()
    {
        Game::UserInfo* user = User();
        std::string out = std::to_string(user->get_Profile()->get_TeamId()) + "|" + ScriptingStringToUtf8(user->get_UserName()) + "|" +
                          std::to_string(user->get_RenameCount()) + "|";
        for (int32_t kind = 0; kind < 10; ++kind)
            out += std::to_string(user->GetCurrency(kind)) + ",";
        out += "|" + std::to_string(user->get_Icons()->get_Count()) + "," + std::to_string(user->get_Emblems()->get_Count()) + "|" +
               std::to_string(Game::BadgeStore::get_Instance()->GetLitTotal()) + "|" + std::to_string(Game::Inventory::get_Instance()->get_Count()) +
               "|" + std::to_string(Game::DataHub::get_Instance()->get_IdList()->m_Size) + "|" +
               std::to_string(Game::TournamentHub::Live()->get_JoinedId()) + "|" + std::to_string(Game::DataHub::get_Instance()->get_EntryFlag()) +
               "|" + std::to_string(Game::CountdownHub::get_Instance()->get_Count()) + "|" +
               std::to_string(user->get_UpgradeBook()->GetKindValue(1));
        return out;
    }

    Game::RecordingGameUi m_Ui;
    ProfileOptions m_Options;
};

// --- Login -----------------------------------------------------------------------

TEST_F(ServerProtocolProfileTest, TheUserDataIsStoredInTheLoginsOrder)
{
    NetTesting::LoginUserData data;
    User()->SetCurrency(0, 55);  // a previous amount the login must not keep
    ASSERT_TRUE(ServerProtocol::ParseUserDataNotice(Reader(7008, NetTesting::UserDataBytes(data))).IsSuccess());

    Game::UserInfo* user = User();
    EXPECT_EQ(5001, user->get_Profile()->get_TeamId());
    EXPECT_EQ(5001, user->get_MyTeamId());
    EXPECT_EQ("Rookie", ScriptingStringToUtf8(user->get_UserName()));
    EXPECT_EQ(1, user->get_RenameCount());
    EXPECT_EQ(123456789012LL, user->get_Profile()->get_LoginValue());
    const std::pair<int32_t, int64_t> amounts[] = {{0, 100}, {1, 2000000000000LL}, {2, 30}, {6, 6}, {7, 7}, {9, 9}, {8, 0}};
    for (const auto& [kind, amount] : amounts)
        EXPECT_EQ(amount, user->GetCurrency(kind)) << "kind " << kind;
    EXPECT_EQ(0, user->GetPreviousCurrency(0)) << "stored without keeping the previous amount";
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < Game::DataHub::get_Instance()->get_IdList()->m_Size; ++i)
        ids.push_back(ScriptListGet(Game::DataHub::get_Instance()->get_IdList(), i));
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), ids);
    EXPECT_EQ(2, Game::DataHub::get_Instance()->get_EntryFlag()) << "club flag set: 2";
    EXPECT_EQ(2, Game::LeagueModeState::get_Instance()->get_Mode());
    EXPECT_EQ(1, Game::GameOptions::GetInt(Game::LeagueModeState::kLeagueOption)) << "league mode 2 sets option 42";
    EXPECT_EQ(44, Game::TournamentHub::Live()->get_JoinedId());
    EXPECT_TRUE(Game::TournamentHub::Live()->get_IsJoined());
    EXPECT_EQ(3, Game::LocalizedText::s_ServerDisplayValue);
    EXPECT_EQ(5, Game::GameOptions::GetDisplayOption(1)) << "the weekday value of today";
    EXPECT_NE(nullptr, Game::CountdownHub::get_Instance()->get_Main());
    EXPECT_EQ(1, Game::CountdownHub::get_Instance()->get_Count()) << "the hub's refresh, due at once";
    EXPECT_TRUE(Game::BadgeStore::get_Instance()->IsLit(1));
    EXPECT_TRUE(Game::BadgeStore::get_Instance()->IsLit(3)) << "negative seconds: lit without limit";
    // Icons: the two sent, then the default; the selected one (11) marked.
    EXPECT_EQ((std::vector<std::string>{"10:10/0", "11*:11/2", "1:10/0"}), Entries(user->get_Icons()));
    EXPECT_EQ(11, user->get_ProfileIconId());
    EXPECT_EQ((std::vector<std::string>{"21*:10/0", "2:10/0"}), Entries(user->get_Emblems()));
    // The upgrade snapshot applied and kept.
    Game::UpgradeBook* book = user->get_UpgradeBook();
    EXPECT_NE(nullptr, book->get_Snapshot());
    EXPECT_EQ(4, book->GetKindValue(1));
    EXPECT_EQ(5, book->GetKindValue(3));
    EXPECT_EQ(6, book->GetKindValue(4));
    EXPECT_EQ(3, book->GetLevel(302));
}

TEST_F(ServerProtocolProfileTest, TheUserDataEdgeCases)
{
    struct Case
    {
        const char* what;
        std::vector<NetTesting::LoginSelectable> icons;
        int32_t selected;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"an empty icon list still ends with the default", {}, 1, {"1*:10/0"}},
        {"an id no entry has leaves none selected", {{10, 1, 0, 0, 0}}, 77, {"10:10/0", "1:10/0"}},
    };
    for (const Case& c : cases)
    {
        FreshStores();
        NetTesting::LoginUserData data;
        data.icons = c.icons;
        data.selectedIcon = c.selected;
        data.clubFlag = 0;
        data.leagueFlag = 0;
        data.groupId = 0;
        ServerProtocol::ParseUserDataNotice(Reader(7008, NetTesting::UserDataBytes(data)));
        EXPECT_EQ(c.expected, Entries(User()->get_Icons())) << c.what;
        EXPECT_EQ(0, Game::DataHub::get_Instance()->get_EntryFlag());
        EXPECT_EQ(0, Game::LeagueModeState::get_Instance()->get_Mode());
        EXPECT_FALSE(Game::TournamentHub::Live()->get_IsJoined());
    }
    // The main countdown starts once: a running one stays.
    Game::ExpireTimer* main = Game::CountdownHub::get_Instance()->get_Main();
    ServerProtocol::ParseUserDataNotice(Reader(7008, NetTesting::UserDataBytes({})));
    EXPECT_EQ(main, Game::CountdownHub::get_Instance()->get_Main());
}

// A login data message cut anywhere raises the reader's error and changes
// no store.
TEST_F(ServerProtocolProfileTest, ALoginDataMessageCutShortChangesNothing)
{
    Game::DataHub::get_Instance()->set_CoachStore(ScriptNew<Game::CoachStore>());
    const struct
    {
        uint16_t opcode;
        Bytes payload;
        ResultCode (*parse)(Game::PacketReader*);
    } messages[] = {
        {7008, NetTesting::UserDataBytes({}), &ServerProtocol::ParseUserDataNotice},
        {7009, NetTesting::InventoryBytes({{1, 900, 3, 0, 0, 0}, {2, 901, 1, 1, 60, 0}}, 5, 6), &ServerProtocol::ParseInventoryNotice},
        {7029, NetTesting::BadgeListBytes({{1, 2, 60}, {2, 1, -1}}), &ServerProtocol::ParseBadgeListNotice},
    };
    const std::string before = Stores();
    for (const auto& m : messages)
        for (size_t cut = 0; cut < m.payload.size(); ++cut)
        {
            const Bytes part(m.payload.begin(), m.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ("EndOfStreamException", Raised([&] { m.parse(Reader(m.opcode, part)); })) << m.opcode << " cut at " << cut;
            ASSERT_EQ(before, Stores()) << m.opcode << " cut at " << cut;
        }
    EXPECT_EQ(0, Game::DataHub::get_Instance()->get_CoachStore()->GetItem(1)) << "boost slots untouched";
}

TEST_F(ServerProtocolProfileTest, TheInventorySkipsUnknownItemsAndResetsBothBoostSlotsEvenWhenEmpty)
{
    Game::DataHub::get_Instance()->set_CoachStore(ScriptNew<Game::CoachStore>());
    Game::CoachStore* boosts = Game::DataHub::get_Instance()->get_CoachStore();
    const Bytes lines = NetTesting::InventoryBytes({{1, 900, 3, 0, 0, 0}, {2, 5, 1, 0, 0, 0}, {1, 900, 4, 0, 0, 0}, {3, 901, 1, 1, 60, 8}}, 22, 11);
    ASSERT_TRUE(ServerProtocol::ParseInventoryNotice(Reader(7009, lines)).IsSuccess());
    Game::Inventory* inventory = Game::Inventory::get_Instance();
    EXPECT_EQ(2, inventory->get_Count()) << "item 5 has no row: skipped";
    EXPECT_EQ(7, inventory->GetSlot(1)->get_Count()) << "a known uid gets the count added";
    EXPECT_EQ(nullptr, inventory->GetSlot(2));
    EXPECT_EQ(22, boosts->GetItem(2));
    EXPECT_EQ(11, boosts->GetItem(1));
    ASSERT_TRUE(ServerProtocol::ParseInventoryNotice(Reader(7009, NetTesting::InventoryBytes({}, 0, 4))).IsSuccess());
    EXPECT_EQ(0, boosts->GetItem(2)) << "N = 0 still clears and sets slot 2";
    EXPECT_EQ(4, boosts->GetItem(1));
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseInventoryNotice(Reader(7009, {0xFF, 0xFF})); })) << "a negative count";
}

class ServerProtocolMissionTest : public ServerProtocolProfileTest
{
protected:
    void SetUp() override
    {
        ServerProtocolProfileTest::SetUp();
        m_Assets.Set("MissionGroupTable", "1\t0\t991\t0\t0\n");
        m_Assets.Set("MissionTable", "11\t1\t1\t8011\t0\t0\t0\t5\t501\t9001\n12\t1\t2\t8012\t0\t0\t0\t10\t502\t9001\n");
        m_Assets.Set("RewardTable", "");
        ASSERT_TRUE(Game::MissionGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionTable::get_Instance()->Load());
        Game::MissionTracker::get_Instance()->Init();
    }
    void TearDown() override
    {
        Game::MissionTracker::get_Instance()->Reset();
        Game::MissionGroupTable::get_Instance()->Unload();
        Game::MissionGroupTable::s_Count = 0;
        Game::MissionTable::get_Instance()->Unload();
        ServerProtocolProfileTest::TearDown();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(ServerProtocolMissionTest, EachTrackedMissionIsUpdatedWithItsDoneByte)
{
    Game::MissionTracker* tracker = Game::MissionTracker::get_Instance();
    const Bytes achieved = NetTesting::MissionProgressBytes({{1, 12, 10, 0}});
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseMissionProgressNotice(Reader(8008, Bytes(achieved.begin(), achieved.end() - 1))); }));
    EXPECT_FALSE(tracker->HasAchieved(1, 12)) << "a notice cut short changes nothing";
    ASSERT_TRUE(ServerProtocol::ParseMissionProgressNotice(Reader(8008, achieved)).IsSuccess());
    EXPECT_TRUE(tracker->HasAchieved(1, 12)) << "done 0: achieved";
    ServerProtocol::ParseMissionProgressNotice(Reader(8008, NetTesting::MissionProgressBytes({{1, 12, 10, 1}})));
    EXPECT_FALSE(tracker->HasAchieved(1, 12)) << "done 1: rewarded";
    EXPECT_EQ(12, tracker->GetCurrentEntry(1)->get_MissionId());
}

TEST_F(ServerProtocolProfileTest, TheUserDataReplySetsOption52BeforeItsCodeAndEndsTheMark)
{
    ASSERT_TRUE(ServerProtocol::BeginRequest(1, 7006, true));
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseUserDataReply(Reader(7007, {0x10})); }));
    EXPECT_EQ(1, Game::GameOptions::GetInt(ServerProtocol::kUserDataOption)) << "set before the code is read";
    EXPECT_FALSE(PendingRequestSet::IsPending1(7006));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_FALSE(ServerProtocol::ParseUserDataReply(Reader(7007, {0x10, 0x27})).IsSuccess());
}

// --- Replies through the game-wide handling -----------------------------------------

TEST_F(ServerProtocolProfileTest, TheSessionNoticeShowsItsTextForReasonsZeroAndOneOnly)
{
    Game::ResponseHandlers* handlers = Game::ResponseHandlers::get_Instance();
    const std::pair<uint8_t, std::string> cases[] = {{0, "MessagePopup 0 999905 | 900085"}, {1, "MessagePopup 0 999906 | 900085"}, {2, ""}};
    for (const auto& [reason, shown] : cases)
    {
        m_Ui.Calls().clear();
        handlers->Dispatch(7003, Reader(7003, {reason}));
        EXPECT_EQ(shown, m_Ui.Calls().empty() ? "" : m_Ui.Calls().back()) << int(reason);
    }
}

TEST_F(ServerProtocolProfileTest, TheNameCheckHandsItsCodeToTheNameEntryScreenWithoutIndicator)
{
    static std::vector<uint16_t> s_Codes;
    s_Codes.clear();
    Game::ResponseHandlers::s_NameCheckResult = [](uint16_t code) { s_Codes.push_back(code); };
    PendingRequestSet::Begin1(7004);
    Game::ResponseHandlers::get_Instance()->Dispatch(7005, Reader(7005, {0x76, 0x27}));  // 10102
    EXPECT_EQ((std::vector<uint16_t>{10102}), s_Codes);
    EXPECT_FALSE(PendingRequestSet::IsPending1(7004));
    EXPECT_TRUE(m_Ui.Calls().empty()) << "no indicator, no popup";
    const struct
    {
        uint16_t code;
        int32_t state, text;
    } table[] = {{0, 1, 928020}, {10101, 2, 928014}, {10102, 3, 928012}, {10103, 4, 928012}, {20101, 5, 928013}, {10104, 6, 928021}, {1, 6, 928021}};
    for (const auto& row : table)
    {
        int32_t state = -1, text = -1;
        Game::ResponseHandlers::NameCheckState(row.code, state, text);
        EXPECT_EQ(row.state, state) << row.code;
        EXPECT_EQ(row.text, text) << row.code;
    }
}

TEST_F(ServerProtocolProfileTest, AServerNoticeIsQueuedWithItsFourArgumentsAndATextNoticeDropped)
{
    namespace W = NetTesting::LoginBytes;
    Bytes notice;
    W::I32(notice, 77);
    W::Text(notice, "hi");
    W::I32(notice, 1);
    W::I32(notice, 2);
    W::I64(notice, 1LL << 40);
    Game::ResponseHandlers::get_Instance()->Dispatch(7026, Reader(7026, notice));
    Game::NoticeQueue* queue = Game::NoticeQueue::get_Instance();
    ASSERT_EQ(1, queue->get_Count());
    EXPECT_TRUE(queue->get_HasNotices());
    Game::ServerNotice* queued = queue->Dequeue();
    EXPECT_EQ(77, queued->m_Id);
    ASSERT_EQ(4, queued->m_Args->Length());
    EXPECT_EQ("hi", ScriptingStringToUtf8(static_cast<ScriptingStringPtr>(queued->m_Args->Begin()[0])));
    EXPECT_EQ(1LL << 40, *ScriptUnboxExact<int64_t>(queued->m_Args->Begin()[1]));
    EXPECT_EQ(1, *ScriptUnboxExact<int32_t>(queued->m_Args->Begin()[2]));
    EXPECT_EQ(2, *ScriptUnboxExact<int32_t>(queued->m_Args->Begin()[3]));
    EXPECT_FALSE(queue->get_HasNotices());
    EXPECT_EQ("EndOfStreamException", Raised([&] { Game::ResponseHandlers::get_Instance()->Dispatch(7026, Reader(7026, Bytes(notice.begin(), notice.end() - 1))); }));
    EXPECT_EQ(0, queue->get_Count()) << "a notice cut short queues nothing";
    Game::ResponseHandlers::get_Instance()->Dispatch(7027, Reader(7027, {2, 0, 'o', 0}));
    EXPECT_EQ(0, queue->get_Count());
}

TEST_F(ServerProtocolProfileTest, TheBadgeListRemovesKeepsAndTimesBadges)
{
    Game::BadgeStore* badges = Game::BadgeStore::get_Instance();
    badges->Set(4, 3, 60);
    Game::ResponseHandlers::get_Instance()->Dispatch(7029, Reader(7029, NetTesting::BadgeListBytes({{4, 0, 60}, {5, 2, -1}, {6, 1, 0}})));
    EXPECT_FALSE(badges->IsLit(4)) << "count 0 removes the kind";
    EXPECT_EQ(0, badges->GetCount(4));
    EXPECT_TRUE(badges->IsLit(5)) << "negative seconds: lit without time limit";
    EXPECT_FALSE(badges->IsLit(6)) << "0 seconds: the timer has run out";
    EXPECT_EQ("RefreshTopBar", m_Ui.Calls().back());
}

TEST_F(ServerProtocolProfileTest, TheRenameStoresNameCountAndAmountsKeepingThePreviousAmounts)
{
    Game::UserInfo* user = User();
    user->SetCurrencyInitial(1, 500);
    PendingRequestSet::Begin1(7030);
    Game::ResponseHandlers::get_Instance()->Dispatch(7031, Reader(7031, NetTesting::WithCode(0, NetTesting::RenameBytes("Newname", 2, {10, 20, 30}))));
    EXPECT_EQ("Newname", ScriptingStringToUtf8(user->get_UserName()));
    EXPECT_EQ(2, user->get_RenameCount());
    EXPECT_EQ(20, user->GetCurrency(1));
    EXPECT_EQ(500, user->GetPreviousCurrency(1));
    EXPECT_EQ(30, user->GetCurrency(2));
    EXPECT_EQ("ShowText 0 928022 0", m_Ui.Calls().back());
    // A failure stores nothing and pops up; a reply cut short stores nothing.
    m_Ui.Calls().clear();
    Game::ResponseHandlers::get_Instance()->Dispatch(7031, Reader(7031, {0x10, 0x27}));
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));
    const Bytes whole = NetTesting::WithCode(0, NetTesting::RenameBytes("Other", 3, {1, 2, 3}));
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseRenameReply(Reader(7031, Bytes(whole.begin(), whole.end() - 1))); }));
    EXPECT_EQ("Newname", ScriptingStringToUtf8(user->get_UserName()));
    EXPECT_EQ(20, user->GetCurrency(1));
}

TEST_F(ServerProtocolProfileTest, SelectingAnEmblemOrIconUpdatesItsListEntry)
{
    Game::UserInfo* user = User();
    user->get_Icons()->AddEntry(10, true, false, 0, 0);
    user->get_Icons()->AddEntry(11, true, false, 0, 0);
    user->get_Icons()->Select(10);
    PendingRequestSet::Begin1(7034);
    Game::ResponseHandlers::get_Instance()->Dispatch(7035, Reader(7035, NetTesting::WithCode(0, NetTesting::SelectableBytes({11, 1, 0, 4, 0}, false))));
    EXPECT_EQ((std::vector<std::string>{"10:10/0", "11*:10/4"}), Entries(user->get_Icons()));
    EXPECT_EQ(11, user->get_ProfileIconId());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7034));
    EXPECT_EQ("RefreshTopBar", m_Ui.Calls().back());
    Game::ResponseHandlers::get_Instance()->Dispatch(7033, Reader(7033, NetTesting::WithCode(0, NetTesting::SelectableBytes({30, 1, 0, 2, 0}, false))));
    EXPECT_EQ((std::vector<std::string>{"30*:10/2"}), Entries(user->get_Emblems())) << "an id the list lacks is added";
    // A failure changes nothing and shows nothing.
    m_Ui.Calls().clear();
    Game::ResponseHandlers::get_Instance()->Dispatch(7035, Reader(7035, {0x10, 0x27}));
    EXPECT_EQ(11, user->get_ProfileIconId());
    EXPECT_TRUE(m_Ui.Calls().empty() || m_Ui.Calls().back().rfind("WaitIndicator", 0) == 0);
}

TEST_F(ServerProtocolProfileTest, TheUpgradeBookReplyHandsOutItsSnapshotAndTheDispatcherAppliesItWithoutKeepingIt)
{
    Game::UpgradeSnapshot* snapshot = nullptr;
    const Bytes whole = NetTesting::WithCode(0, NetTesting::UpgradeSnapshotBytes({7, 8, 9}, {{301, 4}}));
    ASSERT_TRUE(ServerProtocol::ParseUpgradeBookReply(Reader(7023, whole), snapshot).IsSuccess());
    ASSERT_NE(nullptr, snapshot);
    EXPECT_EQ(3, snapshot->m_Values->m_Size);
    EXPECT_FALSE(ServerProtocol::ParseUpgradeBookReply(Reader(7023, {0x10, 0x27}), snapshot).IsSuccess());
    EXPECT_EQ(nullptr, snapshot) << "absent on failure";
    Game::ResponseHandlers::get_Instance()->Dispatch(7023, Reader(7023, whole));
    Game::UpgradeBook* book = User()->get_UpgradeBook();
    EXPECT_EQ(7, book->GetKindValue(1));
    EXPECT_EQ(4, book->GetLevel(301));
    EXPECT_EQ(nullptr, book->get_Snapshot()) << "not kept as the book's snapshot";
    // Fewer than three values: the missing kinds get 0 (never a read past the list).
    Game::ResponseHandlers::get_Instance()->Dispatch(7023, Reader(7023, NetTesting::WithCode(0, NetTesting::UpgradeSnapshotBytes({1}, {}))));
    EXPECT_EQ(1, book->GetKindValue(1));
    EXPECT_EQ(0, book->GetKindValue(3));
    EXPECT_EQ(0, book->GetLevel(301)) << "every entry reset";
}

// --- Profile pages ---------------------------------------------------------------------

TEST_F(ServerProtocolProfileTest, TheRankedProfileStoresOptionsInFieldOrderAndGradesByMode)
{
    Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
    PendingRequestSet::Begin1(7010);
    ASSERT_TRUE(ServerProtocol::ParseProfileRankedReply(Reader(7011, NetTesting::WithCode(0, NetTesting::ProfileRankedBytes())), model->m_ShownId,
                                                        model->m_ShownValue, model->m_MatchOptions, model->m_ModeStore)
                    .IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(7010));
    EXPECT_EQ(12, model->m_ShownId);
    EXPECT_EQ(3, model->m_ShownValue);
    Game::ProfileMatchOptions* o = model->m_MatchOptions;
    EXPECT_EQ((std::vector<int32_t>{2, 1, 4, 1, 6, 8, 7, 3}), (std::vector<int32_t>{o->m_O2, o->m_O1, o->m_O4, o->m_O5, o->m_O6, o->m_O8, o->m_O7, o->m_O3}));
    Game::MatchStoreEntry* live = model->m_ModeStore->GetEntry(3);
    Game::MatchStoreEntry* stored = model->m_ModeStore->GetEntry(4);
    EXPECT_EQ((std::vector<int32_t>{43, 503, 13, 23, 33}), (std::vector<int32_t>{live->m_Grade->m_Value, live->m_Grade->m_Score, live->m_Detail->m_Wins, live->m_Detail->m_ResultB, live->m_Detail->m_ResultC}));
    EXPECT_EQ((std::vector<int32_t>{47, 507, 17}), (std::vector<int32_t>{stored->m_Grade->m_Value, stored->m_Grade->m_Score, stored->m_Detail->m_Wins})) << "mode byte 7 is mode 4";
}

TEST_F(ServerProtocolProfileTest, SlotsSkipIndexesBeyondTheRecordAndSettingsKeepTheirValuesOn402)
{
    Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
    ASSERT_TRUE(ServerProtocol::ParseProfileSlotsReply(Reader(7013, NetTesting::WithCode(0, NetTesting::ProfileSlotsBytes())), model->m_SlotValues).IsSuccess());
    Game::ProfileSlotValue* first = model->m_SlotValues->Begin()[0];
    Game::ProfileSlotValue* third = model->m_SlotValues->Begin()[2];
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 21, 22, 23}), (std::vector<int32_t>{first->m_ValueA, first->m_ValueB, first->m_ValueC, third->m_ValueA, third->m_ValueB, third->m_ValueC}));
    EXPECT_EQ(0, model->m_SlotValues->Begin()[1]->m_ValueA);

    namespace W = NetTesting::LoginBytes;
    Bytes settings;
    W::I32(settings, -1);
    W::I32(settings, 1);
    for (uint8_t b : {2, 0xEE, 3, 4, 5, 6, 7, 8, 9})
        W::I8(settings, b);
    W::I32(settings, 10);
    W::I64(settings, 11LL << 40);
    const Bytes unchanged = NetTesting::WithCode(402, settings);
    ASSERT_TRUE(ServerProtocol::ParseProfileSettingsReply(Reader(7015, unchanged), model->m_Settings).IsSuccess());
    EXPECT_EQ(0, model->m_Settings->m_S1) << "402: read, nothing stored";
    ASSERT_TRUE(ServerProtocol::ParseProfileSettingsReply(Reader(7015, NetTesting::WithCode(0, settings)), model->m_Settings).IsSuccess());
    Game::ProfileSettings* st = model->m_Settings;
    EXPECT_EQ((std::vector<int64_t>{1, 2, 4, 3, 5, 1, 7, 9, 8, 10, 11LL << 40}),
              (std::vector<int64_t>{st->m_S1, st->m_S2, st->m_S4, st->m_S3, st->m_S5, st->m_S6, st->m_S7, st->m_S9, st->m_S8, st->m_S10, st->m_S11}));
}

TEST_F(ServerProtocolProfileTest, TheStatsRepliesSetTheirFlagCountersAndBookAndRefuseAFixedIndexBeyondTwo)
{
    Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
    model->m_Profile->m_FirstStatsFlag = true;
    ServerProtocol::ParseProfileStatsReply(Reader(7017, {0x10, 0x27}), model->m_Profile, model->m_StatSetA);
    EXPECT_FALSE(model->m_Profile->m_FirstStatsFlag) << "cleared on a failure";
    EXPECT_EQ(nullptr, model->m_StatSetA);
    ASSERT_TRUE(ServerProtocol::ParseProfileStatsReply(Reader(7017, NetTesting::WithCode(0, NetTesting::ProfileStatsBytes())), model->m_Profile,
                                                       model->m_StatSetA)
                    .IsSuccess());
    EXPECT_TRUE(model->m_Profile->m_FirstStatsFlag);
    EXPECT_FALSE(model->m_Profile->m_SecondStatsFlag);
    ASSERT_NE(nullptr, model->m_StatSetA) << "created when absent";
    EXPECT_EQ(18, model->m_StatSetA->m_Pitching->GetStat(17));
    EXPECT_EQ(118, model->m_StatSetA->m_Batting->GetStat(17)) << "all 18 batting counters";
    Game::ProfileStatBook* book = model->m_StatSetA->m_Book;
    ASSERT_EQ(1, book->m_Entries->m_Size);
    EXPECT_EQ(1008, ScriptListGet(book->m_Entries, 0)->m_Second->Begin()[8] - 100);
    EXPECT_EQ(9, book->m_Fixed->Begin()[1]->m_Values->Begin()[2]);

    // 7021 writes the second flag and set B; a fixed index of 2 raises the
    // checked index error and stores nothing.
    EXPECT_EQ("IndexOutOfRangeException",
              Raised([&] { ServerProtocol::ParseProfileStats2Reply(Reader(7021, NetTesting::WithCode(0, NetTesting::ProfileStatsBytes(2))), model->m_Profile, model->m_StatSetB); }));
    EXPECT_FALSE(model->m_Profile->m_SecondStatsFlag);
    EXPECT_EQ(nullptr, model->m_StatSetB);
    ASSERT_TRUE(ServerProtocol::ParseProfileStats2Reply(Reader(7021, NetTesting::WithCode(0, NetTesting::ProfileStatsBytes(0))), model->m_Profile, model->m_StatSetB).IsSuccess());
    EXPECT_TRUE(model->m_Profile->m_SecondStatsFlag);
    EXPECT_EQ(7, model->m_StatSetB->m_Book->m_Fixed->Begin()[0]->m_Values->Begin()[0]);
}

TEST_F(ServerProtocolProfileTest, AStatBookIsCreatedWhenAbsentAndItsEntriesFoundByTheirFlags)
{
    namespace W = NetTesting::LoginBytes;
    Bytes bytes;
    W::I8(bytes, 2);
    NetTesting::ProfileBookEntryBytes(bytes, 1, 1, 10);
    NetTesting::ProfileBookEntryBytes(bytes, 1, 1, 20);
    W::I8(bytes, 0);
    Game::ProfileStatBook* book = nullptr;
    ServerProtocol::ReadStatBook(Reader(7017, bytes), book);
    ASSERT_NE(nullptr, book);
    ASSERT_EQ(1, book->m_Entries->m_Size) << "the entry of the same two flags is found again";
    EXPECT_EQ(20, ScriptListGet(book->m_Entries, 0)->m_First->Begin()[0]);
    Game::ProfileStatBook* kept = book;
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ReadStatBook(Reader(7017, Bytes(bytes.begin(), bytes.end() - 1)), book); }));
    EXPECT_EQ(kept, book);
    EXPECT_EQ(20, ScriptListGet(book->m_Entries, 0)->m_First->Begin()[0]);
}

TEST_F(ServerProtocolProfileTest, TheStatSetsGoToTheirIndexAndAnIndexBeyondTheThreeSetsStoresNothing)
{
    Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
    EXPECT_EQ("IndexOutOfRangeException",
              Raised([&] { ServerProtocol::ParseProfileStatSetsReply(Reader(7019, NetTesting::WithCode(0, NetTesting::ProfileStatSetsBytes(3))), model->m_StatSets); }));
    EXPECT_EQ(0, model->m_StatSets->Begin()[0]->m_Batting->GetStat(0)) << "values after the bad index are not stored either";
    ASSERT_TRUE(ServerProtocol::ParseProfileStatSetsReply(Reader(7019, NetTesting::WithCode(0, NetTesting::ProfileStatSetsBytes(2))), model->m_StatSets).IsSuccess());
    EXPECT_EQ(18, model->m_StatSets->Begin()[2]->m_Pitching->GetStat(17));
    EXPECT_EQ(201, model->m_StatSets->Begin()[0]->m_Batting->GetStat(0));
    EXPECT_EQ(1, model->m_StatSets->Begin()[1]->m_Book->m_Entries->m_Size);
    EXPECT_EQ(6, model->m_StatSets->Begin()[2]->m_Book->m_Fixed->Begin()[0]->m_Values->Begin()[2]);
}

TEST_F(ServerProtocolProfileTest, TheProfileInfoFillsTheProfileTheExtraAndTheGradesOfModesThreeAndFour)
{
    static int32_t s_Redrawn = 0;
    s_Redrawn = 0;
    Game::ProfileModel* open = ScriptNew<Game::ProfileModel>();
    Game::ProfileModel::s_OpenModel = open;
    Game::ProfileModel::s_RefreshScreen = [] { ++s_Redrawn; };
    PendingRequestSet::Begin1(7024);
    Game::ResponseHandlers::get_Instance()->Dispatch(7025, Reader(7025, NetTesting::WithCode(0, NetTesting::ProfileInfoBytes())));
    Game::ProfileModel::s_OpenModel = nullptr;
    Game::ProfileModel::s_RefreshScreen = nullptr;
    EXPECT_EQ(1, s_Redrawn);
    Game::UserProfile* p = open->m_Profile;
    EXPECT_EQ(77, p->get_TeamId());
    EXPECT_EQ("Viewed", ScriptingStringToUtf8(p->get_UserName()));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), (std::vector<int32_t>{p->m_ValueA, p->m_ValueB, p->m_ValueC, p->m_ValueD, p->m_ValueE}));
    EXPECT_EQ(99LL << 33, p->get_LoginValue());
    EXPECT_TRUE(p->m_FirstStatsFlag);
    EXPECT_EQ((std::vector<int32_t>{60, 1, 61, 2, 62}),
              (std::vector<int32_t>{open->m_Extra->m_Value, open->m_Extra->m_FirstKind, open->m_Extra->m_FirstValue, open->m_Extra->m_SecondKind, open->m_Extra->m_SecondValue}));
    EXPECT_EQ(30, open->m_ModeStore->GetEntry(3)->m_Grade->m_Value);
    EXPECT_EQ(400, open->m_ModeStore->GetEntry(4)->m_Grade->m_Score) << "mode 5 is ignored, not taken as mode 4";
    // A failure redraws nothing and shows nothing.
    m_Ui.Calls().clear();
    Game::ResponseHandlers::get_Instance()->Dispatch(7011, Reader(7011, {0x10, 0x27}));
    EXPECT_FALSE(std::any_of(m_Ui.Calls().begin(), m_Ui.Calls().end(), [](const std::string& c) { return c.rfind("MessagePopup", 0) == 0; }));
}
}  // namespace
