#include "Platform/Host/iOS/UnhandledScriptExceptionRecord.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include "Platform/Host/iOS/ProcessCrashInfo.h"

namespace
{
int s_UnhandledRecordTestsExitStatus = -1;
void UnhandledRecordTestsExit(int32_t status)
{
    s_UnhandledRecordTestsExitStatus = status;
}
}  // namespace

TEST(UnhandledScriptExceptionRecord, KeepsCopiesOfTheTextsAndTheMarker)
{
    ClearUnhandledScriptExceptionRecord();
    EXPECT_FALSE(GetUnhandledScriptExceptionRecord().marked);
    std::string type = "System.InvalidOperationException";
    RecordUnhandledScriptException(type.c_str(), "broken", nullptr);
    type = "changed";
    const UnhandledScriptExceptionRecord record = GetUnhandledScriptExceptionRecord();
    EXPECT_TRUE(record.marked);
    EXPECT_EQ(record.typeName, "System.InvalidOperationException") << "a copy";
    EXPECT_EQ(record.message, "broken");
    EXPECT_EQ(record.stackTrace, "");
    ClearUnhandledScriptExceptionRecord();
}

TEST(UnhandledScriptExceptionRecord, EndsTheProcessThroughTheSeam)
{
    const ProcessExitFunction previous = SetProcessExitFunction(&UnhandledRecordTestsExit);
    ExitProcessAbnormally();
    EXPECT_EQ(s_UnhandledRecordTestsExitStatus, EXIT_FAILURE);
    SetProcessExitFunction(previous);
}
