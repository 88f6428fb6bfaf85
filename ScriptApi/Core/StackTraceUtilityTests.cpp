#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptStackTrace.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/StackTraceUtility.h"

using NuvexEngine::StackTraceUtility;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace StackTraceUtilityTest
{
int s_LogsLine;
int s_CallerLine;
int s_ThrowLine;
volatile int s_UtilityTestSink;

// Game code: out of line, no tail calls, so each keeps its frame.
class Game : public ScriptingObject
{
public:
    [[gnu::noinline]] static ScriptingStringPtr Logs()
    {
        s_LogsLine = __LINE__ + 1;
        ScriptingStringPtr text = StackTraceUtility::ExtractStackTrace();
        s_UtilityTestSink = 1;
        return text;
    }
    [[gnu::noinline]] static ScriptingStringPtr Caller(int32_t, ScriptingStringPtr)
    {
        s_CallerLine = __LINE__ + 1;
        ScriptingStringPtr text = Logs();
        s_UtilityTestSink = 2;
        return text;
    }
    [[gnu::noinline]] static void Fails()
    {
        s_ThrowLine = __LINE__ + 1;
        ScriptingRaiseInvalidOperation("failed");
        s_UtilityTestSink = 3;
    }
    void WithBytes(ScriptingArrayOf<uint8_t>*, float) {}
};

// A class without a namespace.
class Loose : public ScriptingObject
{
public:
    static void Run() {}
};
}  // namespace StackTraceUtilityTest

NUVEX_SCRIPT_CLASS(StackTraceUtilityTest::Game, ScriptingObject, "Assembly-CSharp.dll", "StackTraceUtilityTest", "Game");
NUVEX_SCRIPT_METHOD(StackTraceUtilityTest::Game, Logs);
NUVEX_SCRIPT_METHOD(StackTraceUtilityTest::Game, Caller);
NUVEX_SCRIPT_METHOD(StackTraceUtilityTest::Game, Fails);
NUVEX_SCRIPT_METHOD(StackTraceUtilityTest::Game, WithBytes);
NUVEX_SCRIPT_CLASS(StackTraceUtilityTest::Loose, ScriptingObject, "Assembly-CSharp.dll", "", "Loose");
NUVEX_SCRIPT_METHOD(StackTraceUtilityTest::Loose, Run);

namespace
{
using StackTraceUtilityTest::Game;

class StackTraceUtilityFixture : public ::testing::Test
{
protected:
    void SetUp() override { StackTraceUtility::SetProjectFolder(ScriptingStringNew("")); }
    void TearDown() override { StackTraceUtility::SetProjectFolder(ScriptingStringNew("")); }

    struct WantedFrame
    {
        ScriptingClassPtr klass;
        const char* method;
        int parameters;
        const char* file;  // null: no file information
        int line;
    };
    static ScriptingStackTrace* Trace(std::initializer_list<WantedFrame> wantedFrames)
    {
        auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
        trace->m_Frames = ScriptNewArray<ScriptingStackFrame*>(static_cast<int>(wantedFrames.size()));
        int i = 0;
        for (const WantedFrame& wanted : wantedFrames)
        {
            auto* frame = ScriptNew<ScriptingStackFrame>();
            frame->m_Method = ScriptingMethodGetInfoObject(ScriptingFindMethod(wanted.klass, wanted.method, wanted.parameters));
            frame->m_FileName = wanted.file != nullptr ? ScriptingStringNew(wanted.file) : nullptr;
            frame->m_LineNumber = wanted.line;
            trace->m_Frames->Begin()[i++] = frame;
        }
        return trace;
    }
    static std::string Post(const std::string& raw, bool strip)
    {
        return Utf8(StackTraceUtility::PostprocessStacktrace(ScriptingStringNew(raw.c_str()), strip));
    }
};
}  // namespace

TEST_F(StackTraceUtilityFixture, FrameLinesAreBuiltFromTheirParts)
{
    ScriptingStackTrace* trace = Trace({{ScriptingClassOf<Game>(), "WithBytes", 2, "/src/game/Game.cpp", 12},
                                        {ScriptingClassOf<StackTraceUtilityTest::Loose>(), "Run", 0, "/src/Loose.cpp", 3},
                                        {ScriptingClassOf<Game>(), "Logs", 0, nullptr, 0},
                                        {ScriptingClassOf<NuvexEngine::Debug>(), "get_isDebugBuild", 0, "/engine/Debug.cpp", 40}});
    EXPECT_EQ(Utf8(StackTraceUtility::FormatStackFrames(trace)),
              "StackTraceUtilityTest.Game:WithBytes(Byte[], Single) (at /src/game/Game.cpp:12)\n"
              "Loose:Run() (at /src/Loose.cpp:3)\n"
              "StackTraceUtilityTest.Game:Logs()\n"
              "NuvexEngine.Debug:get_isDebugBuild()\n") << "the engine's logging frames end at the line break";
}

TEST_F(StackTraceUtilityFixture, TheProjectFolderIsCutFromFileNamesWithEitherSeparator)
{
    StackTraceUtility::SetProjectFolder(ScriptingStringNew("C:\\work\\proj\\"));
    EXPECT_EQ(Utf8(StackTraceUtility::projectFolder), "C:/work/proj/");
    ScriptingStackTrace* trace = Trace({{ScriptingClassOf<StackTraceUtilityTest::Loose>(), "Run", 0, "C:\\work\\proj\\Assets\\A.cpp", 5},
                                        {ScriptingClassOf<StackTraceUtilityTest::Loose>(), "Run", 0, "C:/work/proj/B.cpp", 6},
                                        {ScriptingClassOf<StackTraceUtilityTest::Loose>(), "Run", 0, "D:/other/C.cpp", 7}});
    EXPECT_EQ(Utf8(StackTraceUtility::FormatStackFrames(trace)),
              "Loose:Run() (at Assets\\A.cpp:5)\nLoose:Run() (at B.cpp:6)\nLoose:Run() (at D:/other/C.cpp:7)\n");
}

TEST_F(StackTraceUtilityFixture, ExtractStackTraceShowsTheCallersButNotItself)
{
    const std::string text = Utf8(Game::Caller(1, nullptr));
    const std::string file = __FILE__;
    // The folder the compiler recorded for this file, as the engine would set it.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }();
    ASSERT_EQ(lines.size(), 2u) << text;
    const std::string logsPrefix = "StackTraceUtilityTest.Game:Logs() (at ";
    ASSERT_EQ(lines[0].compare(0, logsPrefix.size(), logsPrefix), 0) << lines[0];
    const std::string suffix = "StackTraceUtilityTests.cpp:" + std::to_string(StackTraceUtilityTest::s_LogsLine) + ")";
    EXPECT_EQ(lines[0].substr(lines[0].size() - suffix.size()), suffix);
    const std::string recorded = lines[0].substr(logsPrefix.size(), lines[0].size() - logsPrefix.size() - suffix.size());
    EXPECT_EQ(lines[1], "StackTraceUtilityTest.Game:Caller(Int32, String) (at " + recorded + "StackTraceUtilityTests.cpp:" +
                            std::to_string(StackTraceUtilityTest::s_CallerLine) + ")");

    StackTraceUtility::SetProjectFolder(ScriptingStringNew(recorded.c_str()));
    EXPECT_EQ(Utf8(Game::Caller(1, nullptr)), "StackTraceUtilityTest.Game:Logs() (at StackTraceUtilityTests.cpp:" +
                                                  std::to_string(StackTraceUtilityTest::s_LogsLine) + ")\nStackTraceUtilityTest.Game:Caller(Int32, String) (at " +
                                                  "StackTraceUtilityTests.cpp:" + std::to_string(StackTraceUtilityTest::s_CallerLine) + ")\n");
}

TEST_F(StackTraceUtilityFixture, TheMessageIsTheInnermostsAndTheTraceCarriesTheOuterOnes)
{
    auto* inner = static_cast<ScriptingExceptionObject*>(ScriptingCreateInvalidOperationException("   "));
    inner->m_StackTrace = ScriptingStringNew("T-inner");
    auto* middle = static_cast<ScriptingExceptionObject*>(ScriptingCreateArgumentException("middle"));
    middle->m_StackTrace = ScriptingStringNew("T-middle");
    middle->m_InnerException = inner;
    auto* outer = static_cast<ScriptingExceptionObject*>(ScriptingCreateInvalidOperationException("outer"));
    outer->m_StackTrace = ScriptingStringNew("T-outer");
    outer->m_InnerException = middle;
    ScriptingStringPtr message = nullptr;
    ScriptingStringPtr stack = nullptr;
    StackTraceUtility::ExtractStringFromExceptionInternal(outer, message, stack);
    EXPECT_EQ(Utf8(message), "InvalidOperationException") << "a message of spaces only: the type name alone";
    EXPECT_EQ(Utf8(stack), "T-inner\n ---> ArgumentException: middle\nT-middle\n ---> InvalidOperationException: outer\nT-outer\n");

    inner->m_Message = ScriptingStringNew(" padded ");
    StackTraceUtility::ExtractStringFromExceptionInternal(inner, message, stack);
    EXPECT_EQ(Utf8(message), "InvalidOperationException:  padded ") << "kept untrimmed";
}

TEST_F(StackTraceUtilityFixture, ARaisedExceptionsTraceIsItsStackWhenRaised)
{
    ScriptingExceptionPtr raised = nullptr;
    try
    {
        Game::Fails();
    }
    catch (const ScriptingManagedException& e)
    {
        raised = e.GetException();
    }
    ScriptingStringPtr message = nullptr;
    ScriptingStringPtr stack = nullptr;
    StackTraceUtility::ExtractStringFromExceptionInternal(raised, message, stack);
    EXPECT_EQ(Utf8(message), "InvalidOperationException: failed");
    const std::string text = Utf8(stack);
    const std::string head = "StackTraceUtilityTest.Game:Fails() (at ";
    const std::string tail = "StackTraceUtilityTests.cpp:" + std::to_string(StackTraceUtilityTest::s_ThrowLine) + ")\n\n";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

TEST_F(StackTraceUtilityFixture, OnlyExceptionsAreTurnedIntoText)
{
    ScriptingStringPtr message = nullptr;
    ScriptingStringPtr stack = nullptr;
    EXPECT_EQ(RaisedBy([&] { StackTraceUtility::ExtractStringFromExceptionInternal(nullptr, message, stack); }),
              "ArgumentException: ExtractStringFromExceptionInternal called with null exception");
    EXPECT_EQ(RaisedBy([&] { StackTraceUtility::ExtractStringFromExceptionInternal(ScriptingStringNew("x"), message, stack); }),
              "ArgumentException: ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception");
    EXPECT_EQ(message, nullptr);
}

TEST_F(StackTraceUtilityFixture, FixedTracePrefixesWantAString)
{
    EXPECT_TRUE(StackTraceUtility::HasFixedTracePrefix(ScriptingStringNew("System.String:Concat()")));
    EXPECT_TRUE(StackTraceUtility::HasFixedTracePrefix(ScriptingStringNew("NuvexEngine.Debug:Log(Object)")));
    EXPECT_FALSE(StackTraceUtility::HasFixedTracePrefix(ScriptingStringNew("Game.Player:Run()")));
    EXPECT_FALSE(StackTraceUtility::HasFixedTracePrefix(ScriptingStringNew("system.x")));
    const int32_t number = 3;
    ScriptingObjectPtr boxed = ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<int32_t>::Resolve()), &number);
    EXPECT_EQ(RaisedBy([&] { StackTraceUtility::HasFixedTracePrefix(boxed); }).substr(0, 21), "InvalidCastException:");
}

TEST_F(StackTraceUtilityFixture, PostprocessingSkipsStopsCutsAndDrops)
{
    EXPECT_EQ(Utf8(StackTraceUtility::PostprocessStacktrace(nullptr, true)), "");
    const struct
    {
        const char* raw;
        const char* stripped;
        const char* kept;
    } cases[] = {
        // empty lines and the skip prefix go either way; lines are trimmed
        {"  Game.A:Run()  \n\n in (unmanaged) x\nGame.B:Go()", "Game.A:Run()\nGame.B:Go()\n", "Game.A:Run()\nGame.B:Go()\n"},
        // the stop prefix ends the text only when stripping
        {"Game.A:Run()\nNuvexEngine.PlayerLoop:Tick()\nGame.B:Go()", "Game.A:Run()\n", "Game.A:Run()\nNuvexEngine.PlayerLoop:Tick()\nGame.B:Go()\n"},
        // of two engine lines only the second stays; a lone engine line is cut at its location
        {"System.X:A() (at a.cpp:1)\nNuvexEngine.Y:B() (at b.cpp:2)\nGame.C:C()", "NuvexEngine.Y:B()\nGame.C:C()\n",
         "System.X:A() (at a.cpp:1)\nNuvexEngine.Y:B() (at b.cpp:2)\nGame.C:C()\n"},
        // the last line is never cut
        {"Game.C:C()\nSystem.X:A() (at a.cpp:1)", "Game.C:C()\nSystem.X:A() (at a.cpp:1)\n", "Game.C:C()\nSystem.X:A() (at a.cpp:1)\n"},
        // the logging plumbing is dropped; a bracketed line only when stripping
        {"NuvexEngine.StackTraceUtility:ExtractStackTrace()\nNuvexEngine.Logger:Log()\n[0x0001 native]\nGame.C:C()", "Game.C:C()\n",
         "[0x0001 native]\nGame.C:C()\n"},
        // the 3-character prefix, the address range, the removable text, backslashes, the 5-character location marker
        {"at Game.A:Run () [0x00012] in: C:\\src\\A.cpp:4", "Game.A:Run () (at C:/src/A.cpp:4)\n", "Game.A:Run () (at C:/src/A.cpp:4)\n"},
        {"Game.A:Run() in <unknown file>:0", "Game.A:Run()\n", "Game.A:Run()\n"},
        // a range whose end comes first is left alone
        {"Game.A:Run] [0x1", "Game.A:Run] [0x1\n", "Game.A:Run] [0x1\n"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Post(c.raw, true), c.stripped) << c.raw;
        EXPECT_EQ(Post(c.raw, false), c.kept) << c.raw;
    }
}

TEST_F(StackTraceUtilityFixture, PostprocessingRemovesTheProjectFolder)
{
    StackTraceUtility::SetProjectFolder(ScriptingStringNew("/home/dev/proj/"));
    EXPECT_EQ(Post("Game.A:Run() in: /home/dev/proj/Assets/A.cpp:9", false), "Game.A:Run() (at Assets/A.cpp:9)\n");
    EXPECT_EQ(Post("Game.A:Run() in: \\home\\dev\\proj\\Assets\\A.cpp:9", false), "Game.A:Run() (at Assets/A.cpp:9)\n");
}

// The engine reaches the exception text through the script runtime: the
// method must resolve (out texts by reference) or it is dropped from the
// class and every exception report loses its text.
TEST_F(StackTraceUtilityFixture, TheExceptionTextMethodIsKnownToTheScriptRuntime)
{
    ScriptingClassPtr klass = ScriptingClassOf<StackTraceUtility>();
    ASSERT_NE(klass, nullptr);
    bool found = false;
    for (int i = 0; i < ScriptingClassGetMethodCount(klass); ++i)
        found = found || std::string(ScriptingMethodGetName(ScriptingClassGetMethodAt(klass, i))) == "ExtractStringFromExceptionInternal";
    EXPECT_TRUE(found);
}
