#pragma once
// SelectableList: the user's profile icons or emblems, an OwnedItemList of
// SelectableEntry records with one selected entry (the top bar shows the
// selected icon). An entry is the id, flag A (active), flag B (time
// limited), a 16-bit value and a limit in seconds, its timer started when
// both flags are set; every entry can carry the selected mark.
//
// Select moves the mark to the entry of the id and leaves none selected
// when no entry has it; Update renews the entry of the id (adding it when
// absent) and selects it, as the server's answer to a selection. Main
// thread only.
#include <cstdint>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/OwnedItem.h"
#include "Game/Data/OwnedItemList.h"

namespace Game
{
class SelectableEntry : public OwnedItem
{
public:
    // A selectable entry of the five values.
    static SelectableEntry* New(int32_t id, bool flagA, bool flagB, int16_t value16, int32_t seconds);
};

class SelectableList : public OwnedItemList<SelectableEntry>
{
public:
    // Appends a new entry of the five values (as Add).
    void AddEntry(int32_t id, bool flagA, bool flagB, int16_t value16, int32_t seconds);
    // The entry of the id becomes the only selected one; false, with none
    // selected, when no entry has the id.
    bool Select(int32_t id);
    // The entry of the id renewed (flag B kept), or a new entry (flag B
    // clear) appended; either way selected.
    void Update(int32_t id, bool flagA, int16_t value16, int32_t seconds);
};
}  // namespace Game
