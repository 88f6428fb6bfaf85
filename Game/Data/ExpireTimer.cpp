#include "Game/Data/ExpireTimer.h"
#include <cfloat>
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ExpireTimer::Construct()
{
    ScriptingObject::Construct();
    m_ExpireTime = ScriptingDateTime::get_MinValue();
}

ScriptingTimeSpan ExpireTimer::get_Remaining()
{
    return m_ExpireTime.Subtract(ScriptingDateTime::get_Now());
}

bool ExpireTimer::IsExpired()
{
    return m_ExpireTime.ticks <= ScriptingDateTime::get_Now().ticks;
}

void ExpireTimer::StartSpan(ScriptingTimeSpan span)
{
    if (span == ScriptingTimeSpan::get_MinValue())
        m_ExpireTime = ScriptingDateTime::get_MinValue();
    else if (span == ScriptingTimeSpan::get_MaxValue())
        m_ExpireTime = ScriptingDateTime::get_MaxValue();
    else
        m_ExpireTime = ScriptingDateTime::get_Now().Add(span);  // raises before storing
}

void ExpireTimer::StartFloat(float seconds)
{
    if (seconds == -FLT_MAX)
        StartSpan(ScriptingTimeSpan::get_MinValue());
    else if (seconds == FLT_MAX)
        StartSpan(ScriptingTimeSpan::get_MaxValue());
    else
    {
        // The product in single precision, as the reply parsers compute it.
        const volatile float ticks = seconds * 10000000.0f;
        const float product = ticks;
        // Out of the 64-bit range (or not a number): a span no expiry can
        // hold, so it raises the out-of-range error like any other.
        if (!(product > -9.2233715e18f && product < 9.2233715e18f))
            StartSpan(ScriptingTimeSpan{product > 0 ? INT64_MAX - 1 : INT64_MIN + 1});
        else
            StartSpan(ScriptingTimeSpan{static_cast<int64_t>(product)});
    }
}

void ExpireTimer::Start(int32_t seconds)
{
    StartSpan(ScriptingTimeSpan{static_cast<int64_t>(seconds) * ScriptingTimeSpan::kTicksPerSecond});
}

void ExpireTimer::StartHms(int32_t hours, int32_t minutes, int32_t seconds)
{
    const uint32_t total = static_cast<uint32_t>(hours) * 3600u + static_cast<uint32_t>(minutes) * 60u + static_cast<uint32_t>(seconds);
    Start(static_cast<int32_t>(total));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ExpireTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpireTimer");
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, IsExpired);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_RemainingDays);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_RemainingHours);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_RemainingMinutes);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_RemainingSeconds);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_TotalDays);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_TotalHours);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_TotalMinutes);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_TotalSeconds);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, Start);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, StartHms);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, StartFloat);
