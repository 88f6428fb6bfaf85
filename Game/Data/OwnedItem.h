#pragma once
// OwnedItem: the base of the items an OwnedItemList holds (the user's
// profile collections): the id, whether it is active and time-limited, a
// value passed through, the limit in seconds with its expiry timer, and the
// selected mark, which only a selectable item carries. An item expires only
// when it is active, time-limited and its timer has expired.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ExpireTimer;

class OwnedItem : public ScriptingObject
{
public:
    int32_t m_Id;
    bool m_IsActive;
    bool m_IsTimeLimited;
    int32_t m_Value;
    int32_t m_LimitSeconds;
    ExpireTimer* m_Timer;
    bool m_IsSelectable;
    bool m_IsSelected;

    // A timer that has expired, nothing set.
    void Construct();

    int32_t get_Id() { return m_Id; }
    bool get_IsActive() { return m_IsActive; }
    bool get_IsTimeLimited() { return m_IsTimeLimited; }
    int32_t get_Value() { return m_Value; }
    int32_t get_LimitSeconds() { return m_LimitSeconds; }
    ExpireTimer* get_Timer() { return m_Timer; }
    bool get_IsSelectable() { return m_IsSelectable; }
    bool get_IsSelected() { return m_IsSelected; }

    // Stores the five values; an active, time-limited item starts its timer
    // for `seconds`.
    void Init(int32_t id, bool active, bool timeLimited, int32_t value, int32_t seconds);
    // As Init with the id kept (the timer restarts when active and
    // time-limited).
    void Setup(bool active, bool timeLimited, int32_t value, int32_t seconds);
    // The mark, when the item is selectable.
    void SetSelected(bool value) { m_IsSelected = value && m_IsSelectable; }
    // Active, time-limited and its timer expired.
    bool IsExpired();
};
}  // namespace Game
