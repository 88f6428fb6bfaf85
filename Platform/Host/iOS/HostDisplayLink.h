#pragma once
// The headless display link (CADisplayLink): a run-loop timer that calls its
// target at the preferred rate (0: the main screen's maximum, 60 here). In
// place of a rate, the host can give a frame budget: every display link then
// ticks back to back, once per run-loop turn, and when the budget's last tick
// has run the application's run ends (HostEndApplicationRun), so a test or a
// CI run renders a fixed number of frames without waiting for a clock (or,
// paced, at the links' rates).
//
// Main thread only.
#include <cstdint>
#include <functional>
#include "Platform/Host/iOS/ClassRuntime.h"

// The main screen's maximum refresh rate on this host
// (`maximumFramesPerSecond`).
inline constexpr int64_t kHostScreenMaximumFramesPerSecond = 60;

class CADisplayLink : public NSObject
{
public:
    // `displayLinkWithTarget:selector:` (+1): `tick` is the target's
    // selector. Not scheduled until added to the run loop.
    static CADisplayLink* displayLinkWithTarget(std::function<void()> tick);
    // `addToRunLoop:forMode:` with the main run loop (every mode is one
    // here); a second call does nothing.
    void addToRunLoop();
    // Removes it from the run loop for good; the target is not called again.
    void invalidate();
    bool isValid() const { return !m_Invalidated; }

    bool isPaused() const { return m_Paused; }
    void setPaused(bool paused);
    // 0 means the screen's maximum.
    int64_t preferredFramesPerSecond() const { return m_PreferredFramesPerSecond; }
    void setPreferredFramesPerSecond(int64_t framesPerSecond);
    // The older form: one tick every `interval` screen refreshes (1 or more).
    int64_t frameInterval() const { return m_FrameInterval; }
    void setFrameInterval(int64_t interval);
    // Seconds between ticks at the current settings.
    double tickInterval() const;
    // Ticks delivered so far.
    int64_t tickCount() const { return m_Ticks; }

protected:
    ~CADisplayLink() override;

private:
    explicit CADisplayLink(std::function<void()> tick) : m_Tick(std::move(tick)) {}
    void Fire();
    void ApplyInterval();

    std::function<void()> m_Tick;
    int32_t m_Timer = 0;
    bool m_Invalidated = false;
    bool m_Paused = false;
    int64_t m_PreferredFramesPerSecond = 0;
    int64_t m_FrameInterval = 1;
    bool m_UsesFrameInterval = false;
    int64_t m_Ticks = 0;
};

// The frame budget: a count of ticks (0 or more) for every display link
// together, or -1 (the default) for real rates. Resets the count of ticks.
void HostSetDisplayLinkFrameBudget(int64_t frames);
int64_t HostDisplayLinkFrameBudget();
// Ticks of every display link since the budget was set.
int64_t HostDisplayLinkTicksRun();
// A paced budget ticks at the links' rates instead of back to back, so the
// budget's frames take real time (a run that waits for the network or a
// delayed step); off by default. Set before the links are added.
void HostSetDisplayLinkBudgetPaced(bool paced);
bool HostDisplayLinkBudgetPaced();
