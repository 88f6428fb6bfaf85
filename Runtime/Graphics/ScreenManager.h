#pragma once
// The engine's screen manager: what script code and the engine ask of the
// display (size, density, orientation, resolution requests, the sleep
// time-out). This base keeps the state every platform shares: the last
// resolution request, the enabled-orientation flags (bit n-1 for
// orientation n) and the requested orientation. A platform derives its own
// form and installs it with SetScreenManager. Main thread only.
#include <cstdint>

struct ScreenResolution
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;
};

struct ScreenRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class ScreenManager
{
public:
    // Every orientation enabled; no request.
    ScreenManager() = default;
    virtual ~ScreenManager() = default;

    // Stores the request.
    virtual void RequestResolution(int32_t width, int32_t height, bool fullscreen, int32_t refreshRate);
    virtual bool SetResolutionImmediate(int32_t width, int32_t height, bool fullscreen, int32_t refreshRate) = 0;
    virtual ScreenResolution GetCurrentResolution() const = 0;
    virtual int32_t GetScreenTimeout() const = 0;
    virtual void SetScreenTimeout(int32_t timeout) = 0;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    virtual ScreenRect GetSafeArea() const = 0;
    virtual float GetDPI() const = 0;
    // Stores the request.
    virtual void RequestOrientation(int32_t orientation) { m_RequestedOrientation = orientation; }
    virtual int32_t GetScreenOrientation() const = 0;
    virtual void SetScreenOrientation(int32_t orientation) = 0;
    // Sets or clears the given orientation bits.
    virtual void SetIsOrientationEnabled(uint32_t orientationBits, bool enabled);

    // The cursor: shown or hidden, inside the window or not, its lock mode
    // (0 none), and the reasons that block locking it (a bit each; the
    // player's pause uses bit 1, focus bit 4). A phone has no cursor: the
    // base keeps the state for whoever asks.
    virtual void SetShowCursor(bool show) { m_ShowCursor = show; }
    virtual void SetCursorInsideWindow(bool inside) { m_CursorInsideWindow = inside; }
    virtual void SetCursorLockMode(int32_t mode) { m_CursorLockMode = mode; }
    // Sets (`blocked`) or clears the reason bits.
    virtual void SetCursorLockBlocked(bool blocked, uint32_t reasonBits);
    bool GetShowCursor() const { return m_ShowCursor; }
    bool GetCursorInsideWindow() const { return m_CursorInsideWindow; }
    int32_t GetCursorLockMode() const { return m_CursorLockMode; }
    uint32_t GetCursorLockBlockedReasons() const { return m_CursorLockBlockedReasons; }

    uint32_t GetEnabledOrientations() const { return m_EnabledOrientations; }
    bool IsOrientationEnabled(int32_t orientation) const;
    int32_t GetBaseRequestedOrientation() const { return m_RequestedOrientation; }
    ScreenResolution GetRequestedResolution() const { return m_RequestedResolution; }
    bool GetRequestedFullscreen() const { return m_RequestedFullscreen; }

private:
    uint32_t m_EnabledOrientations = 0xF;  // orientations 1 to 4
    int32_t m_RequestedOrientation = 0;
    ScreenResolution m_RequestedResolution{};
    bool m_RequestedFullscreen = true;
    bool m_ShowCursor = true;
    bool m_CursorInsideWindow = true;
    int32_t m_CursorLockMode = 0;
    uint32_t m_CursorLockBlockedReasons = 0;
};

// The installed screen manager, or null.
ScreenManager* GetScreenManagerPtr();
// Installs `manager` (not owned; null withdraws it) and answers the previous.
ScreenManager* SetScreenManager(ScreenManager* manager);
