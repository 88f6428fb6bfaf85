#include "Runtime/ScriptBindings/UnhandledExceptionBindings.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <thread>
#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
int s_UnhandledBindingsExits = 0;
void UnhandledBindingsExit(int32_t status)
{
    EXPECT_EQ(status, EXIT_FAILURE);
    ++s_UnhandledBindingsExits;
}

class UnhandledExceptionBindings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_UnhandledBindingsExits = 0;
        ClearUnhandledScriptExceptionRecord();
        SetProcessExitFunction(&UnhandledBindingsExit);
    }
    void TearDown() override
    {
        SetProcessExitFunction(nullptr);
        ClearUnhandledScriptExceptionRecord();
    }
};
} // namespace

TEST_F(UnhandledExceptionBindings, OnTheMainThreadRecordsTheTextsAndEndsTheProcess)
{
    RegisterAllInternalCalls();
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler(System.String,System.String,System.String)"),
              reinterpret_cast<const void*>(&UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler));
    UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler(ScriptingStringNew("System.InvalidOperationException"), ScriptingStringNew("broken"),
                                                                        nullptr);
    const UnhandledScriptExceptionRecord record = GetUnhandledScriptExceptionRecord();
    EXPECT_TRUE(record.marked);
    EXPECT_EQ(record.typeName, "System.InvalidOperationException");
    EXPECT_EQ(record.message, "broken");
    EXPECT_EQ(record.stackTrace, "");
    EXPECT_EQ(s_UnhandledBindingsExits, 1);
}

TEST_F(UnhandledExceptionBindings, ElsewhereDoesNothing)
{
    std::thread([] {
        ScriptingThreadAttachIfNeeded();
        UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler(ScriptingStringNew("T"), ScriptingStringNew("M"), ScriptingStringNew("S"));
    }).join();
    EXPECT_FALSE(GetUnhandledScriptExceptionRecord().marked);
    EXPECT_EQ(s_UnhandledBindingsExits, 0);
}
