#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Utilities/Hash128.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Hash128.h"

using ScriptHash = NuvexEngine::Hash128;

namespace
{
// The engine's text conversions behind the two bindings; the script hash's
// bytes are the engine hash's bytes.
void Hash128TestParse(ScriptingStringPtr text, ScriptHash* result)
{
    ::Hash128 hash = StringToHash128(ScriptingStringToUtf8(text));
    std::memcpy(result, &hash, sizeof(hash));
}
ScriptingStringPtr Hash128TestToString(ScriptHash* value)
{
    ::Hash128 hash;
    std::memcpy(static_cast<void*>(&hash), value, sizeof(hash));
    return ScriptingStringNew(Hash128ToString(hash).c_str());
}

ScriptHash Hash128TestMake(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3)
{
    ScriptHash hash;
    hash.Construct(w0, w1, w2, w3);
    return hash;
}

class Hash128ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.Hash128::Parse_Injected", reinterpret_cast<const void*>(&Hash128TestParse));
        AddInternalCall("NuvexEngine.Hash128::Internal_Hash128ToString_Injected", reinterpret_cast<const void*>(&Hash128TestToString));
    }
};
}  // namespace

TEST_F(Hash128ScriptTest, OrderingComparesWordsAsUnsignedNumbersFromWordZero)
{
    const struct
    {
        ScriptHash a, b;
        int32_t expected;
    } cases[] = {
        {Hash128TestMake(1, 0, 0, 0), Hash128TestMake(0, 0xFFFFFFFFu, 0, 0), 1},
        {Hash128TestMake(0x80000000u, 0, 0, 0), Hash128TestMake(1, 0, 0, 0), 1},
        {Hash128TestMake(5, 6, 7, 8), Hash128TestMake(5, 6, 7, 9), -1},
        {Hash128TestMake(5, 6, 7, 8), Hash128TestMake(5, 6, 7, 8), 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.a.CompareTo(c.b), c.expected);
        EXPECT_EQ(c.b.CompareTo(c.a), -c.expected);
        EXPECT_EQ(ScriptHash::op_GreaterThan(c.a, c.b), c.expected > 0);
        EXPECT_EQ(ScriptHash::op_LessThan(c.a, c.b), c.expected < 0);
        EXPECT_EQ(ScriptHash::op_Equality(c.a, c.b), c.expected == 0);
        EXPECT_EQ(ScriptHash::op_Inequality(c.a, c.b), c.expected != 0);
    }
}

TEST_F(Hash128ScriptTest, CompareToAndEqualsWithObjectsAcceptOnlyBoxedHashes)
{
    const ScriptHash hash = Hash128TestMake(1, 2, 3, 4);
    EXPECT_EQ(hash.CompareTo(static_cast<ScriptingObjectPtr>(nullptr)), 1);
    EXPECT_EQ(hash.CompareTo(ScriptBox(int32_t{7})), 1);
    EXPECT_EQ(hash.CompareTo(ScriptBox(Hash128TestMake(1, 2, 3, 5))), -1);
    EXPECT_EQ(hash.CompareTo(ScriptBox(hash)), 0);
    EXPECT_FALSE(hash.Equals(static_cast<ScriptingObjectPtr>(nullptr)));
    EXPECT_FALSE(hash.Equals(ScriptBox(int32_t{7})));
    EXPECT_FALSE(hash.Equals(ScriptBox(Hash128TestMake(1, 2, 3, 5))));
    EXPECT_TRUE(hash.Equals(ScriptBox(hash)));
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(hash), ScriptBox(Hash128TestMake(1, 2, 3, 4))));
}

TEST_F(Hash128ScriptTest, TheHashCodeIsTheXorOfTheWords)
{
    EXPECT_EQ(Hash128TestMake(1, 2, 4, 8).GetHashCode(), 15);
    EXPECT_EQ(Hash128TestMake(0xFFFFFFFFu, 0, 0, 0).GetHashCode(), -1);
}

TEST_F(Hash128ScriptTest, TextGoesThroughTheEnginesBindingsInByteOrder)
{
    const std::string text = ScriptingStringToUtf8(Hash128TestMake(0x04030201u, 0, 0, 0).ToString());
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(text.substr(0, 8), "01020304");
    EXPECT_EQ(ScriptingStringToUtf8(ScriptHash().ToString()), std::string(32, '0'));

    const struct
    {
        const char* text;
        ScriptHash expected;
    } cases[] = {
        {"a", Hash128TestMake(0, 0, 0, 0)},
        {"zz", Hash128TestMake(0, 0, 0, 0)},
        {"0102030405060708090a0b0c0d0e0f10ff", Hash128TestMake(0x04030201u, 0x08070605u, 0x0c0b0a09u, 0x100f0e0du)},
        {"FF00", Hash128TestMake(0xFFu, 0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ScriptHash::Parse(ScriptingStringNew(c.text)) == c.expected) << c.text;
}
