#include "Game/Data/ExpireTimer.h"
#include <chrono>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
double ExpireTimerSystemClock()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Game::ExpireTimer::Clock g_ExpireTimerClock = &ExpireTimerSystemClock;
}  // namespace

namespace Game
{
void ExpireTimer::Construct()
{
    ScriptingObject::Construct();
    m_Expiry = 0.0;
}

void ExpireTimer::Start(int32_t seconds)
{
    m_Expiry = Now() + seconds;
}

bool ExpireTimer::IsExpired()
{
    return m_Expiry <= Now();
}

double ExpireTimer::GetRemaining()
{
    return m_Expiry - Now();
}

void ExpireTimer::SetClock(Clock clock)
{
    g_ExpireTimerClock = clock != nullptr ? clock : &ExpireTimerSystemClock;
}

double ExpireTimer::Now()
{
    return g_ExpireTimerClock();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ExpireTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpireTimer");
NUVEX_SCRIPT_FIELD(Game::ExpireTimer, m_Expiry);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, Start);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, IsExpired);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, GetRemaining);
NUVEX_SCRIPT_METHOD(Game::ExpireTimer, get_Expiry);
