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

TEST_F(CommonStringTest, ThePointerTablePointsAtItsWords)
{
    struct Entry
    {
        const char* pointer;
        const char* text;
    };
    const Entry entries[] = {
        {CommonString::kArray, "Array"},           {CommonString::kBase, "Base"},
        {CommonString::kBool, "bool"},             {CommonString::kChar, "char"},
        {CommonString::kColorRGBA, "ColorRGBA"},   {CommonString::kData, "data"},
        {CommonString::kDouble, "double"},         {CommonString::kFirst, "first"},
        {CommonString::kFloat, "float"},           {CommonString::kInt, "int"},
        {CommonString::kMap, "map"},               {CommonString::kPair, "pair"},
        {CommonString::kPPtrMaterial, "PPtr<Material>"}, {CommonString::kPPtrObject, "PPtr<Object>"},
        {CommonString::kPPtrSprite, "PPtr<Sprite>"}, {CommonString::kQuaternionf, "Quaternionf"},
        {CommonString::kRectf, "Rectf"},           {CommonString::kRectInt, "RectInt"},
        {CommonString::kSecond, "second"},         {CommonString::kSet, "set"},
        {CommonString::kSInt16, "SInt16"},         {CommonString::kSInt32, "SInt32"},
        {CommonString::kSInt64, "SInt64"},         {CommonString::kSInt8, "SInt8"},
        {CommonString::kSize, "size"},             {CommonString::kStaticvector, "staticvector"},
        {CommonString::kString, "string"},         {CommonString::kTypelessData, "TypelessData"},
        {CommonString::kUInt16, "UInt16"},         {CommonString::kUInt32, "UInt32"},
        {CommonString::kUInt64, "UInt64"},         {CommonString::kUInt8, "UInt8"},
        {CommonString::kUnsignedInt, "unsigned int"}, {CommonString::kVector, "vector"},
        {CommonString::kVector2f, "Vector2f"},     {CommonString::kVector3f, "Vector3f"},
        {CommonString::kVector4f, "Vector4f"},
    };
    for (const Entry& e : entries)
    {
        EXPECT_STREQ(e.pointer, e.text);
        EXPECT_EQ(CommonStringTable::Find(e.text), e.pointer) << e.text << ": the buffer's own copy";
    }
    EXPECT_EQ(CommonString::kBufferBegin, GetCommonStringBuffer());
    EXPECT_EQ(CommonString::kBufferEnd - CommonString::kBufferBegin, static_cast<ptrdiff_t>(kCommonStringBufferSize));
}
} // namespace
