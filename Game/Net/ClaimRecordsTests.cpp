#include <gtest/gtest.h>
#include <cstdint>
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
