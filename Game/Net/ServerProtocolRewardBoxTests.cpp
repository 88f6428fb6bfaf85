#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/SelectableList.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/ClaimReplies.h"
#include "Game/Net/testing/GrantTestSupport.h"

namespace
{
using Bytes = std::vector<uint8_t>;
using Game::ServerProtocol;

class ServerProtocolRewardBoxTest : public GrantTesting::GrantFixture
{
protected:
    static std::string ItemsOf(Game::ClaimResult* claim)
    {
        std::string out;
        for (int32_t i = 0; i < claim->get_Items()->m_Size; ++i)
        {
            Game::ItemEntry* entry = ScriptListGet(claim->get_Items(), i);
            out += std::to_string(entry->get_ItemId()) + "x" + std::to_string(entry->get_Amount()) + " ";
        }
        return out;
    }
};

TEST_F(ServerProtocolRewardBoxTest, TheClaimsCurrenciesGoToTheCurrencyListsItemsAboveZeroOnly)
{
    struct Case
    {
        std::vector<int64_t> currencies;  // a, b, c, d, e, f
        std::string items;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, "100x1 200x2 400x3 3200x4 3100x5 4100x6 "},
        {{0, 0, 0, 0, 0, 0}, ""},
        {{0, 9, 0, 0, 0, 0}, "200x9 "},
        {{-5, 0, 0, -1, 0, 0}, ""},
        {{0, 0, 0, 0, 0, 1}, "4100x1 "},
    };
    for (const Case& c : cases)
    {
        Game::ClaimResult* claim = nullptr;
        ASSERT_TRUE(ServerProtocol::Parse7303(Reply(7303, NetTesting::ClaimResultBytes({1}, {}, c.currencies, {})), claim).IsSuccess());
        ASSERT_NE(nullptr, claim);
        EXPECT_EQ(c.items, ItemsOf(claim)) << c.items;
    }
}

TEST_F(ServerProtocolRewardBoxTest, AWholeClaimMergesItsItemLinesBuildsItsPlayersAndSetsCollectionsAndBalancesInOrder)
{
    Items()->AddOrUpdate(21, 900, 1, 0, 0, 0);
    User()->SetCurrency(8, 99);
    const std::vector<NetTesting::ClaimPlayerLine> players = {
        {41, 1, 120, 4, 0, 5, {900, 0, 0}},
        {42, 999, 1, 1, 0, 0, {0, 0, 0}},
    };
    const Bytes body = NetTesting::ClaimResultBytes({7, 8}, {9}, {3, 0, 0, 0, 0, 0}, {{21, 900, 2, 0, 0}, {22, 900, 3, 60, 1}, {23, 777, 4, 0, 0}},
                                                    players, {{5, 1, 1, 2, 60}, {6, 0, 0, 0, 0}}, {{8, 0, 1, 9, 0}});
    Game::ClaimResult* claim = nullptr;
    ASSERT_TRUE(ServerProtocol::Parse7303(Reply(7303, body), claim).IsSuccess());
    ASSERT_NE(nullptr, claim);
    EXPECT_EQ(2, claim->get_ClaimedIds()->m_Size);
    EXPECT_EQ(9, ScriptListGet(claim->get_UnclaimedIds(), 0));
    EXPECT_EQ(3, claim->get_IdCount());
    EXPECT_EQ("100x3 900x5 777x4 ", ItemsOf(claim)) << "one entry per item id, counts added";
    EXPECT_EQ("21:900x3 22:900x3 ", Slots()) << "a held uid adds, a new uid of a known item is a slot, an unknown item none";

    ASSERT_EQ(2, claim->get_Players()->m_Size);
    EXPECT_EQ(nullptr, ScriptListGet(claim->get_Players(), 1)) << "no table row: a null appended";
    Game::PlayerRecord* player = ScriptListGet(claim->get_Players(), 0);
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(41, player->get_InstanceId());
    EXPECT_FALSE(player->IsInAnyGroup()) << "a reward's player joins no store here";
    EXPECT_EQ(120, player->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(4, player->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(900, player->get_Progress()->get_Items()->Get(0)->get_Value());
    EXPECT_EQ(25, player->GetGroup(3)->Get(20)) << "the 21 stat bytes in group 3";

    ASSERT_EQ(2, User()->get_Icons()->get_Count());
    ASSERT_EQ(1, User()->get_Emblems()->get_Count());
    Game::SelectableEntry* icon = ScriptListGet(User()->get_Icons()->get_Items(), 0);
    EXPECT_TRUE(icon->get_IsActive());
    EXPECT_TRUE(icon->get_IsTimeLimited());
    EXPECT_EQ(2, icon->get_Value());
    EXPECT_EQ(60, icon->get_LimitSeconds());
    Game::SelectableEntry* emblem = ScriptListGet(User()->get_Emblems()->get_Items(), 0);
    EXPECT_EQ(8, emblem->get_Id());
    EXPECT_TRUE(emblem->get_IsActive()) << "flag A is the second byte";
    EXPECT_FALSE(emblem->get_IsTimeLimited()) << "flag B is the first byte";
    EXPECT_EQ((std::vector<int64_t>{100, 101, 102, 0, 0, 0, 104, 103, 0, 105}), Balances()) << "0, 1, 2, 7, 6, 8 := 0, then 9";
    EXPECT_EQ(99, User()->GetPreviousCurrency(8));
}

TEST_F(ServerProtocolRewardBoxTest, ADeleteReplyCarriesOneIdAndAFailureNoRecord)
{
    Game::DiscardResult* discard = nullptr;
    ASSERT_TRUE(ServerProtocol::Parse7305(Reply(7305, NetTesting::DiscardBytes(31)), discard).IsSuccess());
    ASSERT_NE(nullptr, discard);
    ASSERT_EQ(1, discard->get_Ids()->m_Size);
    EXPECT_EQ(31, ScriptListGet(discard->get_Ids(), 0));
    for (uint16_t opcode : {7301, 7303, 7305})
    {
        Game::ClaimListPage* page = nullptr;
        Game::ClaimResult* claim = nullptr;
        Game::DiscardResult* none = nullptr;
        Game::PendingRequestSet::Begin1(static_cast<uint16_t>(opcode - 1));
        const Bytes failed = {0x10, 0x27};
        if (opcode == 7301)
            EXPECT_FALSE(ServerProtocol::Parse7301(Reader(opcode, failed), page).IsSuccess());
        else if (opcode == 7303)
            EXPECT_FALSE(ServerProtocol::Parse7303(Reader(opcode, failed), claim).IsSuccess());
        else
            EXPECT_FALSE(ServerProtocol::Parse7305(Reader(opcode, failed), none).IsSuccess());
        EXPECT_EQ(nullptr, page);
        EXPECT_EQ(nullptr, claim);
        EXPECT_EQ(nullptr, none);
        EXPECT_FALSE(Game::PendingRequestSet::IsPending1(static_cast<uint16_t>(opcode - 1))) << opcode;
    }
}

TEST_F(ServerProtocolRewardBoxTest, APageKeepsEveryEntryFieldAndAnEmptyPageStillItsTotal)
{
    Game::ClaimListPage* page = nullptr;
    ASSERT_TRUE(ServerProtocol::Parse7301(Reply(7301, NetTesting::ClaimPageBytes(12, {{5, 2, 900, 7, 33, 60, 1}})), page).IsSuccess());
    ASSERT_EQ(1, page->m_Entries->m_Size);
    Game::ClaimPageEntry* entry = ScriptListGet(page->m_Entries, 0);
    EXPECT_EQ(5, entry->m_Id);
    EXPECT_EQ(2, entry->m_Kind);
    EXPECT_EQ(900, entry->m_ItemId);
    EXPECT_EQ(7, entry->m_Amount);
    EXPECT_EQ(33, entry->m_PlayerId);
    EXPECT_EQ(1, entry->m_Flag);
    EXPECT_EQ(60, entry->m_Seconds);
    ASSERT_TRUE(ServerProtocol::Parse7301(Reply(7301, NetTesting::ClaimPageBytes(4, {})), page).IsSuccess());
    EXPECT_EQ(0, page->m_Entries->m_Size);
    EXPECT_EQ(4, page->m_Total);
}

TEST_F(ServerProtocolRewardBoxTest, AClaimCutAnywhereChangesNothing)
{
    Items()->AddOrUpdate(21, 900, 1, 0, 0, 0);
    User()->SetCurrency(8, 99);
    const Bytes body = NetTesting::ClaimResultBytes({7}, {}, {3, 0, 0, 0, 0, 1}, {{21, 900, 2, 0, 0}, {22, 901, 3, 0, 0}}, {{41, 1, 120, 4, 0, 5, {0, 0, 0}}},
                                                    {{5, 1, 1, 2, 60}}, {{8, 0, 1, 9, 0}});
    Bytes whole;
    NetTesting::LoginBytes::I16(whole, 0);
    whole.insert(whole.end(), body.begin(), body.end());
    const std::string before = State();
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        Game::ClaimResult* claim = nullptr;
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::Parse7303(Reader(7303, part), claim); })) << cut;
        EXPECT_EQ(nullptr, claim) << cut;
        EXPECT_EQ(before, State()) << cut;
    }
}
}  // namespace
