#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
std::string GuidRaisedBy(void (*body)())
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

int64_t GuidTestClock()
{
    return 637000000000000000LL;
}
}  // namespace

TEST(ScriptGuid, TheTextFormRoundTripsInWrittenOrder)
{
    const ScriptingGuid guid{static_cast<int32_t>(0x0123ABCDu), static_cast<int16_t>(0xEF01), 0x2345, {0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45}};
    EXPECT_EQ(ScriptingStringToUtf8(guid.ToString()), "0123abcd-ef01-2345-6789-abcdef012345");
    const ScriptingGuid back = ScriptingGuid::Parse(ScriptingStringNew("  0123ABCD-ef01-2345-6789-ABCDEF012345\n"));
    EXPECT_TRUE(back == guid);
    EXPECT_FALSE(back != guid);
    EXPECT_EQ(ScriptingStringToUtf8(ScriptingGuid{}.ToString()), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(ScriptingGuid{}.IsEmpty());
    EXPECT_FALSE(guid.IsEmpty());
    ScriptingGuid oneByte{};
    oneByte.d[7] = 1;
    EXPECT_FALSE(oneByte.IsEmpty()) << "all 16 bytes count";
}

TEST(ScriptGuid, ParseRefusesEverythingButTheForm)
{
    for (const char* text : {"", "0123abcd-ef01-2345-6789-abcdef01234", "0123abcd-ef01-2345-6789-abcdef0123456", "0123abcdef01-2345-6789-abcdef012345-",
                             "0123abcd-ef01-2345-6789-abcdef01234g", "{0123abcd-ef01-2345-6789-abcdef012345}"})
    {
        ScriptingGuid ignored{};
        EXPECT_FALSE(ScriptingGuid::TryParseUtf8(text, ignored)) << text;
    }
    EXPECT_EQ(GuidRaisedBy([] { ScriptingGuid::Parse(ScriptingStringNew("nope")); }), "FormatException");
    EXPECT_EQ(GuidRaisedBy([] { ScriptingGuid::Parse(nullptr); }), "ArgumentNullException");
}

TEST(ScriptGuid, IsTheClassLibrarysSixteenByteValueType)
{
    ScriptingClassPtr klass = ScriptingClassFromName("mscorlib.dll", "System", "Guid");
    ASSERT_NE(klass, nullptr);
    EXPECT_EQ(klass, ScriptingClassOf<ScriptingGuid>());
    EXPECT_TRUE(ScriptingClassIsValueType(klass));
}

TEST(ScriptGuid, TheLocalClockCanBeReplaced)
{
    const int64_t before = ScriptingLocalNowTicks();
    EXPECT_GT(before, 630000000000000000LL) << "after the year 2000";
    EXPECT_EQ(ScriptingSetLocalClock(&GuidTestClock), nullptr);
    EXPECT_EQ(ScriptingLocalNowTicks(), 637000000000000000LL);
    EXPECT_EQ(ScriptingSetLocalClock(nullptr), &GuidTestClock);
}
