#include "ScriptApi/Core/UnhandledExceptionHandler.h"
#include <gtest/gtest.h>
#include <thread>
#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include "ScriptApi/Core/EngineObjectTestFixture.h"

namespace
{
int s_UnhandledHandlerTestsExits = 0;
void UnhandledHandlerTestsExit(int32_t)
{
    ++s_UnhandledHandlerTestsExits;
}

class ScriptUnhandledExceptionHandler : public engineobjecttests::EngineObjectFixture
{
protected:
    void SetUp() override
    {
        EngineObjectFixture::SetUp();
        s_UnhandledHandlerTestsExits = 0;
        ClearUnhandledScriptExceptionRecord();
        SetProcessExitFunction(&UnhandledHandlerTestsExit);
    }
    void TearDown() override
    {
        SetProcessExitFunction(nullptr);
        ClearUnhandledScriptExceptionRecord();
        EngineObjectFixture::TearDown();
    }
    static ScriptingExceptionObject* Chain()
    {
        auto* innermost = static_cast<ScriptingExceptionObject*>(ScriptingCreateArgumentException("innermost"));
        auto* middle = static_cast<ScriptingExceptionObject*>(ScriptingCreateInvalidOperationException("middle"));
        auto* outer = static_cast<ScriptingExceptionObject*>(ScriptingCreateNuvexException("outer"));
        middle->m_InnerException = innermost;
        outer->m_InnerException = middle;
        outer->m_StackTrace = ScriptingStringNew("at Game.Pitch()");
        return outer;
    }
};
}  // namespace

TEST_F(ScriptUnhandledExceptionHandler, ScriptStartUpInstallsTheContextAndTheCatcher)
{
    ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
    ScriptingAppDomain::s_UnhandledException = nullptr;
    GetCodeManagerIfExists()->PostLoadSetup(kDefaultPostLoadSetup);
    ScriptingSynchronizationContext* context = ScriptingSynchronizationContext::get_Current();
    ASSERT_NE(context, nullptr);
    EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(context)), "NuvexSynchronizationContext");
    ASSERT_NE(ScriptingAppDomain::s_UnhandledException, nullptr);
    EXPECT_EQ(ScriptingAppDomain::s_UnhandledException->GetMethod(),
              ScriptingFindMethodByName(ScriptingClassOf<NuvexEngine::UnhandledExceptionHandler>(), "OnUnhandledException"));
    EXPECT_EQ(ScriptingAppDomain::s_UnhandledException->GetEntryCount(), 1);
    ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
}

TEST_F(ScriptUnhandledExceptionHandler, LogsTheChainOutermostFirstThenRecordsAndEnds)
{
    NuvexEngine::UnhandledExceptionHandler::RegisterUECatcher();
    ASSERT_NE(NuvexEngine::UnhandledExceptionHandler::s_Handler, nullptr);
    EXPECT_TRUE(ScriptingRaiseUnhandledException(Chain(), true)) << "the domain's event reaches the catcher";
    const auto& logged = engineobjecttests::ScriptLogEntries();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].text, "NuvexException: outer");
    EXPECT_EQ(logged[1].text, "InvalidOperationException: middle");
    EXPECT_EQ(logged[2].text, "ArgumentException: innermost");
    const UnhandledScriptExceptionRecord record = GetUnhandledScriptExceptionRecord();
    EXPECT_TRUE(record.marked);
    EXPECT_EQ(record.typeName, "NuvexEngine.NuvexException");
    EXPECT_EQ(record.message, "outer");
    EXPECT_EQ(record.stackTrace, "at Game.Pitch()");
    EXPECT_EQ(s_UnhandledHandlerTestsExits, 1);
}

TEST_F(ScriptUnhandledExceptionHandler, ANonExceptionObjectIsPassedOnAsThreeNullsUnlogged)
{
    auto* args = ScriptNew<ScriptingUnhandledExceptionEventArgs>();
    args->m_ExceptionObject = ScriptingStringNew("thrown text");
    NuvexEngine::UnhandledExceptionHandler::OnUnhandledException(nullptr, args);
    EXPECT_TRUE(engineobjecttests::ScriptLogEntries().empty());
    const UnhandledScriptExceptionRecord record = GetUnhandledScriptExceptionRecord();
    EXPECT_TRUE(record.marked);
    EXPECT_EQ(record.typeName + record.message + record.stackTrace, "");
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([] { NuvexEngine::UnhandledExceptionHandler::OnUnhandledException(nullptr, nullptr); })
                  .rfind("NullReferenceException", 0),
              0u);
}

TEST_F(ScriptUnhandledExceptionHandler, OffTheMainThreadOnlyLogs)
{
    auto* args = ScriptNew<ScriptingUnhandledExceptionEventArgs>();
    args->m_ExceptionObject = Chain();
    std::thread([args] {
        ScriptingThreadAttachIfNeeded();
        NuvexEngine::UnhandledExceptionHandler::OnUnhandledException(nullptr, args);
    }).join();
    EXPECT_EQ(engineobjecttests::ScriptLogEntries().size(), 3u);
    EXPECT_FALSE(GetUnhandledScriptExceptionRecord().marked);
    EXPECT_EQ(s_UnhandledHandlerTestsExits, 0);
}
