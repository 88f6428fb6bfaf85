#pragma once
// The player's clocks: the scaled game time that advances once per frame,
// the fixed-step time that physics and the fixed-update systems advance in
// equal steps, the unscaled real time, the frame counters, and the four
// values of the time settings asset. The global manager in slot 7.
//
// The player loop calls Update once per frame, first of all systems, and
// StepFixedTime as the condition of its FixedUpdate phase; player start-up
// calls ResetTime before the first scene, scene loading DidLoadLevel after a
// scene has loaded. Everything else only reads. Real time ("now" below) is
// the platform shell's GetTimeSinceStartup (seconds, 64-bit).
//
// Main thread only.
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/DelayedCall/FrameClock.h"

// One time line. 64-bit times are seconds.
struct TimeHolder
{
    double currentTime = 0.0;   // the time of the current frame or step
    double lastTime = 0.0;      // the previous currentTime
    double unscaledTime = 0.0;  // real time of the frame or step, since the last reset
    float deltaTime = 0.0f;     // currentTime - lastTime
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;  // running average of deltaTime
    float smoothingWeight = 0.0f;  // weight of that average, 0 to 1
    float invDeltaTime = 0.0f;     // CalcInvDeltaTime(deltaTime)
};

// 1 / dt when dt is above 0.00001, else 1.
float CalcInvDeltaTime(float dt);

class TimeManager : public GlobalGameManager
{
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultTimeScale = 1.0f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f; // 0.33333334
    static constexpr float kDefaultMaximumParticleDeltaTime = 0.03f;
    static constexpr float kMinimumFixedDeltaTime = 0.0001f;
    static constexpr float kMaximumFixedDeltaTime = 10.0f;

    // Clears every clock and flag, takes the default settings and resets the
    // clocks with the object model's play-mode flag (ResetTime).
    TimeManager(MemLabelId label, ObjectCreationMode mode);
    ~TimeManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<TimeManager>(); }
    bool HasNoObjectReferences() const override { return true; }

    // The defaults: fixed delta 0.02, time scale 1, maximum allowed timestep
    // 0.33333334, maximum particle timestep 0.03.
    void Reset() override;
    // Settings read from an asset: a fixed delta, maximum allowed timestep or
    // time scale that is not a finite number takes its default; the fixed
    // delta is then clamped to 0.0001 .. 10, and both maximum timesteps are
    // raised to at least the fixed delta. Nothing is reported.
    void CheckConsistency() override;
    // After loading: the fixed line's smoothed delta becomes the fixed delta
    // and its inverse delta the inverse of the fixed delta. The manager
    // becomes the clock the delayed call manager reads.
    void PostLoadSetup(int32_t mode) override;
    // Stops being the delayed call manager's clock, then the base release.
    void ReleaseOnMainThread() override;

    // Advances the per-frame clock; once per frame before any other system.
    // The first update after ResetTime or DidLoadLevel advances nothing, the
    // second by 0.02 s times the scale, later ones by measured real time
    // (at most the maximum allowed timestep, at least 0.00001 s, times the
    // scale).
    virtual void Update();
    // True while one more fixed step is due; then the active clock is the
    // fixed line (switched back to the frame line when it answers false). The
    // first step after a reset runs at fixed time 0.
    bool StepFixedTime();
    // True when the fixed time plus the fixed delta is at most the frame
    // time, or the first fixed step after a reset is still to come.
    bool NeedsFixedStep() const;
    // Clears the clocks (the frame delta is 0.02 when playing, 0 otherwise),
    // restarts real time at now and raises GlobalCallbacks::timeReset.
    void ResetTime(bool playing);
    // After a scene load: the time since level load restarts at 0, and the
    // next two updates advance nothing, then by the default step.
    void DidLoadLevel();
    // The next update advances by the default step instead of the real time
    // that passed (the player resumed from a pause).
    void UseDefaultStepNext() { m_UseDefaultStepNext = true; }
    // Refuses a negative or NaN scale with the error "Time.timeScale is out of
    // range. The value cannot be less than 0.0" and keeps the old one;
    // stores any other value.
    void SetTimeScale(float scale);

    // The quantities scripts read ("time", "deltaTime", ...): the active line
    // is the fixed line inside a fixed step, the frame line otherwise.
    double GetCurTime() const { return m_ActiveTime.currentTime; }
    double GetTimeSinceLevelLoad() const { return m_ActiveTime.currentTime + m_LevelLoadOffset; }
    float GetDeltaTime() const { return m_ActiveTime.deltaTime; }
    double GetFixedTime() const { return m_FixedTime.currentTime; }
    double GetUnscaledTime() const { return m_ActiveTime.unscaledTime; }
    float GetUnscaledDeltaTime() const { return m_ActiveTime.unscaledDeltaTime; }
    float GetFixedDeltaTime() const { return m_FixedTime.deltaTime; }
    float GetSmoothDeltaTime() const { return m_ActiveTime.smoothDeltaTime; }
    float GetTimeScale() const { return m_TimeScale; }
    int32_t GetFrameCount() const { return m_FrameCount; }
    int32_t GetRenderedFrameCount() const { return m_RenderedFrameCount; }
    // Now minus the real time of the last reset.
    double GetRealtimeSinceStartup() const;

    // Further readers: the inverse delta of the active line, the frame
    // line's time, the settings, the three lines themselves.
    float GetInvDeltaTime() const { return m_ActiveTime.invDeltaTime; }
    double GetFrameTime() const { return m_DynamicTime.currentTime; }
    bool IsInFixedStep() const { return m_InFixedStep; }
    float GetMaximumDeltaTime() const { return m_MaximumDeltaTime; }
    float GetMaximumParticleDeltaTime() const { return m_MaximumParticleDeltaTime; }
    const TimeHolder& GetFixedTimeHolder() const { return m_FixedTime; }
    const TimeHolder& GetDynamicTimeHolder() const { return m_DynamicTime; }
    const TimeHolder& GetActiveTimeHolder() const { return m_ActiveTime; }

    // Serialized form (TimeManagerTransfer.h): four floats, no version.
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    // The delayed call manager's view of the clocks.
    class Clock : public IFrameClock
    {
    public:
        explicit Clock(const TimeManager& owner) : m_Owner(owner) {}
        double GetFixedTime() const override { return m_Owner.m_FixedTime.currentTime; }
        double GetFrameTime() const override { return m_Owner.m_DynamicTime.currentTime; }
        double GetCurrentTime() const override { return m_Owner.m_ActiveTime.currentTime; }
        int32_t GetFrameCount() const override { return m_Owner.m_FrameCount; }

    private:
        const TimeManager& m_Owner;
    };

    void StopBeingTheFrameClock();

    TimeHolder m_FixedTime;    // its deltaTime is the fixed delta ("Fixed Timestep")
    TimeHolder m_DynamicTime;  // the per-frame line
    TimeHolder m_ActiveTime;   // a copy of one of the two; every reader reads it
    bool m_SkipNextAdvance = false;
    bool m_UseDefaultStepNext = false;
    bool m_FirstFixedFrame = false;
    int32_t m_FrameCount = 0;
    int32_t m_RenderedFrameCount = 0;
    double m_ZeroTime = 0.0;           // real time minus the frame line's time at the last frame
    double m_RealtimeStartTime = 0.0;  // real time of the last reset
    double m_LevelLoadOffset = 0.0;    // minus the game time at the last scene load
    bool m_InFixedStep = false;
    float m_TimeScale = kDefaultTimeScale;
    float m_MaximumDeltaTime = kDefaultMaximumDeltaTime;
    float m_MaximumParticleDeltaTime = kDefaultMaximumParticleDeltaTime;
    Clock m_Clock;
};

// The manager in slot 7, or null.
TimeManager* GetTimeManager();
// Registers "TimeManager" (persistent type ID 5, module "Core") under
// GlobalGameManager.
void RegisterTimeManagerClass();
