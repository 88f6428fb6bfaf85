#pragma once
// An amount of one item: the unit in which rewards and costs are carried.
// The value itself (id, 64-bit amount and their getters) and the item's
// row, looked up when the id is above 0 through the lookup the item table
// installs (none until the item records land: the row stays null). The
// arithmetic on amounts comes with the item records.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ItemAmount : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int64_t m_Amount;
    ScriptingObject* m_Row;

    // The item table's row of an id (null when it has none).
    using RowLookup = ScriptingObject* (*)(int32_t itemId);
    static inline RowLookup s_RowLookup = nullptr;

    static ItemAmount* New(int32_t itemId, int64_t amount);
    // Both 0.
    void Construct() { Construct(0, 0); }
    void Construct(int32_t itemId, int64_t amount);

    int32_t get_ItemId() { return m_ItemId; }
    int64_t get_Amount() { return m_Amount; }
    ScriptingObject* get_Row() { return m_Row; }
};
}  // namespace Game
