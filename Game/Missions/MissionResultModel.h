#pragma once
// MissionResultModel: what the mission result popup (holder slot 22)
// shows after a tracked mission's reward: three sections, two values and
// the open flag. The reward reply fills it: the first section carries the
// reply's five values (the 0, the experience gained and before, the levels
// before and after) under its caption and text, the second only a caption
// and a text in display mode 3, the third the mission's own text and the
// reward item. How a section lays its values out is the popup's own.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ItemEntry;

class MissionResultSection : public ScriptingObject
{
public:
    int32_t m_CaptionId;
    int32_t m_TextId;
    // A ready text (the third section's), else null.
    ScriptingStringPtr m_Text;
    int32_t m_DisplayMode;
    int32_t m_DisplayValue1;
    int32_t m_DisplayValue2;
    int32_t m_Value0;
    int64_t m_Value1;
    int64_t m_Value2;
    int32_t m_Value3;
    int32_t m_Value4;
    ItemEntry* m_Item;
    bool m_Prepared;

    // Cleared.
    void Construct();
    // Everything 0, no text, no item, not prepared.
    void Clear();
    // The five result values in reply order.
    void SetValues(int32_t value0, int64_t value1, int64_t value2, int32_t value3, int32_t value4);
    // Marks the section ready to be shown.
    void Prepare() { m_Prepared = true; }
    // The item the section shows.
    void SetItem(ItemEntry* item) { m_Item = item; }
};

class MissionResultModel : public ScriptingObject
{
public:
    MissionResultSection* m_First;
    MissionResultSection* m_Second;
    MissionResultSection* m_Third;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_OpenFlag;
    // The model's item, taken from the first section.
    ItemEntry* m_Item;

    // Three empty sections, the values 0, closed, no item.
    void Construct();
    // The three sections cleared, the two values 0 (the open flag and the
    // item stay).
    void Reset();
    // The model's item from the first section's.
    void DeriveItem() { m_Item = m_First->m_Item; }
};
}  // namespace Game
