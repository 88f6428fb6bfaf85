#include "Platform/Host/iOS/HostRunLoop.h"
#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
struct HostRunLoopPerform
{
    const void* target;
    double due;
    uint64_t order;
    std::function<void()> block;
};

struct HostRunLoopTimer
{
    int32_t id;
    double interval;
    double due;
    bool paused;
    std::function<void()> fire;
};

struct HostRunLoopState
{
    std::vector<HostRunLoopPerform> performs;
    uint64_t nextOrder = 0;
    std::vector<HostRunLoopTimer> timers;
    int32_t nextTimer = 1;
    std::mutex blockLock;
    std::deque<std::function<void()>> blocks;
    double virtualTime = 0.0;
    HostRunLoopClock clock;
};

HostRunLoopState& HostRunLoopShared()
{
    static HostRunLoopState s_State;
    return s_State;
}

double HostRunLoopVirtualNow()
{
    return HostRunLoopShared().virtualTime;
}

void HostRunLoopVirtualWait(double time)
{
    HostRunLoopState& state = HostRunLoopShared();
    state.virtualTime = std::max(state.virtualTime, time);
}

double HostRunLoopRealNow()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void HostRunLoopRealWait(double time)
{
    const double remaining = time - HostRunLoopRealNow();
    if (remaining > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

HostRunLoopClock HostRunLoopVirtualClock()
{
    HostRunLoopClock clock;
    clock.now = &HostRunLoopVirtualNow;
    clock.waitUntil = &HostRunLoopVirtualWait;
    clock.real = false;
    return clock;
}

const HostRunLoopClock& HostRunLoopCurrentClock()
{
    HostRunLoopState& state = HostRunLoopShared();
    if (state.clock.now == nullptr || state.clock.waitUntil == nullptr)
        state.clock = HostRunLoopVirtualClock();
    return state.clock;
}

HostRunLoopTimer* HostRunLoopFindTimer(int32_t id)
{
    for (HostRunLoopTimer& timer : HostRunLoopShared().timers)
        if (timer.id == id)
            return &timer;
    return nullptr;
}

bool HostRunLoopHasBlocks()
{
    HostRunLoopState& state = HostRunLoopShared();
    std::lock_guard<std::mutex> guard(state.blockLock);
    return !state.blocks.empty();
}

// The earliest due time among performs and timers; `immediateTimers` says
// whether timers of interval 0 count (they are due on every turn).
double HostRunLoopNextDue(bool immediateTimers)
{
    HostRunLoopState& state = HostRunLoopShared();
    double next = -1.0;
    auto consider = [&next](double due) { next = next < 0.0 ? due : std::min(next, due); };
    for (const HostRunLoopPerform& perform : state.performs)
        consider(perform.due);
    for (const HostRunLoopTimer& timer : state.timers)
    {
        if (timer.paused)
            continue;
        if (timer.interval <= 0.0)
        {
            if (immediateTimers)
                consider(HostRunLoopNow());
            continue;
        }
        consider(timer.due);
    }
    return next;
}
} // namespace

HostRunLoopClock SetHostRunLoopClock(const HostRunLoopClock& clock)
{
    const HostRunLoopClock previous = HostRunLoopCurrentClock();
    HostRunLoopShared().clock = clock;
    return previous;
}

HostRunLoopClock HostRealRunLoopClock()
{
    HostRunLoopClock clock;
    clock.now = &HostRunLoopRealNow;
    clock.waitUntil = &HostRunLoopRealWait;
    clock.real = true;
    return clock;
}

double HostRunLoopNow()
{
    return HostRunLoopCurrentClock().now();
}

bool HostRunLoopClockIsReal()
{
    return HostRunLoopCurrentClock().real;
}

void HostRunLoopWaitUntil(double time)
{
    HostRunLoopCurrentClock().waitUntil(time);
}

void PerformAfterDelay(const void* target, double delay, std::function<void()> block)
{
    HostRunLoopState& state = HostRunLoopShared();
    state.performs.push_back(HostRunLoopPerform{target, HostRunLoopNow() + std::max(delay, 0.0), state.nextOrder++, std::move(block)});
}

void CancelPreviousPerformRequests(const void* target)
{
    auto& performs = HostRunLoopShared().performs;
    performs.erase(
        std::remove_if(performs.begin(), performs.end(), [target](const HostRunLoopPerform& p) { return p.target == target; }),
        performs.end());
}

int32_t GetPendingPerformCount(const void* target)
{
    const auto& performs = HostRunLoopShared().performs;
    return static_cast<int32_t>(
        std::count_if(performs.begin(), performs.end(), [target](const HostRunLoopPerform& p) { return p.target == target; }));
}

void QueueMainBlock(std::function<void()> block)
{
    HostRunLoopState& state = HostRunLoopShared();
    std::lock_guard<std::mutex> guard(state.blockLock);
    state.blocks.push_back(std::move(block));
}

int32_t GetQueuedMainBlockCount()
{
    HostRunLoopState& state = HostRunLoopShared();
    std::lock_guard<std::mutex> guard(state.blockLock);
    return static_cast<int32_t>(state.blocks.size());
}

int32_t AddRunLoopTimer(double interval, std::function<void()> fire)
{
    HostRunLoopState& state = HostRunLoopShared();
    const double step = std::max(interval, 0.0);
    const int32_t id = state.nextTimer++;
    state.timers.push_back(HostRunLoopTimer{id, step, HostRunLoopNow() + step, false, std::move(fire)});
    return id;
}

void SetRunLoopTimerInterval(int32_t timer, double interval)
{
    if (HostRunLoopTimer* found = HostRunLoopFindTimer(timer))
    {
        found->interval = std::max(interval, 0.0);
        found->due = HostRunLoopNow() + found->interval;
    }
}

void SetRunLoopTimerPaused(int32_t timer, bool paused)
{
    HostRunLoopTimer* found = HostRunLoopFindTimer(timer);
    if (found == nullptr || found->paused == paused)
        return;
    found->paused = paused;
    // A resumed timer waits a whole interval, as a display link does.
    if (!paused)
        found->due = HostRunLoopNow() + found->interval;
}

void InvalidateRunLoopTimer(int32_t timer)
{
    auto& timers = HostRunLoopShared().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [timer](const HostRunLoopTimer& t) { return t.id == timer; }),
                 timers.end());
}

bool IsRunLoopTimerValid(int32_t timer)
{
    return HostRunLoopFindTimer(timer) != nullptr;
}

bool RunMainRunLoopTurn()
{
    HostRunLoopState& state = HostRunLoopShared();
    bool ran = false;

    std::deque<std::function<void()>> blocks;
    {
        std::lock_guard<std::mutex> guard(state.blockLock);
        blocks.swap(state.blocks);
    }
    for (std::function<void()>& block : blocks)
    {
        block();
        ran = true;
    }

    // Performs scheduled before the turn and due now, earliest first; a
    // block may schedule or cancel others.
    const uint64_t limit = state.nextOrder;
    for (;;)
    {
        const double now = HostRunLoopNow();
        auto next = state.performs.end();
        for (auto it = state.performs.begin(); it != state.performs.end(); ++it)
        {
            if (it->order >= limit || it->due > now)
                continue;
            if (next == state.performs.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == state.performs.end())
            break;
        std::function<void()> block = std::move(next->block);
        state.performs.erase(next);
        block();
        ran = true;
    }

    // Timers, by id; each may pause, invalidate or add timers.
    std::vector<int32_t> due;
    const double now = HostRunLoopNow();
    for (const HostRunLoopTimer& timer : state.timers)
        if (!timer.paused && (timer.interval <= 0.0 || timer.due <= now))
            due.push_back(timer.id);
    for (int32_t id : due)
    {
        HostRunLoopTimer* timer = HostRunLoopFindTimer(id);
        if (timer == nullptr || timer->paused)
            continue;
        // Missed firings are skipped, not made up.
        timer->due = timer->due + timer->interval;
        if (timer->due <= now)
            timer->due = now + timer->interval;
        std::function<void()> fire = timer->fire;
        fire();
        ran = true;
    }
    return ran;
}

double NextMainRunLoopWork()
{
    if (HostRunLoopHasBlocks())
        return HostRunLoopNow();
    return HostRunLoopNextDue(true);
}

void RunMainRunLoop(double seconds)
{
    const HostRunLoopClock& clock = HostRunLoopCurrentClock();
    const double end = clock.now() + std::max(seconds, 0.0);
    for (;;)
    {
        const double next = HostRunLoopHasBlocks() ? clock.now() : HostRunLoopNextDue(false);
        const bool immediate = HostRunLoopNextDue(true) >= 0.0 && HostRunLoopNextDue(true) <= clock.now();
        if ((next < 0.0 || next > end) && !immediate)
            break;
        if (next >= 0.0 && next <= end)
            clock.waitUntil(next);
        const bool ran = RunMainRunLoopTurn();
        // Timers of interval 0 fire once per turn; without other work due
        // in the window they have had theirs.
        if (!ran || next < 0.0 || next > end)
            break;
    }
    clock.waitUntil(end);
}

void RunMainRunLoopForInput()
{
    const double next = NextMainRunLoopWork();
    if (next >= 0.0 && next <= HostRunLoopNow())
        RunMainRunLoopTurn();
}

void ResetHostRunLoopForTests()
{
    HostRunLoopState& state = HostRunLoopShared();
    state.performs.clear();
    state.timers.clear();
    {
        std::lock_guard<std::mutex> guard(state.blockLock);
        state.blocks.clear();
    }
    state.virtualTime = 0.0;
    state.clock = HostRunLoopVirtualClock();
}
