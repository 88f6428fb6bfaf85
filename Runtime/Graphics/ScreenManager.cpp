#include "Runtime/Graphics/ScreenManager.h"

void ScreenManager::RequestResolution(int32_t width, int32_t height, bool fullscreen, int32_t refreshRate)
{
    m_RequestedResolution = ScreenResolution{width, height, refreshRate};
    m_RequestedFullscreen = fullscreen;
}

void ScreenManager::SetIsOrientationEnabled(uint32_t orientationBits, bool enabled)
{
    if (enabled)
        m_EnabledOrientations |= orientationBits;
    else
        m_EnabledOrientations &= ~orientationBits;
}

bool ScreenManager::IsOrientationEnabled(int32_t orientation) const
{
    return orientation >= 1 && orientation <= 32 && (m_EnabledOrientations >> (orientation - 1)) & 1u;
}

namespace
{
ScreenManager* s_InstalledScreenManager = nullptr;
}

ScreenManager* GetScreenManagerPtr()
{
    return s_InstalledScreenManager;
}

ScreenManager* SetScreenManager(ScreenManager* manager)
{
    ScreenManager* previous = s_InstalledScreenManager;
    s_InstalledScreenManager = manager;
    return previous;
}

void ScreenManager::SetCursorLockBlocked(bool blocked, uint32_t reasonBits)
{
    if (blocked)
        m_CursorLockBlockedReasons |= reasonBits;
    else
        m_CursorLockBlockedReasons &= ~reasonBits;
}
