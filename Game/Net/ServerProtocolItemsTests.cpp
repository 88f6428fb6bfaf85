#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/Hub/DetailModel.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/GrantTestSupport.h"
#include "Game/Net/testing/ItemReplies.h"
#include "Game/Net/testing/ShownCalls.h"
#include "Game/UI/DetailChoice.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(GrantTesting::GrantCoachStore, Game::CoachStore, NUVEX_GAME_ASSEMBLY, "GrantTesting", "GrantCoachStore");

namespace
{
using Bytes = std::vector<uint8_t>;
using Game::ServerProtocol;
using NetTesting::CatalogEntryLine;

class ServerProtocolItemsTest : public GrantTesting::GrantFixture
{
protected:
    static std::string ListText(Game::ItemEntryList* list)
    {
        std::string out;
        for (int32_t i = 0; i < list->Count(); ++i)
            out += std::to_string(list->Get(i)->get_ItemId()) + "x" + std::to_string(list->Get(i)->get_Amount()) + " ";
        return out;
    }
    static std::string Rewards(Game::CatalogEntry* entry)
    {
        std::string out;
        for (int32_t i = 0; i < entry->m_Rewards->m_Size; ++i)
        {
            Game::CatalogReward* r = ScriptListGet(entry->m_Rewards, i);
            out += std::to_string(r->m_Slot) + "/" + std::to_string(r->m_RewardId) + "/" + std::to_string(r->m_ValueA) + "/" +
                   std::to_string(r->m_ValueB) + "/" + std::to_string(r->m_Item->get_ItemId()) + "x" + std::to_string(r->m_Item->get_Amount()) + " ";
        }
        return out;
    }
    static std::vector<int32_t> CatalogIds(int32_t key)
    {
        std::vector<int32_t> ids;
        if (ScriptingListOf<Game::CatalogEntry*>* entries = Game::CategoryCatalog::get_Instance()->Get(key))
            for (int32_t i = 0; i < entries->m_Size; ++i)
                ids.push_back(ScriptListGet(entries, i)->m_Id);
        return ids;
    }
    // The entry with one empty reward line between two kept ones.
    static CatalogEntryLine Entry(int32_t id)
    {
        return {id, 1, 2, "First", "Second", 30, 3, 7, 9, 4, "Third", {{1, 5, 6, 7, 900, 2}, {2, 0, 1, 1, 901, 1}, {3, 8, -2, 0, 902, 4}}};
    }
};

// --- Catalog (7601, 7603) ------------------------------------------------------

TEST_F(ServerProtocolItemsTest, ACatalogEntryInWireOrderDropsEmptyRewardLinesAndOnlyTheSingleEntryKeepsSlots)
{
    ASSERT_TRUE(ServerProtocol::ParseCatalogCategoryReply(Reply(7601, NetTesting::CatalogCategoryBytes(2, {Entry(31)}))).IsSuccess());
    ScriptingListOf<Game::CatalogEntry*>* entries = Game::CategoryCatalog::get_Instance()->Get(2);
    ASSERT_NE(nullptr, entries);
    ASSERT_EQ(1, entries->m_Size);
    Game::CatalogEntry* listed = ScriptListGet(entries, 0);
    EXPECT_EQ(31, listed->m_Id);
    EXPECT_EQ(1, listed->m_FirstByte);
    EXPECT_EQ(2, listed->m_SecondByte);
    EXPECT_EQ("First", ScriptingStringToUtf8(listed->m_FirstText));
    EXPECT_EQ("Second", ScriptingStringToUtf8(listed->m_SecondText));
    EXPECT_EQ(30, listed->m_Amount);
    EXPECT_EQ(3, listed->m_ThirdByte);
    EXPECT_EQ(7, listed->m_Number);
    ASSERT_EQ(1, listed->m_Codes->m_Size);
    EXPECT_EQ(9, ScriptListGet(listed->m_Codes, 0));
    EXPECT_EQ(4, listed->m_FourthByte);
    EXPECT_EQ("Third", ScriptingStringToUtf8(listed->m_ThirdText));
    EXPECT_EQ("0/5/6/7/900x2 0/8/-2/0/902x4 ", Rewards(listed)) << "the list drops the slots and the line of reward id 0";

    Game::CatalogEntry* single = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseCatalogEntryReply(Reply(7603, NetTesting::CatalogEntryBytes(Entry(32))), single).IsSuccess());
    ASSERT_NE(nullptr, single);
    EXPECT_EQ(32, single->m_Id);
    EXPECT_EQ("1/5/6/7/900x2 3/8/-2/0/902x4 ", Rewards(single)) << "the single entry keeps its slots";
    EXPECT_EQ(std::vector<int32_t>{31}, CatalogIds(2)) << "7603 leaves the catalog alone";
}

TEST_F(ServerProtocolItemsTest, ACategoryReplyReplacesItsKeysListAndLeavesTheOtherKeys)
{
    struct Step
    {
        uint8_t key;
        std::vector<int32_t> ids;
        std::vector<int32_t> key2, key3;
    };
    const Step steps[] = {
        {2, {1, 2}, {1, 2}, {}},
        {3, {7}, {1, 2}, {7}},
        {2, {4, 5, 6}, {4, 5, 6}, {7}},  // no piling up
        {2, {}, {}, {7}},                // N = 0 empties it
    };
    for (const Step& step : steps)
    {
        std::vector<CatalogEntryLine> entries;
        for (int32_t id : step.ids)
            entries.push_back(Entry(id));
        ASSERT_TRUE(ServerProtocol::ParseCatalogCategoryReply(Reply(7601, NetTesting::CatalogCategoryBytes(step.key, entries))).IsSuccess());
        EXPECT_EQ(step.key2, CatalogIds(2)) << int(step.key) << " " << step.ids.size();
        EXPECT_EQ(step.key3, CatalogIds(3)) << int(step.key) << " " << step.ids.size();
    }
}

// A category's entries redraw the catalog screen (slot 91); an entry's
// detail opens the detail screen (slot 11 at 950) with the entry and the
// choice that claims it (7604); a failure only pops up.
TEST_F(ServerProtocolItemsTest, TheCatalogHandlersRedrawTheCatalogScreenAndOpenTheEntrysDetail)
{
    auto shown = [this] { return NetTesting::TakeShownCalls(m_Ui); };
    shown();
    Game::ResponseHandlers::OnReply7601(Reply(7601, NetTesting::CatalogCategoryBytes(2, {Entry(31)})));
    EXPECT_EQ((std::vector<std::string>{"Slot91Refresh"}), shown());
    Game::ResponseHandlers::OnReply7601(Reply(7601, {}, 10000));
    std::vector<std::string> failed = shown();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].rfind("MessagePopup", 0)) << failed[0];

    Game::DetailModel* model = ScriptNew<Game::DetailModel>();
    Game::DetailModel::s_OpenModel = model;
    Game::ResponseHandlers::OnReply7603(Reply(7603, NetTesting::CatalogEntryBytes(Entry(33))));
    Game::DetailModel::s_OpenModel = nullptr;
    EXPECT_EQ((std::vector<std::string>{"DetailScreen 11 950"}), shown());
    ASSERT_NE(nullptr, model->m_Record);
    EXPECT_EQ(33, model->m_Record->m_Id);
    ASSERT_NE(nullptr, model->m_Callback);
    Game::PendingRequestSet::Clear1();
    model->m_Callback->Invoke(33, 1);
    EXPECT_TRUE(Game::PendingRequestSet::IsPending1(7604)) << "the choice claims the entry";

    Game::ResponseHandlers::OnReply7603(Reply(7603, {}, 10000));
    failed = shown();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].rfind("MessagePopup", 0)) << failed[0];
}

// --- Catalog claim (7605) ---------------------------------------------------------

TEST_F(ServerProtocolItemsTest, ACatalogClaimListsItsItemsAndAppliesGrantsCollectionsAndBalances)
{
    Items()->AddOrUpdate(21, 900, 1, 0, 0, 0);
    struct Case
    {
        std::string name;
        int32_t firstItem, firstAmount, secondItem, secondAmount;
        int64_t rewards[3];
        std::string items;
    };
    const Case cases[] = {
        {"plain items and rewards", 900, 2, 901, 3, {10, 0, 7}, "900x2 901x3 100x10 400x7 "},
        {"currency items left out of the lines", 200, 5, 100, 3, {0, 4, 0}, "200x4 "},
        {"the second line only above 0", 902, 1, 0, 9, {0, 0, 0}, "902x1 "},
        {"the first line even without an id", 0, 6, -1, 2, {0, 0, 0}, "0x6 "},
    };
    for (const Case& c : cases)
    {
        NetTesting::CatalogClaimLine claim{44, 0, c.firstItem, c.firstAmount, c.secondItem, c.secondAmount, {{21, 900, 2, 0, 0}, {22, 901, 1, 60, 3}, {23, 777, 1, 0, 0}},
                                           {{5, 1, 1, 2, 60}}, {{6, 0, 1, 3, 0}}, {c.rewards[0], c.rewards[1], c.rewards[2]}, {11, 12, 13, 14, 15}};
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Items()->AddOrUpdate(21, 900, 1, 0, 0, 0);
        User()->SetCurrency(8, 99);
        Game::ItemListRecord* reply = nullptr;
        ASSERT_TRUE(ServerProtocol::ParseClaimCatalogEntryReply(Reply(7605, NetTesting::CatalogClaimBytes(claim)), reply).IsSuccess()) << c.name;
        ASSERT_NE(nullptr, reply) << c.name;
        EXPECT_EQ(44, reply->m_Id);
        EXPECT_FALSE(reply->m_Flag);
        EXPECT_EQ(c.items, ListText(reply->get_Items())) << c.name;
        EXPECT_EQ("21:900x3 22:901x1 ", Slots()) << c.name << ": a held uid adds, an unknown item makes no slot";
        EXPECT_EQ((std::vector<int64_t>{11, 12, 13, 0, 0, 0, 15, 14, 0, 0}), Balances()) << c.name << ": kind 8 set to 0";
        ASSERT_EQ(1, User()->get_Icons()->get_Count());
        Game::SelectableEntry* icon = ScriptListGet(User()->get_Icons()->get_Items(), 0);
        EXPECT_EQ(5, icon->get_Id());
        EXPECT_TRUE(icon->get_IsActive());
        EXPECT_TRUE(icon->get_IsTimeLimited());
        ASSERT_EQ(1, User()->get_Emblems()->get_Count());
        Game::SelectableEntry* emblem = ScriptListGet(User()->get_Emblems()->get_Items(), 0);
        EXPECT_EQ(6, emblem->get_Id());
        EXPECT_TRUE(emblem->get_IsActive()) << "flag A from the second byte";
        EXPECT_FALSE(emblem->get_IsTimeLimited()) << "flag B from the first byte";
        EXPECT_EQ(3, emblem->get_Value());
    }
}

// The claim's success: the top bar, the detail screen hidden and the
// profile redrawn; then 203 tells its text, 202 moves the acquisition
// presenter on, another code ends; code 0 shows the reward popup (unless
// flagged) with the non-currency items and the three currency amounts,
// each -1 when at most 0.
TEST_F(ServerProtocolItemsTest, TheCatalogClaimHandlerShowsTheRewardsWithTheirAmountsOrReactsToItsCode)
{
    struct Case
    {
        int32_t code;
        uint8_t flag;
        int64_t rewards[3];
        std::vector<std::string> shown;
    };
    const std::string bar = "RefreshTopBar";
    const std::string hide = "HideHolderScreen 11";
    const Case cases[] = {
        {0, 0, {10, 0, 0}, {bar, hide, "ShowRewards 900x2 990710 10 -1 -1"}},
        {0, 0, {0, 10, 0}, {bar, hide, "ShowRewards 900x2 990710 -1 10 -1"}},
        {0, 0, {-5, 3, 7}, {bar, hide, "ShowRewards 900x2 990710 -1 3 7"}},
        {0, 1, {10, 0, 0}, {bar, hide}},
        {203, 0, {10, 0, 0}, {bar, hide, "ShowText 0 990714 0"}},
        {203, 1, {10, 0, 0}, {bar, hide, "ShowText 0 990714 0"}},
        {202, 0, {10, 0, 0}, {bar, hide, "AcquisitionState 1"}},
        {5, 0, {10, 0, 0}, {bar, hide}},
    };
    for (const Case& c : cases)
    {
        m_Ui.Calls().clear();
        NetTesting::CatalogClaimLine claim{44, c.flag, 900, 2, 0, 0, {}, {}, {}, {c.rewards[0], c.rewards[1], c.rewards[2]}, {1, 2, 3, 4, 5}};
        Game::ResponseHandlers::OnReply7605(Reply(7605, NetTesting::CatalogClaimBytes(claim), c.code));
        EXPECT_EQ(c.shown, NetTesting::TakeShownCalls(m_Ui)) << c.code << " flag " << int(c.flag) << " amounts " << c.rewards[0] << "," << c.rewards[1] << "," << c.rewards[2];
        EXPECT_EQ(1, User()->GetCurrency(0)) << c.code << ": a success with the whole payload";
    }
}

// The record keeps the three amounts as read, beside the currency entries
// its list carries.
TEST_F(ServerProtocolItemsTest, TheCatalogClaimRecordKeepsTheThreeAmounts)
{
    Game::ItemListRecord* reply = nullptr;
    NetTesting::CatalogClaimLine claim{44, 0, 900, 2, 0, 0, {}, {}, {}, {-4, 0, 9}, {1, 2, 3, 4, 5}};
    ASSERT_TRUE(ServerProtocol::ParseClaimCatalogEntryReply(Reply(7605, NetTesting::CatalogClaimBytes(claim)), reply).IsSuccess());
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(-4, reply->m_Amount0);
    EXPECT_EQ(0, reply->m_Amount1);
    EXPECT_EQ(9, reply->m_Amount2);
    EXPECT_EQ("900x2 400x9 ", ListText(reply->get_Items())) << "only a positive reward joins the list";
}

// --- Item use (7607) and removal (7609) ----------------------------------------------

// The use's success: the top bar, then the item named with its count when
// more than one was used, alone otherwise; nothing named with the quiet
// flag or for a slot that is gone.
TEST_F(ServerProtocolItemsTest, TheItemUseHandlerNamesTheItemWithItsCountUnlessQuiet)
{
    auto named = [](bool several, int32_t count) {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(several ? 2 : 1);
        args->Begin()[0] = Game::ItemTable::Find(900)->GetName();
        if (several)
            args->Begin()[1] = ScriptBox(count);
        return "ShowMessage 0 " + ScriptingStringToUtf8(Game::LocalizedText::Format(several ? 980024 : 980025, args));
    };
    struct Case
    {
        std::string name;
        int32_t uid, count;
        uint8_t flag;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"several", 21, 2, 0, {"RefreshTopBar", named(true, 2)}},
        {"one", 21, 1, 0, {"RefreshTopBar", named(false, 1)}},
        {"quiet", 21, 3, 1, {"RefreshTopBar"}},
        {"a slot that is gone", 55, 2, 0, {"RefreshTopBar"}},
    };
    for (const Case& c : cases)
    {
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Items()->AddOrUpdate(21, 900, 5, 0, 0, 0);
        m_Ui.Calls().clear();
        const NetTesting::ItemUseLine use{c.uid, c.count, c.flag, 0, 0, 0, 5 - c.count, 0, {1, 2, 3, 4, 5}};
        Game::ResponseHandlers::OnReply7607(Reply(7607, NetTesting::ItemUseBytes(use)));
        std::vector<std::string> shown;
        for (const std::string& call : m_Ui.Calls())
            if (call.rfind("WaitIndicator", 0) != 0)
                shown.push_back(call);
        EXPECT_EQ(c.shown, shown) << c.name;
    }
    m_Ui.Calls().clear();
    Game::ResponseHandlers::OnReply7607(Reply(7607, {}, 10000));
    std::vector<std::string> failed;
    for (const std::string& call : m_Ui.Calls())
        if (call.rfind("WaitIndicator", 0) != 0)
            failed.push_back(call);
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].rfind("MessagePopup 0 ", 0)) << "a failure shows the failure popup alone";
}

TEST_F(ServerProtocolItemsTest, UsingAnItemConsumesItsSlotLogsAServerCountThatDiffersAndSetsTheBalances)
{
    struct Case
    {
        std::string name;
        int32_t uid, count, expected;
        std::string slots;
        int32_t itemId;
        bool logged;
    };
    const Case cases[] = {
        {"a count left as the server counts", 21, 2, 3, "21:900x3 22:901x1 ", 900, false},
        {"a count left the server counts otherwise", 21, 1, 3, "21:900x4 22:901x1 ", 900, true},
        {"the last one used", 22, 1, 0, "21:900x5 ", 901, false},
        {"a slot that is gone", 55, 1, 7, "21:900x5 22:901x1 ", 0, false},
    };
    for (const Case& c : cases)
    {
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Items()->AddOrUpdate(21, 900, 5, 0, 0, 0);
        Items()->AddOrUpdate(22, 901, 1, 0, 0, 0);
        User()->SetCurrency(8, 99);
        GameLogTesting::Recorder log;
        Game::ItemUseReply* reply = nullptr;
        const NetTesting::ItemUseLine use{c.uid, c.count, 1, 41, 42, 43, c.expected, 12345, {1, 2, 3, 4, 5}};
        ASSERT_TRUE(ServerProtocol::ParseUseItemReply(Reply(7607, NetTesting::ItemUseBytes(use)), reply).IsSuccess()) << c.name;
        ASSERT_NE(nullptr, reply);
        EXPECT_EQ(c.slots, Slots()) << c.name;
        EXPECT_EQ(c.itemId, reply->m_ItemId) << c.name;
        EXPECT_EQ(c.count, reply->m_Count);
        EXPECT_TRUE(reply->m_Flag);
        EXPECT_EQ(41, reply->m_AmountA);
        EXPECT_EQ(42, reply->m_AmountB);
        EXPECT_EQ(43, reply->m_AmountC);
        EXPECT_EQ(0, reply->m_Items->Count());
        bool logged = false;
        for (const GameLogTesting::Entry& entry : log.Entries())
            logged = logged || entry.text.find("after use") != std::string::npos;
        EXPECT_EQ(c.logged, logged) << c.name;
        EXPECT_EQ(12345, User()->get_Profile()->get_LoginValue());
        EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 0, 0, 0, 5, 4, 0, 0}), Balances()) << c.name;
    }
}

TEST_F(ServerProtocolItemsTest, RemovingAnItemDropsItsSlotAndClearsTheFlaggedBoostItemsSlot2First)
{
    struct Case
    {
        uint8_t flag2, flag1;
        bool coachStore;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, 1, true, {"item 2=0", "item 1=0"}},
        {0, 1, true, {"item 1=0"}},
        {2, 0, true, {}},
        {1, 1, false, {}},
    };
    for (const Case& c : cases)
    {
        m_CoachCalls.clear();
        Game::DataHub::get_Instance()->set_CoachStore(c.coachStore ? m_Coach : nullptr);
        Items()->AddOrUpdate(21, 900, 5, 0, 0, 0);
        int32_t uid = -1;
        Bytes body;
        NetTesting::LoginBytes::I32(body, 21);
        body.push_back(c.flag2);
        body.push_back(c.flag1);
        ASSERT_TRUE(ServerProtocol::ParseRemoveItemReply(Reply(7609, body), uid).IsSuccess());
        EXPECT_EQ(21, uid);
        EXPECT_EQ("", Slots());
        EXPECT_EQ(c.calls, m_CoachCalls) << int(c.flag2) << int(c.flag1) << c.coachStore;
    }
    int32_t uid = -1;
    EXPECT_FALSE(ServerProtocol::ParseRemoveItemReply(Reply(7609, {}, 10000), uid).IsSuccess());
    EXPECT_EQ(0, uid) << "0 first, also on a failure";
}

// --- Granted players (7610) -----------------------------------------------------------

TEST_F(ServerProtocolItemsTest, GrantedPlayersJoinTheReserveWithGearAndGrowthAndUnknownOnesAreSkipped)
{
    Game::SetPlayerSlotBonusLookup([](int32_t itemId, Game::AbilitySet* into) { into->Add(0, itemId); });
    Game::ServerProtocol::BeginRequest(1, 7606, true);
    ASSERT_EQ(1, m_Ui.WaitCount());
    Game::PlayerGrantNotice* notice = nullptr;
    const Bytes message = NetTesting::PlayerGrantBytes({{41, 1, 30, {2, 0, 5}}, {42, 999, 10, {1, 1, 1}}, {43, 3, 0, {0, 0, 0}}});
    EXPECT_TRUE(ServerProtocol::ParsePlayerGrantNotice(Reader(7610, message), notice).IsSuccess());
    Game::SetPlayerSlotBonusLookup(nullptr);
    EXPECT_EQ(0, m_Ui.WaitCount()) << "the indicator hidden";
    EXPECT_TRUE(Game::PendingRequestSet::IsPending1(7606)) << "no mark ended";
    ASSERT_NE(nullptr, notice);
    ASSERT_EQ(2, notice->m_Players->m_Size) << "the unknown player id is skipped, the others granted";
    Game::PlayerRecord* first = ScriptListGet(notice->m_Players, 0);
    EXPECT_EQ(first, Store()->FindPlayer(41));
    EXPECT_EQ(2, Store()->get_ReserveCount());
    ASSERT_TRUE(first->HasProgress());
    EXPECT_EQ(5, first->get_Progress()->get_Items()->Get(2)->get_Value());
    EXPECT_EQ(7, first->GetGroup(4)->Get(0)) << "the gear bonuses";
    EXPECT_EQ(30, first->get_Progress()->get_State()->get_Points()) << "the growth applied";
    Game::PlayerRecord* second = ScriptListGet(notice->m_Players, 1);
    EXPECT_EQ(43, second->get_InstanceId());
    EXPECT_EQ(0, second->get_Progress()->get_State()->get_Points()) << "a growth of 0 changes nothing";

    // The handler hands at least one player to the acquisition presenter,
    // then raises event 0 (the raise recorded among the UI's calls); a
    // message that granted nobody does neither.
    static Game::RecordingGameUi* s_Ui = nullptr;
    s_Ui = &m_Ui;
    Game::ResponseHandlers::s_RaiseEvent = [](int32_t eventId) { s_Ui->Calls().push_back("Raise " + std::to_string(eventId)); };
    auto shown = [this] { return NetTesting::TakeShownCalls(m_Ui); };
    shown();
    Game::ResponseHandlers::OnReply7610(Reader(7610, NetTesting::PlayerGrantBytes({{44, 2, 0, {0, 0, 0}}, {46, 3, 0, {0, 0, 0}}})));
    EXPECT_EQ((std::vector<std::string>{"Acquisition 2", "Raise 0"}), shown());
    Game::ResponseHandlers::OnReply7610(Reader(7610, NetTesting::PlayerGrantBytes({{45, 998, 0, {0, 0, 0}}})));
    Game::ResponseHandlers::OnReply7610(Reader(7610, NetTesting::PlayerGrantBytes({})));
    EXPECT_TRUE(shown().empty()) << "nothing without a granted player";
    Game::ResponseHandlers::s_RaiseEvent = nullptr;
    s_Ui = nullptr;
}

// --- Failures and replies cut short --------------------------------------------------

// A failure code and every cut of a whole reply change nothing.
TEST_F(ServerProtocolItemsTest, AFailedOrCutReplyChangesNothing)
{
    struct Case
    {
        uint16_t opcode;
        Bytes body;
        std::function<void(Game::PacketReader*)> parse;
    };
    NetTesting::CatalogClaimLine claim{44, 0, 900, 2, 901, 3, {{21, 900, 2, 0, 0}, {24, 902, 1, 0, 0}}, {{5, 1, 1, 2, 60}}, {{6, 0, 1, 3, 0}}, {10, 0, 7}, {11, 12, 13, 14, 15}};
    Bytes removal;
    NetTesting::LoginBytes::I32(removal, 21);
    removal.insert(removal.end(), {1, 1});
    const Case cases[] = {
        {7601, NetTesting::CatalogCategoryBytes(2, {Entry(8), Entry(9)}), [](Game::PacketReader* r) { ServerProtocol::ParseCatalogCategoryReply(r); }},
        {7605, NetTesting::CatalogClaimBytes(claim), [](Game::PacketReader* r) {
             Game::ItemListRecord* reply = nullptr;
             ServerProtocol::ParseClaimCatalogEntryReply(r, reply);
             EXPECT_EQ(nullptr, reply);
         }},
        {7607, NetTesting::ItemUseBytes({21, 1, 1, 4, 5, 6, 1, 99, {1, 2, 3, 4, 5}}), [](Game::PacketReader* r) {
             Game::ItemUseReply* reply = nullptr;
             ServerProtocol::ParseUseItemReply(r, reply);
             EXPECT_EQ(nullptr, reply);
         }},
        {7609, removal, [](Game::PacketReader* r) {
             int32_t uid = -1;
             ServerProtocol::ParseRemoveItemReply(r, uid);
             EXPECT_EQ(0, uid);
         }},
    };
    ServerProtocol::ParseCatalogCategoryReply(Reply(7601, NetTesting::CatalogCategoryBytes(2, {Entry(1)})));
    Items()->AddOrUpdate(21, 900, 5, 0, 0, 0);
    User()->SetCurrency(0, 7);
    User()->SetCurrency(8, 99);
    for (const Case& c : cases)
    {
        const std::string before = State();
        ServerProtocol::BeginRequest(1, static_cast<uint16_t>(c.opcode - 1), true);
        c.parse(Reply(c.opcode, c.body, 10000));
        EXPECT_EQ(before, State()) << c.opcode << " failed";
        EXPECT_FALSE(Game::PendingRequestSet::IsPending1(static_cast<uint16_t>(c.opcode - 1))) << c.opcode;
        Bytes whole;
        NetTesting::LoginBytes::I16(whole, 0);
        whole.insert(whole.end(), c.body.begin(), c.body.end());
        for (size_t cut = 0; cut < whole.size(); ++cut)
        {
            const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { c.parse(Reader(c.opcode, part)); })) << c.opcode << " cut at " << cut;
            EXPECT_EQ(before, State()) << c.opcode << " cut at " << cut;
        }
    }
    // The grant message: every cut leaves the club as it was.
    const Bytes grant = NetTesting::PlayerGrantBytes({{41, 1, 30, {2, 0, 5}}, {42, 2, 10, {1, 1, 1}}});
    const std::string before = State();
    for (size_t cut = 0; cut < grant.size(); ++cut)
    {
        const Bytes part(grant.begin(), grant.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] {
                      Game::PlayerGrantNotice* notice = nullptr;
                      ServerProtocol::ParsePlayerGrantNotice(Reader(7610, part), notice);
                  })) << "7610 cut at " << cut;
        EXPECT_EQ(before, State()) << "7610 cut at " << cut;
    }
}
}  // namespace
