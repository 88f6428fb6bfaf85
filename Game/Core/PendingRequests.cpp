#include "Game/Core/PendingRequests.h"
#include <algorithm>
#include <vector>
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::PendingRequests, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PendingRequests",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, Contains);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, TryAdd);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, Remove);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, Clear);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, IsStale);
NUVEX_SCRIPT_METHOD(Game::PendingRequests, TouchTime);

namespace
{
constexpr int64_t kPendingRequestsTicksPerSecond = 10000000;

struct PendingRequestsState
{
    std::vector<int32_t> ids;
    int64_t lastAdded;
};

// Set up on first use, with LastAdded at that moment.
PendingRequestsState& PendingRequestsGet()
{
    static PendingRequestsState state{{}, ScriptingLocalNowTicks()};
    return state;
}
}  // namespace

namespace Game
{
bool PendingRequests::Contains(int32_t id)
{
    const std::vector<int32_t>& ids = PendingRequestsGet().ids;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool PendingRequests::TryAdd(int32_t id)
{
    if (Contains(id))
        return false;
    PendingRequestsState& state = PendingRequestsGet();
    state.ids.push_back(id);
    state.lastAdded = ScriptingLocalNowTicks();
    return true;
}

bool PendingRequests::Remove(int32_t id)
{
    std::vector<int32_t>& ids = PendingRequestsGet().ids;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

void PendingRequests::Clear()
{
    PendingRequestsGet().ids.clear();
}

bool PendingRequests::IsStale(double seconds)
{
    const PendingRequestsState& state = PendingRequestsGet();
    if (state.ids.empty())
        return false;
    // The whole elapsed time in seconds (not its seconds component).
    const int64_t elapsedTicks = ScriptingLocalNowTicks() - state.lastAdded;
    const double elapsed = static_cast<double>(elapsedTicks) / kPendingRequestsTicksPerSecond;
    return elapsed >= seconds;
}

void PendingRequests::TouchTime()
{
    PendingRequestsGet().lastAdded = ScriptingLocalNowTicks();
}

int64_t PendingRequests::GetLastAddedTicks()
{
    return PendingRequestsGet().lastAdded;
}

int32_t PendingRequests::GetCount()
{
    return static_cast<int32_t>(PendingRequestsGet().ids.size());
}
}  // namespace Game
