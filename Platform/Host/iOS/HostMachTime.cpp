#include "Platform/Host/iOS/HostMachTime.h"
#include <time.h>
#include <atomic>

namespace
{
std::atomic<HostAbsoluteTimeFunction> s_HostAbsoluteTimeFunction{nullptr};

uint64_t HostMonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}
} // namespace

uint64_t HostAbsoluteTime()
{
    const HostAbsoluteTimeFunction function = s_HostAbsoluteTimeFunction.load(std::memory_order_acquire);
    return function != nullptr ? function() : HostMonotonicNanoseconds();
}

HostTimebaseInfo HostGetTimebaseInfo()
{
    return HostTimebaseInfo{1, 1};
}

HostAbsoluteTimeFunction SetHostAbsoluteTimeFunction(HostAbsoluteTimeFunction function)
{
    return s_HostAbsoluteTimeFunction.exchange(function, std::memory_order_acq_rel);
}
