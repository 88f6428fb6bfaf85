#include "Game/Data/IntervalTimer.h"
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
void IntervalTimer::Construct()
{
    ScriptingObject::Construct();
    m_Seconds = 0;
    m_Active = false;
    m_Repeat = false;
    m_Expiry = ScriptNew<ExpireTimer>();
    m_Callback = nullptr;
}

void IntervalTimer::Construct(int32_t seconds, ScriptingSystemAction* callback, bool repeat)
{
    Construct();
    m_Repeat = repeat;
    Start(seconds, callback);
}

void IntervalTimer::Start(int32_t seconds, ScriptingSystemAction* callback)
{
    m_Seconds = seconds;
    m_Callback = callback;
    m_Active = true;
    m_Expiry->Start(seconds);
}

void IntervalTimer::Stop()
{
    m_Seconds = 0;
    m_Active = false;
    m_Callback = nullptr;
    m_Expiry->Start(0);
}

bool IntervalTimer::IsDue()
{
    return m_Seconds >= 1 && m_Expiry->IsExpired();
}

void IntervalTimer::Tick()
{
    if (!m_Active || !IsDue())
        return;
    if (m_Callback != nullptr)
        m_Callback->Invoke();
    // The callback may have restarted or stopped the timer itself: a timer
    // it left idle stays so.
    if (m_Repeat)
    {
        if (m_Active && m_Seconds >= 1)
            m_Expiry->Start(m_Seconds);
    }
    else
        Stop();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::IntervalTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntervalTimer");
NUVEX_SCRIPT_FIELD(Game::IntervalTimer, m_Seconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::IntervalTimer, m_Active, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::IntervalTimer, m_Repeat, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::IntervalTimer, m_Expiry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::IntervalTimer, m_Callback, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::IntervalTimer, static_cast<void (Game::IntervalTimer::*)(int32_t, ScriptingSystemAction*, bool)>(&Game::IntervalTimer::Construct));
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, Start);
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, Stop);
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, IsDue);
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, get_Repeat);
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, set_Repeat);
NUVEX_SCRIPT_METHOD(Game::IntervalTimer, Tick);
