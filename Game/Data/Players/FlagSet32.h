#pragma once
// FlagSet32: a set of small integers kept as the bits of one 32-bit word,
// copied by value. Member n is bit (n mod 32), n taken as its low five
// bits: 33 and 1 are the same member, and -1 is member 31. Ability sets keep
// their group keys in it; game code keeps option and state flags the same
// way. A null member array counts as an empty one.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
struct FlagSet32
{
    int32_t m_Bits = 0;

    constexpr FlagSet32() = default;
    explicit constexpr FlagSet32(int32_t bits) : m_Bits(bits) {}
    // Starts empty, then adds every element.
    explicit FlagSet32(ScriptingArrayOf<int32_t>* members);

    int32_t get_Bits() const { return m_Bits; }
    void Set(int32_t n) { m_Bits = static_cast<int32_t>(static_cast<uint32_t>(m_Bits) | Bit(n)); }
    // Adds to the members already held; the set is not emptied first.
    void SetAll(ScriptingArrayOf<int32_t>* members);
    void Clear(int32_t n) { m_Bits = static_cast<int32_t>(static_cast<uint32_t>(m_Bits) & ~Bit(n)); }
    void Reset() { m_Bits = 0; }
    bool IsSet(int32_t n) const { return (static_cast<uint32_t>(m_Bits) & Bit(n)) != 0; }
    bool get_Any() const { return m_Bits != 0; }
    bool Equals(int32_t bits) const { return m_Bits == bits; }

    bool operator==(const FlagSet32& other) const { return m_Bits == other.m_Bits; }

private:
    static constexpr uint32_t Bit(int32_t n) { return 1u << (static_cast<uint32_t>(n) & 31u); }
};
}  // namespace Game
