#pragma once
// What a player's progress record holds (the least of it its users need so
// far): the growth state (growth points, level, two counters, the blocked
// flag, a rate and the two table rows it is keyed to) with its progress
// tests, and the three skill slots.
//
// Seam: the growth row (by player id) and the curve row (by the growth
// row) come from the progress tables (ProgressKindTable, LevelCurveTable),
// whose lookups the start-up routine installs with the table load
// (InstallProgressLookups); until then both rows are null. A state without
// a growth row answers 0 (or false) from the getters that read it and is
// in progress state 0: the progress tests fail no call for want of a row.
//
// Seam: a slot's bonus comes from the slot-item table (SlotItemTable),
// which start-up installs as the lookup (InstallSlotItemBonuses); until
// then the slots add nothing to PlayerSlotList::SumBonuses.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
using PlayerGrowthRowLookup = ScriptingObject* (*)(int32_t playerId);
using PlayerGrowthCurveLookup = ScriptingObject* (*)(ScriptingObject* growthRow);
// Null for either gives null rows.
void SetPlayerGrowthRowLookups(PlayerGrowthRowLookup growthRow, PlayerGrowthCurveLookup curve);

class AbilitySet;
class SlotItemRow;
// Adds the effects of the slot item `itemId` (an id above 0) to `into`.
using PlayerSlotBonusLookup = void (*)(int32_t itemId, AbilitySet* into);
// Null: no slot adds anything.
void SetPlayerSlotBonusLookup(PlayerSlotBonusLookup lookup);

class PlayerGrowthState : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_TemplateId;
    int32_t m_Points;
    int32_t m_Level;
    int32_t m_Counter1;
    int32_t m_Counter2;
    bool m_Blocked;
    double m_Rate;
    ScriptingObject* m_GrowthRow;
    ScriptingObject* m_Curve;

    using ScriptingObject::Construct;
    // Stores both keys, rate 0, then looks the growth row and its curve up.
    void Construct(int32_t playerId, int32_t templateId);
    static PlayerGrowthState* New(int32_t playerId, int32_t templateId);

    // Stores both keys and looks the growth row up again; the curve, the
    // points, the level and the counters stay.
    void Reinit(int32_t playerId, int32_t templateId);
    // Points, level and the first counter 0, not blocked; the second
    // counter and the rate stay.
    void Reset();

    int32_t get_PlayerId() { return m_PlayerId; }
    int32_t get_TemplateId() { return m_TemplateId; }
    int32_t get_Points() { return m_Points; }
    void set_Points(int32_t points) { m_Points = points; }
    int32_t get_Level() { return m_Level; }
    void set_Level(int32_t level) { m_Level = level; }
    int32_t get_Counter1() { return m_Counter1; }
    void set_Counter1(int32_t value) { m_Counter1 = value; }
    int32_t get_Counter2() { return m_Counter2; }
    void set_Counter2(int32_t value) { m_Counter2 = value; }
    bool get_Blocked() { return m_Blocked; }
    void set_Blocked(bool blocked) { m_Blocked = blocked; }
    double get_Rate() { return m_Rate; }
    void set_Rate(double rate) { m_Rate = rate; }
    ScriptingObject* get_GrowthRow() { return m_GrowthRow; }
    ScriptingObject* get_Curve() { return m_Curve; }

    void Set(int32_t points, int32_t level)
    {
        m_Points = points;
        m_Level = level;
    }
    void AddPoints(int32_t n) { m_Points += n; }
    void SetBlocked(int32_t value) { m_Blocked = value != 0; }
    bool get_HasRate() { return m_Rate > 0.0; }

    // The points the curve needs at the level (0 without a curve); a level
    // past the curve's end raises ArgumentOutOfRangeException.
    int32_t GetNeeded();
    // The growth row's top level (0 without a row).
    int32_t GetMaxLevel();
    bool HasEnoughPoints() { return m_Points >= GetNeeded(); }
    bool IsAtMaxLevel() { return m_GrowthRow != nullptr && m_Level >= GetMaxLevel(); }
    // The three progress states; none applies while blocked, save
    // collecting below the top level when the grade cannot advance.
    bool IsCollecting();
    bool IsReadyToLevel();
    bool IsReadyToAdvance();
    // 1 collecting, 2 ready to level, 3 ready to advance, else 0.
    int32_t GetProgressState();
    // points / needed as a float (infinite without a curve); 0 for 0 or
    // fewer points.
    float GetPointsFraction(int32_t points);
    float GetPointsFractionOwn() { return GetPointsFraction(m_Points); }
    // min(100, the fraction times 100 rounded half away from zero).
    int32_t GetPointsPercent();
    // 0 below level 1, else min(1, level / top level).
    float GetLevelFraction();
    // The growth grade row of the template key allows advancing (false
    // without one).
    bool CanAdvanceGrade();
};

// One skill slot: its number (0 to 2) and the skill id in it (0 or less:
// empty).
class PlayerSlotEntry : public ScriptingObject
{
public:
    int32_t m_Index;
    int32_t m_Value;

    using ScriptingObject::Construct;
    void Construct(int32_t index, int32_t value);
    static PlayerSlotEntry* New(int32_t index, int32_t value);

    int32_t get_Index() { return m_Index; }
    int32_t get_Value() { return m_Value; }
    void Set(int32_t index, int32_t value)
    {
        m_Index = index;
        m_Value = value;
    }
    void Clear() { Set(0, 0); }
    bool get_IsEmpty() { return m_Value <= 0; }
    // The slot-item row of a filled slot (SlotItemTable), else null.
    SlotItemRow* GetRow();
    bool HasRow() { return GetRow() != nullptr; }
    // The row's bonus value, 0 when empty or without a row.
    int32_t GetBonusValue();
};

// Exactly three entries, made as (0, 0), (1, 0), (2, 0); never added to or
// removed from.
class PlayerSlotList : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 3;

    ScriptingListOf<PlayerSlotEntry*>* m_Entries;

    void Construct();

    // The entry at list position i; outside the list raises
    // ArgumentOutOfRangeException.
    PlayerSlotEntry* Get(int32_t i) { return ScriptListGet(m_Entries, i); }
    int32_t get_Count() { return m_Entries->m_Size; }
    // Below the count: entry i becomes (i, value); otherwise nothing.
    void Set(int32_t i, int32_t value);
    // The entry's two fields at the entry's index; a null entry nothing.
    void SetEntry(PlayerSlotEntry* entry);
    // Every entry (0, 0).
    void ClearAll();
    int32_t CountFilled();
    // A filled entry with a slot-item row (stops at the first).
    bool AnyWithRow();
    // A new value block holding the effects of every filled slot, in list
    // order (all 0 while no slot-item lookup is installed).
    AbilitySet* SumBonuses();
};
}  // namespace Game
