#pragma once
// Streak counters of one player: for each of ten kinds the length of the
// current run and the best run reached. The match bumps or breaks a run
// after each relevant event and reports only real changes; a UI store keeps
// records across matches and merges match records into its own (CopyTo or
// Clone with collapse: the store's best run becomes the match's current).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
// Two unsigned 16-bit halves in one 32-bit value: the current run in the
// low half, the best run in the high half. Zero is (0, 0).
struct StreakCounter
{
    uint32_t m_Value;

    constexpr StreakCounter() : m_Value(0) {}
    constexpr StreakCounter(uint16_t current, uint16_t best) : m_Value(static_cast<uint32_t>(current) | (static_cast<uint32_t>(best) << 16)) {}
    // Both halves set to `value`.
    constexpr explicit StreakCounter(uint16_t value) : StreakCounter(value, value) {}

    constexpr uint16_t get_Current() const { return static_cast<uint16_t>(m_Value & 0xFFFFu); }
    constexpr uint16_t get_Best() const { return static_cast<uint16_t>(m_Value >> 16); }

    // n below 1: false, nothing changes. Otherwise the current run grows by
    // one (65535 wraps to 0) and the best run is raised to it; true.
    bool Increment(int32_t n);
    // False when the current run is already 0; otherwise it becomes 0 (the
    // best run stays); true.
    bool ResetCurrent();
    // "<current>/<best>".
    ScriptingStringPtr ToString() const;

    // 1, -1 or 0 as a's half is greater, smaller or equal.
    static int32_t CompareByCurrent(StreakCounter a, StreakCounter b);
    static int32_t CompareByBest(StreakCounter a, StreakCounter b);
};

class StreakRecord : public ScriptingObject
{
public:
    static constexpr int32_t kCounterCount = 10;

    int32_t m_InstanceId;  // owned player's instance id (first key)
    int32_t m_PlayerId;    // player id (second key)
    int32_t m_TeamKey;     // a value of the player's match team
    ScriptingArrayOf<StreakCounter>* m_Counters;

    // Zero keys and ten zero counters.
    void Construct();
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamKey);
    static StreakRecord* Create(int32_t instanceId, int32_t playerId, int32_t teamKey);

    int32_t get_InstanceId() { return m_InstanceId; }
    void set_InstanceId(int32_t value) { m_InstanceId = value; }
    int32_t get_PlayerId() { return m_PlayerId; }
    void set_PlayerId(int32_t value) { m_PlayerId = value; }
    int32_t get_TeamKey() { return m_TeamKey; }
    void set_TeamKey(int32_t value) { m_TeamKey = value; }
    ScriptingArrayOf<StreakCounter>* get_Counters() { return m_Counters; }
    void set_Counters(ScriptingArrayOf<StreakCounter>* value) { m_Counters = value; }
    // The record kind of the stores that hold it.
    int32_t get_Kind() { return 2; }
    // A hook of the record kinds; a streak record has nothing to do there.
    void OnChanged() {}

    // Every counter becomes (0, 0).
    void Reset();
    // Kind outside 0..9: IndexOutOfRangeException.
    StreakCounter GetCounter(int32_t kind);
    void SetCounter(int32_t kind, StreakCounter counter);
    // (0, 0) for a kind outside 0..9.
    StreakCounter GetCounterChecked(int32_t kind);
    // Ignores a kind outside 0..9.
    void SetCounterChecked(int32_t kind, StreakCounter counter);
    // The three keys, then each counter; with collapse each target counter
    // is (current, current) of this record's.
    void CopyTo(StreakRecord* target, bool collapse);
    StreakRecord* Clone(bool collapse);
};
}  // namespace Game
