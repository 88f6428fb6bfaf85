#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptTextEncoding.h"

namespace
{
std::string TextEncodingRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "nothing raised";
}

std::vector<uint8_t> TextEncodingBytes(ScriptingArrayOf<uint8_t>* array)
{
    return std::vector<uint8_t>(array->Begin(), array->Begin() + array->Length());
}

std::u16string TextEncodingUnits(ScriptingStringPtr text)
{
    return std::u16string(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
}
}  // namespace

TEST(ScriptTextEncoding, Utf16LittleEndianBothWays)
{
    EXPECT_EQ(TextEncodingBytes(ScriptUnicodeGetBytes(ScriptingStringNew("abc"))), (std::vector<uint8_t>{0x61, 0, 0x62, 0, 0x63, 0}));
    const std::u16string mixed = u"\u00E9\u4E2D\U0001F600";
    ScriptingArrayOf<uint8_t>* bytes = ScriptUnicodeGetBytes(ScriptingStringNewUTF16(mixed.data(), static_cast<int>(mixed.size())));
    EXPECT_EQ(bytes->Length(), 8);
    EXPECT_EQ(TextEncodingUnits(ScriptUnicodeGetString(bytes->Begin(), 8)), mixed);
    const uint8_t odd[] = {0x61, 0x00, 0x62};
    EXPECT_EQ(TextEncodingUnits(ScriptUnicodeGetString(odd, 3)), u"a\uFFFD") << "an odd trailing byte has no partner";
    EXPECT_EQ(ScriptingStringLength(ScriptUnicodeGetString(odd, 0)), 0);
    EXPECT_EQ(TextEncodingRaised([] { ScriptUnicodeGetBytes(nullptr); }), "ArgumentNullException");
}

TEST(ScriptTextEncoding, AsciiReplacesWhatIsNotAscii)
{
    const std::u16string text = u"a\u00E9\U0001F600z";
    EXPECT_EQ(TextEncodingBytes(ScriptAsciiGetBytes(ScriptingStringNewUTF16(text.data(), static_cast<int>(text.size())))),
              (std::vector<uint8_t>{'a', '?', '?', '?', 'z'}))
        << "one byte per code unit, so counts in units match the bytes";
    const uint8_t bytes[] = {'h', 0xC3, 'i'};
    EXPECT_EQ(TextEncodingUnits(ScriptAsciiGetString(bytes, 3)), u"h?i");
}

TEST(ScriptTextEncoding, Base64RoundTripsAndRefusesBadText)
{
    const uint8_t bytes[] = {0x00, 0xFF, 0x10, 0x20};
    ScriptingStringPtr text = ScriptToBase64String(bytes, 4);
    EXPECT_EQ(ScriptingStringToUtf8(text), "AP8QIA==");
    EXPECT_EQ(TextEncodingBytes(ScriptFromBase64String(ScriptingStringNew(" AP8Q\r\nIA== "))), (std::vector<uint8_t>{0x00, 0xFF, 0x10, 0x20}));
    EXPECT_EQ(TextEncodingBytes(ScriptFromBase64String(ScriptingStringNew(""))).size(), 0u);
    for (const char* bad : {"AP8", "A*8Q", "AP8QIA=A"})
        EXPECT_EQ(TextEncodingRaised([bad] { ScriptFromBase64String(ScriptingStringNew(bad)); }), "FormatException") << bad;
    EXPECT_EQ(TextEncodingRaised([] { ScriptFromBase64String(nullptr); }), "ArgumentNullException");
}
