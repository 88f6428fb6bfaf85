#pragma once
// FormBoostModel: the model of the form boost screen (holder slot 69),
// where the user raises the form of chosen main-squad players with form
// items: the store the lists come from, the chosen players, the target
// form, the form items owned (their inventory slot's uid and count), the
// display options of the list cells and the screen's two callbacks. GetOpen
// answers the open screen's model, or a new one while the screen is closed.
//
// PlayerCellOptions: the display options every player cell of the lists
// gets: the data hub's team id (for the own-team mark) and two display
// flags. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"

class ScriptingSystemAction;

namespace Game
{
class PlayerRecord;
class PlayerStore;

// The confirm callback: the form item's slot, the cost, the target form and
// the chosen players' instance ids.
class FormBoostConfirm : public ScriptingDelegate
{
public:
    void Invoke(int32_t itemId, int32_t cost, int32_t target, ScriptingListOf<int32_t>* ids) { InvokeEntries(itemId, cost, target, ids); }
};

class PlayerCellOptions : public ScriptingObject
{
public:
    int32_t m_ServerValue;
    bool m_ShowMark;
    bool m_ShowDetail;

    void Reset();
};

class FormBoostModel : public ScriptingObject
{
public:
    static constexpr int32_t kScreenSlot = 69;
    // A target or slot form of 5 is none.
    static constexpr int32_t kNoForm = 5;

    PlayerStore* m_Store;
    ScriptingListOf<PlayerRecord*>* m_Selection;
    int32_t m_Target;
    int32_t m_SlotForm;
    // The form items owned and (for the request) their inventory slot.
    int32_t m_Owned;
    int32_t m_ItemId;
    ScriptingSystemAction* m_OnClose;
    PlayerCellOptions* m_CellOptions;
    // Kept by Reset.
    FormBoostConfirm* m_OnConfirm;

    void Construct();
    // Store none, selection emptied, no close callback, target and slot
    // form none, owned and item -1, cell options reset.
    void Reset();
    void ClearSelection();

    // The open screen's model (through the UI seam), else a new one.
    static FormBoostModel* GetOpen();
};
}  // namespace Game
