#pragma once
// TeamValueUtil: team figures summed over a list of players from the team
// value tables: the template sums, the slot bonus with the user's bonus
// percent, the team power, reward counts, the eligibility filter, rate
// scaling and a player's price. Stateless; main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class PlayerRecord;

class TeamValueUtil : public ScriptingObject
{
public:
    // Sums of the player value rows' first and second (and third) values
    // over the players' template ids; players without a row add nothing.
    static void SumTemplateValues(ScriptingListOf<PlayerRecord*>* players, int32_t& first, int32_t& second);
    static void SumTemplateValues3(ScriptingListOf<PlayerRecord*>* players, int32_t& first, int32_t& second, int32_t& third);
    // The slot-bonus rows (template id, filled slots) summed, then the
    // user's bonus percent of kind 2 added once to the whole total
    // (truncated toward zero). Answers the percent.
    static int32_t SumSlotBonus(ScriptingListOf<PlayerRecord*>* players, int32_t& total);
    // Per player: abilities 0 to 19 (with the slot-item group), the
    // template's value, the growth level and the level's value; summed over
    // the players. 0 for no players.
    static int32_t GetTeamPower(ScriptingListOf<PlayerRecord*>* players);
    // The reward rows of the id with a count above 0, counts summed by key;
    // null for an id of 0 or less, no rows or nothing counted.
    static ScriptingDictionaryOf<int32_t, int32_t>* GetRewardCounts(int32_t id);
    // The same over the rows of the group only, by their second key.
    static ScriptingDictionaryOf<int32_t, int32_t>* GetRewardCountsOf(int32_t id, int32_t group);
    // The players whose template is eligible, in order; null for null.
    static ScriptingListOf<PlayerRecord*>* FilterEligible(ScriptingListOf<PlayerRecord*>* players);
    // The players whose form can still rise (its grade at most the form
    // limit and below the top grade), in order; players without a form are
    // left out. Null for null.
    static ScriptingListOf<PlayerRecord*>* FilterReady(ScriptingListOf<PlayerRecord*>* players);
    // The value times the rate's percent / 100; 0 without a rate row.
    static double ScaleByRate(int32_t rateId, double value);
    // The price row of the template (the owned flag given): its base price
    // plus, in mode 1, its per-overall value times the player's overall;
    // then each filled slot adds its slot item's value (without a row only
    // the slots count). 0 for no player.
    static int32_t GetPlayerPrice(PlayerRecord* player, bool owned);
};
}  // namespace Game
