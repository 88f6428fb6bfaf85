#include "Runtime/Logging/LogAssert.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Threads/CurrentThread.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::string Format(const char* format, va_list args)
{
    char buffer[4096];
    vsnprintf(buffer, sizeof(buffer), format, args);
    return buffer;
}

struct ConsoleLine
{
    int level;
    std::string text;
};

struct CallbackCall
{
    std::string message;
    std::string stackTrace;
    LogType type;
    bool onMainThread;
};

struct HandlerCall
{
    int handler;
    LogType type;
    std::string text;
};

// What the sink produced during one test; the fixture routes every output here.
struct Capture
{
    std::vector<ConsoleLine> console;
    bool consoleAnswer = false;
    std::vector<CallbackCall> callbacks;
    std::vector<HandlerCall> handlers;
    std::vector<StackTraceRequest> providerCalls;
    int reportsFromCallback = 0;
};
Capture* s_Capture = nullptr;

bool CaptureConsole(int level, const char* format, va_list args)
{
    s_Capture->console.push_back({level, Format(format, args)});
    return s_Capture->consoleAnswer;
}

void RecordLogCallback(const DebugLogEntry& entry, LogType type, bool onMainThread)
{
    s_Capture->callbacks.push_back({entry.message, entry.stackTrace, type, onMainThread});
}

void FirstHandler(LogType type, const char* format, va_list args)
{
    s_Capture->handlers.push_back({1, type, Format(format, args)});
}

void SecondHandler(LogType type, const char* format, va_list args)
{
    s_Capture->handlers.push_back({2, type, Format(format, args)});
}

void TestProvider(StackTraceRequest& request)
{
    s_Capture->providerCalls.push_back(request);
    request.file = "Script.cs";
    request.line = 42;
    request.strippedStackTrace = "Stripped()";
    request.stackTrace = "Full()";
}

const StackTraceLogType kDefaultModes[kLogTypeCount] = {kStackTraceScriptOnly, kStackTraceScriptOnly,
                                                        kStackTraceScriptOnly, kStackTraceNone,
                                                        kStackTraceScriptOnly, kStackTraceScriptOnly};

void RestoreDefaultStackTraceModes()
{
    for (int t = 0; t < kLogTypeCount; ++t)
    {
        SetStackTraceMode(static_cast<LogType>(t), kStackTraceNotSet);
        SetDefaultStackTraceMode(static_cast<LogType>(t), kDefaultModes[t]);
    }
}

class LogAssert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Capture = &m_Capture;
        SetCurrentThreadAsMainThread();
        SetLogConsoleCallback(&CaptureConsole);
    }

    void TearDown() override
    {
        SetLogConsoleCallback(nullptr);
        SetLogConsoleFile(nullptr);
        SetStackTraceProvider(nullptr);
        SetLogEntryObserver(nullptr);
        GetGlobalCallbacks().logMessage.Unregister(&RecordLogCallback);
        DestroyLogHandlers();
        RestoreDefaultStackTraceModes();
        s_Capture = nullptr;
    }

    static DebugLogEntry Entry(const char* message, int32_t mode)
    {
        DebugLogEntry entry;
        entry.message = message;
        entry.mode = mode;
        return entry;
    }

    std::string AllConsoleText() const
    {
        std::string text;
        for (const ConsoleLine& line : m_Capture.console)
            text += line.text;
        return text;
    }

    Capture m_Capture;
};
}

TEST_F(LogAssert, ModeWordsMapToLogTypes)
{
    struct Row { int32_t mode; LogType type; };
    const Row rows[] = {
        {0x20000, kLogTypeException}, {0x20001, kLogTypeException}, {0x460100, kLogTypeException},
        {0x1, kLogTypeError}, {0x10, kLogTypeError}, {0x40, kLogTypeError}, {0x100, kLogTypeError},
        {0x800, kLogTypeError}, {0x2000, kLogTypeError}, {0x11, kLogTypeError}, {0x8011, kLogTypeError},
        {0x3, kLogTypeError}, {0x201, kLogTypeError},
        {0x2, kLogTypeAssert}, {0x200000, kLogTypeAssert}, {0x282, kLogTypeAssert},
        {0x80, kLogTypeWarning}, {0x200, kLogTypeWarning}, {0x1000, kLogTypeWarning}, {0x40200, kLogTypeWarning},
        {0x0, kLogTypeLog}, {0x4, kLogTypeLog}, {0x400, kLogTypeLog}, {0x40000, kLogTypeLog}, {0x400000, kLogTypeLog},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.type, GetLogTypeFromMode(r.mode)) << "mode 0x" << std::hex << r.mode;
}

TEST_F(LogAssert, ModeWordsMapToConsoleLevels)
{
    struct Row { int32_t mode; int level; };
    const Row rows[] = {
        {0x4, 3}, {0x400, 3}, {0x204, 3}, {0x80, 2}, {0x200, 2}, {0x202, 2},
        {0x2, 1}, {0x200000, 1}, {0x1, 0}, {0x0, 0}, {0x20000, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.level, GetConsoleLevelFromMode(r.mode)) << "mode 0x" << std::hex << r.mode;
}

TEST_F(LogAssert, ConsoleLinesFollowTheFixedFormats)
{
    struct Row
    {
        const char* name;
        int32_t mode;
        const char* message;
        const char* file;
        int32_t line;
        int32_t errorNum;
        LogType fullModeType; // kLogTypeCount: defaults only
        const char* expected;
    };
    const Row rows[] = {
        {"error with line", kLogModeError, "Bad thing", "", 128, 0, kLogTypeCount, "Bad thing (Filename:  Line: 128)\n"},
        {"log with defaults", kLogModeLog, "Plain", "", -1, 0, kLogTypeCount, "Plain\n"},
        {"error number", kLogModeError, "Failed", "File.cpp", 3, 7, kLogTypeCount,
         "Failed (Error: 7 Filename: File.cpp Line: 3)\n"},
        {"message with line break", kLogModeError, "Two\nlines", "", -1, 0, kLogTypeCount,
         "Two\nlines \n(Filename:  Line: -1)\n\n"},
        {"full stack trace", kLogModeError, "Deep", "", -1, 0, kLogTypeError,
         "Deep\nStacktrace is not supported on this platform. \n(Filename:  Line: -1)\n\n"},
        {"no stack trace under full mode", kLogModeError | kLogModeNoStackTrace, "Shallow", "", -1, 0, kLogTypeError,
         "Shallow (Filename:  Line: -1)\n"},
        {"full mode makes log lines long", kLogModeLog, "Loud", "", -1, 0, kLogTypeLog,
         "Loud\nStacktrace is not supported on this platform. \n(Filename:  Line: -1)\n\n"},
    };
    for (const Row& r : rows)
    {
        RestoreDefaultStackTraceModes();
        if (r.fullModeType != kLogTypeCount)
            SetStackTraceMode(r.fullModeType, kStackTraceFull);
        m_Capture.console.clear();
        DebugLogEntry entry = Entry(r.message, r.mode);
        entry.file = r.file;
        entry.line = r.line;
        entry.errorNum = r.errorNum;
        ReportDebugMessage(entry);
        EXPECT_EQ(r.expected, AllConsoleText()) << r.name;
    }
}

TEST_F(LogAssert, ScriptingModesPrintTheLongFormEvenWithoutStackTraces)
{
    SetStackTraceModeForAllTypes(kStackTraceNone);
    ReportDebugMessage(Entry("Script warning", kLogModeScriptingWarning));
    ReportDebugMessage(Entry("Script error", kLogModeScriptingError));
    ReportDebugMessage(Entry("Engine error", kLogModeError));
    EXPECT_EQ("Script warning (Filename:  Line: -1)\n"
              "Script error (Filename:  Line: -1)\n"
              "Engine error\n",
              AllConsoleText());
}

TEST_F(LogAssert, ImmediateEntriesKeepTheirOwnStackTrace)
{
    DebugLogEntry entry = Entry("Now", kLogModeError | kLogModeImmediate);
    entry.stackTrace = "Given()";
    ReportDebugMessage(entry);
    EXPECT_EQ("Now\nGiven() \n(Filename:  Line: -1)\n\n", AllConsoleText());

    // Without the immediate bit the sink computes the stack trace itself.
    m_Capture.console.clear();
    entry.mode = kLogModeError;
    ReportDebugMessage(entry);
    EXPECT_EQ("Now (Filename:  Line: -1)\n", AllConsoleText());
}

TEST_F(LogAssert, ConsoleLevelFollowsTheMode)
{
    ReportDebugMessage(Entry("e", kLogModeError));
    ReportDebugMessage(Entry("a", kLogModeAssert));
    ReportDebugMessage(Entry("w", kLogModeScriptingWarning));
    ReportDebugMessage(Entry("l", kLogModeLog));
    LogConsolePrintf("p %d\n", 5);
    ASSERT_EQ(5u, m_Capture.console.size());
    EXPECT_EQ(0, m_Capture.console[0].level);
    EXPECT_EQ(1, m_Capture.console[1].level);
    EXPECT_EQ(2, m_Capture.console[2].level);
    EXPECT_EQ(3, m_Capture.console[3].level);
    EXPECT_EQ(5, m_Capture.console[4].level);
    EXPECT_EQ("p 5\n", m_Capture.console[4].text);
}

TEST_F(LogAssert, ConsoleCallbackDecidesWhetherTheConsoleFileGetsTheText)
{
    FILE* file = tmpfile();
    ASSERT_NE(nullptr, file);
    SetLogConsoleFile(file);

    m_Capture.consoleAnswer = false;
    LogConsolePrintf("hidden\n");
    m_Capture.consoleAnswer = true;
    LogConsolePrintf("shown %s\n", "too");
    SetLogConsoleCallback(nullptr);
    LogString("no callback");

    EXPECT_EQ(2u, m_Capture.console.size()) << "the callback sees both texts";
    rewind(file);
    char buffer[256] = {};
    size_t read = fread(buffer, 1, sizeof(buffer) - 1, file);
    EXPECT_EQ("shown too\nno callback\n", std::string(buffer, read));
    SetLogConsoleFile(nullptr);
    fclose(file);
}

TEST_F(LogAssert, LogCallbacksReceiveEntryTypeAndThread)
{
    ASSERT_TRUE(GetGlobalCallbacks().logMessage.Register(&RecordLogCallback));
    ErrorString("On main");
    std::thread([] { WarningString("On worker"); }).join();
    DebugLogEntry silent = Entry("Not announced", kLogModeLog);
    silent.notifyCallbacks = false;
    ReportDebugMessage(silent);

    ASSERT_EQ(2u, m_Capture.callbacks.size());
    EXPECT_EQ("On main", m_Capture.callbacks[0].message);
    EXPECT_EQ(kLogTypeError, m_Capture.callbacks[0].type);
    EXPECT_TRUE(m_Capture.callbacks[0].onMainThread);
    EXPECT_EQ("On worker", m_Capture.callbacks[1].message);
    EXPECT_EQ(kLogTypeWarning, m_Capture.callbacks[1].type);
    EXPECT_FALSE(m_Capture.callbacks[1].onMainThread);
    EXPECT_EQ(3u, m_Capture.console.size()) << "an entry without notification is still printed";
}

TEST_F(LogAssert, HandlersGetEachEntryInRegistrationOrder)
{
    RegisterLogHandler(&FirstHandler);
    RegisterLogHandler(&SecondHandler);
    SetStackTraceProvider(&TestProvider);

    DebugLogEntry numbered = Entry("Numbered", kLogModeError);
    numbered.errorNum = 12;
    ReportDebugMessage(numbered);
    AssertString("With trace");
    SetStackTraceProvider(nullptr);
    AssertString("Without trace");
    LogString("Plain");

    const HandlerCall expected[] = {
        {1, kLogTypeError, "Numbered (Error: 12)\n\n"}, {2, kLogTypeError, "Numbered (Error: 12)\n\n"},
        {1, kLogTypeAssert, "Assertion failed: With trace\nStripped()\n\n"},
        {2, kLogTypeAssert, "Assertion failed: With trace\nStripped()\n\n"},
        {1, kLogTypeAssert, "Assertion failed: Without trace\n\n"},
        {2, kLogTypeAssert, "Assertion failed: Without trace\n\n"},
        {1, kLogTypeLog, "Plain\n\n"}, {2, kLogTypeLog, "Plain\n\n"},
    };
    ASSERT_EQ(std::size(expected), m_Capture.handlers.size());
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(expected[i].handler, m_Capture.handlers[i].handler) << i;
        EXPECT_EQ(expected[i].type, m_Capture.handlers[i].type) << i;
        EXPECT_EQ(expected[i].text, m_Capture.handlers[i].text) << i;
    }

    m_Capture.handlers.clear();
    UnregisterLogHandler(&FirstHandler);
    LogString("After");
    ASSERT_EQ(1u, m_Capture.handlers.size());
    EXPECT_EQ(2, m_Capture.handlers[0].handler);

    DestroyLogHandlers();
    m_Capture.handlers.clear();
    LogString("None left");
    EXPECT_TRUE(m_Capture.handlers.empty());
}

TEST_F(LogAssert, StackTraceModesStartAtTheirDefaults)
{
    for (int t = 0; t < kLogTypeCount; ++t)
    {
        EXPECT_EQ(kDefaultModes[t], GetStackTraceMode(static_cast<LogType>(t))) << t;
        EXPECT_EQ(kStackTraceNotSet, GetConfiguredStackTraceMode(static_cast<LogType>(t))) << t;
    }
}

TEST_F(LogAssert, ConfiguredModesWinOverDefaults)
{
    SetStackTraceMode(kLogTypeWarning, kStackTraceFull);
    SetStackTraceModeForAllTypes(kStackTraceNone);
    SetDefaultStackTraceMode(kLogTypeWarning, kStackTraceScriptOnly);
    EXPECT_EQ(kStackTraceNone, GetStackTraceMode(kLogTypeError));
    EXPECT_EQ(kStackTraceNone, GetStackTraceMode(kLogTypeDebug));
    EXPECT_EQ(kStackTraceFull, GetStackTraceMode(kLogTypeWarning));

    // Clearing the configured mode keeps the effective one until a default comes.
    SetStackTraceMode(kLogTypeWarning, kStackTraceNotSet);
    EXPECT_EQ(kStackTraceFull, GetStackTraceMode(kLogTypeWarning));
    SetDefaultStackTraceMode(kLogTypeWarning, kStackTraceScriptOnly);
    EXPECT_EQ(kStackTraceScriptOnly, GetStackTraceMode(kLogTypeWarning));

    SetStackTraceMode(static_cast<LogType>(9), kStackTraceFull);
    EXPECT_EQ(kStackTraceNone, GetStackTraceMode(static_cast<LogType>(9)));
}

TEST_F(LogAssert, ProviderFillsScriptOnlyStackTraces)
{
    ASSERT_TRUE(GetGlobalCallbacks().logMessage.Register(&RecordLogCallback));
    SetStackTraceProvider(&TestProvider);
    DebugLogEntry entry = Entry("From script", kLogModeError);
    entry.file = "Engine.cpp";
    entry.line = 9;
    entry.errorNum = 3;
    entry.instanceID = 77;
    ReportDebugMessage(entry);

    ASSERT_EQ(1u, m_Capture.providerCalls.size());
    const StackTraceRequest& asked = m_Capture.providerCalls[0];
    EXPECT_STREQ("From script", asked.message);
    EXPECT_EQ("Engine.cpp", asked.file);
    EXPECT_EQ(9, asked.line);
    EXPECT_EQ(3, asked.errorNum);
    EXPECT_EQ(kLogModeError, asked.mode);
    EXPECT_EQ(77, asked.instanceID);
    EXPECT_EQ("From script\nFull() \n(Error: 3 Filename: Script.cs Line: 42)\n\n", AllConsoleText());
    ASSERT_EQ(1u, m_Capture.callbacks.size());
    EXPECT_EQ("Full()", m_Capture.callbacks[0].stackTrace);
}

TEST_F(LogAssert, ProviderIsAskedOnlyInScriptOnlyModeWithStackTraces)
{
    SetStackTraceProvider(&TestProvider);
    ReportDebugMessage(Entry("No trace wanted", kLogModeError | kLogModeNoStackTrace));
    ReportDebugMessage(Entry("Log type is off", kLogModeLog));
    SetStackTraceMode(kLogTypeWarning, kStackTraceFull);
    ReportDebugMessage(Entry("Full mode", kLogModeScriptingWarning));
    ReportDebugMessage(Entry("Immediate", kLogModeError | kLogModeImmediate));
    EXPECT_TRUE(m_Capture.providerCalls.empty());
}

TEST_F(LogAssert, FullModeEntriesCarryTheUnsupportedText)
{
    ASSERT_TRUE(GetGlobalCallbacks().logMessage.Register(&RecordLogCallback));
    SetStackTraceMode(kLogTypeException, kStackTraceFull);
    ReportDebugMessage(Entry("Thrown", kLogModeException));
    ASSERT_EQ(1u, m_Capture.callbacks.size());
    EXPECT_EQ(kLogTypeException, m_Capture.callbacks[0].type);
    EXPECT_EQ("Stacktrace is not supported on this platform.", m_Capture.callbacks[0].stackTrace);
}

namespace
{
void ReportAgain(const DebugLogEntry&, LogType, bool)
{
    ++s_Capture->reportsFromCallback;
    LogString("Nested");
}
}

TEST_F(LogAssert, MessagesNestedDeeperThanOneLevelAreDropped)
{
    ASSERT_TRUE(GetGlobalCallbacks().logMessage.Register(&ReportAgain));
    LogString("Outer");
    GetGlobalCallbacks().logMessage.Unregister(&ReportAgain);

    EXPECT_EQ(2, m_Capture.reportsFromCallback) << "the outer and the first nested message reach the callback";
    EXPECT_EQ("Nested\nOuter\n", AllConsoleText());

    m_Capture.console.clear();
    LogString("Later");
    EXPECT_EQ("Later\n", AllConsoleText()) << "the depth is restored afterwards";
}

namespace
{
std::vector<std::string>* s_Observed = nullptr;
void Observe(const DebugLogEntry& entry)
{
    s_Observed->push_back(entry.message);
}
}

TEST_F(LogAssert, ObserverSeesEveryPrintedEntry)
{
    std::vector<std::string> observed;
    s_Observed = &observed;
    SetLogEntryObserver(&Observe);
    ErrorString("One");
    LogString("Two");
    SetLogEntryObserver(nullptr);
    LogString("Three");
    EXPECT_EQ((std::vector<std::string>{"One", "Two"}), observed);
}

namespace
{
DebugLogEntry s_LastEntry;
void KeepEntry(const DebugLogEntry& entry)
{
    s_LastEntry = entry;
}
}

TEST_F(LogAssert, EntryFromStringCarriesEveryField)
{
    SetLogEntryObserver(&KeepEntry);
    LogEntryFromString("Text", 4, "A.cpp", 10, kLogModeScriptingWarning, 5, 6, 7);
    EXPECT_EQ(4, s_LastEntry.errorNum);
    EXPECT_EQ(10, s_LastEntry.line);
    EXPECT_EQ(kLogModeScriptingWarning, s_LastEntry.mode);
    EXPECT_EQ(5, s_LastEntry.instanceID);
    EXPECT_EQ(6, s_LastEntry.identifier);
    EXPECT_EQ(7, s_LastEntry.context);
    EXPECT_TRUE(s_LastEntry.notifyCallbacks);
    EXPECT_EQ("Text (Error: 4 Filename: A.cpp Line: 10)\n", AllConsoleText());
}

TEST_F(LogAssert, AssertionsAreReportedAndTheProgramContinues)
{
    AssertMsg(1 + 1 == 2, "never shown");
    AssertMsg(1 + 1 == 3, "Arithmetic broke");
    ASSERT_EQ(1u, m_Capture.console.size());
    EXPECT_EQ(1, m_Capture.console[0].level);
    EXPECT_EQ("Arithmetic broke (Filename:  Line: -1)\n", m_Capture.console[0].text);
}

TEST_F(LogAssert, NullTextsReadAsEmpty)
{
    DebugLogEntry entry;
    entry.message = nullptr;
    entry.file = nullptr;
    entry.stackTrace = nullptr;
    entry.strippedStackTrace = nullptr;
    entry.mode = kLogModeError | kLogModeImmediate;
    ReportDebugMessage(entry);
    LogEntryFromString(nullptr, 0, nullptr, 1, kLogModeLog, 0, 0, 0);
    EXPECT_EQ(" (Filename:  Line: -1)\n\n", AllConsoleText());
}

TEST_F(LogAssert, LongMessagesPrintLineByLine)
{
    PrintLongMessage("a\n\nbcdefg\nhi", 3);
    std::vector<std::string> lines;
    for (const ConsoleLine& line : m_Capture.console)
        lines.push_back(line.text);
    EXPECT_EQ((std::vector<std::string>{"a\n", "bcd\n", "efg\n", "hi\n"}), lines);

    m_Capture.console.clear();
    const std::string longLine(2000, 'x');
    PrintLongMessage(longLine.c_str(), -1);
    ASSERT_EQ(2u, m_Capture.console.size());
    EXPECT_EQ(1024u, m_Capture.console[0].text.size());
    EXPECT_EQ(978u, m_Capture.console[1].text.size());
    EXPECT_EQ(kLogConsolePrintfLevel, m_Capture.console[0].level);

    m_Capture.console.clear();
    PrintLongMessage(nullptr, 10);
    PrintLongMessage("\n\n", 10);
    EXPECT_TRUE(m_Capture.console.empty());
}
