#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/LogWriterBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptingApi.h"

using namespace lifecycletests;

namespace
{
using LogWriterBindings = LifecycleTest;

// The text goes to the console as it is: a "%" in it is not a format, and
// nothing reaches the log handlers.
TEST_F(LogWriterBindings, PrintsTheTextUnchangedToTheConsoleOnly)
{
    RegisterScriptBindingInternalCalls();
    auto write = reinterpret_cast<void (*)(ScriptingStringPtr)>(
        RuntimeResolveInternalCall("NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl"));
    ASSERT_NE(write, nullptr);
    std::vector<std::string> lines;
    {
        ScopedConsoleCapture console;
        m_Log.Clear();
        write(ScriptingStringNew("score 100% %s %d\n"));
        write(nullptr);
        lines = console.Get();
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "score 100% %s %d\n");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(m_Log.Entries().empty());
}
} // namespace
