#pragma once
// An amount of one item: the unit in which rewards and costs are carried.
// The value itself (id, 64-bit amount and their getters) and the item's
// row, looked up when the id is above 0 through the lookup the item table
// installs (none until start-up installs it: the row stays null). Adding
// and subtracting take only positive amounts (false otherwise, nothing
// changed); a subtraction stops at 0.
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
    void set_ItemId(int32_t itemId) { m_ItemId = itemId; }
    void set_Amount(int64_t amount) { m_Amount = amount; }
    void SetAmount(int64_t amount) { m_Amount = amount; }

    bool IsValid() { return m_ItemId > 0; }
    ItemAmount* Clone() { return New(m_ItemId, m_Amount); }
    // False for n of 0 or less; else the amount grows by n.
    bool Add(int64_t n);
    // False when the ids differ or the other amount is 0 or less.
    bool Add(ItemAmount* other);
    // False for n of 0 or less; else the amount drops by n, not below 0.
    bool Subtract(int64_t n);
    bool Subtract(ItemAmount* other);
};
}  // namespace Game
