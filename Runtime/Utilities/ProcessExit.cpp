#include "Runtime/Utilities/ProcessExit.h"

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<EngineExitFunction> s_ProcessExitFunction{nullptr};
} // namespace

void ExitEngineProcess(int32_t status)
{
    if (EngineExitFunction exit = s_ProcessExitFunction.load(std::memory_order_acquire))
    {
        exit(status);
        return;
    }
    std::exit(status);
}

EngineExitFunction SetEngineExitFunction(EngineExitFunction exit)
{
    return s_ProcessExitFunction.exchange(exit, std::memory_order_acq_rel);
}
