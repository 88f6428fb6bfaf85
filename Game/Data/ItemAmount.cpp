#include "Game/Data/ItemAmount.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ItemAmount* ItemAmount::New(int32_t itemId, int64_t amount)
{
    ItemAmount* item = ScriptNew<ItemAmount>();
    item->Construct(itemId, amount);
    return item;
}

void ItemAmount::Construct(int32_t itemId, int64_t amount)
{
    m_ItemId = itemId;
    m_Amount = amount;
    m_Row = itemId > 0 && s_RowLookup != nullptr ? s_RowLookup(itemId) : nullptr;
}

bool ItemAmount::Add(int64_t n)
{
    if (n <= 0)
        return false;
    m_Amount += n;
    return true;
}

bool ItemAmount::Add(ItemAmount* other)
{
    ScriptNotNull(other);
    return other->m_ItemId == m_ItemId && Add(other->m_Amount);
}

bool ItemAmount::Subtract(int64_t n)
{
    if (n <= 0)
        return false;
    m_Amount = m_Amount - n > 0 ? m_Amount - n : 0;
    return true;
}

bool ItemAmount::Subtract(ItemAmount* other)
{
    ScriptNotNull(other);
    return other->m_ItemId == m_ItemId && Subtract(other->m_Amount);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemAmount, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemAmount");
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_Amount);
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_Row);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, get_ItemId);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, get_Amount);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, set_ItemId);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, set_Amount);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, SetAmount);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, IsValid);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, Clone);
NUVEX_SCRIPT_METHOD_AS(Game::ItemAmount, "Add", static_cast<bool (Game::ItemAmount::*)(int64_t)>(&Game::ItemAmount::Add));
NUVEX_SCRIPT_METHOD_AS(Game::ItemAmount, "Add", static_cast<bool (Game::ItemAmount::*)(Game::ItemAmount*)>(&Game::ItemAmount::Add));
NUVEX_SCRIPT_METHOD_AS(Game::ItemAmount, "Subtract", static_cast<bool (Game::ItemAmount::*)(int64_t)>(&Game::ItemAmount::Subtract));
NUVEX_SCRIPT_METHOD_AS(Game::ItemAmount, "Subtract", static_cast<bool (Game::ItemAmount::*)(Game::ItemAmount*)>(&Game::ItemAmount::Subtract));
NUVEX_SCRIPT_LIST(Game::ItemAmount*);
