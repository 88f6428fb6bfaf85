#include "Runtime/Utilities/UTF16String.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
std::u16string UnitsOf(const UTF16String& s)
{
    return s.GetUnits() != nullptr ? std::u16string(s.GetUnits(), s.GetLength()) : std::u16string();
}
} // namespace

TEST(UTF16String, ConvertedTextIsOwnedUnderItsLabelAndAligned)
{
    UTF16String accented("\xC3\xA9", kMemTextAsset);
    EXPECT_EQ(accented.GetLength(), 1u) << "two UTF-8 bytes, one unit";
    EXPECT_TRUE(accented.OwnsUnits());
    EXPECT_EQ(UnitsOf(accented), u"\u00E9");
    EXPECT_EQ(accented.GetMemoryLabel().identifier, kMemTextAsset.identifier);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(accented.GetUnits()) % 16, 0u);

    UTF16String pair("a\xF0\x9F\x98\x80", kMemUTF16String);
    EXPECT_EQ(UnitsOf(pair), u"a\xD83D\xDE00");
}

TEST(UTF16String, EmptyOrMalformedTextHoldsNoUnits)
{
    UTF16String empty("", kMemUTF16String);
    EXPECT_EQ(empty.GetLength(), 0u);
    EXPECT_EQ(empty.GetUnits(), nullptr);
    EXPECT_FALSE(empty.OwnsUnits());

    UTF16String none(nullptr, kMemUTF16String);
    EXPECT_FALSE(none.OwnsUnits());

    UTF16String malformed("ab\xC3", kMemUTF16String);
    EXPECT_EQ(malformed.GetLength(), 0u) << "malformed UTF-8 gives length 0";
    EXPECT_TRUE(malformed.OwnsUnits()) << "the block stays with the holder";
}

TEST(UTF16String, CopiesOwnTheirUnitsUnderTheTargetsLabel)
{
    UTF16String source("text", kMemUTF16String);
    UTF16String copy(source, kMemTextAsset);
    EXPECT_TRUE(copy.OwnsUnits());
    EXPECT_NE(copy.GetUnits(), source.GetUnits());
    EXPECT_EQ(UnitsOf(copy), u"text");
    EXPECT_EQ(copy.GetMemoryLabel().identifier, kMemTextAsset.identifier);

    UTF16String target("older and longer", kMemString);
    target = source;
    EXPECT_EQ(UnitsOf(target), u"text");
    EXPECT_EQ(target.GetMemoryLabel().identifier, kMemString.identifier) << "assignment keeps the holder's label";

    UTF16String emptySource;
    target.Assign(emptySource);
    EXPECT_EQ(target.GetLength(), 0u);
    EXPECT_FALSE(target.OwnsUnits());

    target = target;
    EXPECT_EQ(target.GetLength(), 0u);
}

TEST(UTF16String, ScriptStringUnitsAreReferredToNotOwned)
{
    ScriptingStringPtr script = ScriptingStringNew("Nuvex \xE2\x82\xAC");
    UTF16String holder("owned before", kMemUTF16String);
    holder.AssignScriptString(script);
    EXPECT_FALSE(holder.OwnsUnits());
    EXPECT_EQ(holder.GetUnits(), ScriptingStringChars(script)) << "no copy";
    EXPECT_EQ(holder.GetLength(), 7u);

    holder.AssignScriptString(nullptr);
    EXPECT_EQ(holder.GetUnits(), nullptr);
    EXPECT_EQ(holder.GetLength(), 0u);
    holder.AssignScriptString(ScriptingStringNew(""));
    EXPECT_EQ(holder.GetUnits(), nullptr) << "an empty script string holds nothing";

    {
        UTF16String borrowed;
        borrowed.AssignScriptString(script);
    } // destroying a borrowing holder frees nothing (a free of script memory would be reported)
    EXPECT_EQ(ScriptingStringLength(script), 7);
}
