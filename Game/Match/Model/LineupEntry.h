#pragma once
// The line-up records of a match side: LineupPlayerEntry, one player as the
// server replies, the record collections and the match set-up carry it,
// and TeamLineup, the set-up record of one side that holds them.
//
// An entry's orders are bytes on the wire: 255 (and anything outside 0 to
// 254) means "none" and becomes -1 in the record (ToIndex). Its value
// groups are keyed by value-table key, 21 ints each; the setters mask the
// value to a byte, the sum of AddValue is kept as it is.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class PlayerRecord;

class LineupPlayerEntry : public ScriptingObject
{
public:
    static constexpr int32_t kGroupValues = 21;
    static constexpr int32_t kNoIndex = 255;

    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, Stamina)
    NUVEX_MATCH_PROPERTY(int32_t, Condition)
    NUVEX_MATCH_PROPERTY(int32_t, FormCode)
    NUVEX_MATCH_PROPERTY(int32_t, BatterPosition)
    NUVEX_MATCH_PROPERTY(int32_t, BattingOrder)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherPosition)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherSlot)
    NUVEX_MATCH_PROPERTY(int32_t, ProgressValue)
    // Group key -> 21 ints (a ScriptingArrayOf<int32_t>).
    ScriptingDictionaryOf<int32_t, ScriptingObject*>* m_GroupValues;

    // Instance and player id, stamina, condition and form 0; positions,
    // orders and the progress value -1; no value group.
    void Construct();
    // n for 0 <= n < 255, else -1.
    static int32_t ToIndex(int32_t n);
    // Makes the key's group (21 zeros) when absent, then, for an index 0 to
    // 20, stores value & 0xFF there.
    void SetGroupValue(int32_t groupKey, int32_t index, int32_t value);
    // The same, adding value & 0xFF to the stored number (the sum is not
    // masked).
    void AddValue(int32_t groupKey, int32_t index, int32_t value);
    // The group's ints, or null.
    ScriptingArrayOf<int32_t>* GetGroup(int32_t groupKey);
    // A new record of the entry's player (null without a player row): the
    // stamina, condition, lineup slots (orders through ToIndex) and form;
    // the instance id when above 0 (else it stays the player id); with a
    // progress value of 0 or more the progress built and its points set;
    // then every value group in the map's order written into the record's
    // value table under its key (the key made present and counted).
    PlayerRecord* CreateRecord();

private:
    ScriptingArrayOf<int32_t>* EnsureGroup(int32_t groupKey);
};

// The line-up of one side. A new one holds zeros, the empty text and no
// entry list.
class TeamLineup : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, OwnerKey)
    NUVEX_MATCH_PROPERTY(int32_t, LineupValue)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingStringPtr, TeamName)
    NUVEX_MATCH_PROPERTY(bool, IsUser)
    NUVEX_MATCH_PROPERTY(int32_t, ExtraValue)
    NUVEX_MATCH_PROPERTY(int32_t, CardSkillId)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdA)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdB)
    NUVEX_MATCH_PROPERTY(int32_t, StarterSlot)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<LineupPlayerEntry*>*, Entries)

    void Construct();
};
}  // namespace Game
