#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include "Runtime/ScriptBindings/DebugLogBindings.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/Vector3.h"

using NuvexEngine::Debug;
using NuvexEngine::Logger;
using ScriptApiTestSupport::RaisedBy;

namespace
{
// Stands in for the engine's log natives: records what reaches them.
struct DebugTestEntry
{
    NuvexEngine::LogType type;
    std::string text;
    void* context;
};
std::vector<DebugTestEntry> s_DebugTestEntries;

void DebugTestInternalLog(NuvexEngine::LogType type, ScriptingStringPtr text, NuvexEngine::Object* context)
{
    s_DebugTestEntries.push_back({type, ScriptingStringToUtf8(text), context});
}

void DebugTestInternalLogException(ScriptingExceptionObject* exception, NuvexEngine::Object* context)
{
    s_DebugTestEntries.push_back({NuvexEngine::LogType::Exception, ScriptingExceptionGetMessage(exception), context});
}

class DebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.DebugLogHandler::Internal_Log", reinterpret_cast<const void*>(&DebugTestInternalLog));
        AddInternalCall("NuvexEngine.DebugLogHandler::Internal_LogException", reinterpret_cast<const void*>(&DebugTestInternalLogException));
        s_DebugTestEntries.clear();
        Logger* logger = DefaultLogger();
        logger->set_logEnabled(true);
        logger->set_filterLogType(NuvexEngine::LogType::Log);
    }
    void TearDown() override { SetUp(); }

    static Logger* DefaultLogger() { return dynamic_cast<Logger*>(Debug::get_defaultLogger()); }
    static ScriptingObjectPtr Text(const char* text) { return ScriptingStringNew(text); }
    static ScriptingExceptionObject* AnException()
    {
        return static_cast<ScriptingExceptionObject*>(ScriptingCreateInvalidOperationException("broken"));
    }
    static std::vector<NuvexEngine::LogType> Types()
    {
        std::vector<NuvexEngine::LogType> types;
        for (const DebugTestEntry& entry : s_DebugTestEntries)
            types.push_back(entry.type);
        return types;
    }
    // Log, warning, error and exception, once each.
    static void LogEveryKind()
    {
        Debug::Log(Text("log"));
        Debug::LogWarning(Text("warning"));
        Debug::LogError(Text("error"));
        Debug::LogException(AnException());
    }
};
}  // namespace

TEST_F(DebugTest, TheDefaultLoggerIsMadeOnceWithTheDefaults)
{
    Logger* logger = DefaultLogger();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(Debug::get_defaultLogger(), Debug::get_defaultLogger());
    EXPECT_TRUE(logger->get_logEnabled());
    EXPECT_EQ(logger->get_filterLogType(), NuvexEngine::LogType::Log);
    EXPECT_NE(dynamic_cast<NuvexEngine::DebugLogHandler*>(logger->get_logHandler()), nullptr);
}

TEST_F(DebugTest, AMessageReachesTheEngineAsItsText)
{
    Debug::Log(Text("hello"));
    Debug::Log(nullptr);
    Debug::Log(ScriptBox(NuvexEngine::Vector3(1, 2, 3)));
    int context = 0;
    Debug::LogWarning(Text("careful"), reinterpret_cast<NuvexEngine::Object*>(&context));
    ASSERT_EQ(s_DebugTestEntries.size(), 4u);
    EXPECT_EQ(s_DebugTestEntries[0].text, "hello");
    EXPECT_EQ(s_DebugTestEntries[0].type, NuvexEngine::LogType::Log);
    EXPECT_EQ(s_DebugTestEntries[1].text, Logger::kNullMessageText) << "a null message logs the fixed null text";
    EXPECT_EQ(s_DebugTestEntries[2].text, "(1.0, 2.0, 3.0)") << "an object logs its own text";
    EXPECT_EQ(s_DebugTestEntries[3].type, NuvexEngine::LogType::Warning);
    EXPECT_EQ(s_DebugTestEntries[3].context, &context);
}

TEST_F(DebugTest, FormatsUseTheClassLibrarysCompositeFormatting)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = ScriptBox(int32_t(1));
    (*args)[1] = ScriptBox(int32_t(2));
    Debug::LogFormat(ScriptingStringNew("{0}-{1}"), args);
    Debug::LogErrorFormat(ScriptingStringNew("{1}{0}"), args);
    ASSERT_EQ(s_DebugTestEntries.size(), 2u);
    EXPECT_EQ(s_DebugTestEntries[0].text, "1-2");
    EXPECT_EQ(s_DebugTestEntries[1].text, "21");
    EXPECT_EQ(s_DebugTestEntries[1].type, NuvexEngine::LogType::Error);

    EXPECT_EQ(RaisedBy([&] { Debug::LogFormat(ScriptingStringNew("{5}"), args); }).rfind("FormatException: ", 0), 0u);
    EXPECT_EQ(s_DebugTestEntries.size(), 2u) << "a bad format logs nothing";
}

TEST_F(DebugTest, TheFilterDropsTypesAboveIt)
{
    DefaultLogger()->set_filterLogType(NuvexEngine::LogType::Warning);
    LogEveryKind();
    EXPECT_EQ(Types(), (std::vector<NuvexEngine::LogType>{NuvexEngine::LogType::Warning, NuvexEngine::LogType::Error, NuvexEngine::LogType::Exception}));

    s_DebugTestEntries.clear();
    DefaultLogger()->set_filterLogType(NuvexEngine::LogType::Exception);
    LogEveryKind();
    EXPECT_EQ(Types(), (std::vector<NuvexEngine::LogType>{NuvexEngine::LogType::Exception})) << "a filter of 4 lets only exceptions pass";

    s_DebugTestEntries.clear();
    DefaultLogger()->set_filterLogType(NuvexEngine::LogType::Warning);
    ScriptingObjectArray* none = ScriptNewArray<ScriptingObject*>(0);
    Debug::LogWarningFormat(nullptr, ScriptingStringNew("kept"), none);
    DefaultLogger()->set_filterLogType(NuvexEngine::LogType::Assert);
    Debug::LogWarningFormat(nullptr, ScriptingStringNew("dropped"), none);
    Debug::LogErrorFormat(nullptr, ScriptingStringNew("passes"), none);
    ASSERT_EQ(s_DebugTestEntries.size(), 2u) << "the context forms go through the logger's own filter";
    EXPECT_EQ(s_DebugTestEntries[0].text, "kept");
    EXPECT_EQ(s_DebugTestEntries[1].text, "passes");
}

TEST_F(DebugTest, DisabledLoggingDropsEverythingExceptionsIncluded)
{
    DefaultLogger()->set_logEnabled(false);
    LogEveryKind();
    EXPECT_TRUE(s_DebugTestEntries.empty());
    DefaultLogger()->set_logEnabled(true);
    Debug::LogException(AnException());
    ASSERT_EQ(s_DebugTestEntries.size(), 1u);
    EXPECT_EQ(s_DebugTestEntries[0].text, "broken");
}

TEST_F(DebugTest, TheDebugBuildFlagIsTheEngines)
{
    RegisterDebugLogInternalCalls();
    EXPECT_EQ(Debug::get_isDebugBuild(), DebugLog_Bindings::GetIsDebugBuild());
}

TEST_F(DebugTest, EveryFilterAllowsTheTypesUpToItAndExceptionsAlways)
{
    using NuvexEngine::LogType;
    const LogType types[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception};
    Logger* logger = DefaultLogger();
    for (LogType filter : types)
    {
        logger->set_filterLogType(filter);
        for (LogType type : types)
        {
            const bool expected = type == LogType::Exception || (filter != LogType::Exception && type <= filter);
            EXPECT_EQ(logger->IsLogTypeAllowed(type), expected)
                << "filter " << static_cast<int>(filter) << " type " << static_cast<int>(type);
        }
    }
    logger->set_logEnabled(false);
    for (LogType type : types)
        EXPECT_FALSE(logger->IsLogTypeAllowed(type)) << static_cast<int>(type);
}

TEST_F(DebugTest, EveryMemberReachesTheHandlerWithItsTypeAndContext)
{
    using NuvexEngine::LogType;
    int place = 0;
    auto* context = reinterpret_cast<NuvexEngine::Object*>(&place);
    ScriptingObjectArray* none = ScriptNewArray<ScriptingObject*>(0);
    DefaultLogger()->set_filterLogType(LogType::Log);
    Debug::Log(Text("a"), context);
    Debug::LogError(Text("b"));
    Debug::LogError(Text("c"), context);
    Debug::LogErrorFormat(context, ScriptingStringNew("d"), none);
    Debug::LogWarning(Text("e"));
    Debug::LogWarningFormat(context, ScriptingStringNew("f"), none);
    Debug::LogException(AnException(), context);
    const struct
    {
        LogType type;
        const char* text;
        bool withContext;
    } expected[] = {{LogType::Log, "a", true},     {LogType::Error, "b", false},   {LogType::Error, "c", true},
                    {LogType::Error, "d", true},   {LogType::Warning, "e", false}, {LogType::Warning, "f", true},
                    {LogType::Exception, "broken", true}};
    ASSERT_EQ(s_DebugTestEntries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(s_DebugTestEntries[i].type, expected[i].type) << i;
        EXPECT_EQ(s_DebugTestEntries[i].text, expected[i].text) << i;
        EXPECT_EQ(s_DebugTestEntries[i].context, expected[i].withContext ? static_cast<void*>(context) : nullptr) << i;
    }
}
