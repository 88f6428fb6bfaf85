#pragma once
// The two item boost slots of the club: each holds the uid of an
// inventory item whose boost raises the abilities (group 2) of every
// player that matches one of the item's conditions, for as long as the
// item lasts. The slot types are 1 (first) and 2 (second); the game
// constants 9 and 8 say whether the first and the second slot are open.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AbilitySet;
class ExpireTimer;
class InventorySlot;
class ItemBoostRow;
class PlayerRecord;

class ItemBoostSlot : public ScriptingObject
{
public:
    int32_t m_Uid;  // inventory slot uid; 0 or less: empty
    ExpireTimer* m_Timer;
    int32_t m_SlotType;  // 1 or 2

    void Construct();

    int32_t GetUid() { return m_Uid; }
    void SetUid(int32_t uid) { m_Uid = uid; }
    int32_t GetSlotType() { return m_SlotType; }
    // The inventory slot of the uid; null when the item has left.
    InventorySlot* GetItem();
    // A uid above 0 whose inventory slot still exists.
    bool HasItem();
    // Keeps the uid; the timer runs for the held item's duration when the
    // inventory has it.
    void Assign(int32_t uid);
    void Clear() { m_Uid = -1; }
};

class BoostSlots : public ScriptingObject
{
public:
    ItemBoostSlot* m_First;
    ItemBoostSlot* m_Second;

    void Construct();

    bool HasFirst() { return m_First != nullptr; }
    bool HasSecond() { return m_Second != nullptr; }
    static bool IsFirstEnabled();
    static bool IsSecondEnabled();
    // The slot of type 1 or 2, else null.
    ItemBoostSlot* GetSlot(int32_t type);

    void Assign(int32_t type, int32_t uid);
    void Clear(int32_t type);
    // The boost of the slot's item laid on each player that matches one of
    // its pairs (group 2); players matching none keep their group 2.
    // Nothing for an empty slot, an item that left, or an item without a
    // boost row.
    void ApplyType(int32_t type, ScriptingListOf<PlayerRecord*>* players);
    void ApplyBoth(ScriptingListOf<PlayerRecord*>* players);
    // Group 2 cleared on every player, then the other slot laid again.
    void RemoveType(int32_t type, ScriptingListOf<PlayerRecord*>* players);
    // Group 2 cleared on every player and both slots emptied.
    void RemoveAll(ScriptingListOf<PlayerRecord*>* players);

    // Group 2 cleared on every player of the list (nothing for null).
    static void ClearPlayers(ScriptingListOf<PlayerRecord*>* players);
};
}  // namespace Game
