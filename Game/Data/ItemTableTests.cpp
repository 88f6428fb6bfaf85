#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemEntryList.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/TextTables.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::ItemEntry;
using Game::ItemEntryList;
using Game::ItemRow;
using Game::ItemTable;

constexpr int64_t kItemTableTestSecond = 10000000;
int64_t g_ItemTableTestNow = 0;
int64_t ItemTableTestClock()
{
    return g_ItemTableTestNow;
}

// Items of every display-name category, two of category 2 and two of
// category 52; the texts their names and amounts use.
const char* const kItemTableTestRows =
    "100\t5001\t1\t7\t1\t3\t1\t1\t-5\t6001\tcoin\n"
    "200\t5002\t1\t7\t2\t0\t0\t2\t0\t6002\tgem\n"
    "201\t5003\t1\t7\t0\t0\t-1\t2\t0\t6003\tgem2\n"
    "300\t5004\t1\t7\t0\t0\t0\t3\t0\t6004\tgem3\n"
    "400\t5005\t1\t7\t0\t0\t0\t4\t0\t6005\tpoint\n"
    "3100\t5006\t1\t7\t0\t0\t0\t31\t0\t6006\tc31\n"
    "3200\t5007\t1\t7\t0\t0\t0\t32\t0\t6007\tc32\n"
    "3300\t5008\t1\t7\t0\t0\t0\t33\t0\t6008\tc33\n"
    "4100\t5009\t1\t7\t0\t0\t0\t41\t0\t6009\tc41\n"
    "520\t5010\t2\t8\t0\t0\t1\t52\t0\t6010\tticket\n"
    "521\t5011\t2\t8\t0\t0\t1\t52\t0\t6011\tticket2\n";

class ItemTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        g_ItemTableTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&ItemTableTestClock);
        m_Assets.Set("ItemTable", kItemTableTestRows);
        m_Assets.Set("GameText",
                     "5010\tTicket\n900704\tno coins\n900705\tno gems\n900706\tnone\n900701\t{0} coins\n900702\t{0} gems\n"
                     "900703\t{0} points\n900711\t{0} c31\n900712\t{0} c32\n900713\t{0} c33\n900710\t{0} x{1}\n");
        m_Assets.Set("GameText2", "");
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    }
    void TearDown() override
    {
        ScriptingSetLocalClock(nullptr);
        Unload();
    }
    static void Unload()
    {
        ItemTable::get_Instance()->Clear();
        Game::GameTextTable::get_Instance()->Unload();
    }
    static void Step(int64_t seconds) { g_ItemTableTestNow += seconds * kItemTableTestSecond; }
    ScopedTableAssets m_Assets;
};

TEST_F(ItemTableTest, ElevenColumnsWithTheFlagRulesAndTheReferenceIdWidened)
{
    ItemTable* table = ItemTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(11, table->Count());
    EXPECT_EQ("ItemTable (11 rows)", Utf8(table->Describe()));
    ItemRow* coin = ItemTable::Get(100);
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(5001, coin->NameTextId);
    EXPECT_EQ(1, coin->TabGroup);
    EXPECT_EQ(7, coin->TypeId);
    EXPECT_TRUE(coin->Flag4);
    EXPECT_EQ(3, coin->Param5);
    EXPECT_TRUE(coin->Usable);
    EXPECT_EQ(1, coin->Category);
    EXPECT_EQ(-5, coin->RefId) << "widened with its sign";
    EXPECT_EQ(6001, coin->DescTextId);
    EXPECT_EQ("coin", Utf8(coin->IconName));
    EXPECT_FALSE(ItemTable::Get(200)->Flag4) << "only exactly 1 is true";
    EXPECT_FALSE(ItemTable::Get(201)->Usable) << "usable only above 0";
    EXPECT_EQ("Ticket", Utf8(ItemTable::Get(520)->GetName()));
}

TEST_F(ItemTableTest, SpecialIdsByCategoryTheLaterRowWinningAndKeptByClear)
{
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    EXPECT_EQ(100, ItemTable::GetIdOfCategory1());
    EXPECT_EQ(201, ItemTable::GetIdOfCategory2()) << "a later row of the category replaces the earlier id";
    EXPECT_EQ(400, ItemTable::GetIdOfCategory4());
    EXPECT_EQ(3100, ItemTable::GetIdOfCategory31());
    EXPECT_EQ(3200, ItemTable::GetIdOfCategory32());
    EXPECT_EQ(3300, ItemTable::GetIdOfCategory33());
    EXPECT_EQ(4100, ItemTable::GetIdOfCategory41());
    EXPECT_EQ(520, ItemTable::FindFirstIdOfCategory(52)) << "the first in file order";
    EXPECT_EQ(0, ItemTable::FindFirstIdOfCategory(99));
    ItemTable::get_Instance()->Clear();
    EXPECT_EQ(0, ItemTable::get_Instance()->Count());
    EXPECT_EQ(201, ItemTable::GetIdOfCategory2()) << "special ids survive Clear";
    EXPECT_EQ(0, ItemTable::FindFirstIdOfCategory(52));
}

TEST_F(ItemTableTest, TheCurrencyListInReplyOrderAndTheKindsOfItsFirstThree)
{
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    const int32_t expected[] = {100, 201, 400, 3200, 3100, 4100};
    for (int32_t i = 0; i < ItemTable::kCurrencyItemCount; ++i)
        EXPECT_EQ(expected[i], ItemTable::GetCurrencyItem(i)) << i;
    EXPECT_EQ(0, ItemTable::GetCurrencyItem(-1));
    EXPECT_EQ(0, ItemTable::GetCurrencyItem(ItemTable::kCurrencyItemCount));
    struct Case
    {
        int32_t itemId, kind;
    };
    for (const Case& c : {Case{100, 0}, Case{201, 1}, Case{400, 2}, Case{200, -1}, Case{3200, -1}, Case{520, -1}, Case{0, -1}, Case{-5, -1}})
        EXPECT_EQ(c.kind, ItemTable::CurrencyKindOf(c.itemId)) << c.itemId;
}

TEST_F(ItemTableTest, AShortLineABadNumberOrARepeatedIdFailsTheLoad)
{
    const char* cases[] = {
        "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tok\n2\t1\t1\t1\t1\t1\t1\t1\t1\t1\n",
        "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tok\n2\t1\t1\tx\t1\t1\t1\t1\t1\t1\tbad\n",
        "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tok\n1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tagain\n",
    };
    for (const char* text : cases)
    {
        ItemTable::get_Instance()->Clear();
        m_Assets.Set("ItemTable", text);
        GameLogTesting::Recorder log;
        EXPECT_FALSE(ItemTable::get_Instance()->Load()) << text;
        EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << text;
        EXPECT_NE(nullptr, ItemTable::Find(1)) << "the rows before stay";
    }
    m_Assets.Remove("ItemTable");
    ItemTable::get_Instance()->Clear();
    EXPECT_FALSE(ItemTable::get_Instance()->Load()) << "no asset";
}

TEST_F(ItemTableTest, DisplayNamesByCategory)
{
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    struct Case
    {
        int32_t id;
        int64_t amount;
        const char* text;
    };
    const Case cases[] = {
        {100, 0, "no coins"},   {100, 7, "7 coins"},   {200, 0, "no gems"},     {300, 2, "2 gems"},   {400, -1, "none"},
        {400, 3, "3 points"},   {3100, 0, "none"},     {3100, 5, "5 c31"},      {3200, 0, "none"},    {3200, 6, "6 c32"},
        {3300, 0, "none"},      {3300, 8, "8 c33"},    {520, 0, "Ticket"},      {520, 3, "Ticket x3"}, {100, 9000000000, "9000000000 coins"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, Utf8(ItemTable::GetDisplayName(c.id, c.amount))) << c.id << " " << c.amount;
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, ItemTable::GetDisplayName(77, 1));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << "a missing row reaches the log hook";
    EXPECT_EQ(nullptr, ItemTable::GetKnownItemText(77));
    EXPECT_NE(nullptr, ItemTable::GetKnownItemText(100));
}

TEST_F(ItemTableTest, AmountRules)
{
    Game::ItemAmount* amount = Game::ItemAmount::New(5, 4);
    EXPECT_TRUE(amount->IsValid());
    EXPECT_FALSE(Game::ItemAmount::New(0, 4)->IsValid());
    EXPECT_FALSE(amount->Subtract(int64_t{0})) << "subtracting 0 is refused";
    EXPECT_EQ(4, amount->get_Amount());
    EXPECT_TRUE(amount->Subtract(int64_t{10}));
    EXPECT_EQ(0, amount->get_Amount()) << "not below 0";
    EXPECT_FALSE(amount->Add(int64_t{-1}));
    EXPECT_TRUE(amount->Add(int64_t{6}));
    EXPECT_FALSE(amount->Add(Game::ItemAmount::New(6, 1))) << "another id";
    EXPECT_FALSE(amount->Add(Game::ItemAmount::New(5, 0)));
    EXPECT_TRUE(amount->Add(Game::ItemAmount::New(5, 3)));
    EXPECT_TRUE(amount->Subtract(Game::ItemAmount::New(5, 2)));
    EXPECT_FALSE(amount->Subtract(Game::ItemAmount::New(9, 2)));
    EXPECT_EQ(7, amount->get_Amount());
    Game::ItemAmount* copy = amount->Clone();
    EXPECT_NE(amount, copy);
    EXPECT_EQ(5, copy->get_ItemId());
    EXPECT_EQ(7, copy->get_Amount());
}

TEST_F(ItemTableTest, EntriesBindTheirRowAtConstructionWithoutLoggingIdsOfZeroOrLess)
{
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, ItemEntry::New(100, 1)->get_Row()) << "built before the table loaded";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    log.Clear();
    EXPECT_EQ(nullptr, ItemEntry::New(0, 1)->get_Row());
    EXPECT_EQ(nullptr, ItemEntry::New(-4, 1)->get_Row());
    EXPECT_EQ(0, log.Count(Game::GameLogKind::ErrorFormat)) << "no lookup for ids of 0 or less";
    ItemEntry* entry = ItemEntry::New(100, 2);
    EXPECT_EQ(ItemTable::Get(100), entry->get_Row());
    EXPECT_TRUE(entry->IsAvailable());
    EXPECT_FALSE(ItemEntry::New(100, 0)->IsAvailable()) << "no amount";
    EXPECT_FALSE(ItemEntry::New(77, 1)->IsAvailable()) << "no row";
    ItemEntry* blank = ScriptNew<ItemEntry>();
    blank->Construct();
    EXPECT_EQ(0, blank->get_ItemId());
    EXPECT_TRUE(blank->get_Timer()->IsExpired());
}

TEST_F(ItemTableTest, TimedEntriesExpireAndAClonesTimerRestartsFromTheFullDuration)
{
    ASSERT_TRUE(ItemTable::get_Instance()->Load());
    EXPECT_FALSE(ItemEntry::New(100, 1, 0, 1, 0)->IsAvailable()) << "a timed entry of 0 seconds expires at once";
    EXPECT_TRUE(ItemEntry::New(100, 2, 0, 1, 0)->IsAvailable()) << "only kind 1 is timed";
    ItemEntry* timed = ItemEntry::New(100, 1, 100, 3, 9);
    EXPECT_TRUE(timed->IsAvailable());
    Step(60);
    ItemEntry* copy = timed->Clone();
    EXPECT_EQ(9, copy->get_Extra());
    EXPECT_EQ(100, copy->get_Duration());
    EXPECT_TRUE(copy->Equals(timed));
    Step(40);
    EXPECT_FALSE(timed->IsAvailable());
    EXPECT_TRUE(copy->IsAvailable());
    Step(59);
    EXPECT_TRUE(copy->IsAvailable());
    Step(1);
    EXPECT_FALSE(copy->IsAvailable()) << "100 s after the clone was made";
    timed->SetTimed(1, 30);
    EXPECT_TRUE(timed->IsAvailable());
    EXPECT_EQ(30, timed->get_Duration());
}

TEST_F(ItemTableTest, EntryLists)
{
    ItemEntryList* list = ItemEntryList::New();
    ItemEntry* a = ItemEntry::New(1, 5);
    ItemEntry* b = ItemEntry::New(2, 6);
    list->Add(a);
    list->Add(nullptr);
    list->Add(b);
    list->Add(ItemEntry::New(1, 7));
    EXPECT_EQ(3, list->Count()) << "a null is ignored";
    EXPECT_EQ(b, list->Get(1));
    EXPECT_EQ(nullptr, list->Get(3)) << "at the count: nothing";
    EXPECT_EQ(nullptr, list->GetAt(-1));
    EXPECT_FALSE(list->Remove(ItemEntry::New(1, 6))) << "same id, another amount";
    EXPECT_TRUE(list->Remove(ItemEntry::New(1, 7)));
    EXPECT_EQ(a, list->Get(0));
    ItemEntryList* copy = list->Clone();
    ASSERT_EQ(2, copy->Count());
    EXPECT_NE(a, copy->Get(0));
    EXPECT_TRUE(copy->Get(0)->Equals(a));
    EXPECT_TRUE(list->RemoveById(1));
    EXPECT_FALSE(list->RemoveById(1));
    EXPECT_EQ(b, list->Get(0));
    list->Clear();
    EXPECT_FALSE(list->HasAny());

    ScriptingListOf<ItemEntry*>* source = ScriptListNew<ItemEntry*>(0);
    ScriptListAdd(source, a);
    ScriptListAdd(source, static_cast<ItemEntry*>(nullptr));
    ItemEntryList* wrapped = ScriptNew<ItemEntryList>();
    wrapped->Construct(source);
    EXPECT_EQ(1, wrapped->Count());
    EXPECT_EQ(a, wrapped->Get(0)) << "the same objects";
    ItemEntryList* none = ScriptNew<ItemEntryList>();
    none->Construct(static_cast<ScriptingListOf<ItemEntry*>*>(nullptr));
    EXPECT_EQ(0, none->Count());
}
}  // namespace
