#include "Runtime/BaseClasses/CommonString.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class CommonStringTest : public ::testing::Test
{
protected:
    void SetUp() override { ExecuteInitializations(); }
    void TearDown() override { ExecuteCleanups(); }
};

TEST_F(CommonStringTest, WordsSitAtTheirFixedOffsets)
{
    struct Word
    {
        uint32_t offset;
        const char* text;
    };
    const Word words[] = {
        {0, "AABB"},          {5, "AnimationClip"},   {49, "Array"},         {55, "Base"},
        {96, "Component"},    {106, "data"},           {172, "GameObject"},   {183, "Generic Code"},
        {222, "int"},         {427, "m_Name"},         {536, "Object"},       {548, "PPtr<Component>"},
        {564, "PPtr<GameObject>"}, {814, "SInt64"},   {840, "string"},       {884, "Transform"},
        {907, "UInt16"},      {934, "unsigned int"},   {981, "vector"},       {1015, "m_ScriptingClassIdentifier"},
        {1051, "Type*"},      {1093, "m_CorrespondingSourceObject"},
    };
    const char* buffer = GetCommonStringBuffer();
    for (const Word& w : words)
        EXPECT_STREQ(buffer + w.offset, w.text) << w.offset;
    EXPECT_EQ(buffer[kCommonStringEmptyOffset], '\0');
    EXPECT_EQ(buffer[kCommonStringEmptyOffset - 1], '\0');
    uint32_t marker = 0;
    std::memcpy(&marker, buffer - 4, 4);
    EXPECT_EQ(marker, 0xFFFFFFFFu);

    uint32_t count = 0;
    for (const char* w = buffer; w < buffer + kCommonStringEmptyOffset; w += std::strlen(w) + 1)
        ++count;
    EXPECT_EQ(count, kCommonStringWordCount);
}

TEST_F(CommonStringTest, FindAnswersTheBuffersCopy)
{
    const char* buffer = GetCommonStringBuffer();
    const std::string transform = "Transform";
    EXPECT_EQ(CommonStringTable::Find(transform.c_str()), buffer + 884);
    EXPECT_EQ(CommonStringTable::Find(""), buffer + kCommonStringEmptyOffset);
    EXPECT_EQ(CommonStringTable::Find(buffer + 5), buffer + 5) << "a pointer into the buffer comes back unchanged";
    EXPECT_EQ(CommonStringTable::Find(nullptr), nullptr);
    EXPECT_EQ(CommonStringTable::Find("transform"), nullptr);
    EXPECT_EQ(CommonStringTable::Find("Catcher"), nullptr);
    EXPECT_TRUE(IsCommonStringPointer(buffer + 1121));
    EXPECT_FALSE(IsCommonStringPointer(buffer + 1122));
}

TEST_F(CommonStringTest, EveryWordIsFound)
{
    const char* buffer = GetCommonStringBuffer();
    for (const char* w = buffer; w <= buffer + kCommonStringEmptyOffset; w += std::strlen(w) + 1)
    {
        const std::string copy = w;
        EXPECT_EQ(CommonStringTable::Find(copy.c_str()), w) << copy;
    }
}
} // namespace
