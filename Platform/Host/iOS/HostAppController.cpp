#include "Platform/Host/iOS/HostAppController.h"
#include <algorithm>
#include <atomic>

namespace
{
std::atomic<int32_t> s_HostAppControllerRequested{0};
std::atomic<int32_t> s_HostAppControllerPreferred{kHostAppControllerDefaultFrameRate};
} // namespace

void HostAppControllerFramerateChange(int32_t targetFrameRate)
{
    s_HostAppControllerRequested.store(targetFrameRate, std::memory_order_relaxed);
    const int32_t rate = targetFrameRate <= 0 ? kHostAppControllerDefaultFrameRate : targetFrameRate;
    s_HostAppControllerPreferred.store(std::min(rate, kHostAppControllerMaximumScreenFrameRate), std::memory_order_relaxed);
}

int32_t HostAppControllerLastRequestedFrameRate()
{
    return s_HostAppControllerRequested.load(std::memory_order_relaxed);
}

int32_t HostAppControllerPreferredFramesPerSecond()
{
    return s_HostAppControllerPreferred.load(std::memory_order_relaxed);
}
