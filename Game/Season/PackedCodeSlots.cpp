#include "Game/Season/PackedCodeSlots.h"
#include <string>

namespace Game
{
namespace
{
constexpr int32_t kPackedCodeSlotsCodes[PackedCodeSlots::kSlotCount] = {118, 117, 107, 115, 108, 109, 119, 120,
                                                                        203, 205, 221, 217, 211, 219, 222};
}

int32_t PackedCodeSlots::CodeAt(int32_t slot)
{
    return slot >= 0 && slot < kSlotCount ? kPackedCodeSlotsCodes[slot] : 0;
}

int32_t PackedCodeSlots::SlotOffset(int32_t code)
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if (kPackedCodeSlotsCodes[slot] == code)
            return slot * 4;
    }
    return -1;
}

void PackedCodeSlots::Set(int32_t code, int32_t value)
{
    const int32_t offset = SlotOffset(code);
    if (offset < 0)
        return;
    const uint64_t mask = uint64_t{15} << offset;
    const uint64_t bits = static_cast<uint64_t>(value & 15) << offset;
    m_Word = static_cast<int64_t>((static_cast<uint64_t>(m_Word) & ~mask) | bits);
}

int32_t PackedCodeSlots::Get(int32_t code) const
{
    const int32_t offset = SlotOffset(code);
    if (offset < 0)
        return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(m_Word) >> offset) & 15u);
}

ScriptingStringPtr PackedCodeSlots::ToString() const
{
    std::string items;
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const int32_t value = Get(kPackedCodeSlotsCodes[slot]);
        if (value == 0)
            continue;
        if (!items.empty())
            items += ' ';
        items += std::to_string(kPackedCodeSlotsCodes[slot]) + '=' + std::to_string(value);
    }
    return ScriptingStringNew((std::to_string(m_Word) + " [" + items + "]").c_str());
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::PackedCodeSlots, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PackedCodeSlots");
NUVEX_SCRIPT_FIELD(Game::PackedCodeSlots, m_Word, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PackedCodeSlots, get_Word);
NUVEX_SCRIPT_METHOD(Game::PackedCodeSlots, SlotOffset);
NUVEX_SCRIPT_METHOD(Game::PackedCodeSlots, Set);
NUVEX_SCRIPT_METHOD(Game::PackedCodeSlots, Get);
NUVEX_SCRIPT_METHOD(Game::PackedCodeSlots, ToString);
