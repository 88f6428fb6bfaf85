#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include <utility>

namespace
{
int64_t s_DisplayLinkFrameBudget = -1;
int64_t s_DisplayLinkTicksRun = 0;
bool s_DisplayLinkBudgetPaced = false;
} // namespace

CADisplayLink* CADisplayLink::displayLinkWithTarget(std::function<void()> tick)
{
    return new CADisplayLink(std::move(tick));
}

CADisplayLink::~CADisplayLink()
{
    invalidate();
}

void CADisplayLink::addToRunLoop()
{
    if (m_Timer != 0 || m_Invalidated)
        return;
    m_Timer = AddRunLoopTimer(tickInterval(), [this] { Fire(); });
    SetRunLoopTimerPaused(m_Timer, m_Paused);
}

void CADisplayLink::invalidate()
{
    m_Invalidated = true;
    if (m_Timer != 0)
        InvalidateRunLoopTimer(std::exchange(m_Timer, 0));
}

void CADisplayLink::setPaused(bool paused)
{
    m_Paused = paused;
    if (m_Timer != 0)
        SetRunLoopTimerPaused(m_Timer, paused);
}

void CADisplayLink::setPreferredFramesPerSecond(int64_t framesPerSecond)
{
    m_PreferredFramesPerSecond = framesPerSecond < 0 ? 0 : framesPerSecond;
    m_UsesFrameInterval = false;
    ApplyInterval();
}

void CADisplayLink::setFrameInterval(int64_t interval)
{
    m_FrameInterval = interval < 1 ? 1 : interval;
    m_UsesFrameInterval = true;
    ApplyInterval();
}

double CADisplayLink::tickInterval() const
{
    if (s_DisplayLinkFrameBudget >= 0 && !s_DisplayLinkBudgetPaced)
        return 0.0;
    const double maximum = static_cast<double>(kHostScreenMaximumFramesPerSecond);
    if (m_UsesFrameInterval)
        return static_cast<double>(m_FrameInterval) / maximum;
    const int64_t rate = m_PreferredFramesPerSecond <= 0 || m_PreferredFramesPerSecond > kHostScreenMaximumFramesPerSecond
        ? kHostScreenMaximumFramesPerSecond
        : m_PreferredFramesPerSecond;
    return 1.0 / static_cast<double>(rate);
}

void CADisplayLink::ApplyInterval()
{
    if (m_Timer != 0)
        SetRunLoopTimerInterval(m_Timer, tickInterval());
}

void CADisplayLink::Fire()
{
    if (s_DisplayLinkFrameBudget >= 0 && s_DisplayLinkTicksRun >= s_DisplayLinkFrameBudget)
        return;
    ++m_Ticks;
    ++s_DisplayLinkTicksRun;
    // The tick may invalidate and release this link: keep it for the call.
    Retain();
    const std::function<void()> tick = m_Tick;
    tick();
    Release();
    if (s_DisplayLinkFrameBudget >= 0 && s_DisplayLinkTicksRun >= s_DisplayLinkFrameBudget)
        HostEndApplicationRun();
}

void HostSetDisplayLinkFrameBudget(int64_t frames)
{
    s_DisplayLinkFrameBudget = frames < 0 ? -1 : frames;
    s_DisplayLinkTicksRun = 0;
}

int64_t HostDisplayLinkFrameBudget()
{
    return s_DisplayLinkFrameBudget;
}

int64_t HostDisplayLinkTicksRun()
{
    return s_DisplayLinkTicksRun;
}

void HostSetDisplayLinkBudgetPaced(bool paced)
{
    s_DisplayLinkBudgetPaced = paced;
}

bool HostDisplayLinkBudgetPaced()
{
    return s_DisplayLinkBudgetPaced;
}
