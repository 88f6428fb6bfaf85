#pragma once
// IntPair: a pair of ints, as the tables' pair lists and the match-start
// replies carry them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
struct IntPair
{
    int32_t m_First = 0;
    int32_t m_Second = 0;

    constexpr IntPair() = default;
    constexpr IntPair(int32_t first, int32_t second) : m_First(first), m_Second(second) {}

    int32_t get_First() const { return m_First; }
    int32_t get_Second() const { return m_Second; }
    // "(<first>, <second>)".
    ScriptingStringPtr ToText() const;
};
}  // namespace Game
