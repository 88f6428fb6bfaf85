#include "Game/Data/DailyCallbackScheduler.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/IntervalTimer.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void ScheduledCallback::Construct(int32_t id, ScriptingSystemAction* callback)
{
    ScriptingObject::Construct();
    m_Id = id;
    m_Callback = callback;
}

void ScheduledCallback::Invoke()
{
    if (m_Callback != nullptr)
        m_Callback->Invoke();
}

void DailyCallbackScheduler::Construct()
{
    Singleton<DailyCallbackScheduler>::Construct();
    m_Entries = nullptr;
    m_Timer = nullptr;
}

void DailyCallbackScheduler::Init()
{
    if (m_Entries == nullptr)
        m_Entries = ScriptListNew<ScheduledCallback*>(0);
    ScriptListClear(m_Entries);
}

void DailyCallbackScheduler::Reset()
{
    if (m_Entries != nullptr)
        ScriptListClear(m_Entries);
    m_Timer = nullptr;
}

void DailyCallbackScheduler::Start(int32_t seconds)
{
    if (m_Timer != nullptr)
        return;
    m_Timer = ScriptNew<IntervalTimer>();
    m_Timer->Construct(seconds >= 1 ? seconds : 1, TimerCallback(), true);
}

void DailyCallbackScheduler::Tick()
{
    if (m_Timer != nullptr)
        m_Timer->Tick();
}

void DailyCallbackScheduler::Add(ScheduledCallback* entry)
{
    if (m_Entries == nullptr)
        m_Entries = ScriptListNew<ScheduledCallback*>(0);
    ScriptListAdd(m_Entries, entry);
}

void DailyCallbackScheduler::Remove(int32_t id)
{
    if (m_Entries == nullptr)
        return;
    for (int32_t i = ScriptListCount(m_Entries) - 1; i >= 0; --i)
    {
        ScheduledCallback* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr && entry->m_Id == id)
            ScriptListRemoveAt(m_Entries, i);
    }
}

ScriptingDateTime DailyCallbackScheduler::get_Expiry()
{
    return m_Timer != nullptr ? m_Timer->get_Expiry()->get_ExpireTime() : ScriptingDateTime::get_MinValue();
}

bool DailyCallbackScheduler::get_IsDue()
{
    return m_Timer != nullptr && m_Timer->get_Expiry()->IsExpired();
}

void DailyCallbackScheduler::OnTimer()
{
    // The count is read at every step: a callback may add entries, and
    // those run in this pass too.
    for (int32_t i = 0; m_Entries != nullptr && i < ScriptListCount(m_Entries); ++i)
    {
        ScheduledCallback* entry = ScriptListGet(m_Entries, i);
        if (entry != nullptr)
            entry->Invoke();
    }
    if (m_Timer != nullptr && m_Timer->IsDue())
        m_Timer->Start(kDaySeconds, TimerCallback());
}

ScriptingSystemAction* DailyCallbackScheduler::TimerCallback()
{
    return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), this, ScriptingFindMethod(ScriptingClassOf<DailyCallbackScheduler>(), "OnTimer", 0)));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ScheduledCallback, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScheduledCallback");
NUVEX_SCRIPT_FIELD(Game::ScheduledCallback, m_Id, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ScheduledCallback, m_Callback, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::ScheduledCallback, static_cast<void (Game::ScheduledCallback::*)(int32_t, ScriptingSystemAction*)>(&Game::ScheduledCallback::Construct));
NUVEX_SCRIPT_METHOD(Game::ScheduledCallback, Invoke);

NUVEX_GAME_SINGLETON(Game::DailyCallbackScheduler);
NUVEX_SCRIPT_CLASS(Game::DailyCallbackScheduler, Game::Singleton<Game::DailyCallbackScheduler>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DailyCallbackScheduler");
NUVEX_SCRIPT_FIELD(Game::DailyCallbackScheduler, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DailyCallbackScheduler, m_Timer, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Init);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Reset);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Start);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Tick);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Add);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, Remove);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, get_IsDue);
NUVEX_SCRIPT_METHOD(Game::DailyCallbackScheduler, OnTimer);
NUVEX_SCRIPT_LIST(Game::ScheduledCallback*);
