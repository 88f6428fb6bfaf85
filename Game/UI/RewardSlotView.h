#pragma once
// RewardSlotView: one slot of a reward or item list, the component of the
// reward slot prefab: its transform, the item's icon and name, and the item
// id it shows. Lists instantiate the prefab once per item (Instantiate) and
// fill each copy with Setup. Main thread only.
#include <cstdint>
#include "Game/UI/UiWidgets.h"

namespace Game
{
class RewardSlotView : public ScreenBase
{
public:
    UiTransform* m_Transform;
    Image* m_Icon;
    Text* m_Name;
    int32_t m_ItemId;

    // A new transform, icon and name; no item (id 0), hidden.
    void Construct();
    // A copy of this view, as instantiating its prefab gives: its own
    // transform (the scale and anchored position copied, no parent), icon
    // and name showing what this one shows, the same item and state.
    RewardSlotView* Instantiate();
    // Shows the item: its id kept, its name and its icon (from the shared
    // sprite set) from its item row, and the view shown. An id without an
    // item row shows an empty name and leaves the icon.
    void Setup(int32_t itemId);

    UiTransform* get_rectTransform() { return m_Transform; }
};
}  // namespace Game
