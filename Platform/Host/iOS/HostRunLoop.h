#pragma once
// The headless main run loop: what the application machinery, the display
// link and the shell's deferred work run on. Three kinds of work:
//
// - delayed performs (`performSelector:withObject:afterDelay:`), by target,
//   cancellable; a delay of 0 runs on the next turn, never in the turn that
//   scheduled it;
// - blocks queued on the main queue (`dispatch_async` to the main queue),
//   from any thread, run in the order queued on the next turn;
// - timers (`NSTimer`, and the display link's), repeating at an interval;
//   an interval of 0 fires once on every turn. A paused timer does not fire.
//
// Time is the run loop's clock, replaceable: the default clock is virtual
// (waiting jumps it forward at once, so tests never sleep); the player
// installs the real one, under which waiting sleeps.
//
// Main thread only, except QueueMainBlock.
#include <cstdint>
#include <functional>

// ---- The clock.
struct HostRunLoopClock
{
    // Seconds on the clock.
    double (*now)() = nullptr;
    // Returns at `time` (or earlier, when a signal interrupts a real wait).
    void (*waitUntil)(double time) = nullptr;
    // Whether waiting is real: an idle run loop under a virtual clock can
    // never be woken, so the application ends its run there instead.
    bool real = false;
};
// Installs a clock (empty entries: the virtual clock); answers the old one.
HostRunLoopClock SetHostRunLoopClock(const HostRunLoopClock& clock);
// The process's monotonic clock, with waits that sleep.
HostRunLoopClock HostRealRunLoopClock();
double HostRunLoopNow();
bool HostRunLoopClockIsReal();
// Waits on the clock until `time`.
void HostRunLoopWaitUntil(double time);

// ---- Delayed performs.
// Runs `block` after `delay` seconds of run-loop time on behalf of `target`.
void PerformAfterDelay(const void* target, double delay, std::function<void()> block);
// `cancelPreviousPerformRequestsWithTarget:`.
void CancelPreviousPerformRequests(const void* target);
int32_t GetPendingPerformCount(const void* target);

// ---- The main queue. Any thread.
void QueueMainBlock(std::function<void()> block);
int32_t GetQueuedMainBlockCount();

// ---- Timers. An id of 0 is never a timer. A new interval, and a resumed
// timer, count a whole interval from now.
int32_t AddRunLoopTimer(double interval, std::function<void()> fire);
void SetRunLoopTimerInterval(int32_t timer, double interval);
void SetRunLoopTimerPaused(int32_t timer, bool paused);
// Removes the timer; safe from inside its own firing.
void InvalidateRunLoopTimer(int32_t timer);
bool IsRunLoopTimerValid(int32_t timer);

// ---- Running.
// One turn: the main-queue blocks queued before it, the performs due and
// scheduled before it, then every unpaused timer that is due, once each.
// Answers whether anything ran.
bool RunMainRunLoopTurn();
// The run-loop time of the next due work: now when blocks wait or a timer
// of interval 0 runs, a negative value when nothing is scheduled at all.
double NextMainRunLoopWork();
// Turns until `seconds` of run-loop time have passed: the work that falls
// due in that time runs in order of its time, then the clock stands at the
// end.
void RunMainRunLoop(double seconds);
// `runMode:beforeDate:` for input: one turn if anything is due, without
// waiting (the display link, paused by its tick, does not fire).
void RunMainRunLoopForInput();

// Forgets every perform, block and timer and puts the virtual clock back
// to 0. Tests only.
void ResetHostRunLoopForTests();
