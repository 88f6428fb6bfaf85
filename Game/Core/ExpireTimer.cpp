#include "Game/Core/ExpireTimer.h"
#include <chrono>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
double ExpireTimerSystemClock()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Game::ExpireTimer::Clock g_ExpireTimerClock = nullptr;
}  // namespace

namespace Game
{
void ExpireTimer::Construct()
{
    ScriptingObject::Construct();
    m_Expiry = 0.0;
}

ExpireTimer* ExpireTimer::New(int32_t seconds)
{
    ExpireTimer* timer = ScriptNew<ExpireTimer>();
    timer->Start(seconds);
    return timer;
}

double ExpireTimer::Now()
{
    return g_ExpireTimerClock != nullptr ? g_ExpireTimerClock() : ExpireTimerSystemClock();
}

void ExpireTimer::SetClock(Clock clock)
{
    g_ExpireTimerClock = clock;
}

void ExpireTimer::Start(int32_t seconds)
{
    m_Expiry = Now() + static_cast<double>(seconds);
}

bool ExpireTimer::IsExpired()
{
    return !(m_Expiry > Now());
}

double ExpireTimer::GetRemaining()
{
    const double left = m_Expiry - Now();
    return left > 0.0 ? left : 0.0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ExpireTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpireTimer");
NUVEX_SCRIPT_FIELD(Game::ExpireTimer, m_Expiry, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, Start);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, IsExpired);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, IsRunning);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, GetRemaining);
