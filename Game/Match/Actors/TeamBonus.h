#pragma once
// TeamBonus: a bonus a side of a ranked match carries (its lead value and
// its two bonus effects) laid on the side's player cards: the ability
// bonus row of the id adds its 21 values to each card's growth values.
// An id of 0 or less, or one without a row, changes nothing. Main thread
// only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchPlayerCard;

class TeamBonus : public ScriptingObject
{
public:
    // Answers whether the bonus changed the cards.
    static bool Apply(int32_t bonusId, ScriptingListOf<MatchPlayerCard*>* cards);
};
}  // namespace Game
