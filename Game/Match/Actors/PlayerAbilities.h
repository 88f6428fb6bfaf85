#pragma once
// PlayerAbilities: what the match reads of one match player's abilities
// while it resolves plays: the record's ability values with the player's
// form bonus, 21 derived values that turn abilities into match quantities
// (each interpolated between two tuning constants by the ability), the
// pitcher's eight pitch slots, and the weighted draws of the next pitch's
// kind and target zone from the player's pitch-mix row.
//
// Ability values are the record's value sums (PlayerRecord
// SumBonusSecondary) under the default mask; the form bonus comes from the
// FormBonusTable by the record's form code (0 to 4, 2 without a form).
//
// Slot index 8 stands for "no slot": GetSlotKind (8) is 0, GetSlot (8) is
// null and FindPitchSlot answers 8 for a kind no slot holds. Any other
// index outside 0..7, and a derived index outside 0..20, raises the
// runtime's IndexOutOfRangeException.
//
// Refresh recomputes the derived values and refills the slots from the
// record; the constructor leaves everything 0 and the slots empty.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"
#include "ScriptApi/Core/Vector2.h"

namespace Game
{
class AbilitySlot;
class MatchPlayer;
class PitchMixRow;
class PlayerRecord;

class PlayerAbilities : public ScriptingObject
{
public:
    static constexpr int32_t kDerivedCount = 21;
    static constexpr int32_t kSlotCount = 8;
    static constexpr int32_t kNoSlot = 8;
    static constexpr int32_t kZoneCount = 9;
    static constexpr int32_t kCentreZone = 4;

    MatchPlayer* m_Owner;
    ScriptingArrayOf<float>* m_Derived;
    // The pitch slots (kind 0 or less: empty) with their two values.
    ScriptingArrayOf<AbilitySlot*>* m_Slots;
    // The player's PitchMixTable row; null when the table has none.
    PitchMixRow* m_MixRow;

    // 21 derived values of 0 and room for the eight slots.
    void Construct();
    // The owner, eight empty slots and the owner's pitch-mix row.
    void Init(MatchPlayer* owner);
    static PlayerAbilities* New(MatchPlayer* owner);

    MatchPlayer* get_Owner() { return m_Owner; }
    PlayerRecord* get_Record();

    // Values.
    float GetDerived(int32_t index);
    // The form bonus of ability 0, 1, 4, 5, 12 or 13; 0 for the others and
    // for a form code outside 0..4.
    float GetFormBonus(int32_t ability);
    // The record's value with the form bonus; `base` gets the bare value.
    float GetValue(int32_t ability, float& base);
    virtual float GetValue(int32_t ability);
    // The same under a modifier mask.
    float GetValueMasked(int32_t ability, FlagSet32 mask, float& base);
    // The mean of the values (with bonus) of abilities 2c and 2c + 1 for c
    // in 0..9; the lowest ability value of the scale for any other c.
    float GetPairAverage(int32_t category);
    // Which 1: the record's value 1 of the pitch kind; which 0: its value 0
    // plus the pitch form bonus; any other: the lowest ability value.
    virtual float GetPitchValue(int32_t kind, int32_t which);

    // Slots.
    virtual int32_t GetSlotKind(int32_t slot);
    AbilitySlot* GetSlot(int32_t slot);
    // The first slot whose kind is above 0, else 8.
    int32_t FirstUsedSlot();
    // That slot's kind, else 0.
    virtual int32_t FirstPitchKind();
    // The first slot holding the kind, or null.
    AbilitySlot* FindSlotByKind(int32_t kind);
    // The first slot index holding the kind, else 8.
    int32_t FindPitchSlot(int32_t kind);
    // The break (direction, level) of the pitch in a slot. Both 0 until the
    // pitch data holds them.
    virtual void GetBreak(int32_t /*slot*/, int32_t& direction, int32_t& level)
    {
        direction = 0;
        level = 0;
    }

    // Draws.
    // A kind drawn over the used slots by the pitch-mix row's eight slot
    // weights; the first used kind when nothing is drawn (no row, no used
    // slot, all weights 0).
    virtual int32_t PickPitchType();
    int32_t PickPitchSlot() { return FindPitchSlot(PickPitchType()); }
    // A zone 0..8 drawn by the row's nine zone weights (elements 0 to 8 of
    // its first array); 4, the centre, when they sum to 0 or without a row.
    int32_t PickZone();
    // A uniform point of the drawn zone's cell of the strike zone (x centred
    // on 0, row 0 the top third).
    NuvexEngine::Vector2 PickPitchTarget();

    // Derived value 20, then 1 and 3 to 19 from abilities 20, 6 and 7, then
    // the slots, then derived value 0 (the record's value at the owner's
    // position). Derived value 2 is never written.
    virtual void Refresh();
    void RefreshSlots();
};
}  // namespace Game
