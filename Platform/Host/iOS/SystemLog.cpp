#include "Platform/Host/iOS/SystemLog.h"

#include <cstdio>
#include <mutex>

namespace
{
struct SystemLogState
{
    std::mutex lock;
    std::function<void(const char*)> sink;
};

SystemLogState& SystemLogShared()
{
    static SystemLogState state;
    return state;
}
} // namespace

void NSLogLine(const char* text)
{
    SystemLogState& state = SystemLogShared();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.sink)
        state.sink(text != nullptr ? text : "");
    else
        std::fprintf(stderr, "%s\n", text != nullptr ? text : "");
}

std::function<void(const char*)> SetSystemLogSink(std::function<void(const char*)> sink)
{
    SystemLogState& state = SystemLogShared();
    std::lock_guard<std::mutex> guard(state.lock);
    std::swap(state.sink, sink);
    return sink;
}
