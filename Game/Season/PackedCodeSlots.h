#pragma once
// PackedCodeSlots: a player's places in the fifteen title categories packed
// into one 64-bit word, one 4-bit slot per category code (0: not ranked),
// copied by value. Codes without a slot are ignored; bits 60 to 63 are
// never written.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
struct PackedCodeSlots
{
    static constexpr int32_t kSlotCount = 15;

    int64_t m_Word = 0;

    constexpr PackedCodeSlots() = default;
    explicit constexpr PackedCodeSlots(int64_t word) : m_Word(word) {}

    int64_t get_Word() const { return m_Word; }
    // The code of slot i (0 to 14) in slot order.
    static int32_t CodeAt(int32_t slot);
    // The lowest bit of the code's slot; -1 for a code without a slot.
    static int32_t SlotOffset(int32_t code);
    // Stores value & 15 in the code's slot.
    void Set(int32_t code, int32_t value);
    // 0 for a code without a slot.
    int32_t Get(int32_t code) const;
    // "word [code=rank code=rank ...]" with every ranked slot in slot order.
    ScriptingStringPtr ToString() const;
};
}  // namespace Game
