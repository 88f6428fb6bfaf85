#pragma once
// ProgressRecord: a counted goal, the base of the records the tracker's
// RecordStore keeps: a current count against a target, a title and a
// description text, the lapsed and closed flags, a value the derived
// records keep and the items attached to the goal.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
enum class ProgressState : int32_t
{
    ReadyToClaim = 1,
    Running = 2,
    Lapsed = 3,
    Closed = 4,
};

// One item attached to a record: an item id and its amount (a table
// mission's reward).
class ProgressRecordItem : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int64_t m_Amount;

    static ProgressRecordItem* New(int32_t itemId, int64_t amount);
    int32_t get_ItemId() { return m_ItemId; }
    int64_t get_Amount() { return m_Amount; }
};

class ProgressRecord : public ScriptingObject
{
public:
    bool m_IsLapsed;
    bool m_IsClosed;
    int32_t m_TitleTextId;
    // A format text with one argument, the target.
    int32_t m_DescriptionTextId;
    int32_t m_Param;
    int64_t m_Current;
    int64_t m_Target;
    ScriptingListOf<ProgressRecordItem*>* m_Items;

    // Sets the fields of those names; not closed.
    void Init(int64_t current, int64_t target, int32_t titleTextId, int32_t descriptionTextId, int32_t param,
              ScriptingListOf<ProgressRecordItem*>* items, bool lapsed);

    int32_t get_Param() { return m_Param; }
    void set_Param(int32_t value) { m_Param = value; }
    int64_t get_Current() { return m_Current; }
    void set_Current(int64_t value) { m_Current = value; }
    int64_t get_Target() { return m_Target; }
    void set_Target(int64_t value) { m_Target = value; }
    ScriptingListOf<ProgressRecordItem*>* get_Items() { return m_Items; }
    void set_Items(ScriptingListOf<ProgressRecordItem*>* items) { m_Items = items; }

    // Closed, else lapsed, else running while the count is below the
    // target, else ready to claim.
    ProgressState GetState();
    // The count, at most the target.
    int64_t GetShownCurrent();
    // 0 for a target of 0 or less; otherwise the shown count over the
    // target in single precision, times 100, truncated toward zero.
    int32_t GetPercent();
    ScriptingStringPtr GetTitle();
    // The description's format text filled with the target.
    ScriptingStringPtr GetDescription();
    // Lapsed, when neither flag is set and the count is below the target.
    void Lapse();
    // No longer lapsed, unless closed.
    void Unlapse();
    void Close() { m_IsClosed = true; }
};
}  // namespace Game
