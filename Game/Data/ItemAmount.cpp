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
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemAmount, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemAmount");
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_Amount);
NUVEX_SCRIPT_FIELD(Game::ItemAmount, m_Row);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, get_ItemId);
NUVEX_SCRIPT_METHOD(Game::ItemAmount, get_Amount);
NUVEX_SCRIPT_LIST(Game::ItemAmount*);
