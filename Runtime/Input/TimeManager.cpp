#include "Runtime/Input/TimeManager.h"
#include <cmath>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Input/TimeManagerTransfer.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
// The shortest frame step: game time never stands still while the scale is
// positive. Compared as the double of this float, as the step is computed.
constexpr float kTimeManagerMinimumDeltaTime = 0.00001f;
// The step of the frame that follows a reset or a scene load, before real
// time is measured again.
constexpr float kTimeManagerDefaultStep = 0.02f;
// A scale this close to 1 follows real time exactly, in 64-bit arithmetic.
constexpr float kTimeManagerUnitScaleTolerance = 0.000001f;

double TimeManagerNow()
{
    return GetPlatformShell().GetTimeSinceStartup();
}
} // namespace

float CalcInvDeltaTime(float dt)
{
    return dt > kTimeManagerMinimumDeltaTime ? 1.0f / dt : 1.0f;
}

TimeManager::TimeManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode), m_Clock(*this)
{
    // A manager made without Reset or a loaded asset still runs on sound
    // settings.
    m_FixedTime.deltaTime = kDefaultFixedDeltaTime;
    ResetTime(IsInPlayMode());
}

TimeManager::~TimeManager()
{
    StopBeingTheFrameClock();
}

void TimeManager::Reset()
{
    GlobalGameManager::Reset();
    m_FixedTime.deltaTime = kDefaultFixedDeltaTime;
    m_TimeScale = kDefaultTimeScale;
    m_MaximumDeltaTime = kDefaultMaximumDeltaTime;
    m_MaximumParticleDeltaTime = kDefaultMaximumParticleDeltaTime;
}

void TimeManager::CheckConsistency()
{
    GlobalGameManager::CheckConsistency();
    // A NaN fixed delta would make every StepFixedTime answer true (no
    // comparison with NaN holds) and the frame would never end; an infinite
    // one or a NaN scale poisons every clock. Damaged settings take their
    // defaults before the range rules apply.
    if (!std::isfinite(m_FixedTime.deltaTime))
        m_FixedTime.deltaTime = kDefaultFixedDeltaTime;
    if (!std::isfinite(m_MaximumDeltaTime))
        m_MaximumDeltaTime = kDefaultMaximumDeltaTime;
    if (!std::isfinite(m_TimeScale))
        m_TimeScale = kDefaultTimeScale;

    float& fixedDelta = m_FixedTime.deltaTime;
    if (fixedDelta < kMinimumFixedDeltaTime)
        fixedDelta = kMinimumFixedDeltaTime;
    if (fixedDelta > kMaximumFixedDeltaTime)
        fixedDelta = kMaximumFixedDeltaTime;
    if (m_MaximumDeltaTime < fixedDelta)
        m_MaximumDeltaTime = fixedDelta;
    if (m_MaximumParticleDeltaTime < fixedDelta)
        m_MaximumParticleDeltaTime = fixedDelta;
}

void TimeManager::PostLoadSetup(int32_t mode)
{
    GlobalGameManager::PostLoadSetup(mode);
    m_FixedTime.smoothDeltaTime = m_FixedTime.deltaTime;
    m_FixedTime.invDeltaTime = 1.0f / m_FixedTime.deltaTime;
    SetFrameClock(&m_Clock);
}

void TimeManager::ReleaseOnMainThread()
{
    StopBeingTheFrameClock();
    GlobalGameManager::ReleaseOnMainThread();
}

void TimeManager::StopBeingTheFrameClock()
{
    if (&GetFrameClock() == &m_Clock)
        SetFrameClock(nullptr);
}

void TimeManager::ResetTime(bool playing)
{
    m_DynamicTime.currentTime = 0.0;
    m_DynamicTime.lastTime = 0.0;
    m_DynamicTime.unscaledTime = 0.0;
    if (playing)
    {
        m_DynamicTime.deltaTime = kTimeManagerDefaultStep;
        m_DynamicTime.unscaledDeltaTime = kTimeManagerDefaultStep;
        m_DynamicTime.invDeltaTime = 1.0f / kTimeManagerDefaultStep;
    }
    else
    {
        m_DynamicTime.deltaTime = 0.0f;
        m_DynamicTime.invDeltaTime = 0.0f;
    }
    m_DynamicTime.smoothDeltaTime = 0.0f;
    m_DynamicTime.smoothingWeight = 0.0f;

    m_FixedTime.currentTime = 0.0;
    m_FixedTime.lastTime = 0.0;
    m_FixedTime.unscaledTime = 0.0;
    m_FixedTime.unscaledDeltaTime = m_FixedTime.deltaTime;
    m_FixedTime.invDeltaTime = 1.0f / m_FixedTime.deltaTime;

    m_ActiveTime = m_DynamicTime;
    m_InFixedStep = false;
    m_SkipNextAdvance = true;
    m_UseDefaultStepNext = true;
    m_FirstFixedFrame = true;
    m_FrameCount = 0;
    m_RenderedFrameCount = 0;

    const double now = TimeManagerNow();
    m_ZeroTime = now;
    m_RealtimeStartTime = now;
    m_LevelLoadOffset = 0.0;

    GetGlobalCallbacks().timeReset.Invoke();
}

void TimeManager::Update()
{
    ++m_FrameCount;
    ++m_RenderedFrameCount;

    const double now = TimeManagerNow();
    const double unscaled = now - m_RealtimeStartTime;
    m_DynamicTime.unscaledDeltaTime = static_cast<float>(unscaled - m_DynamicTime.unscaledTime);
    m_DynamicTime.unscaledTime = unscaled;

    if (m_SkipNextAdvance)
    {
        m_SkipNextAdvance = false;
        return;
    }

    const double current = m_DynamicTime.currentTime;
    double next;
    const bool defaultStep = m_UseDefaultStepNext;
    if (defaultStep)
    {
        next = current + static_cast<double>(m_TimeScale * kTimeManagerDefaultStep);
    }
    else
    {
        const double elapsed = (now - m_ZeroTime) - current;
        if (elapsed > static_cast<double>(m_MaximumDeltaTime))
            // The excess real time is dropped from the game clock.
            next = current + static_cast<double>(m_MaximumDeltaTime * m_TimeScale);
        else if (elapsed < static_cast<double>(kTimeManagerMinimumDeltaTime))
            next = current + static_cast<double>(m_TimeScale * kTimeManagerMinimumDeltaTime);
        else if (std::fabs(m_TimeScale - 1.0f) <= kTimeManagerUnitScaleTolerance)
            next = now - m_ZeroTime;
        else
            next = current + static_cast<double>(static_cast<float>(elapsed) * m_TimeScale);
    }

    m_DynamicTime.lastTime = current;
    m_DynamicTime.currentTime = next;
    m_DynamicTime.deltaTime = static_cast<float>(next - current);
    m_DynamicTime.invDeltaTime = CalcInvDeltaTime(m_DynamicTime.deltaTime);

    // The first frame after the weight was cleared takes its delta whole.
    m_DynamicTime.smoothingWeight = m_DynamicTime.smoothingWeight * 0.8f + 0.2f;
    const float k = 0.2f / m_DynamicTime.smoothingWeight;
    m_DynamicTime.smoothDeltaTime = m_DynamicTime.deltaTime * k + m_DynamicTime.smoothDeltaTime * (1.0f - k);

    m_ActiveTime = m_DynamicTime;
    m_ZeroTime = now - next;

    if (defaultStep)
    {
        m_UseDefaultStepNext = false;
        m_DynamicTime.smoothingWeight = 0.0f;
    }
}

bool TimeManager::StepFixedTime()
{
    const double next = m_FixedTime.currentTime + static_cast<double>(m_FixedTime.deltaTime);
    if (next > m_DynamicTime.currentTime && !m_FirstFixedFrame)
    {
        m_ActiveTime = m_DynamicTime;
        m_InFixedStep = false;
        return false;
    }

    m_FixedTime.lastTime = m_FixedTime.currentTime;
    if (!m_FirstFixedFrame)
        m_FixedTime.currentTime = next;

    // The fixed line's real time is the frame's real time shifted by how far
    // the fixed clock lags the frame clock, in unscaled seconds; with a zero
    // scale it stands still.
    if (m_TimeScale != 0.0f)
    {
        const double unscaled = m_DynamicTime.unscaledTime +
                                (m_FixedTime.currentTime - m_DynamicTime.currentTime) / static_cast<double>(m_TimeScale);
        m_FixedTime.unscaledDeltaTime = static_cast<float>(unscaled - m_FixedTime.unscaledTime);
        m_FixedTime.unscaledTime = unscaled;
    }

    m_ActiveTime = m_FixedTime;
    m_InFixedStep = true;
    m_FirstFixedFrame = false;
    return true;
}

bool TimeManager::NeedsFixedStep() const
{
    return m_FixedTime.currentTime + static_cast<double>(m_FixedTime.deltaTime) <= m_DynamicTime.currentTime ||
           m_FirstFixedFrame;
}

void TimeManager::DidLoadLevel()
{
    m_LevelLoadOffset = -m_DynamicTime.currentTime;
    m_SkipNextAdvance = true;
    m_UseDefaultStepNext = true;
}

void TimeManager::SetTimeScale(float scale)
{
    // NaN would compare false against every bound and stop the game clock
    // for good; it is refused like a negative scale.
    if (scale < 0.0f || std::isnan(scale))
    {
        ErrorString(FormatString("Time.timeScale is out of range. The value cannot be less than %.1f", 0.0).c_str());
        return;
    }
    m_TimeScale = scale;
}

double TimeManager::GetRealtimeSinceStartup() const
{
    return TimeManagerNow() - m_RealtimeStartTime;
}

NUVEX_DEFINE_TRANSFER_ENTRIES(TimeManager)

TimeManager* GetTimeManager()
{
    Object* manager = GetManagerBySlot(kTimeManagerSlot);
    return manager != nullptr && manager->Is<TimeManager>() ? static_cast<TimeManager*>(manager) : nullptr;
}

void RegisterTimeManagerClass()
{
    RegisterNativeClass<TimeManager, GlobalGameManager>({"TimeManager", "", "Core", 5});
}
