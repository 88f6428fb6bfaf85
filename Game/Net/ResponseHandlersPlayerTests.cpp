#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Game/Data/TextTables.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/FormBoostModel.h"
#include "Game/Data/Hub/PlayerPickData.h"
#include "Game/Data/Hub/PlayerPopupModel.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/testing/ItemTableTestSupport.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/testing/MarketFixture.h"
#include "Game/Net/testing/RosterReplies.h"

namespace
{
using Bytes = std::vector<uint8_t>;
namespace W = NetTesting::LoginBytes;

// The player screen (holder slot 28) is open, or the screens of m_Open.
class PlayerScreenOpenUi : public Game::RecordingGameUi
{
public:
    bool IsScreenOpen(int32_t slot) override
    {
        RecordingGameUi::IsScreenOpen(slot);
        return std::find(m_Open.begin(), m_Open.end(), slot) != m_Open.end();
    }
    std::vector<int32_t> m_Open = {28};
};

class ResponseHandlersPlayerTest : public MarketTesting::MarketFixture
{
protected:
    void SetUp() override
    {
        MarketFixture::SetUp();
        Game::GameTextTable::get_Instance()->Unload();
        m_Tables.SetAsset("GameText", "930333\tone {0}|{1}|{2}|{3}|{4}\n930334\tmany {0}|{1}|{2}|{3}|{4}|{5}\n930705\txone {0}|{1}|{2}|{3}|{4}\n"
                                      "930706\txmany {0}|{1}|{2}|{3}|{4}|{5}\n930225\tgear {0}|{1}|{2}|{3}|{4}\n930223\tGear\n930224\tSame\n"
                                      "930226\tunchanged\n5040\tBat\n930329\tresult {0}|{1}|{2}|{3}|{4}\n930220\tTrained\n930221\tNotice\n"
                                      "930222\tnotice body\n930726\tuse {0}\n930721\t{0} x{1}\n5901\tTonic\n");
        m_Tables.SetAsset("GameText2", "");
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
        Game::SetGameUi(&m_OpenUi);
    }
    void TearDown() override
    {
        Game::GameTextTable::get_Instance()->Unload();
        MarketFixture::TearDown();
    }
    std::vector<std::string> Dispatch(uint16_t opcode, const Bytes& body)
    {
        m_OpenUi.Calls().clear();
        Game::ResponseHandlers::get_Instance()->Dispatch(opcode, Reader(opcode, NetTesting::WithCode(0, body)));
        // What the handler did after its parser hid the wait indicator.
        std::vector<std::string> calls;
        for (const std::string& call : m_OpenUi.Calls())
            if (call.rfind("WaitIndicator", 0) != 0)
                calls.push_back(call);
        return calls;
    }
    static std::string Back(int32_t instanceId) { return std::to_string(Store()->FindPlayer(instanceId)->get_BackNumber() % 100); }

    PlayerScreenOpenUi m_OpenUi;
};

TEST_F(ResponseHandlersPlayerTest, ReleasedPlayersAreNamedThenLeaveTheStore)
{
    const std::string back21 = Back(21);
    const std::string back22 = Back(22);
    Bytes one;
    W::I32(one, 5), W::I64(one, 5), W::I16(one, 1), W::I32(one, 23);
    Bytes unknownFirst;
    W::I32(unknownFirst, 5), W::I64(unknownFirst, 9), W::I16(unknownFirst, 2), W::I32(unknownFirst, 99), W::I32(unknownFirst, 23);
    struct Case
    {
        const char* name;
        uint16_t opcode;
        Bytes body;
        std::vector<std::string> calls;
        const char* roster;
    };
    const std::string back23 = Back(23);
    const Case cases[] = {
        {"7450 two players: the first named, one more", 7450, NetTesting::PlayerReplyBody(7450),
         {"RefreshTopBar", "ShowMessage 0 many " + back21 + "|Name1|1|5|597|602", "RefreshLobbyPage 17", "RefreshLobbyPage 5"}, "23@0 "},
        {"7450 one player whose amount is the whole balance", 7450, one,
         {"RefreshTopBar", "ShowMessage 0 one " + back23 + "|Name3|5|0|5", "RefreshLobbyPage 17", "RefreshLobbyPage 5"}, "21@0 22@1 "},
        {"7450 an unknown first player: no message, the rest still leave", 7450, unknownFirst,
         {"RefreshTopBar", "RefreshLobbyPage 17", "RefreshLobbyPage 5"}, "21@0 22@1 "},
        {"7452 exchanged: removed first, then named; kind 7", 7452, NetTesting::PlayerReplyBody(7452),
         {"RefreshTopBar", "ShowMessage 0 xone " + back22 + "|Name2|11|692|703", "RefreshLobbyPage 19"}, "21@0 23@0 "},
    };
    for (const Case& c : cases)
    {
        FreshSingletons();
        FreshStores();
        EXPECT_EQ(c.calls, Dispatch(c.opcode, c.body)) << c.name;
        EXPECT_EQ(c.roster, Roster()) << c.name;
    }
    // Ids the store does not hold: nothing removed, no message.
    FreshSingletons();
    FreshStores();
    Bytes none;
    W::I32(none, 1), W::I32(none, 1), W::I32(none, 2), W::I16(none, 1), W::I32(none, 99);
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "RefreshLobbyPage 19"}), Dispatch(7452, none));
    EXPECT_EQ("21@0 23@0 22@1 ", Roster());
}

TEST_F(ResponseHandlersPlayerTest, GearRepliesNameTheSlotsItemAndItsBonus)
{
    Game::SlotItemTable::get_Instance()->Clear();
    Game::SlotItemTable::get_Instance()->AddRow(40, 7, 5040);
    const std::string back21 = Back(21);
    auto gear = [](uint8_t changed, int32_t item) {
        Bytes out;
        W::I32(out, 21), W::I8(out, 1), W::I32(out, 0), W::I32(out, 0), W::I32(out, 9), W::I8(out, changed), W::I32(out, item);
        W::I64(out, 14), W::I64(out, 15), W::I32(out, 704);
        return out;
    };
    const std::vector<std::string> head = {"RefreshTopBar", "ScreenOpen 28", "RefreshPlayerScreen 2", "RefreshLobbyPage 18"};
    std::vector<std::string> changed = head;
    changed.push_back("MessagePopup 0 gear " + back21 + "|Name1|Bat|6|7 | Gear");
    EXPECT_EQ(changed, Dispatch(7454, gear(1, 40)));
    std::vector<std::string> same = head;
    same.push_back("MessagePopup 0 unchanged | Same");
    EXPECT_EQ(same, Dispatch(7454, gear(0, 40)));
    EXPECT_EQ(head, Dispatch(7454, gear(1, 41))) << "an item without a row: no message";
    EXPECT_EQ(head, Dispatch(7454, gear(1, 0))) << "an emptied slot: no message";
    Game::SlotItemTable::get_Instance()->Clear();
}

TEST_F(ResponseHandlersPlayerTest, PlayerRepliesRefreshTheOpenPlayerScreenAndTheirLobbyPages)
{
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "ScreenOpen 28", "RefreshPlayerScreen 1", "RefreshLobbyPage 16"}),
              Dispatch(7444, NetTesting::PlayerReplyBody(7444)));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "ScreenOpen 28", "RefreshPlayerScreen 1", "RefreshLobbyPage 16", "RefreshLobbyPage 5"}),
              Dispatch(7448, NetTesting::PlayerReplyBody(7448)));
    EXPECT_EQ((std::vector<std::string>{"ScreenOpen 28", "RefreshPlayerScreen -1"}), Dispatch(7456, NetTesting::PlayerReplyBody(7456)));
    // A failure shows its popup and nothing else.
    m_OpenUi.Calls().clear();
    Game::ResponseHandlers::get_Instance()->Dispatch(7450, Reader(7450, {0x10, 0x27}));
    ASSERT_FALSE(m_OpenUi.Calls().empty());
    EXPECT_EQ(0u, m_OpenUi.Calls().back().rfind("MessagePopup 0 ", 0));
    for (const std::string& call : m_OpenUi.Calls())
        EXPECT_TRUE(call.rfind("WaitIndicator", 0) == 0 || call.rfind("MessagePopup", 0) == 0) << call;
    EXPECT_EQ("21@0 23@0 22@1 ", Roster());
}
TEST_F(ResponseHandlersPlayerTest, TrainingShowsTheChangeOnTheOpenScreensThenPopsItUp)
{
    const std::string back21 = Back(21);
    Game::PlayerRecord* trained = Store()->FindPlayer(21);
    const int32_t before = trained->SumBonusSecondary(4);
    // The open player screen shows another player with an old result.
    Game::PlayerPopupModel* model = ScriptNew<Game::PlayerPopupModel>();
    model->m_Player = Store()->FindPlayer(22);
    model->m_Result->m_Kind = 3;
    model->m_Result->m_ValueA = 7;
    model->m_Result->m_ValueB = 8;
    model->m_Result->m_ValueC = 9;
    m_OpenUi.SetScreenModel(28, model);
    m_OpenUi.m_Open = {28, 52};
    const std::vector<std::string> calls = Dispatch(7446, NetTesting::TrainPlayerBody(21));
    const int32_t after = trained->SumBonusSecondary(4);
    ASSERT_NE(before, after);
    const std::string line = "result " + back21 + "|Name1|Speed|" + std::to_string(before) + "|" + std::to_string(after);
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "ScreenOpen 28", "RefreshPlayerScreen 1", "ScreenOpen 52", "PlayerSlotScreen", "RefreshLobbyPage 16",
                                        "RefreshLobbyPage 5", "MessagePopup 0 " + line + " | Trained"}),
              calls);
    EXPECT_EQ(trained, model->m_Player);
    EXPECT_EQ(trained, m_OpenUi.LastSlotPlayer());
    EXPECT_EQ(1, model->m_Tab);
    EXPECT_EQ((std::vector<int32_t>{4, 1, before, after}),
              (std::vector<int32_t>{model->m_Result->m_Kind, model->m_Result->m_ValueA, model->m_Result->m_ValueB, model->m_Result->m_ValueC}));

    // A player the store does not hold: the open player screen closes, or
    // the slot screen shows its empty state; either ends the handler. With
    // neither open the popup has no line to show.
    struct Case
    {
        const char* name;
        std::vector<int32_t> open;
        std::vector<std::string> calls;
    };
    const Case gone[] = {
        {"player screen open", {28, 52}, {"RefreshTopBar", "ScreenOpen 28", "CloseHolderScreen 28"}},
        {"slot screen open", {52}, {"RefreshTopBar", "ScreenOpen 28", "ScreenOpen 52", "PlayerSlotScreenEmpty"}},
        {"neither open", {}, {"RefreshTopBar", "ScreenOpen 28", "ScreenOpen 52", "RefreshLobbyPage 16", "RefreshLobbyPage 5", "MessagePopup 0  | Trained"}},
    };
    for (const Case& c : gone)
    {
        m_OpenUi.m_Open = c.open;
        EXPECT_EQ(c.calls, Dispatch(7446, NetTesting::TrainPlayerBody(99))) << c.name;
        EXPECT_EQ(trained, model->m_Player) << c.name;
    }
    // A failure changes nothing on the screens.
    m_OpenUi.m_Open = {28, 52};
    m_OpenUi.Calls().clear();
    Game::ResponseHandlers::get_Instance()->Dispatch(7446, Reader(7446, {0x10, 0x27}));
    ASSERT_FALSE(m_OpenUi.Calls().empty());
    EXPECT_EQ(0u, m_OpenUi.Calls().back().rfind("MessagePopup 0 ", 0));
    for (const std::string& call : m_OpenUi.Calls())
        EXPECT_TRUE(call.rfind("WaitIndicator", 0) == 0 || call.rfind("MessagePopup", 0) == 0) << call;
}

TEST_F(ResponseHandlersPlayerTest, TheOpenPlayerScreensModelTakesEachReplysTab)
{
    Game::PlayerPopupModel* model = ScriptNew<Game::PlayerPopupModel>();
    m_OpenUi.SetScreenModel(28, model);
    const std::pair<uint16_t, int32_t> replies[] = {{7444, 1}, {7456, 1}, {7454, 2}, {7456, 2}, {7448, 1}};
    for (const auto& [opcode, tab] : replies)
    {
        Dispatch(opcode, NetTesting::PlayerReplyBody(opcode));
        EXPECT_EQ(tab, model->m_Tab) << opcode;
    }
    // A closed screen's model is left alone.
    m_OpenUi.m_Open = {};
    model->m_Tab = 3;
    Dispatch(7444, NetTesting::PlayerReplyBody(7444));
    EXPECT_EQ(3, model->m_Tab);
}

class ResponseHandlersFormItemTest : public ResponseHandlersPlayerTest
{
protected:
    void SetUp() override
    {
        ResponseHandlersPlayerTest::SetUp();
        m_SavedHasRow = Game::Inventory::s_HasItemRow;
        Game::Inventory::s_HasItemRow = [](int32_t itemId) { return Game::ItemTable::Has(itemId); };
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        ItemTableTesting::ClearItemRows();
        ItemTableTesting::AddItemRows(900, 901);
        Game::ItemRow* form = Game::ItemTable::Find(901);
        form->Category = 52;
        form->NameTextId = 5901;
        Game::DataHub::get_Instance()->m_TeamId = 77;
        m_OpenUi.m_Open = {28, 40, 69};
        // The form boost screen's model, chosen players and shown flags set.
        m_Boost = ScriptNew<Game::FormBoostModel>();
        ScriptListAdd(m_Boost->m_Selection, Store()->FindPlayer(22));
        m_Boost->m_CellOptions->m_ShowMark = true;
        m_Boost->m_CellOptions->m_ShowDetail = true;
        m_OpenUi.SetScreenModel(69, m_Boost);
        // The pick screen's model: every player a candidate, one picked.
        m_Pick = ScriptNew<Game::PlayerPickData>();
        m_Pick->m_Candidates = ScriptListNew<Game::PlayerRecord*>(0);
        for (int32_t id : {22, 21, 23, 21})
            ScriptListAdd(m_Pick->m_Candidates, Store()->FindPlayer(id));
        ScriptListAdd(m_Pick->m_Picked, Store()->FindPlayer(23));
        m_Pick->m_MaxPicks = 9;
        m_Pick->m_HeaderText = ScriptingStringNew("old");
        m_OpenUi.SetScreenModel(40, m_Pick);
    }
    void TearDown() override
    {
        ItemTableTesting::ClearItemRows();
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Inventory::s_HasItemRow = m_SavedHasRow;
        ResponseHandlersPlayerTest::TearDown();
    }
    std::string Candidates()
    {
        std::string out;
        for (int32_t i = 0; i < ScriptListCount(m_Pick->m_Candidates); ++i)
            out += std::to_string(ScriptListGet(m_Pick->m_Candidates, i)->get_InstanceId()) + " ";
        return out;
    }

    Game::Inventory::ItemRowLookup m_SavedHasRow = nullptr;
    Game::FormBoostModel* m_Boost = nullptr;
    Game::PlayerPickData* m_Pick = nullptr;
};

TEST_F(ResponseHandlersFormItemTest, TheFormScreensShowTheItemsLeftAndThePickScreenLosesTheRaisedPlayer)
{
    Game::Inventory::get_Instance()->AddOrUpdate(71, 901, 3, 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"ScreenOpen 28", "RefreshPlayerScreen -1", "ScreenOpen 69", "RefreshScreenModel 69", "RefreshLobbyPage 5",
                                        "ScreenOpen 40", "RefreshScreenModel 40"}),
              Dispatch(7458, NetTesting::FormItemUseBody({21})));
    EXPECT_EQ((std::vector<int32_t>{71, 2, 0, 77}), (std::vector<int32_t>{m_Boost->m_ItemId, m_Boost->m_Owned, ScriptListCount(m_Boost->m_Selection),
                                                                          m_Boost->m_CellOptions->m_ServerValue}));
    EXPECT_EQ(Store(), m_Boost->m_Store);
    EXPECT_FALSE(m_Boost->m_CellOptions->m_ShowMark || m_Boost->m_CellOptions->m_ShowDetail);
    EXPECT_EQ("22 23 21 ", Candidates()) << "the first of the raised player's entries goes";
    EXPECT_EQ(2, m_Pick->m_MaxPicks);
    EXPECT_EQ("use Tonic", ScriptingStringToUtf8(m_Pick->m_HeaderText));
    EXPECT_EQ("Tonic x2", ScriptingStringToUtf8(m_Pick->m_NoteText));
    EXPECT_EQ(0, ScriptListCount(m_Pick->m_Picked));
}

TEST_F(ResponseHandlersFormItemTest, WithTheLastItemUsedTheScreensCountNoneAndAnEmptyListRemovesNoPlayer)
{
    // The one item left is used up: the slot is gone, the item still known.
    Game::Inventory::get_Instance()->AddOrUpdate(71, 901, 1, 0, 0, 0);
    Dispatch(7458, NetTesting::FormItemUseBody({}));
    EXPECT_EQ((std::vector<int32_t>{0, 0}), (std::vector<int32_t>{m_Boost->m_ItemId, m_Boost->m_Owned}));
    EXPECT_EQ("22 21 23 21 ", Candidates());
    EXPECT_EQ(0, m_Pick->m_MaxPicks);
    EXPECT_EQ("Tonic x0", ScriptingStringToUtf8(m_Pick->m_NoteText));

    // No form item in the table at all: the pick screen keeps its count and
    // texts but still loses the player and its picks.
    ItemTableTesting::ClearItemRows();
    ItemTableTesting::AddItemRows(900, 900);
    m_Pick->m_MaxPicks = 9;
    ScriptListAdd(m_Pick->m_Picked, Store()->FindPlayer(23));
    m_Pick->m_HeaderText = ScriptingStringNew("old");
    Dispatch(7458, NetTesting::FormItemUseBody({23}));
    EXPECT_EQ("22 21 21 ", Candidates());
    EXPECT_EQ(9, m_Pick->m_MaxPicks);
    EXPECT_EQ("old", ScriptingStringToUtf8(m_Pick->m_HeaderText));
    EXPECT_EQ(0, ScriptListCount(m_Pick->m_Picked));

    // Closed screens: only the lobby page.
    m_OpenUi.m_Open = {};
    EXPECT_EQ((std::vector<std::string>{"ScreenOpen 28", "ScreenOpen 69", "RefreshLobbyPage 5", "ScreenOpen 40"}), Dispatch(7458, NetTesting::FormItemUseBody({22})));
    EXPECT_EQ("22 21 21 ", Candidates());
}
TEST_F(ResponseHandlersPlayerTest, RankedLinesBecomeTheOpenPlayerScreensComparison)
{
    // No entries: the parser hands back its two unfilled pairs.
    const Bytes noEntries = {0, 0, 0, 0, 2, 0};
    Game::PlayerPopupModel* model = ScriptNew<Game::PlayerPopupModel>();
    m_OpenUi.SetScreenModel(28, model);
    m_OpenUi.m_Open = {};
    EXPECT_EQ((std::vector<std::string>{"ScreenOpen 28"}), Dispatch(7741, noEntries)) << "no player screen: nothing to fill";
    EXPECT_EQ(nullptr, model->m_CompareRecords);

    m_OpenUi.m_Open = {28};
    model->m_Tab = 2;
    EXPECT_EQ((std::vector<std::string>{"ScreenOpen 28", "RefreshPlayerScreen -1"}), Dispatch(7741, noEntries));
    ASSERT_EQ(2, ScriptListCount(model->m_CompareRecords));
    EXPECT_NE(nullptr, ScriptAs<Game::RankedStatPair>(ScriptListGet(model->m_CompareRecords, 0)));
    EXPECT_EQ(2, model->m_Tab) << "the tab kept";
}
}  // namespace
