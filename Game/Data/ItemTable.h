#pragma once
// ItemTable: the game's items (currencies, boost items, timed items ...),
// one row per item id, 11 columns: id, name text id, tab group, type id,
// flag (true only for exactly 1), a parameter, usable (true above 0),
// category, a reference id into another table (widened to 64 bits), the
// description text id and the icon sprite's name.
//
// Rows are keyed by id and kept in file order. The table also remembers,
// per special category (1, 2, 4, 31, 32, 33, 41), the id of the last row of
// that category it read: the item that a bare currency amount in a reply
// stands for. Those ids survive Clear and are overwritten by the next load.
// A short line, a bad number or a repeated id fails the load (logged; the
// rows read before it stay).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class InventorySlot;

class ItemRow : public ScriptingObject
{
public:
    int32_t Id;
    int32_t NameTextId;
    int32_t TabGroup;
    int32_t TypeId;
    bool Flag4;
    int32_t Param5;
    bool Usable;
    int32_t Category;
    int64_t RefId;
    int32_t DescTextId;
    ScriptingStringPtr IconName;

    ScriptingStringPtr GetName();
    ScriptingStringPtr GetDescription();
};

class ItemTable : public Singleton<ItemTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ItemTable";
    static constexpr int32_t kSpecialIdCount = 10;

    DataTableMap* m_Map;
    ScriptingListOf<ItemRow*>* m_Rows;
    ScriptingArrayOf<int32_t>* m_SpecialIds;

    void Construct();

    // "ItemTable (<rows> rows)".
    ScriptingStringPtr GetCountText();
    ScriptingStringPtr Describe() override { return GetCountText(); }
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Empties the rows; the special ids keep their values.
    void Clear();
    int32_t Count() { return m_Rows->m_Size; }

    // The row of the id; null (with a log entry naming the table and the
    // id) when absent.
    static ItemRow* Get(int32_t id);
    // The row of the id, or null, without a log entry.
    static ItemRow* Find(int32_t id);
    static bool Has(int32_t id) { return Find(id) != nullptr; }
    // The id of the first row (file order) of the category; 0 when none.
    static int32_t FindFirstIdOfCategory(int32_t category);
    static int32_t GetIdOfCategory1() { return SpecialId(0); }
    static int32_t GetIdOfCategory2() { return SpecialId(1); }
    static int32_t GetIdOfCategory4() { return SpecialId(2); }
    static int32_t GetIdOfCategory31() { return SpecialId(6); }
    static int32_t GetIdOfCategory32() { return SpecialId(7); }
    static int32_t GetIdOfCategory33() { return SpecialId(8); }
    static int32_t GetIdOfCategory41() { return SpecialId(9); }
    static constexpr int32_t kCurrencyItemCount = 6;
    // The item of the currency list's entry (0 to 5); 0 outside the list
    // or while the table has no row of its category.
    static int32_t GetCurrencyItem(int32_t index);
    // The currency kind (0, 1 or 2) an item id stands for; -1 for any other
    // id (0 and below included).
    static int32_t CurrencyKindOf(int32_t itemId);
    // The name of an amount of the item by its category (currencies name
    // the amount, other items their own name with the amount); null when
    // the table has no row of the id.
    static ScriptingStringPtr GetDisplayName(int32_t id, int64_t amount);
    // "Known item" when the table has the id; null otherwise.
    static ScriptingStringPtr GetKnownItemText(int32_t id);
    // The amount text of an item id and amount: the bare number.
    static ScriptingStringPtr GetAmountText(int32_t id, int64_t amount);
    // The amount text of the slot's entry (id 0, amount 0 without an
    // entry); null when no slot is given.
    static ScriptingStringPtr GetAmountTextOfSlot(InventorySlot* slot);

private:
    static int32_t SpecialId(int32_t index) { return get_Instance()->m_SpecialIds->Begin()[index]; }
    // The special-id index of a category; -1 for categories without one.
    static int32_t SpecialIndexOf(int32_t category);
};
}  // namespace Game
