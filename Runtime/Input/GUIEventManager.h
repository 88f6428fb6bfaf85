#pragma once
// The queue of GUI events: the mouse simulation appends, the immediate-mode
// GUI and the script binding that pops events take them oldest first, and
// the player loop empties it at the end of every frame. Main thread only.
#include <cstdint>
#include "Runtime/Input/InputEvent.h"
#include "Runtime/Utilities/DynamicArray.h"

class GUIEventManager
{
public:
    // Appends a copy.
    void QueueEvent(const InputEvent& event);
    // Copies the oldest event out and removes it; false when empty.
    bool PopEvent(InputEvent& out);
    int32_t GetEventCount() const { return static_cast<int32_t>(m_Events.size()); }
    // Index 0 is the oldest; null outside the queue.
    const InputEvent* GetEventAt(int32_t index) const;
    // Does nothing outside the queue.
    void RemoveEventAt(int32_t index);
    // The newest event of that display, or null.
    const InputEvent* FindLastEventForDisplay(int32_t display) const;
    void ClearEvents() { m_Events.clear(); }

private:
    dynamic_array<InputEvent> m_Events{kMemInput};
};

// The queue, created on first use.
GUIEventManager& GetGUIEventManager();
// Frees the queue (engine shutdown); the next use creates an empty one.
void DestroyGUIEventManager();
