#include <gtest/gtest.h>
#include "Game/Season/PackedCodeSlots.h"
#include "Runtime/Scripting/ScriptingApi.h"

using Game::PackedCodeSlots;

namespace
{
std::string PackedCodeSlotsText(const PackedCodeSlots& slots)
{
    return ScriptingStringToUtf8(slots.ToString());
}
}  // namespace

TEST(PackedCodeSlotsTest, EachTitleCodeHasItsFourBits)
{
    const int32_t codes[] = {118, 117, 107, 115, 108, 109, 119, 120, 203, 205, 221, 217, 211, 219, 222};
    for (int32_t slot = 0; slot < PackedCodeSlots::kSlotCount; ++slot)
    {
        EXPECT_EQ(codes[slot], PackedCodeSlots::CodeAt(slot));
        EXPECT_EQ(slot * 4, PackedCodeSlots::SlotOffset(codes[slot])) << codes[slot];
    }
    const int32_t withoutSlot[] = {0, 101, 116, 121, 201, 223};
    for (int32_t code : withoutSlot)
        EXPECT_EQ(-1, PackedCodeSlots::SlotOffset(code)) << code;
}

TEST(PackedCodeSlotsTest, SetKeepsFourBitsAndOtherSlots)
{
    PackedCodeSlots slots;
    slots.Set(118, 17);
    EXPECT_EQ(1, slots.Get(118)) << "only the low four bits";
    slots.Set(117, 3);
    slots.Set(118, 5);
    EXPECT_EQ(5, slots.Get(118));
    EXPECT_EQ(3, slots.Get(117));
    EXPECT_EQ(int64_t{5} | (int64_t{3} << 4), slots.m_Word);

    const int64_t before = slots.m_Word;
    slots.Set(116, 5);
    EXPECT_EQ(before, slots.m_Word) << "a code without a slot changes nothing";
    EXPECT_EQ(0, slots.Get(116));

    PackedCodeSlots top;
    top.Set(222, 15);
    EXPECT_EQ(int64_t{15} << 56, top.m_Word);
    EXPECT_EQ(0, static_cast<uint64_t>(top.m_Word) >> 60) << "bits 60 to 63 stay clear";

    PackedCodeSlots full(-1);
    full.Set(222, 0);
    EXPECT_EQ(0, full.Get(222));
    EXPECT_EQ(15, full.Get(219));
}

TEST(PackedCodeSlotsTest, ToStringListsRankedSlotsInSlotOrder)
{
    EXPECT_EQ("0 []", PackedCodeSlotsText(PackedCodeSlots()));
    PackedCodeSlots slots;
    slots.Set(222, 2);
    slots.Set(118, 1);
    slots.Set(107, 3);
    EXPECT_EQ(std::to_string(slots.m_Word) + " [118=1 107=3 222=2]", PackedCodeSlotsText(slots));
}
