#include "Game/Data/CountedIdSet.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void CountedIdSet::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<CountedIdEntry*>(0);
    m_Mask = FlagSet32();
}

CountedIdEntry* CountedIdSet::Find(int32_t id)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (CountedIdEntry* entry = ScriptListGet(m_Entries, i); entry->m_Id == id)
            return entry;
    return nullptr;
}

void CountedIdSet::Add(int32_t id)
{
    CountedIdEntry* entry = Find(id);
    if (entry == nullptr)
    {
        entry = ScriptNew<CountedIdEntry>();
        entry->m_Id = id;
        entry->m_Count = 0;
        ScriptListAdd(m_Entries, entry);
    }
    ++entry->m_Count;
    m_Mask.Set(id);
}

CountedIdEntry* CountedIdSet::Remove(int32_t id)
{
    CountedIdEntry* entry = Find(id);
    if (entry == nullptr)
        return nullptr;
    if (--entry->m_Count <= 0)
        m_Mask.Clear(id);
    return entry;
}

void CountedIdSet::Clear()
{
    m_Mask.Reset();
    ScriptListClear(m_Entries);
}

CountedIdEntry* CountedIdSet::GetAt(int32_t index)
{
    if (index < 0 || index >= m_Entries->m_Size)
        return nullptr;
    return ScriptListGet(m_Entries, index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CountedIdEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CountedIdEntry");
NUVEX_SCRIPT_FIELD(Game::CountedIdEntry, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CountedIdEntry, m_Count, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::CountedIdEntry, get_Id);
NUVEX_SCRIPT_METHOD(Game::CountedIdEntry, get_Count);
NUVEX_SCRIPT_LIST(Game::CountedIdEntry*);
NUVEX_SCRIPT_CLASS(Game::CountedIdSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CountedIdSet");
NUVEX_SCRIPT_FIELD(Game::CountedIdSet, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, Add);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, Remove);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, Clear);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, Contains);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, get_Count);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, GetAt);
NUVEX_SCRIPT_METHOD(Game::CountedIdSet, Find);
