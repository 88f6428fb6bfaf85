#pragma once
// StatBonus: one (stat kind, amount) pair read from a data table, added to
// a 21-entry stat array or to an ability set. Only a valid bonus (kind and
// amount both above 0) acts; every operation logs the bonus afterwards
// through the game's log calls, and a refusal logs why.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AbilitySet;

// The stat kinds, in the order of a stat array's entries.
enum class StatKind : int32_t
{
    None = 0,
    Contact,
    Power,
    Eye,
    Speed,
    Baserunning,
    Fielding,
    Arm,
    Catching,
    Reaction,
    Clutch,
    Velocity,
    Control,
    Stamina,
    Movement,
    Composure,
    Recovery,
    Breaking,
    Pace,
    Focus,
    Spirit
};

class StatBonus : public ScriptingObject
{
public:
    // Entries of the stat arrays a bonus adds to.
    static constexpr int32_t kStatCount = 21;

    int32_t m_Kind;
    int32_t m_Amount;

    using ScriptingObject::Construct;
    void Construct(int32_t kind, int32_t amount);

    int32_t get_Kind() { return m_Kind; }
    int32_t get_Amount() { return m_Amount; }

    bool IsValid() { return m_Kind > 0 && m_Amount > 0; }
    // Adds the other's amount when this bonus is valid and the other is of
    // the same kind.
    void Merge(StatBonus* other);
    // stats[kind] += amount, for an array of exactly 21 entries. A kind
    // past the array changes nothing either.
    void AddTo(ScriptingArrayOf<int32_t>*& stats);
    // Adds through the set's own Add (inside its values, with its change
    // callback).
    void ApplyTo(AbilitySet* block);
    // The kind's name and the amount; a fixed text for an invalid bonus.
    ScriptingStringPtr ToString();

    // The enumeration's name of a kind; the number as text for any other.
    static ScriptingStringPtr KindName(int32_t kind);
    static constexpr const char* kInvalidText = "StatBonus (none)";

private:
    void LogBonus(const char* operation);
    void LogRefusal(const char* reason);
};
}  // namespace Game
