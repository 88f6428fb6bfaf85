#pragma once
// The records of the club roster family (74xx): the lineup entries a
// save-lineup request sends and the answers its move parsers hand back.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

// One player of a saved lineup: the player, his fielding (or pitcher)
// position and his batting order (or pitcher slot).
class RosterLineupEntry : public ScriptingObject
{
public:
    PlayerRecord* m_Player;
    int32_t m_Position;
    int32_t m_Order;

    static RosterLineupEntry* New(PlayerRecord* player, int32_t position, int32_t order);
};

// Replies 7426 and 7428: the first player the store moved (null when it
// moved none) and the reply's player count less one.
class PlayerMoveReply : public ScriptingObject
{
public:
    PlayerRecord* m_FirstMoved;
    int32_t m_CountLessOne;
};

// Reply 7446: the trained player, the ability trained and its value before
// and after (the player's secondary bonus sum of that ability).
class PlayerTrainReply : public ScriptingObject
{
public:
    static constexpr int32_t kNoAbility = 21;

    int32_t m_PlayerId;
    int32_t m_Zero;
    int32_t m_AbilityIndex;
    int32_t m_Result;
    int32_t m_ValueBefore;
    int32_t m_ValueAfter;

    void Construct();
};

// Reply 7454: the gear slot the server filled (or not).
class GearChangeReply : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    bool m_Changed;
    int32_t m_GearSlot;
    int32_t m_ItemId;
    int32_t m_Value;
};

// One named slot of the title flow's choice: id, name and slot number 1-5.
class NamedSlot : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
    int32_t m_SlotNumber;

    static NamedSlot* New(int32_t id, ScriptingStringPtr name, int32_t slotNumber);
};

// The named slots of reply 7403: a header of three values and two lists
// (keys 0 and 1), each kept in slot-number order.
class NamedSlotStore : public ScriptingObject
{
public:
    static constexpr int32_t kListCount = 2;
    static constexpr int32_t kSlotsPerList = 5;

    int32_t m_HeaderA;
    int32_t m_HeaderB;
    int32_t m_HeaderC;
    ScriptingListOf<NamedSlot*>* m_List0;
    ScriptingListOf<NamedSlot*>* m_List1;

    void SetHeader(int32_t a, int32_t b, int32_t c);
    void ClearLists();
    // Lists 0 and 1 (made on first use); another key adds nothing.
    void Add(int32_t key, NamedSlot* slot);
    ScriptingListOf<NamedSlot*>* GetList(int32_t key);
    // Each list by slot number (stable).
    void SortLists();
};
}  // namespace Game
