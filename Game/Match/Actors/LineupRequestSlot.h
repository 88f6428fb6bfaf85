#pragma once
// LineupRequestSlot: one entry of a lineup being built or sent: a player
// (possibly none) with the field position of his slot, a second placement
// number (0 unless given) and a further value. The lineup builders make one
// per player they place, screens read them, and the lineup request writes
// them to the server: the player's instance id, then the order and the
// position as one byte each (their low bytes).
//
// Not the match player's LineupSlot, which is the lineup place a player
// holds during a match.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

class ScriptingBinaryWriter;

namespace Game
{
class PlayerRecord;

class LineupRequestSlot : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(PlayerRecord*, Player)
    NUVEX_MATCH_PROPERTY(int32_t, Position)
    NUVEX_MATCH_PROPERTY(int32_t, Order)
    NUVEX_MATCH_PROPERTY(int32_t, Extra)

    using ScriptingObject::Construct;
    // Order 0.
    void Construct(PlayerRecord* player, int32_t position);
    void Construct(PlayerRecord* player, int32_t position, int32_t order);

    // The second getter of the extra value.
    int32_t GetExtra() { return m_Extra; }
    // The player's instance id; 0 without a player.
    int32_t GetPlayerInstanceId();
    // The slot as the lineup request sends it: instance id (32 bits), then
    // the low bytes of the order and the position.
    void WriteTo(ScriptingBinaryWriter* writer);
};
}  // namespace Game
