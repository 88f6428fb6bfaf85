#include "Runtime/Input/GUIEventManager.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
GUIEventManager* s_GUIEventManager = nullptr;
} // namespace

void GUIEventManager::QueueEvent(const InputEvent& event)
{
    m_Events.push_back(event);
}

bool GUIEventManager::PopEvent(InputEvent& out)
{
    if (m_Events.empty())
        return false;
    out = m_Events[0];
    m_Events.erase(m_Events.begin());
    return true;
}

const InputEvent* GUIEventManager::GetEventAt(int32_t index) const
{
    return index >= 0 && index < GetEventCount() ? &m_Events[index] : nullptr;
}

void GUIEventManager::RemoveEventAt(int32_t index)
{
    if (index >= 0 && index < GetEventCount())
        m_Events.erase(m_Events.begin() + index);
}

const InputEvent* GUIEventManager::FindLastEventForDisplay(int32_t display) const
{
    for (size_t i = m_Events.size(); i > 0; --i)
    {
        if (m_Events[i - 1].displayIndex == display)
            return &m_Events[i - 1];
    }
    return nullptr;
}

GUIEventManager& GetGUIEventManager()
{
    if (s_GUIEventManager == nullptr)
        s_GUIEventManager = NUVEX_NEW(GUIEventManager, kMemInput)();
    return *s_GUIEventManager;
}

void DestroyGUIEventManager()
{
    NUVEX_DELETE(s_GUIEventManager, kMemInput);
    s_GUIEventManager = nullptr;
}
