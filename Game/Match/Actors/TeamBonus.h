#pragma once
// TeamBonus: the boosts a side of a match carries, laid on the side's
// player cards. A side's team bonus (its lead value) is an event boost id:
// each card whose player matches the conditions of the boost's effect group
// (the group of the player's row code, else the other) takes the group's
// effect. A bonus effect is an item boost id: each card takes the effect of
// the first of the item's (condition, effect) pairs its player matches. The
// effect's 21 values (their low 8 bits) add to the card's growth values.
// A card's player stands where the card puts him: a pitcher in his pitching
// slot, a batter in his batting order. An id of 0 or less changes nothing.
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchPlayerCard;

class TeamBonus : public ScriptingObject
{
public:
    // The event boost of the team bonus id; answers whether a card took it.
    static bool Apply(int32_t bonusId, ScriptingListOf<MatchPlayerCard*>* cards);
    // The item boost of the effect id; answers whether a card took it (an
    // empty block when none of the pairs matched its player).
    static bool ApplyEffect(int32_t effectId, ScriptingListOf<MatchPlayerCard*>* cards);
};
}  // namespace Game
