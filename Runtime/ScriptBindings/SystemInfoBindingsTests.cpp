#include <gtest/gtest.h>
#include <optional>
#include <string>
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/ScriptBindings/SystemInfoBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

using namespace lifecycletests;

namespace
{
class SystemInfoShell : public shelltest::FakePlatformShell
{
public:
    const char* GetSystemName() override { return Ask(systemName); }
    const char* GetSystemVersion() override { return Ask(systemVersion); }
    const char* GetDeviceModel() override { return Ask(model); }
    const char* GetVendorIdentifier() override { return Ask(vendorIdentifier); }

    std::optional<std::string> systemName = std::string("iOS");
    std::optional<std::string> systemVersion = std::string("16.4");
    std::optional<std::string> model = std::string("iPhone14,2");
    std::optional<std::string> vendorIdentifier = std::string("0F6A1C52-73D4-4B8E-9A31-5D2C8E7F4B10");
    int asked = 0;

private:
    const char* Ask(const std::optional<std::string>& text)
    {
        ++asked;
        return text ? text->c_str() : nullptr;
    }
};

class SystemInfoBindings : public LifecycleTest
{
protected:
    SystemInfoShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};

    void SetUp() override
    {
        LifecycleTest::SetUp();
        SystemInfo_Bindings::ForgetDeviceTexts();
    }
    void TearDown() override
    {
        SystemInfo_Bindings::ForgetDeviceTexts();
        LifecycleTest::TearDown();
    }
};

TEST_F(SystemInfoBindings, DeviceTextsComeFromTheShellOnceAndAreKept)
{
    EXPECT_STREQ(SystemInfo_Bindings::GetOperatingSystem(), "iOS 16.4");
    EXPECT_STREQ(SystemInfo_Bindings::GetDeviceModel(), "iPhone14,2");
    EXPECT_STREQ(SystemInfo_Bindings::GetDeviceUniqueIdentifier(), "0F6A1C52-73D4-4B8E-9A31-5D2C8E7F4B10");
    const int asked = m_Shell.asked;
    EXPECT_EQ(asked, 4);
    m_Shell.systemVersion = std::string("17.0");
    m_Shell.model = std::string("iPad13,1");
    EXPECT_STREQ(SystemInfo_Bindings::GetOperatingSystem(), "iOS 16.4");
    EXPECT_STREQ(SystemInfo_Bindings::GetDeviceModel(), "iPhone14,2");
    EXPECT_STREQ(SystemInfo_Bindings::GetDeviceUniqueIdentifier(), "0F6A1C52-73D4-4B8E-9A31-5D2C8E7F4B10");
    EXPECT_EQ(m_Shell.asked, asked);
}

TEST_F(SystemInfoBindings, AnAbsentIdentifierIsNullAndStaysAbsent)
{
    m_Shell.vendorIdentifier.reset();
    m_Shell.systemName.reset();
    m_Shell.model.reset();
    EXPECT_EQ(SystemInfo_Bindings::GetDeviceUniqueIdentifier(), nullptr);
    EXPECT_STREQ(SystemInfo_Bindings::GetOperatingSystem(), " 16.4");
    EXPECT_STREQ(SystemInfo_Bindings::GetDeviceModel(), "");
    const int asked = m_Shell.asked;
    EXPECT_EQ(SystemInfo_Bindings::GetDeviceUniqueIdentifier(), nullptr);
    EXPECT_EQ(m_Shell.asked, asked);
}

TEST_F(SystemInfoBindings, OperatingSystemFamilyIsAlwaysOther)
{
    EXPECT_EQ(SystemInfo_Bindings::GetOperatingSystemFamily(), 0);
}

TEST_F(SystemInfoBindings, ScriptCallsGiveStringsAndNullForNoIdentifier)
{
    RegisterScriptBindingInternalCalls();
    auto call = [](const char* name) {
        return reinterpret_cast<ScriptingStringPtr (*)()>(RuntimeResolveInternalCall(name))();
    };
    EXPECT_EQ(ScriptingStringToUtf8(call("NuvexEngine.SystemInfo::GetOperatingSystem")), "iOS 16.4");
    EXPECT_EQ(ScriptingStringToUtf8(call("NuvexEngine.SystemInfo::GetDeviceModel")), "iPhone14,2");
    m_Shell.vendorIdentifier.reset();
    EXPECT_EQ(call("NuvexEngine.SystemInfo::GetDeviceUniqueIdentifier"), nullptr);
    auto family = reinterpret_cast<int (*)()>(RuntimeResolveInternalCall("NuvexEngine.SystemInfo::GetOperatingSystemFamily"));
    EXPECT_EQ(family(), 0);
}

// The text goes to the console as it is: a "%" in it is not a format, and
// nothing reaches the log handlers.
TEST_F(SystemInfoBindings, LogWriterPrintsTheTextUnchangedToTheConsoleOnly)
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
