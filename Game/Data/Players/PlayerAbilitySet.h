#pragma once
// PlayerAbilitySet: a player record's ability groups (value blocks, one per
// source) by key, which of them count, and the two overall ratings summed
// from them. Keys 0 to 4 are the progress groups, 30 the base group built
// from the tables, 31 the match group. ActiveMask holds the keys that count
// in the overall ratings, PresentMask every key ever ensured.
//
// Sums run over the groups whose key is in the mask; a group answers -1 for
// an index past its values or slots. Every sum, and every overall rating,
// is at least the tuning floor (ball tuning constant 1, truncated).
//
// The overall ratings are computed afresh on every request: a group can
// change without telling the set (Accumulate raises no change callback),
// so a cached value could be stale.
//
// A player whose tables cannot make a group (no player, base detail or
// slot row) gets no group for the key: its masks still record the key, and
// the sums see no group there.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/DataTable.h"
#include "Game/Data/Players/FlagSet32.h"

namespace Game
{
class AbilitySet;

class PlayerAbilitySet : public ScriptingObject
{
public:
    static constexpr int32_t kBaseGroupKey = 30;
    static constexpr int32_t kMatchGroupKey = 31;
    static inline int32_t s_BaseGroupKey = kBaseGroupKey;
    static inline int32_t s_MatchGroupKey = kMatchGroupKey;

    // Key -> AbilitySet.
    DataTableMap* m_Groups;
    int32_t m_PlayerId;
    bool m_Dirty;
    int32_t m_PitcherOverall;
    int32_t m_BatterOverall;
    FlagSet32 m_ActiveMask;
    FlagSet32 m_PresentMask;
    FlagSet32 m_LastMask;

    using ScriptingObject::Construct;
    void Construct(int32_t playerId);
    static PlayerAbilitySet* New(int32_t playerId);

    int32_t get_PlayerId() { return m_PlayerId; }
    bool get_Dirty() { return m_Dirty; }
    FlagSet32 get_ActiveMask() { return m_ActiveMask; }
    FlagSet32 get_PresentMask() { return m_PresentMask; }
    DataTableMap* get_Groups() { return m_Groups; }

    // The group of the key, or null.
    AbilitySet* TryGet(int32_t key);
    // Creates the key's group for the player when absent (its change
    // callback marks this set dirty), then records the key as present, and
    // as active when asked.
    void Ensure(int32_t key, bool active);

    int32_t PitcherOverall(FlagSet32 mask);
    int32_t BatterOverall(FlagSet32 mask);
    int32_t SumAbility(int32_t index, FlagSet32 mask);
    int32_t SumDetail(int32_t index, FlagSet32 mask);
    int32_t SumSkillValue(int32_t slot, FlagSet32 mask);
    int32_t SumSkillPart(int32_t slot, int32_t part, FlagSet32 mask);

    // Pitcher overall from abilities 6 to 9, batter overall from 0 to 3:
    // each the floored, rounded quarter of its four sums.
    void Recalculate(FlagSet32 mask);
    // The larger of v and the tuning floor.
    static int32_t Floor(int32_t v);
    void MarkDirty() { m_Dirty = true; }
    // The key stops counting in the overall ratings; its group stays.
    void Deactivate(int32_t key);
    // Empties the groups; Release also drops the map.
    void Clear();
    void Release();

private:
    template<class Value>
    int32_t SumGroups(FlagSet32 mask, Value value);
    int32_t Overall(int32_t first, FlagSet32 mask);
};
}  // namespace Game
