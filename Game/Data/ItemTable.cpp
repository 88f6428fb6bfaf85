#include "Game/Data/ItemTable.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/LocalizedText.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// Texts of the game's own text table: the amount names of the currency
// categories (a bare text when there is none of it, a format with the
// amount otherwise), the name-with-amount format of every other item, the
// amount texts of Part-less categories, and the known-item text.
constexpr int32_t kItemTableNoneOfCategory1 = 900704;
constexpr int32_t kItemTableNoneOfCategory2 = 900705;
constexpr int32_t kItemTableNoneOfCategory4 = 900706;
constexpr int32_t kItemTableAmountOfCategory1 = 900701;
constexpr int32_t kItemTableAmountOfCategory2 = 900702;
constexpr int32_t kItemTableAmountOfCategory4 = 900703;
constexpr int32_t kItemTableAmountOfCategory31 = 900711;
constexpr int32_t kItemTableAmountOfCategory32 = 900712;
constexpr int32_t kItemTableAmountOfCategory33 = 900713;
constexpr int32_t kItemTableNameWithAmount = 900710;
constexpr int32_t kItemTableFixedAmountText = 900714;
constexpr int32_t kItemTableAmountFormat = 900715;

ScriptingStringPtr ItemTableFormat(int32_t textId, int64_t amount)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(amount);
    return LocalizedText::Format(textId, args);
}
}  // namespace

ScriptingStringPtr ItemRow::GetName()
{
    return LocalizedText::Get(NameTextId);
}

ScriptingStringPtr ItemRow::GetDescription()
{
    return LocalizedText::Get(DescTextId);
}

void ItemTable::Construct()
{
    Singleton<ItemTable>::Construct();
    m_Map = DataTables::NewMap();
    m_Rows = ScriptListNew<ItemRow*>(0);
    m_SpecialIds = ScriptNewArray<int32_t>(kSpecialIdCount);
}

ScriptingStringPtr ItemTable::GetCountText()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("ItemTable ({0} rows)", args);
}

bool ItemTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ItemTable::Clear()
{
    m_Map->Clear();
    ScriptListClear(m_Rows);
}

int32_t ItemTable::SpecialIndexOf(int32_t category)
{
    switch (category)
    {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 31: return 6;
        case 32: return 7;
        case 33: return 8;
        case 41: return 9;
        default: return -1;
    }
}

bool ItemTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        // Every column converts (a short line or a bad number raises) before
        // anything is recorded; a repeated id raises from the map.
        ItemRow* row = ScriptNew<ItemRow>();
        row->Id = DataColumns::Int32(columns, 0);
        row->NameTextId = DataColumns::Int32(columns, 1);
        row->TabGroup = DataColumns::Int32(columns, 2);
        row->TypeId = DataColumns::Int32(columns, 3);
        row->Flag4 = DataColumns::Int32(columns, 4) == 1;
        row->Param5 = DataColumns::Int32(columns, 5);
        row->Usable = DataColumns::Int32(columns, 6) > 0;
        row->Category = DataColumns::Int32(columns, 7);
        row->RefId = DataColumns::Int32(columns, 8);
        row->DescTextId = DataColumns::Int32(columns, 9);
        row->IconName = DataColumns::Text(columns, 10);
        m_Map->Add(row->Id, row);
        ScriptListAdd(m_Rows, row);
        if (int32_t index = SpecialIndexOf(row->Category); index >= 0)
            m_SpecialIds->Begin()[index] = row->Id;
    });
}

ItemRow* ItemTable::Get(int32_t id)
{
    ItemTable* table = get_Instance();
    return static_cast<ItemRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

ItemRow* ItemTable::Find(int32_t id)
{
    ScriptingObject* row = nullptr;
    return get_Instance()->m_Map->TryGetValue(id, row) ? static_cast<ItemRow*>(row) : nullptr;
}

int32_t ItemTable::GetCurrencyItem(int32_t index)
{
    static constexpr int32_t kCurrencyCategories[kCurrencyItemCount] = {1, 2, 4, 32, 31, 41};
    if (index < 0 || index >= kCurrencyItemCount)
        return 0;
    return SpecialId(SpecialIndexOf(kCurrencyCategories[index]));
}

int32_t ItemTable::CurrencyKindOf(int32_t itemId)
{
    if (itemId <= 0)
        return -1;
    for (int32_t kind = 0; kind < 3; ++kind)
        if (GetCurrencyItem(kind) == itemId)
            return kind;
    return -1;
}

int32_t ItemTable::FindFirstIdOfCategory(int32_t category)
{
    ScriptingListOf<ItemRow*>* rows = get_Instance()->m_Rows;
    ItemRow* row = DataTables::FindFirst(rows, category, [](ItemRow* r) { return r->Category; });
    return row != nullptr ? row->Id : 0;
}

ScriptingStringPtr ItemTable::GetDisplayName(int32_t id, int64_t amount)
{
    ItemRow* row = Get(id);
    if (row == nullptr)
        return nullptr;
    const bool none = amount < 1;
    switch (row->Category)
    {
        case 1: return none ? LocalizedText::Get(kItemTableNoneOfCategory1) : ItemTableFormat(kItemTableAmountOfCategory1, amount);
        case 2:
        case 3: return none ? LocalizedText::Get(kItemTableNoneOfCategory2) : ItemTableFormat(kItemTableAmountOfCategory2, amount);
        case 4: return none ? LocalizedText::Get(kItemTableNoneOfCategory4) : ItemTableFormat(kItemTableAmountOfCategory4, amount);
        case 31: return none ? LocalizedText::Get(kItemTableNoneOfCategory4) : ItemTableFormat(kItemTableAmountOfCategory31, amount);
        case 32: return none ? LocalizedText::Get(kItemTableNoneOfCategory4) : ItemTableFormat(kItemTableAmountOfCategory32, amount);
        case 33: return none ? LocalizedText::Get(kItemTableNoneOfCategory4) : ItemTableFormat(kItemTableAmountOfCategory33, amount);
        default: break;
    }
    if (none)
        return row->GetName();
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = row->GetName();
    args->Begin()[1] = ScriptBox(amount);
    return LocalizedText::Format(kItemTableNameWithAmount, args);
}

ScriptingStringPtr ItemTable::GetKnownItemText(int32_t id)
{
    return Get(id) != nullptr ? ScriptingStringNew("Known item") : nullptr;
}

ScriptingStringPtr ItemTable::GetAmountText(int32_t id, int64_t amount)
{
    ItemRow* row = Find(id);
    if (row == nullptr)
        return nullptr;
    switch (row->Category)
    {
        case 53:
        case 55: return LocalizedText::Get(kItemTableFixedAmountText);
        case 54:
        case 56:
        case 6:
        case 10: {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
            args->Begin()[0] = ScriptBox(amount);
            return ScriptStringFormat("{0}", args);
        }
        default: return ItemTableFormat(kItemTableAmountFormat, amount);
    }
}

ScriptingStringPtr ItemTable::GetAmountTextOfSlot(InventorySlot* slot)
{
    if (slot == nullptr)
        return nullptr;
    ItemEntry* item = slot->get_Item();
    return item != nullptr ? GetAmountText(item->get_ItemId(), item->get_Amount()) : GetAmountText(0, 0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemRow");
NUVEX_SCRIPT_FIELD(Game::ItemRow, Id);
NUVEX_SCRIPT_FIELD(Game::ItemRow, NameTextId);
NUVEX_SCRIPT_FIELD(Game::ItemRow, TabGroup);
NUVEX_SCRIPT_FIELD(Game::ItemRow, TypeId);
NUVEX_SCRIPT_FIELD(Game::ItemRow, Flag4);
NUVEX_SCRIPT_FIELD(Game::ItemRow, Param5);
NUVEX_SCRIPT_FIELD(Game::ItemRow, Usable);
NUVEX_SCRIPT_FIELD(Game::ItemRow, Category);
NUVEX_SCRIPT_FIELD(Game::ItemRow, RefId);
NUVEX_SCRIPT_FIELD(Game::ItemRow, DescTextId);
NUVEX_SCRIPT_FIELD(Game::ItemRow, IconName);
NUVEX_SCRIPT_METHOD(Game::ItemRow, GetName);
NUVEX_SCRIPT_METHOD(Game::ItemRow, GetDescription);
NUVEX_GAME_SINGLETON(Game::ItemTable);
NUVEX_SCRIPT_CLASS(Game::ItemTable, Game::Singleton<Game::ItemTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ItemTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ItemTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ItemTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ItemTable, m_SpecialIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetCountText);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ItemTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::ItemTable, Clear);
NUVEX_SCRIPT_METHOD(Game::ItemTable, Count);
NUVEX_SCRIPT_METHOD(Game::ItemTable, Get);
NUVEX_SCRIPT_METHOD(Game::ItemTable, Find);
NUVEX_SCRIPT_METHOD(Game::ItemTable, FindFirstIdOfCategory);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory1);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory2);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory4);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory31);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory32);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory33);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetIdOfCategory41);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetDisplayName);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetKnownItemText);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetAmountText);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetAmountTextOfSlot);
NUVEX_SCRIPT_METHOD(Game::ItemTable, GetCurrencyItem);
NUVEX_SCRIPT_METHOD(Game::ItemTable, CurrencyKindOf);
NUVEX_SCRIPT_LIST(Game::ItemRow*);
