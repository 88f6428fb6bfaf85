#include "Runtime/BaseClasses/GrowableBuffer.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace
{
bool IsAligned64(const void* p)
{
    return (reinterpret_cast<uintptr_t>(p) & 63u) == 0;
}

TEST(GrowableBuffer, GrowsByAtLeastTheStepAndKeepsItsBytes)
{
    GrowableBuffer buffer(kMemGfxDevice, 128, 256);
    EXPECT_EQ(buffer.GetCapacity(), 128u);
    EXPECT_TRUE(IsAligned64(buffer.GetData()));
    std::memset(buffer.GetData(), 0xAB, 100);
    buffer.SetSize(100);

    buffer.Grow(128, 140); // short by 12: the step wins
    EXPECT_EQ(buffer.GetCapacity(), 384u);
    buffer.Grow(384, 1000); // short by 616: the shortfall wins
    EXPECT_EQ(buffer.GetCapacity(), 1000u);
    EXPECT_TRUE(IsAligned64(buffer.GetData()));
    EXPECT_EQ(static_cast<unsigned char>(buffer.GetData()[99]), 0xABu);
    EXPECT_EQ(buffer.GetSize(), 100u);
}

TEST(GrowableBuffer, CopyTakesCapacityLabelAndUsedBytes)
{
    GrowableBuffer buffer(kMemGfxDevice, 64, 64);
    std::memcpy(buffer.GetData(), "command", 8);
    buffer.SetSize(8);
    GrowableBuffer copy(buffer);
    EXPECT_EQ(copy.GetCapacity(), 64u);
    EXPECT_EQ(copy.GetSize(), 8u);
    EXPECT_EQ(copy.GetMemoryLabel(), kMemGfxDevice);
    EXPECT_STREQ(copy.GetData(), "command");
    EXPECT_NE(copy.GetData(), buffer.GetData());
    EXPECT_TRUE(IsAligned64(copy.GetData()));
}
} // namespace
