#pragma once
// Frame timing capture, inert in this engine: one instance exists between
// graphics initialisation and shutdown, and every query answers nothing.
#include <cstdint>

struct FrameTimingSample
{
    uint64_t words[2];
};

class FrameTimingManager
{
public:
    virtual ~FrameTimingManager() = default;
    virtual void CaptureFrameTimings() {}
    virtual void FrameEnd() {}
    virtual FrameTimingSample GetLatestTimings() const { return FrameTimingSample{{0, 0}}; }
    virtual uint32_t GetVSyncsPerSecond() const { return 0; }
    virtual uint64_t GetGpuTimerFrequency() const { return 0; }

private:
    int32_t m_Reserved = 0;
};

// Made by graphics initialisation, destroyed at shutdown.
void CreateFrameTimingManager();
void DestroyFrameTimingManager();
FrameTimingManager* GetFrameTimingManager();
