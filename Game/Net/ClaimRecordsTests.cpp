#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/ItemTable.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"

namespace
{
using Bytes = std::vector<uint8_t>;
using namespace NetTesting::LoginBytes;

// Items 100 (category 1), 200 (2), 400 (4), 3100 (31), 3200 (32), 4100
// (41) and 500, an ordinary item.
class ClaimRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::ItemTable::get_Instance()->Clear();
        m_Assets.Set("ItemTable",
                     "100\t0\t0\t0\t0\t0\t0\t1\t0\t0\ta\n200\t0\t0\t0\t0\t0\t0\t2\t0\t0\tb\n400\t0\t0\t0\t0\t0\t0\t4\t0\t0\tc\n"
                     "3100\t0\t0\t0\t0\t0\t0\t31\t0\t0\td\n3200\t0\t0\t0\t0\t0\t0\t32\t0\t0\te\n4100\t0\t0\t0\t0\t0\t0\t41\t0\t0\tf\n"
                     "500\t0\t0\t0\t0\t0\t0\t9\t0\t0\tg\n");
        ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
        m_Inventory = ScriptNew<Game::Inventory>();
    }
    void TearDown() override { Game::ItemTable::get_Instance()->Clear(); }
    static Game::PacketReader* Reader(const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = 7303;
        return reader;
    }
    static Bytes Currencies(int64_t a, int64_t b, int64_t c, int32_t d, int64_t e, int32_t f)
    {
        Bytes out;
        I64(out, a);
        I64(out, b);
        I64(out, c);
        I32(out, d);
        I64(out, e);
        I32(out, f);
        return out;
    }
    static void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
    DataTableTesting::ScopedTableAssets m_Assets;
    Game::Inventory* m_Inventory = nullptr;
};

TEST_F(ClaimRecordsTest, AWholeClaimReply)
{
    Bytes bytes;
    I8(bytes, 2);
    I32(bytes, 11);
    I32(bytes, 12);
    I8(bytes, 1);
    I32(bytes, 13);
    Append(bytes, Currencies(5, 0, 7, 3, -1, 9));
    I8(bytes, 3);
    for (int32_t v : {1, 500, 2, 0, 0})
        I32(bytes, v);
    for (int32_t v : {2, 500, 3, 0, 0})
        I32(bytes, v);
    for (int32_t v : {1, 500, 4, 0, 0})
        I32(bytes, v);
    I8(bytes, 0);
    Game::ClaimResult* result = ScriptNew<Game::ClaimResult>();
    result->ReadAll(Reader(bytes), m_Inventory);
    EXPECT_EQ(2, result->get_ClaimedIds()->m_Size);
    EXPECT_EQ(13, ScriptListGet(result->get_UnclaimedIds(), 0));
    EXPECT_EQ(3, result->get_IdCount());
    std::vector<std::pair<int32_t, int64_t>> items;
    for (int32_t i = 0; i < result->get_Items()->m_Size; ++i)
        items.emplace_back(ScriptListGet(result->get_Items(), i)->get_ItemId(), ScriptListGet(result->get_Items(), i)->get_Amount());
    EXPECT_EQ((std::vector<std::pair<int32_t, int64_t>>{{100, 5}, {400, 7}, {3200, 3}, {4100, 9}, {500, 9}}), items)
        << "positive currencies in category order, item lines merged per id";
    EXPECT_EQ(6, m_Inventory->GetSlot(1)->get_Count()) << "a known uid adds";
    EXPECT_EQ(3, m_Inventory->GetSlot(2)->get_Count());
    EXPECT_EQ(nullptr, result->FindItem(200));
}

TEST_F(ClaimRecordsTest, AReplyEndingEarlyChangesNoInventory)
{
    Bytes bytes;
    I8(bytes, 0);
    I8(bytes, 0);
    Append(bytes, Currencies(0, 0, 0, 0, 0, 0));
    I8(bytes, 1);
    for (int32_t v : {1, 500, 2, 0, 0})
        I32(bytes, v);
    I8(bytes, 1);  // one player announced, none follows
    Game::ClaimResult* result = ScriptNew<Game::ClaimResult>();
    bool raised = false;
    try
    {
        result->ReadAll(Reader(bytes), m_Inventory);
    }
    catch (const ScriptingManagedException&)
    {
        raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, m_Inventory->Count()) << "the inventory lines wait for the whole reply";
}

TEST_F(ClaimRecordsTest, NoCurrenciesAndNoItemsGiveNoEntriesAndAnUnknownPlayerANull)
{
    Bytes bytes;
    I8(bytes, 0);
    I8(bytes, 0);
    Append(bytes, Currencies(0, 0, 0, 0, 0, 0));
    I8(bytes, 0);
    I8(bytes, 1);
    for (int32_t v : {7, 987654, 1})
        I32(bytes, v);
    I8(bytes, 0);
    I32(bytes, 0);
    for (int i = 0; i < 21; ++i)
        I8(bytes, static_cast<uint8_t>(i));
    for (int32_t v : {0, 0, 0})
        I32(bytes, v);
    Game::ClaimResult* result = ScriptNew<Game::ClaimResult>();
    result->ReadAll(Reader(bytes), m_Inventory);
    EXPECT_EQ(0, result->get_Items()->m_Size);
    ASSERT_EQ(1, result->get_Players()->m_Size) << "a player without a row is appended as null";
    EXPECT_EQ(nullptr, ScriptListGet(result->get_Players(), 0));
}

TEST_F(ClaimRecordsTest, DiscardIdsCounterDefaultsAndTheRatio)
{
    Bytes bytes;
    I32(bytes, 41);
    I32(bytes, 42);
    Game::PacketReader* reader = Reader(bytes);
    Game::DiscardResult* discard = ScriptNew<Game::DiscardResult>();
    discard->ReadId(reader);
    discard->ReadId(reader);
    EXPECT_EQ(2, discard->get_Ids()->m_Size);
    EXPECT_EQ(42, ScriptListGet(discard->get_Ids(), 1));

    Game::CounterRecord* counter = ScriptNew<Game::CounterRecord>();
    EXPECT_EQ(2, counter->Get(0));
    for (int32_t i = 1; i < Game::CounterRecord::kFieldCount; ++i)
        EXPECT_EQ(0, counter->Get(i));
    EXPECT_EQ(0, counter->m_Values->m_Size);
    EXPECT_EQ(0, ScriptNew<Game::ItemListRecord>()->get_Items()->Count());

    struct Case
    {
        int32_t c1, c2, c3;
        float rate;
    };
    for (const Case& c : {Case{1, 1, 2, 25.0f}, Case{0, 3, 0, 0.0f}, Case{-1, 5, 0, 0.0f}, Case{3, -3, 0, 0.0f}, Case{2, 2, 0, 50.0f}})
    {
        Game::RatioRecord* ratio = ScriptNew<Game::RatioRecord>();
        ratio->m_Count1 = c.c1;
        ratio->m_Count2 = c.c2;
        ratio->m_Count3 = c.c3;
        EXPECT_FLOAT_EQ(c.rate, ratio->get_Rate()) << c.c1 << " " << c.c2 << " " << c.c3;
    }
}
}  // namespace

#include "Game/Data/Hub/ClaimListModel.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/NetSession.h"
#include "Game/Data/SelectableList.h"
#include <functional>
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/testing/ClaimReplies.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/UserInfo.h"
#include "Game/UI/GameUi.h"

namespace
{
std::vector<int32_t> g_ClaimOpened;

// The claim-list handlers against a session whose sends are held, with a
// screen that records the models it is opened with.
class ClaimHandlersTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        Game::ItemTable::get_Instance()->Clear();
        m_Assets.Set("ItemTable", "900\t0\t0\t0\t0\t0\t0\t9\t0\t0\ta\n901\t0\t0\t0\t0\t0\t0\t9\t0\t0\tb\n902\t0\t0\t0\t0\t0\t0\t9\t0\t0\tc\n"
                                  "903\t0\t0\t0\t0\t0\t0\t9\t0\t0\td\n");
        ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        g_ClaimOpened.clear();
        Game::ClaimListModel::s_OpenModel = nullptr;
        Game::ClaimListModel::s_OpenScreen = [](Game::ClaimListModel* model) { g_ClaimOpened.push_back(model->m_Entries->m_Size); };
    }
    void TearDown() override
    {
        Game::ClaimListModel::s_OpenScreen = nullptr;
        Game::ClaimListModel::s_OpenModel = nullptr;
        Game::ItemTable::get_Instance()->Clear();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static Game::PacketReader* Reply(uint16_t opcode, const Bytes& body)
    {
        Bytes payload;
        I16(payload, 0);
        payload.insert(payload.end(), body.begin(), body.end());
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(payload));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    std::vector<Bytes> SentPages()
    {
        std::vector<Bytes> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            if (item->m_Opcode == 7300)
                sent.emplace_back(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length());
        return sent;
    }
    static Bytes PageRequest(int32_t start, int32_t count)
    {
        Bytes out;
        I32(out, start);
        I32(out, count);
        return out;
    }
    // A model of `loaded` entries (ids 1..loaded) out of `total`, open.
    static Game::ClaimListModel* OpenModel(int32_t loaded, int32_t total)
    {
        std::vector<NetTesting::ClaimPageLine> lines;
        for (int32_t id = 1; id <= loaded; ++id)
            lines.push_back({id, 0, 900, 1, 0, 60});
        Game::ResponseHandlers::OnReply7301(Reply(7301, NetTesting::ClaimPageBytes(total, lines)));
        return Game::ClaimListModel::s_OpenModel;
    }
    // The popup and top-bar calls, without the wait indicator's.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const std::string& call : m_Ui.Calls())
            if (call.rfind("WaitIndicator", 0) != 0)
                shown.push_back(call);
        return shown;
    }
    Game::RecordingGameUi m_Ui;
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(ClaimHandlersTest, APageAppendsEntriesOfEachFormAndOpensTheScreen)
{
    Game::ResponseHandlers::OnReply7301(
        Reply(7301, NetTesting::ClaimPageBytes(7, {{5, 1, 900, 3, 0, 60}, {6, 2, 901, 9, 44, 30}, {7, 3, 0, 0, 0, 10}})));
    Game::ClaimListModel* model = Game::ClaimListModel::s_OpenModel;
    ASSERT_NE(nullptr, model);
    EXPECT_EQ((std::vector<int32_t>{3}), g_ClaimOpened);
    EXPECT_EQ(7, model->m_Total);
    Game::ClaimEntry* item = model->Get(0);
    EXPECT_EQ(5, item->m_Id);
    EXPECT_EQ(1, item->m_Kind);
    EXPECT_EQ(3, item->m_Item->get_Amount());
    EXPECT_EQ(nullptr, item->m_Player);
    EXPECT_FALSE(item->m_Timer->IsExpired());
    Game::ClaimEntry* player = model->Get(1);
    EXPECT_EQ(1, player->m_Item->get_Amount()) << "the player form counts one";
    ASSERT_NE(nullptr, player->m_Player);
    Game::ClaimEntry* neither = model->Get(2);
    EXPECT_EQ(nullptr, neither->m_Item);
    EXPECT_EQ(nullptr, neither->m_Player);
    EXPECT_EQ(10, neither->m_Seconds);
    EXPECT_TRUE(neither->m_Timer->IsExpired()) << "no timer started";
    EXPECT_EQ(4, model->get_NextIndex());
}

TEST_F(ClaimHandlersTest, AClaimShowsThreeItemsRemovesTheClaimedAndLoadsTheRest)
{
    struct Case
    {
        int32_t loaded, total, claimed;
        std::vector<Bytes> sent;
        size_t opened;
    };
    const Case cases[] = {
        {10, 20, 2, {PageRequest(9, 2)}, 1},
        {5, 6, 2, {PageRequest(4, 1)}, 1},
        {4, 4, 2, {}, 2},
    };
    for (const Case& c : cases)
    {
        Game::ClaimListModel::s_OpenModel = nullptr;
        g_ClaimOpened.clear();
        Game::ClaimListModel* model = OpenModel(c.loaded, c.total);
        ScriptListAdd(model->m_SelectedIds, 1);
        model->m_Dirty = false;
        SentPages();
        m_Ui.Calls().clear();
        std::vector<int32_t> claimed;
        for (int32_t id = 1; id <= c.claimed; ++id)
            claimed.push_back(id);
        Game::ResponseHandlers::OnReply7303(Reply(
            7303, NetTesting::ClaimResultBytes(claimed, {}, {0, 0, 0, 0, 0, 0}, {{1, 900, 1, 0, 0}, {2, 901, 1, 0, 0}, {3, 902, 1, 0, 0}, {4, 903, 1, 0, 0}})));
        EXPECT_EQ(c.loaded - c.claimed, model->get_Loaded());
        EXPECT_EQ(c.total - c.claimed, model->m_Total);
        EXPECT_TRUE(model->m_Dirty);
        EXPECT_EQ(0, model->m_SelectedIds->m_Size);
        EXPECT_EQ(c.sent, SentPages()) << c.loaded << "/" << c.total;
        EXPECT_EQ(c.opened, g_ClaimOpened.size());
        EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "ShowItems 900x1,901x1,902x1 980030"}), Shown())
            << "at most three items; all claimed";
    }
}

TEST_F(ClaimHandlersTest, SomeLeftUnclaimedNamesBothCountsAndADiscardDropsOnlyLoadedIds)
{
    Game::ClaimListModel* model = OpenModel(3, 3);
    m_Ui.Calls().clear();
    Game::ResponseHandlers::OnReply7303(Reply(7303, NetTesting::ClaimResultBytes({1}, {2, 3}, {}, {})));
    EXPECT_EQ((std::vector<std::string>{"RefreshTopBar", "ShowItems  980031"}), Shown()) << "980031 with (3, 1): a missing text shows its digits";
    Game::ResponseHandlers::OnReply7305(Reply(7305, NetTesting::DiscardBytes(9)));
    Game::ResponseHandlers::OnReply7305(Reply(7305, NetTesting::DiscardBytes(3)));
    EXPECT_EQ(1, model->get_Loaded());
    EXPECT_EQ(1, model->m_Total) << "the unknown id changes nothing";
    EXPECT_EQ(2, ScriptListGet(model->m_Entries, 0)->m_Id);
}

TEST_F(ClaimHandlersTest, AClaimCutShortChangesNeitherInventoryNorModel)
{
    Game::ClaimListModel* model = OpenModel(2, 2);
    Bytes body = NetTesting::ClaimResultBytes({1}, {}, {}, {{1, 900, 4, 0, 0}});
    body.resize(body.size() - 3);
    EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { Game::ResponseHandlers::OnReply7303(Reply(7303, body)); }));
    EXPECT_EQ(0, Game::Inventory::get_Instance()->Count());
    EXPECT_EQ(2, model->get_Loaded());
    Game::ResponseHandlers::OnReply7303(Reply(7303, NetTesting::ClaimResultBytes({1}, {}, {}, {{1, 900, 4, 0, 0}})));
    EXPECT_EQ(4, Game::Inventory::get_Instance()->GetSlot(1)->get_Count());
    EXPECT_EQ(100, Game::UserInfo::get_Instance()->GetCurrency(0));
    EXPECT_EQ(0, Game::UserInfo::get_Instance()->GetCurrency(8));
}

// The three replies over the wire: the loopback game server answers each
// request, the session's runner hands the reply to the game-wide handling.
TEST_F(ClaimHandlersTest, PageClaimAndDiscardRoundTripThroughTheLoopbackServer)
{
    Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
    NetTesting::GameServer& server = StartServer();
    ASSERT_TRUE(Connected(1));
    Game::NetRunner* runner = m_Session->get_Runner();
    ASSERT_NE(nullptr, runner);
    auto reply = [](uint16_t opcode, const Bytes& body) {
        NetTesting::ServerFrame frame;
        frame.opcode = opcode;
        Bytes payload;
        I16(payload, 0);
        payload.insert(payload.end(), body.begin(), body.end());
        frame.payload = payload;
        return NetTesting::ServerBatch{{frame}};
    };
    auto runUntil = [&](const std::function<bool()>& done) {
        return NetTesting::SpinUntil([&] {
            runner->UpdateAt(1.0f);
            return done();
        });
    };
    // A first page of 10 out of 12.
    std::vector<NetTesting::ClaimPageLine> lines;
    for (int32_t id = 1; id <= 10; ++id)
        lines.push_back({id, 0, 900, id, 0, 60});
    server.Script(7300, reply(7301, NetTesting::ClaimPageBytes(12, lines)));
    ASSERT_EQ(Game::ResultCode::Ok(), Game::ResponseHandlers::Request7300(1, 10));
    ASSERT_TRUE(runUntil([] { return g_ClaimOpened.size() == 1; }));
    Game::ClaimListModel* model = Game::ClaimListModel::s_OpenModel;
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(10, model->get_Loaded());
    EXPECT_EQ(12, model->m_Total);

    // Claiming two leaves 8 of 10: the handler asks the server for two more.
    server.Script(7300, reply(7301, NetTesting::ClaimPageBytes(10, {{11, 0, 901, 1, 0, 60}, {12, 0, 902, 1, 0, 60}})));
    server.Script(7302, reply(7303, NetTesting::ClaimResultBytes({1, 2}, {}, {5, 0, 0, 0, 0, 0}, {{31, 900, 3, 0, 0}}, {}, {{70, 1, 1, 2, 60}}, {})));
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(2);
    ScriptListAdd(ids, 1);
    ScriptListAdd(ids, 2);
    ASSERT_EQ(Game::ResultCode::Ok(), Game::ResponseHandlers::Request7302(ids));
    ASSERT_TRUE(runUntil([] { return g_ClaimOpened.size() == 2; })) << "the next page's reply reopens the screen";
    EXPECT_EQ(10, model->get_Loaded());
    EXPECT_EQ(10, model->m_Total);
    EXPECT_EQ(11, ScriptListGet(model->m_Entries, 8)->m_Id);
    EXPECT_EQ(3, Game::Inventory::get_Instance()->GetSlot(31)->get_Count());
    EXPECT_EQ(100, Game::UserInfo::get_Instance()->GetCurrency(0));
    EXPECT_EQ(1, Game::UserInfo::get_Instance()->get_Icons()->get_Count()) << "the first user list is the icons'";

    // A discard of one loaded id.
    server.Script(7304, reply(7305, NetTesting::DiscardBytes(12)));
    ASSERT_EQ(Game::ResultCode::Ok(), Game::ResponseHandlers::Request7304(12));
    ASSERT_TRUE(runUntil([] { return g_ClaimOpened.size() == 3; }));
    EXPECT_EQ(9, model->get_Loaded());
    EXPECT_EQ(9, model->m_Total);

    // What the server received, in order, and nothing left pending.
    std::vector<std::pair<uint16_t, Bytes>> received;
    for (const NetTesting::ReceivedFrame& frame : server.Frames())
        if (frame.opcode != 1)
            received.emplace_back(frame.opcode, frame.payload);
    Bytes claim = {2};
    I32(claim, 1);
    I32(claim, 2);
    Bytes discard;
    I32(discard, 12);
    const std::vector<std::pair<uint16_t, Bytes>> expected = {{7300, PageRequest(1, 10)}, {7302, claim}, {7300, PageRequest(9, 2)}, {7304, discard}};
    EXPECT_EQ(expected, received);
    for (uint16_t request : {7300, 7302, 7304})
        EXPECT_FALSE(Game::PendingRequestSet::IsPending1(request)) << request;
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(server.Errors().empty());
}
}  // namespace
