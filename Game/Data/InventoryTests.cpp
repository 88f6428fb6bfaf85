#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemTable.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::Inventory;
using Game::InventorySlot;

constexpr int64_t kInventoryTestSecond = 10000000;
int64_t g_InventoryTestNow = 0;
int64_t InventoryTestClock()
{
    return g_InventoryTestNow;
}

// Items: id, tab group, type, category. 10 and 11 share tab group 1, 11
// and 12 type 5, 12 and 13 category 22.
class InventoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_InventoryTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&InventoryTestClock);
        Game::ItemTable::get_Instance()->Clear();
        m_Assets.Set("ItemTable",
                     "10\t0\t1\t4\t0\t0\t1\t21\t0\t0\ta\n"
                     "11\t0\t1\t5\t0\t0\t1\t52\t0\t0\tb\n"
                     "12\t0\t2\t5\t0\t0\t1\t22\t0\t0\tc\n"
                     "13\t0\t3\t6\t0\t0\t1\t22\t0\t0\td\n");
        ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
        Game::Inventory::s_HasItemRow = &Game::ItemTable::Has;
        m_Inventory = ScriptNew<Inventory>();
        m_Inventory->Init();
    }
    void TearDown() override
    {
        Game::Inventory::s_HasItemRow = nullptr;
        Game::ItemTable::get_Instance()->Clear();
        ScriptingSetLocalClock(nullptr);
    }
    static std::vector<int32_t> Uids(ScriptingListOf<InventorySlot*>* slots)
    {
        std::vector<int32_t> uids;
        for (int32_t i = 0; slots != nullptr && i < slots->m_Size; ++i)
            uids.push_back(ScriptListGet(slots, i)->get_Uid());
        return uids;
    }
    DataTableTesting::ScopedTableAssets m_Assets;
    Inventory* m_Inventory = nullptr;
};

TEST_F(InventoryTest, AKnownUidAddsItsCountAndKeepsKindDurationAndExtra)
{
    InventorySlot* slot = m_Inventory->AddOrUpdate(1, 10, 2, 0, 30, 7);
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ(slot, m_Inventory->AddOrUpdate(1, 11, 5, 1, 99, 8));
    EXPECT_EQ(1, m_Inventory->Count());
    EXPECT_EQ(7, slot->get_Count());
    EXPECT_EQ(10, slot->get_ItemId());
    EXPECT_EQ(0, slot->get_Item()->get_Kind());
    EXPECT_EQ(30, slot->get_Duration());
    EXPECT_EQ(7, slot->get_Item()->get_Extra());
    EXPECT_EQ(nullptr, m_Inventory->AddOrUpdate(2, 99, 1, 0, 0, 0)) << "an item without a row";
    EXPECT_EQ(1, m_Inventory->Count());
}

TEST_F(InventoryTest, ConsumeLeavesAPositiveCountOrRemovesAndReturnsTheSlot)
{
    InventorySlot* slot = m_Inventory->AddOrUpdate(1, 10, 3, 0, 0, 0);
    EXPECT_EQ(slot, m_Inventory->Consume(1, 2));
    EXPECT_EQ(1, slot->get_Count());
    EXPECT_EQ(1, m_Inventory->Count());
    m_Inventory->AddCountByItemId(10, 2);
    EXPECT_EQ(3, slot->get_Count());
    EXPECT_EQ(slot, m_Inventory->Consume(1, 3));
    EXPECT_EQ(0, m_Inventory->Count()) << "an emptied slot leaves at once";
    EXPECT_EQ(nullptr, m_Inventory->Consume(1, 1));
    EXPECT_EQ(nullptr, m_Inventory->Remove(1));
    m_Inventory->AddCountByItemId(10, 2);
}

TEST_F(InventoryTest, UnusableSlotsStayCountedUntilTheNextLookup)
{
    m_Inventory->AddOrUpdate(-4, 13, 1, 0, 0, 0);
    m_Inventory->AddOrUpdate(2, 11, 1, 1, 60, 0);
    EXPECT_EQ(1, m_Inventory->Count()) << "the uid below 1 went with the next line's lookup";
    m_Inventory->AddOrUpdate(3, 12, 1, 0, 0, 0);
    m_Inventory->AddOrUpdate(1, 10, 1, 1, 0, 0);
    EXPECT_EQ(3, m_Inventory->Count()) << "Count drops nothing";
    EXPECT_EQ(nullptr, m_Inventory->GetSlot(99));
    EXPECT_EQ(2, m_Inventory->Count()) << "the kind-1 slot of 0 seconds is dropped";
    g_InventoryTestNow += 60 * kInventoryTestSecond;
    EXPECT_EQ(2, m_Inventory->Count());
    EXPECT_EQ(nullptr, m_Inventory->FindByItemId(11));
    EXPECT_EQ(1, m_Inventory->Count());
    m_Inventory->GetSlot(3)->SubtractCount(1);
    EXPECT_EQ(nullptr, m_Inventory->FindByCategory(22)) << "a count of 0 leaves at the next lookup";
    EXPECT_FALSE(m_Inventory->HasAny());
}

TEST_F(InventoryTest, CountsWrapInThirtyTwoBits)
{
    InventorySlot* slot = m_Inventory->AddOrUpdate(1, 10, 2147483647, 0, 0, 0);
    slot->AddCount(1);
    EXPECT_EQ(-2147483647 - 1, slot->get_Count());
    EXPECT_EQ(-2147483648LL, slot->get_Item()->get_Amount()) << "stored widened with its sign";
    slot->SubtractCount(1);
    EXPECT_EQ(2147483647, slot->get_Count());
    slot->get_Item()->set_Amount(0x100000005LL);
    EXPECT_EQ(5, slot->get_Count()) << "the low 32 bits";
    slot->AddCount(1);
    EXPECT_EQ(6, slot->get_Item()->get_Amount());
}

TEST_F(InventoryTest, QueriesFilterGroupThenTypeThenCategoryLargerUidsFirst)
{
    m_Inventory->AddOrUpdate(5, 10, 1, 0, 0, 0);
    m_Inventory->AddOrUpdate(9, 11, 1, 0, 0, 0);
    m_Inventory->AddOrUpdate(2, 12, 1, 0, 0, 0);
    m_Inventory->AddOrUpdate(7, 13, 1, 0, 0, 0);
    ScriptingListOf<InventorySlot*>* all = m_Inventory->Query(-1, 0, -1, 3);
    EXPECT_EQ(m_Inventory->m_Slots, all) << "no key: the inventory's own list, sorted";
    EXPECT_EQ((std::vector<int32_t>{9, 7, 5, 2}), Uids(all));
    EXPECT_EQ(3, m_Inventory->m_Tag);
    struct Case
    {
        int32_t a, b, c;
        std::vector<int32_t> uids;
    };
    const Case cases[] = {
        {1, 0, -1, {9, 5}}, {-1, 22, -1, {7, 2}}, {-1, 0, 5, {9, 2}}, {1, 0, 5, {9}},
        {2, 22, 5, {2}},    {1, 22, -1, {}},      {4, 0, -1, {}},     {-1, 0, 8, {}},
    };
    for (const Case& c : cases)
    {
        ScriptingListOf<InventorySlot*>* found = m_Inventory->Query(c.a, c.b, c.c, 0);
        EXPECT_EQ(c.uids, Uids(found)) << c.a << " " << c.b << " " << c.c;
        if (c.uids.empty())
            EXPECT_EQ(nullptr, found);
        else
            EXPECT_NE(m_Inventory->m_Slots, found) << "a key given: a new list";
    }
    EXPECT_EQ((std::vector<int32_t>{7, 2}), Uids(m_Inventory->QueryByCategory(22, 0)));
    EXPECT_EQ(-1, m_Inventory->m_KeyA);
    EXPECT_EQ(22, m_Inventory->m_KeyB);
    EXPECT_EQ(-1, m_Inventory->m_KeyC);
    EXPECT_EQ((std::vector<int32_t>{9}), Uids(m_Inventory->QueryByGroupAndType(1, 5, 0)));
    EXPECT_EQ(13, m_Inventory->FindByCategory(22)->get_ItemId()) << "the first in list order after the sort";
    EXPECT_EQ(-1, Inventory::CompareSlots(nullptr, m_Inventory->GetSlot(9)));
    m_Inventory->Reset();
    EXPECT_EQ(0, m_Inventory->Count());
    EXPECT_EQ(0, m_Inventory->m_KeyB);
    EXPECT_EQ(nullptr, m_Inventory->Query(-1, 0, -1, 0)) << "an empty inventory: nothing";
}

TEST_F(InventoryTest, TheSlotOfTheFirstItemOfACategoryAndItsAmountText)
{
    m_Inventory->AddOrUpdate(4, 11, 3, 0, 0, 0);
    InventorySlot* slot = m_Inventory->FindByItemId(Game::ItemTable::FindFirstIdOfCategory(52));
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ(4, slot->get_Uid());
    EXPECT_EQ(nullptr, Game::ItemTable::GetAmountTextOfSlot(nullptr));
    EXPECT_NE(nullptr, Game::ItemTable::GetAmountTextOfSlot(slot));
    EXPECT_EQ(nullptr, Game::ItemTable::GetAmountTextOfSlot(ScriptNew<InventorySlot>())) << "id 0 has no row";
    EXPECT_EQ(nullptr, InventorySlot::Create(1, 77, 1, 0, 0, 0));
}
}  // namespace
