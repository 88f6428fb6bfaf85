#include "Runtime/Scripting/ScriptConsole.h"
#include <gtest/gtest.h>
#include <string>

namespace ConsoleTest
{
// Keeps what reaches Write(char) and Write(string).
class Capture : public ScriptingTextWriter
{
public:
    ScriptingStringPtr m_Seen;
    void Write(char16_t value) override
    {
        const std::string before = m_Seen != nullptr ? ScriptingStringToUtf8(m_Seen) : "";
        m_Seen = ScriptingStringNew((before + static_cast<char>(value)).c_str());
    }
    using ScriptingTextWriter::Write;
    ScriptingEncoding* get_Encoding() override { return ScriptEncodingUTF8(); }
};
}  // namespace ConsoleTest

NUVEX_SCRIPT_CLASS(ConsoleTest::Capture, ScriptingTextWriter, "ScriptRuntime.Tests.dll", "ConsoleTest", "Capture");

namespace
{
std::string ConsoleTestSeen(ConsoleTest::Capture* capture)
{
    return capture->m_Seen != nullptr ? ScriptingStringToUtf8(capture->m_Seen) : "";
}
}  // namespace

TEST(ScriptConsole, TheWriterBaseEndsEveryWriteInTheCharacterWrite)
{
    auto* capture = ScriptNew<ConsoleTest::Capture>();
    capture->Write(ScriptingStringNew("ab"));
    capture->Write(static_cast<ScriptingStringPtr>(nullptr));
    auto* chars = ScriptNewArray<char16_t>(4);
    for (int i = 0; i < 4; ++i)
        (*chars)[i] = static_cast<char16_t>('w' + i);
    capture->Write(chars, 1, 2);
    capture->WriteLine(ScriptingStringNew("!"));
    EXPECT_EQ(ConsoleTestSeen(capture), "abxy!\n");

    struct BadRange
    {
        int32_t index;
        int32_t count;
        const char* exceptionClass;
    };
    for (const BadRange& bad : {BadRange{-1, 1, "ArgumentOutOfRangeException"}, BadRange{0, -1, "ArgumentOutOfRangeException"},
                                BadRange{3, 2, "ArgumentException"}})
    {
        try
        {
            capture->Write(chars, bad.index, bad.count);
            ADD_FAILURE() << bad.index << "," << bad.count;
        }
        catch (const ScriptingManagedException& e)
        {
            EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(e.GetException())), bad.exceptionClass);
        }
    }
    EXPECT_EQ(ConsoleTestSeen(capture), "abxy!\n") << "nothing written by a bad range";
}

TEST(ScriptConsole, OutputGoesToTheWriterScriptCodeInstalls)
{
    ScriptingTextWriter* standard = ScriptConsoleGetOut();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(standard->get_Encoding()->get_WebName()), "utf-8");
    EXPECT_EQ(ScriptEncodingUTF8(), ScriptEncodingUTF8()) << "one encoding object";

    auto* capture = ScriptNew<ConsoleTest::Capture>();
    ScriptConsoleSetOut(capture);
    ScriptConsoleWrite(ScriptingStringNew("hit"));
    ScriptConsoleWriteLine(ScriptingStringNew(" run"));
    EXPECT_EQ(ConsoleTestSeen(capture), "hit run\n");
    EXPECT_EQ(ScriptConsoleGetOut(), capture);
    EXPECT_THROW(ScriptConsoleSetOut(nullptr), ScriptingManagedException);
    EXPECT_EQ(ScriptConsoleGetOut(), capture);
    ScriptConsoleSetOut(standard);
    EXPECT_NE(ScriptingClassFromName("mscorlib.dll", "System.IO", "TextWriter"), nullptr);
    EXPECT_NE(ScriptingClassFromName("mscorlib.dll", "System", "Console"), nullptr);
}
