#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/CountedIdSet.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/FilteredIdSet.h"
#include "Game/Data/OwnedItemList.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace OwnedItemListTest
{
class Item : public Game::OwnedItem
{
public:
    static Item* New(int32_t id, bool active, bool timeLimited, int32_t seconds, bool selectable = true)
    {
        Item* item = ScriptNew<Item>();
        item->Init(id, active, timeLimited, 0, seconds);
        item->m_IsSelectable = selectable;
        return item;
    }
};

class Row : public ScriptingObject, public Game::IHasId
{
public:
    int32_t m_Id;
    int32_t GetId() override { return m_Id; }
    static bool IsEven(ScriptingObject* row) { return static_cast<Row*>(row)->m_Id % 2 == 0; }
};

// A collection as the profile collections make one: it clears its own set
// too and offers its ids.
class Collection : public Game::OwnedItemList<Item>
{
public:
    int32_t m_Cleared;
    void Clear() override
    {
        ++m_Cleared;
        OwnedItemList<Item>::Clear();
    }
};

int64_t g_OwnedItemListTestNow = 0;
int64_t OwnedItemListTestClock()
{
    return g_OwnedItemListTestNow;
}
constexpr int64_t kOwnedItemListTestSecond = 10000000;
}  // namespace OwnedItemListTest

NUVEX_SCRIPT_CLASS(OwnedItemListTest::Item, Game::OwnedItem, NUVEX_GAME_ASSEMBLY, "OwnedItemListTest", "Item");
NUVEX_SCRIPT_LIST(OwnedItemListTest::Item*);
NUVEX_GAME_OWNED_ITEM_LIST(OwnedItemListTest::Item);
NUVEX_SCRIPT_CLASS(OwnedItemListTest::Collection, Game::OwnedItemList<OwnedItemListTest::Item>, NUVEX_GAME_ASSEMBLY, "OwnedItemListTest",
                   "Collection");
NUVEX_SCRIPT_CLASS(OwnedItemListTest::Row, ScriptingObject, NUVEX_GAME_ASSEMBLY, "OwnedItemListTest", "Row");
NUVEX_SCRIPT_IMPLEMENTS(OwnedItemListTest::Row, Game::IHasId);
NUVEX_SCRIPT_METHOD(OwnedItemListTest::Row, IsEven);
NUVEX_SCRIPT_LIST(OwnedItemListTest::Row*);
NUVEX_GAME_FILTERED_ID_SET(OwnedItemListTest::Row);

namespace
{
using OwnedItemListTest::Item;
using List = Game::OwnedItemList<Item>;
using IdSet = Game::FilteredIdSet<OwnedItemListTest::Row>;

class OwnedItemListTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OwnedItemListTest::g_OwnedItemListTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&OwnedItemListTest::OwnedItemListTestClock);
        m_List = ScriptNew<List>();
    }
    void TearDown() override { ScriptingSetLocalClock(nullptr); }
    static void Step(int64_t seconds) { OwnedItemListTest::g_OwnedItemListTestNow += seconds * OwnedItemListTest::kOwnedItemListTestSecond; }
    std::vector<int32_t> Ids()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < m_List->get_Count(); ++i)
            ids.push_back(ScriptListGet(m_List->get_Items(), i)->m_Id);
        return ids;
    }
    List* m_List = nullptr;
};

TEST_F(OwnedItemListTestFixture, AddIgnoresNullAndLimitsUsedUpOnArrival)
{
    m_List->Add(nullptr);
    m_List->Add(Item::New(1, true, true, 0));    // used up
    m_List->Add(Item::New(2, true, true, -5));   // used up
    m_List->Add(Item::New(3, true, false, 0));   // the default item: never expires
    m_List->Add(Item::New(4, false, true, 0));   // not active
    m_List->Add(Item::New(5, true, true, 1));
    m_List->Add(Item::New(5, true, true, 60));   // repeated ids are kept
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 5}), Ids());
    EXPECT_EQ(nullptr, m_List->GetFilterIds()) << "the base offers no ids";
}

TEST_F(OwnedItemListTestFixture, ByIdOperationsActOnTheFirstItemWithTheId)
{
    Item* first = Item::New(7, true, false, 0);
    Item* second = Item::New(7, true, false, 0);
    m_List->Add(first);
    m_List->Add(second);
    EXPECT_EQ(first, m_List->GetById(7));
    EXPECT_TRUE(m_List->ContainsId(7));
    EXPECT_FALSE(m_List->ContainsId(8));
    EXPECT_EQ(nullptr, m_List->GetById(8));
    ASSERT_TRUE(m_List->SelectById(7));
    EXPECT_TRUE(first->m_IsSelected);
    EXPECT_FALSE(second->m_IsSelected);
    EXPECT_TRUE(m_List->RemoveById(7));
    EXPECT_EQ(second, m_List->GetById(7)) << "only the first went";
    EXPECT_FALSE(first->m_IsSelected) << "the removed item loses its mark";
    EXPECT_EQ(first, m_List->get_Selected()) << "the selection keeps the removed item";
    EXPECT_EQ(7, m_List->GetSelectedId());
    EXPECT_EQ(first, m_List->GetCurrent());
    EXPECT_FALSE(m_List->RemoveById(8));
}

TEST_F(OwnedItemListTestFixture, SelectByIdMovesTheMarksAndAnUnknownIdKeepsTheSelection)
{
    Item* a = Item::New(1, true, false, 0);
    Item* b = Item::New(2, true, false, 0);
    Item* unselectable = Item::New(3, true, false, 0, false);
    m_List->Add(a);
    m_List->Add(b);
    m_List->Add(unselectable);
    EXPECT_EQ(0, m_List->GetSelectedId());
    ASSERT_TRUE(m_List->SelectById(1));
    ASSERT_TRUE(m_List->SelectById(2));
    EXPECT_FALSE(a->m_IsSelected);
    EXPECT_TRUE(b->m_IsSelected);
    EXPECT_FALSE(m_List->SelectById(9));
    EXPECT_EQ(b, m_List->get_Selected());
    EXPECT_TRUE(m_List->SelectById(2)) << "again: the mark is cleared and set";
    EXPECT_TRUE(b->m_IsSelected);
    ASSERT_TRUE(m_List->SelectById(3));
    EXPECT_EQ(unselectable, m_List->get_Selected());
    EXPECT_FALSE(unselectable->m_IsSelected) << "an item that is not selectable never carries the mark";
}

TEST_F(OwnedItemListTestFixture, RemoveExpiredDropsExpiredItemsAndASelectionAmongThem)
{
    Item* shortLived = Item::New(1, true, true, 10);
    Item* longLived = Item::New(2, true, true, 100);
    Item* unlimited = Item::New(3, true, false, 0);  // its timer is expired but it is not time-limited
    Item* inactive = Item::New(4, false, true, 0);
    for (Item* item : {shortLived, longLived, unlimited, inactive})
        m_List->Add(item);
    Step(50);
    ASSERT_TRUE(m_List->SelectById(2));
    m_List->RemoveExpired();
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), Ids());
    EXPECT_EQ(longLived, m_List->get_Selected()) << "an expired item that is not selected leaves the selection";
    Step(100);
    m_List->RemoveExpired();
    EXPECT_EQ((std::vector<int32_t>{3, 4}), Ids());
    EXPECT_EQ(nullptr, m_List->get_Selected());
    EXPECT_EQ(0, m_List->GetSelectedId());
    EXPECT_TRUE(longLived->m_IsSelected) << "the removed item's own mark is not touched";
}

TEST_F(OwnedItemListTestFixture, RenewActivatesKeepsTheLimitFlagAndSelects)
{
    Item* limited = Item::New(1, false, true, 0);
    Item* unlimited = Item::New(2, false, false, 0);
    m_List->Add(limited);
    m_List->Add(unlimited);
    m_List->Renew(2, true, 7, 30);
    EXPECT_TRUE(unlimited->m_IsActive);
    EXPECT_FALSE(unlimited->m_IsTimeLimited);
    EXPECT_EQ(7, unlimited->m_Value);
    EXPECT_EQ(30, unlimited->m_LimitSeconds);
    EXPECT_TRUE(unlimited->m_Timer->IsExpired()) << "no timer without a time limit";
    EXPECT_EQ(unlimited, m_List->get_Selected());
    m_List->Renew(1, false, 0, 30);
    EXPECT_TRUE(limited->m_IsActive);
    EXPECT_TRUE(limited->m_IsTimeLimited);
    EXPECT_FALSE(limited->m_Timer->IsExpired()) << "the timer restarts";
    EXPECT_EQ(limited, m_List->get_Selected());
    m_List->Renew(9, true, 0, 30);
    EXPECT_EQ(limited, m_List->get_Selected()) << "an unknown id does nothing";
}

TEST_F(OwnedItemListTestFixture, InitClearsThroughTheCollectionsOwnClear)
{
    auto* collection = ScriptNew<OwnedItemListTest::Collection>();
    Item* item = Item::New(1, true, false, 0);
    collection->Add(item);
    collection->SelectById(1);
    collection->Init();
    EXPECT_EQ(1, collection->m_Cleared);
    EXPECT_EQ(0, collection->get_Count());
    EXPECT_EQ(nullptr, collection->get_Selected());
    EXPECT_TRUE(item->m_IsSelected) << "Clear leaves the marks";
}

TEST(CountedIdSet, CountsInAndOutKeepingEntriesAndTheMaskByBit)
{
    auto* set = ScriptNew<Game::CountedIdSet>();
    set->Add(1);
    set->Add(1);
    set->Add(33);
    EXPECT_EQ(2, set->get_Count());
    EXPECT_EQ(2, set->GetAt(0)->m_Count);
    EXPECT_TRUE(set->Contains(65)) << "equal modulo 32";
    EXPECT_EQ(nullptr, set->Remove(5));
    set->Remove(1);
    EXPECT_TRUE(set->Contains(1));
    set->Remove(1);
    EXPECT_FALSE(set->Contains(1));
    EXPECT_EQ(2, set->get_Count()) << "the counted-out entry stays";
    EXPECT_EQ(nullptr, set->GetAt(2));
    EXPECT_EQ(nullptr, set->GetAt(-1));
    set->Clear();
    EXPECT_EQ(0, set->get_Count());
    EXPECT_FALSE(set->Contains(33));
}

ScriptingListOf<OwnedItemListTest::Row*>* OwnedItemListTestRows(std::initializer_list<int32_t> ids)
{
    auto* rows = ScriptListNew<OwnedItemListTest::Row*>(0);
    for (int32_t id : ids)
    {
        auto* row = ScriptNew<OwnedItemListTest::Row>();
        row->m_Id = id;
        ScriptListAdd(rows, row);
    }
    return rows;
}

std::vector<int32_t> OwnedItemListTestIds(ScriptingListOf<int32_t>* list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list->m_Size; ++i)
        ids.push_back(ScriptListGet(list, i));
    return ids;
}

TEST(FilteredIdSet, GetIdsListsEachDistinctCountedIdAscending)
{
    auto* set = ScriptNew<IdSet>();
    set->Fill(OwnedItemListTestRows({3, 1}), nullptr);
    set->AddExtra(1);
    set->AddExtra(2);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), OwnedItemListTestIds(set->GetIds()));
    set->Fill(OwnedItemListTestRows({1, 33}), nullptr);
    EXPECT_EQ((std::vector<int32_t>{1, 33}), OwnedItemListTestIds(set->GetIds())) << "ids equal modulo 32 are told apart";
    set->AddExtra(5);
    set->AddExtra(5);
    set->RemoveExtra(5);
    set->RemoveExtra(9);
    EXPECT_EQ((std::vector<int32_t>{1, 5, 33}), OwnedItemListTestIds(set->GetIds()));
    set->RemoveExtra(5);
    EXPECT_EQ((std::vector<int32_t>{1, 33}), OwnedItemListTestIds(set->GetIds())) << "an id counted down to 0 is not listed";
    EXPECT_NE(set->GetIds(), set->GetIds()) << "a new list each time";
}

TEST(FilteredIdSet, FillClearsBothSetsAndTakesTheRowsTheFilterPasses)
{
    auto* set = ScriptNew<IdSet>();
    ScriptingMethodPtr isEven = ScriptingFindMethod(ScriptingClassOf<OwnedItemListTest::Row>(), "IsEven", 1);
    auto* even = static_cast<IdSet::Filter*>(ScriptingDelegateCreate(ScriptingClassOf<IdSet::Filter>(), nullptr, isEven));
    set->AddExtra(0);
    set->Fill(OwnedItemListTestRows({1, 2, 3, 4}), even);
    EXPECT_EQ((std::vector<int32_t>{2, 4}), OwnedItemListTestIds(set->GetIds())) << "the extra id is dropped too";
    set->AddExtra(0);
    set->Fill(OwnedItemListTestRows({1, 3}), even);
    EXPECT_TRUE(OwnedItemListTestIds(set->GetIds()).empty());
    set->AddExtra(0);
    set->Fill(nullptr, even);
    EXPECT_EQ(0, set->baseIds->get_Count());
    EXPECT_EQ(0, set->extraIds->get_Count());
}
}  // namespace
