#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/TextTables.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/testing/MarketFixture.h"
#include "Game/Net/testing/RosterReplies.h"

namespace
{
using Bytes = std::vector<uint8_t>;
namespace W = NetTesting::LoginBytes;

// The player screen (holder slot 28) is open.
class PlayerScreenOpenUi : public Game::RecordingGameUi
{
public:
    bool IsScreenOpen(int32_t slot) override
    {
        RecordingGameUi::IsScreenOpen(slot);
        return slot == 28;
    }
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
                                      "930226\tunchanged\n5040\tBat\n");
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
}  // namespace
