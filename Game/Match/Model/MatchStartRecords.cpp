#include "Game/Match/Model/MatchStartRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void SideItemList::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<ShortPair>(kInitialCapacity);
}

void SideItemList::Add(ShortPair pair)
{
    ScriptListAdd(m_Items, pair);
}

int32_t SideItemList::SumAmounts()
{
    int32_t sum = 0;
    for (int32_t i = 0; i < m_Items->m_Size; ++i)
        sum += ScriptListGet(m_Items, i).m_Second;
    return sum;
}

int32_t OrderedEntry::Compare(OrderedEntry* a, OrderedEntry* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    return a->m_Key > b->m_Key ? 1 : (a->m_Key < b->m_Key ? -1 : 0);
}

int32_t ScoredEntry::Compare(ScoredEntry* a, ScoredEntry* b)
{
    if (a == nullptr || b == nullptr)
        return -1;
    return a->m_Score < b->m_Score ? 1 : (a->m_Score > b->m_Score ? -1 : 0);
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::ShortPair, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ShortPair");
NUVEX_SCRIPT_FIELD(Game::ShortPair, m_First);
NUVEX_SCRIPT_FIELD(Game::ShortPair, m_Second);
NUVEX_SCRIPT_METHOD(Game::ShortPair, get_First);
NUVEX_SCRIPT_METHOD(Game::ShortPair, get_Second);
NUVEX_SCRIPT_LIST(Game::ShortPair);
NUVEX_SCRIPT_CLASS(Game::SideItemList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SideItemList");
NUVEX_SCRIPT_FIELD(Game::SideItemList, m_Items);
NUVEX_SCRIPT_FIELD(Game::SideItemList, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::SideItemList, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::SideItemList, m_ValueC);
NUVEX_SCRIPT_METHOD(Game::SideItemList, Add);
NUVEX_SCRIPT_METHOD(Game::SideItemList, SumAmounts);
NUVEX_SCRIPT_CLASS(Game::OrderedEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OrderedEntry");
NUVEX_SCRIPT_FIELD(Game::OrderedEntry, m_Key);
NUVEX_SCRIPT_FIELD(Game::OrderedEntry, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::OrderedEntry, m_ValueB);
NUVEX_SCRIPT_METHOD(Game::OrderedEntry, Compare);
NUVEX_SCRIPT_LIST(Game::OrderedEntry*);
NUVEX_SCRIPT_CLASS(Game::ScoredEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScoredEntry");
NUVEX_SCRIPT_FIELD(Game::ScoredEntry, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::ScoredEntry, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::ScoredEntry, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::ScoredEntry, m_Score);
NUVEX_SCRIPT_METHOD(Game::ScoredEntry, Compare);
NUVEX_SCRIPT_LIST(Game::ScoredEntry*);
