#pragma once
// PlayerProgress: what changes as an owned player develops, built by the
// player record on first need and kept for the run: the growth state and
// the three skill slots, keyed by the player id and the template key of
// the player's row.
//
// SetSkillSlots takes the (slot, skill id) pairs a reply carries. Each list
// position below the slot count sets the slot its pair names (a slot
// number at or past the count is ignored); a slot position at or past the
// list's length is cleared, but only when no pair of the list names it, so
// a short list naming a high slot keeps that skill.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class PlayerGrowthState;
class PlayerSlotEntry;
class PlayerSlotList;

class PlayerProgress : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_TemplateId;
    bool m_BonusChanged;
    PlayerGrowthState* m_State;
    PlayerSlotList* m_Items;

    using ScriptingObject::Construct;
    // Stores both keys, makes the growth state from them and a new list of
    // three empty slots.
    void Construct(int32_t playerId, int32_t templateId);
    static PlayerProgress* New(int32_t playerId, int32_t templateId);

    int32_t get_PlayerId() { return m_PlayerId; }
    int32_t get_TemplateId() { return m_TemplateId; }
    bool get_BonusChanged() { return m_BonusChanged; }
    void set_BonusChanged(bool changed) { m_BonusChanged = changed; }
    PlayerGrowthState* get_State() { return m_State; }
    void set_State(PlayerGrowthState* state) { m_State = state; }
    PlayerSlotList* get_Items() { return m_Items; }
    void set_Items(PlayerSlotList* items) { m_Items = items; }

    // Stores both keys again and re-keys the growth state; its counters stay.
    void Reset(int32_t playerId, int32_t templateId);
    // Growth points, level and the first counter 0, not blocked.
    void ClearGrowth();
    void SetGrowthRate(double rate);
    void ClearGrowthRate();
    // Null does nothing.
    void SetSkillSlots(ScriptingListOf<PlayerSlotEntry*>* pairs);
    // The slot entry at that position; null from the slot count up.
    PlayerSlotEntry* GetSkillSlot(int32_t index);
};
}  // namespace Game
