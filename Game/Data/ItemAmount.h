#pragma once
// An amount of one item: the unit in which rewards and costs are carried.
// Only the value itself for now (id, 64-bit amount and their getters); the
// item table and the arithmetic on amounts come with the item records.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ItemAmount : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int64_t m_Amount;

    static ItemAmount* New(int32_t itemId, int64_t amount);
    // Both 0.
    void Construct() { Construct(0, 0); }
    void Construct(int32_t itemId, int64_t amount);

    int32_t get_ItemId() { return m_ItemId; }
    int64_t get_Amount() { return m_Amount; }
};
}  // namespace Game
