#include "Game/Data/CountdownHub.h"
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void CountdownHub::Construct()
{
    Singleton<CountdownHub>::Construct();
    m_Main = nullptr;
    m_Entries = ScriptListNew<CountdownEntry*>(0);
}

void CountdownHub::StartMain(int32_t seconds)
{
    if (m_Main != nullptr)
        return;
    m_Main = ScriptNew<ExpireTimer>();
    m_Main->Start(seconds);
}

void CountdownHub::Add(int32_t seconds, CountdownEntry::Callback callback)
{
    CountdownEntry* entry = ScriptNew<CountdownEntry>();
    entry->m_Timer = ScriptNew<ExpireTimer>();
    entry->m_Timer->Start(seconds);
    entry->m_Callback = callback;
    ScriptListAdd(m_Entries, entry);
}

void CountdownHub::Tick()
{
    // Due entries are taken out first: a callback may add entries.
    ScriptingListOf<CountdownEntry*>* due = ScriptListNew<CountdownEntry*>(0);
    for (int32_t i = 0; i < m_Entries->m_Size;)
    {
        CountdownEntry* entry = ScriptListGet(m_Entries, i);
        if (entry->m_Timer->IsExpired())
        {
            ScriptListAdd(due, entry);
            ScriptListRemoveAt(m_Entries, i);
        }
        else
            ++i;
    }
    for (int32_t i = 0; i < due->m_Size; ++i)
        if (CountdownEntry::Callback callback = ScriptListGet(due, i)->m_Callback)
            callback();
}

void CountdownHub::Reset()
{
    m_Main = nullptr;
    ScriptListClear(m_Entries);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CountdownEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CountdownEntry");
NUVEX_SCRIPT_FIELD(Game::CountdownEntry, m_Timer, kScriptingFieldPrivate);
NUVEX_GAME_SINGLETON(Game::CountdownHub);
NUVEX_SCRIPT_CLASS(Game::CountdownHub, Game::Singleton<Game::CountdownHub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CountdownHub");
NUVEX_SCRIPT_FIELD(Game::CountdownHub, m_Main, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CountdownHub, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::CountdownHub, StartMain);
NUVEX_SCRIPT_METHOD(Game::CountdownHub, get_Main);
NUVEX_SCRIPT_METHOD(Game::CountdownHub, get_Count);
NUVEX_SCRIPT_METHOD(Game::CountdownHub, Tick);
NUVEX_SCRIPT_METHOD(Game::CountdownHub, Reset);
NUVEX_SCRIPT_LIST(Game::CountdownEntry*);
