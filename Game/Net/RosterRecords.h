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
}  // namespace Game
