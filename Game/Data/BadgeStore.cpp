#include "Game/Data/BadgeStore.h"
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void BadgeStore::Construct()
{
    Singleton<BadgeStore>::Construct();
    m_Entries = ScriptListNew<BadgeEntry*>(0);
}

BadgeEntry* BadgeStore::Find(uint8_t kind)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (ScriptListGet(m_Entries, i)->m_Kind == kind)
            return ScriptListGet(m_Entries, i);
    return nullptr;
}

void BadgeStore::Set(uint8_t kind, int32_t count, int32_t seconds)
{
    BadgeEntry* entry = Find(kind);
    if (count <= 0)
    {
        if (entry != nullptr)
            ScriptListRemove(m_Entries, entry);
        return;
    }
    if (entry == nullptr)
    {
        entry = ScriptNew<BadgeEntry>();
        entry->m_Kind = kind;
        entry->m_Timer = ScriptNew<ExpireTimer>();
        ScriptListAdd(m_Entries, entry);
    }
    entry->m_Count = count;
    entry->m_Seconds = seconds;
    if (seconds >= 0)
        entry->m_Timer->Start(seconds);
}

bool BadgeStore::IsLit(uint8_t kind)
{
    BadgeEntry* entry = Find(kind);
    return entry != nullptr && entry->m_Count > 0 && (entry->m_Seconds < 0 || !entry->m_Timer->IsExpired());
}

int32_t BadgeStore::GetCount(uint8_t kind)
{
    BadgeEntry* entry = Find(kind);
    return entry != nullptr ? entry->m_Count : 0;
}

int32_t BadgeStore::GetLitTotal()
{
    int64_t total = 0;
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (BadgeEntry* entry = ScriptListGet(m_Entries, i); IsLit(entry->m_Kind))
            total += entry->m_Count;
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void BadgeStore::Clear()
{
    ScriptListClear(m_Entries);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BadgeEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BadgeEntry");
NUVEX_SCRIPT_FIELD(Game::BadgeEntry, m_Kind);
NUVEX_SCRIPT_FIELD(Game::BadgeEntry, m_Count);
NUVEX_SCRIPT_FIELD(Game::BadgeEntry, m_Seconds);
NUVEX_SCRIPT_FIELD(Game::BadgeEntry, m_Timer);
NUVEX_GAME_SINGLETON(Game::BadgeStore);
NUVEX_SCRIPT_CLASS(Game::BadgeStore, Game::Singleton<Game::BadgeStore>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BadgeStore");
NUVEX_SCRIPT_FIELD(Game::BadgeStore, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BadgeStore, Set);
NUVEX_SCRIPT_METHOD(Game::BadgeStore, IsLit);
NUVEX_SCRIPT_METHOD(Game::BadgeStore, GetCount);
NUVEX_SCRIPT_METHOD(Game::BadgeStore, GetLitTotal);
NUVEX_SCRIPT_METHOD(Game::BadgeStore, Clear);
NUVEX_SCRIPT_LIST(Game::BadgeEntry*);
