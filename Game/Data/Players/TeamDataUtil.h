#pragma once
// TeamDataUtil: computations over players, teams and lineups that lobby
// screens, replies and the match set-up share. Stateless; main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class AbilitySet;
class ItemBoostRow;
class LineupMemberData;
class PlayerRecord;
class PlayerSlotEntry;

// One entry of a set row: its key, the key of its parent entry and its
// value.
class SetEntry : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_ParentKey;
    int32_t m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t key, int32_t parentKey, int32_t value);
};

class TeamDataUtil : public ScriptingObject
{
public:
    // Walks the row's (condition, effect) pairs in order: the first pair
    // whose condition exists and matches the player and whose effect exists
    // gives its ability block (true). False, block null, when none does.
    static bool FindBoostEffect(PlayerRecord* player, ItemBoostRow* row, AbilitySet*& block);
    // The value of the first (key, value) pair with the key; 0 when none.
    static int32_t GetPairValue(int32_t key, ScriptingArrayOf<int32_t>* keys, ScriptingArrayOf<int32_t>* values);
    // The effects of the slot item (each with a stat index and an amount of
    // 0 or more) added to the block, which is made when null. False, the
    // block unchanged, for an item id of 0 or less or one without a row.
    static bool AddItemEffects(int32_t itemId, AbilitySet*& block);

    // The set entries a person holds: for each entry in the row's order, an
    // owned key takes the entry's value (once); any other entry's value goes
    // to the first key up its parent chain that the result already holds. A
    // chain that ends, or that comes back to a key it passed, adds nothing.
    // Null when nothing was collected.
    static ScriptingDictionaryOf<int32_t, int32_t>* CollectSetEntries(ScriptingListOf<SetEntry*>* setRow, ScriptingListOf<int32_t>* ownedKeys);
    // The set bonus of a list of copies of one player (one player id; else
    // null): the set row of the first player's template, the entries its
    // person holds collected, each counted under the key the set-key table
    // gives it (null when a key has none). Null for a template or person id
    // of 0 or less and when nothing is counted.
    static ScriptingDictionaryOf<int32_t, int32_t>* GetSetBonus(ScriptingListOf<PlayerRecord*>* players);
    // The same, keeping only the entries counted under the wanted key, each
    // under its own key.
    static ScriptingDictionaryOf<int32_t, int32_t>* GetSetBonusOf(ScriptingListOf<PlayerRecord*>* players, int32_t wanted);

    // Lineup member bonuses (kinds: 0 event boost, 2 item boost, 3 direct
    // values, 4 slot-item bonuses).
    // A direct value (kind 3); nothing without a member.
    static void SetMemberBonus(int32_t index, int32_t value, LineupMemberData* member);
    // The block's 21 values added to the member's bonuses of the kind.
    static void AddBlockBonus(int32_t kind, AbilitySet* block, LineupMemberData* member);
    // The member's player with its progress, the (slot, value) pairs written
    // into its slot list, the list's bonuses added as kind 4. Nothing when
    // the member has no player.
    static void ApplySlotBonuses(ScriptingListOf<PlayerSlotEntry*>* pairs, LineupMemberData* member);
    // The event boost of the id (for 0 seconds): each member whose player
    // matches the conditions of its effect group (the group of its row code,
    // else the other) gets the group's effect as kind 0. Members without a
    // player are skipped.
    static void ApplyEventBoost(int32_t eventId, ScriptingListOf<LineupMemberData*>* members);
    // The item's boost: each member with a player gets the effect of the
    // first pair it matches (an empty block when none) as kind 2. Nothing
    // for an item id of 0 or less, no members or an item without a row.
    static void ApplyItemBoost(int32_t ignored, int32_t itemId, ScriptingListOf<LineupMemberData*>* members);
};
}  // namespace Game
