#include "Runtime/Scripting/ScriptStringCRC32.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace
{
class ScriptStringCRC32 : public ::testing::Test
{
protected:
    // The CRC table is built by engine start-up.
    void SetUp() override { ExecuteInitializations(); }
};
}

TEST_F(ScriptStringCRC32, AsciiTextIsCheckedByteForByte)
{
    EXPECT_EQ(0u, CRC32OfScriptString(nullptr));
    EXPECT_EQ(0x352441C2u, CRC32OfScriptString(ScriptingStringNew("abc")));
    EXPECT_EQ(0u, CRC32OfScriptString(ScriptingStringNew(""))) << "the CRC of no bytes";

    // Longer than the piece the units are narrowed in.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += static_cast<char>('a' + i % 26);
    EXPECT_EQ(ComputeCRC32(text.data(), text.size()), CRC32OfScriptString(ScriptingStringNew(text.c_str())));
}

TEST_F(ScriptStringCRC32, OtherTextIsCheckedInItsUtf8Form)
{
    const char* samples[] = {"caf\xc3\xa9", "\xe4\xb8\xad\xe6\x96\x87", "bundle-\xf0\x9f\x8e\xae.nuvex", "\xc2\x80"};
    for (const char* utf8 : samples)
    {
        ScriptingStringPtr s = ScriptingStringNew(utf8);
        EXPECT_EQ(ComputeCRC32(utf8, strlen(utf8)), CRC32OfScriptString(s)) << utf8;
    }
    // Built from UTF-16 units directly: U+00E9 is not its low byte 0xE9.
    const char16_t units[] = {u'c', u'a', u'f', 0x00E9};
    ScriptingStringPtr s = ScriptingStringNewUTF16(units, 4);
    const unsigned char lowBytes[] = {'c', 'a', 'f', 0xE9};
    EXPECT_NE(ComputeCRC32(lowBytes, 4), CRC32OfScriptString(s));
    EXPECT_EQ(ComputeCRC32("caf\xc3\xa9", 5), CRC32OfScriptString(s));
}
