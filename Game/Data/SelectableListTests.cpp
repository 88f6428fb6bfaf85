#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UpgradeBook.h"

namespace
{
// "<id><* when selected>/<value>" per entry.
std::vector<std::string> SelectableListShown(Game::SelectableList* list)
{
    std::vector<std::string> shown;
    for (int32_t i = 0; i < list->get_Count(); ++i)
    {
        Game::SelectableEntry* entry = ScriptListGet(list->get_Items(), i);
        shown.push_back(std::to_string(entry->m_Id) + (entry->m_IsSelected ? "*" : "") + "/" + std::to_string(entry->m_Value));
    }
    return shown;
}

TEST(SelectableList, SelectMarksOneEntryOrNoneAndUpdateRenewsOrAddsAndSelects)
{
    Game::SelectableList* list = ScriptNew<Game::SelectableList>();
    list->AddEntry(1, true, false, 5, 0);
    list->AddEntry(2, true, true, 6, 3600);
    EXPECT_TRUE(list->Select(2));
    EXPECT_EQ((std::vector<std::string>{"1/5", "2*/6"}), SelectableListShown(list));
    EXPECT_FALSE(list->Select(9));
    EXPECT_EQ((std::vector<std::string>{"1/5", "2/6"}), SelectableListShown(list)) << "an unknown id leaves none selected";
    EXPECT_EQ(0, list->GetSelectedId());
    list->Update(1, true, 7, 0);
    EXPECT_EQ((std::vector<std::string>{"1*/7", "2/6"}), SelectableListShown(list));
    list->Update(3, true, -1, 0);
    EXPECT_EQ((std::vector<std::string>{"1/7", "2/6", "3*/-1"}), SelectableListShown(list));
    EXPECT_TRUE(list->GetById(2)->m_IsTimeLimited) << "flag B: time limited";
}

TEST(Inventory, AddOrUpdateMergesAKnownUidAndSkipsAnItemWithoutTableRow)
{
    // Slots stay while their item has a table row.
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("ItemTable", "900\t1\t0\t0\t0\t0\t0\t0\t0\t0\titem\n1\t1\t0\t0\t0\t0\t0\t0\t0\t0\tone\n");
    ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
    Game::Inventory::s_HasItemRow = [](int32_t itemId) { return itemId == 900; };
    Game::Inventory* inventory = ScriptNew<Game::Inventory>();
    EXPECT_NE(nullptr, inventory->AddOrUpdate(1, 900, 2, 0, 0, 0));
    EXPECT_EQ(nullptr, inventory->AddOrUpdate(2, 901, 2, 0, 0, 0));
    Game::InventorySlot* merged = inventory->AddOrUpdate(1, 555, 2147483647, 1, 60, 9);
    EXPECT_EQ(1, inventory->get_Count());
    EXPECT_EQ(-2147483647, merged->get_Count()) << "32-bit counts wrap";
    EXPECT_EQ(900, merged->get_ItemId()) << "the slot's own values stay";
    Game::Inventory::s_HasItemRow = nullptr;
    EXPECT_NE(nullptr, inventory->AddOrUpdate(3, 1, 1, 0, 0, 0)) << "without an item table every id above 0 is known";
    EXPECT_EQ(nullptr, inventory->AddOrUpdate(4, 0, 1, 0, 0, 0));
    Game::ItemTable::get_Instance()->Clear();
}

TEST(UpgradeBook, ApplyGivesKindsOneThreeFourTheValuesAndResetsTheEntries)
{
    Game::UpgradeBook* book = ScriptNew<Game::UpgradeBook>();
    Game::UpgradeSnapshot* first = ScriptNew<Game::UpgradeSnapshot>();
    for (int32_t value : {4, 5, 6, 7})
        ScriptListAdd(first->m_Values, value);
    Game::UpgradeLevel* level = ScriptNew<Game::UpgradeLevel>();
    level->m_Id = 30;
    level->m_Level = 2;
    ScriptListAdd(first->m_Levels, level);
    book->Apply(first);
    EXPECT_EQ((std::vector<int32_t>{0, 4, 0, 5, 6}),
              (std::vector<int32_t>{book->GetKindValue(0), book->GetKindValue(1), book->GetKindValue(2), book->GetKindValue(3), book->GetKindValue(4)}));
    EXPECT_EQ(2, book->GetLevel(30));
    book->Apply(ScriptNew<Game::UpgradeSnapshot>());
    EXPECT_EQ(0, book->GetLevel(30)) << "every entry reset";
    EXPECT_EQ(0, book->GetKindValue(4)) << "a value the snapshot lacks gives 0";
    book->Apply(nullptr);
}
}  // namespace
