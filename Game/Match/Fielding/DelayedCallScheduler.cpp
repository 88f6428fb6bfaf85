#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include <cstring>
#include "Game/Match/Actors/MatchActors.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void DelayedCall::Construct(ScriptingStringPtr key, ScriptingSystemAction* callback, float fireTime)
{
    ScriptingObject::Construct();
    m_Key = key;
    m_Callback = callback;
    m_FireTime = fireTime;
    m_Fired = false;
}

void DelayedCall::Tick(float now)
{
    if (m_Fired || !(now >= m_FireTime))
        return;
    if (m_Callback != nullptr)
        m_Callback->Invoke();
    m_Fired = true;
}

ScriptingListOf<DelayedCall*>* DelayedCallScheduler::Calls()
{
    if (s_Calls == nullptr)
        s_Calls = ScriptListNew<DelayedCall*>(0);
    return s_Calls;
}

int32_t DelayedCallScheduler::get_Count()
{
    return ScriptListCount(Calls());
}

bool DelayedCallScheduler::KeysEqual(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    const int length = ScriptingStringLength(a);
    if (length != ScriptingStringLength(b))
        return false;
    return std::memcmp(ScriptingStringChars(a), ScriptingStringChars(b), static_cast<size_t>(length) * sizeof(char16_t)) == 0;
}

void DelayedCallScheduler::Schedule(ScriptingStringPtr key, ScriptingSystemAction* callback, float delay)
{
    if (s_Owner == nullptr)
        return;
    DelayedCall* call = ScriptNew<DelayedCall>();
    call->m_Key = key;
    call->m_Callback = callback;
    call->m_FireTime = s_Owner->get_PlayClock() + delay;
    ScriptListAdd(Calls(), call);
}

void DelayedCallScheduler::Tick()
{
    if (s_Owner == nullptr)
        return;
    ScriptingListOf<DelayedCall*>* calls = Calls();
    // The count is read again before each entry: a callback may schedule
    // further calls, and they belong to this pass. A callback that clears
    // the list ends the pass.
    for (int32_t i = 0; i < ScriptListCount(calls); ++i)
    {
        DelayedCall* call = ScriptListGet(calls, i);
        if (call != nullptr)
            call->Tick(s_Owner->get_PlayClock());
    }
}

bool DelayedCallScheduler::IsPending(ScriptingStringPtr key)
{
    ScriptingListOf<DelayedCall*>* calls = Calls();
    for (int32_t i = 0; i < ScriptListCount(calls); ++i)
    {
        DelayedCall* call = ScriptListGet(calls, i);
        if (call != nullptr && !call->m_Fired && KeysEqual(call->m_Key, key))
            return true;
    }
    return false;
}

void DelayedCallScheduler::Cancel(ScriptingStringPtr key)
{
    ScriptingListOf<DelayedCall*>* calls = Calls();
    for (int32_t i = 0; i < ScriptListCount(calls); ++i)
    {
        DelayedCall* call = ScriptListGet(calls, i);
        if (call != nullptr && !call->m_Fired && KeysEqual(call->m_Key, key))
            call->m_Fired = true;
    }
}

void DelayedCallScheduler::Clear()
{
    ScriptingListOf<DelayedCall*>* calls = Calls();
    for (int32_t i = 0; i < ScriptListCount(calls); ++i)
        ScriptListSet(calls, i, static_cast<DelayedCall*>(nullptr));
    ScriptListClear(calls);
}

void DelayedCallScheduler::Reset()
{
    s_Owner = nullptr;
    s_Calls = ScriptListNew<DelayedCall*>(0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DelayedCall, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DelayedCall");
NUVEX_SCRIPT_FIELD(Game::DelayedCall, m_Key);
NUVEX_SCRIPT_FIELD(Game::DelayedCall, m_FireTime);
NUVEX_SCRIPT_FIELD(Game::DelayedCall, m_Callback);
NUVEX_SCRIPT_FIELD(Game::DelayedCall, m_Fired);
NUVEX_SCRIPT_LIST(Game::DelayedCall*);
