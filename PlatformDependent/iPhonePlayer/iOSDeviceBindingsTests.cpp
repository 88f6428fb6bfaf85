#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <thread>
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
// The notification records as a test feeds them: a token once the shell
// "registered", and a note of every release with the thread it ran on.
struct DeviceBindingsTestRecords
{
    static inline std::vector<uint8_t> token;
    static inline bool registered = false;
    static inline std::string released;
    static inline std::thread::id releaseThread;

    static bool CopyToken(std::vector<uint8_t>& out)
    {
        if (!registered)
            return false;
        out = token;
        return true;
    }
    static void ReleaseLocal(void* notification)
    {
        released += "local:" + std::to_string(*static_cast<int*>(notification)) + " ";
        releaseThread = std::this_thread::get_id();
    }
    static void DestroyRemote(void* notification)
    {
        released += "remote:" + std::to_string(*static_cast<int*>(notification)) + " ";
        releaseThread = std::this_thread::get_id();
    }
};

const NotificationRecordServices kDeviceBindingsTestServices = {&DeviceBindingsTestRecords::CopyToken, &DeviceBindingsTestRecords::ReleaseLocal,
                                                                &DeviceBindingsTestRecords::DestroyRemote};

class IOSDeviceBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceBindingsTestRecords::registered = false;
        DeviceBindingsTestRecords::token.clear();
        DeviceBindingsTestRecords::released.clear();
        m_Previous = SetNotificationRecordServices(&kDeviceBindingsTestServices);
    }
    void TearDown() override { SetNotificationRecordServices(m_Previous); }
    const NotificationRecordServices* m_Previous = nullptr;
};
}  // namespace

TEST_F(IOSDeviceBindingsTest, TheSystemVersionIsTheShellsCachedTextOrNull)
{
    ScriptingStringPtr version = Device_Bindings::get_systemVersion();
    const char* cached = NuvexSystemVersion();
    if (cached == nullptr)
        EXPECT_EQ(version, nullptr);
    else
        EXPECT_EQ(ScriptingStringToUtf8(version), cached);
}

TEST_F(IOSDeviceBindingsTest, TheTokenIsNullBeforeRegistrationThenANewCopyPerRead)
{
    EXPECT_EQ(NotificationServices_Bindings::get_deviceToken(), nullptr);

    DeviceBindingsTestRecords::token = {0xDE, 0xAD, 0x00, 0xBE, 0xEF};
    DeviceBindingsTestRecords::registered = true;
    ScriptingArrayPtr first = NotificationServices_Bindings::get_deviceToken();
    ScriptingArrayPtr second = NotificationServices_Bindings::get_deviceToken();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_EQ(ScriptingArrayLength(first), 5);
    EXPECT_EQ(std::memcmp(ScriptingArrayElementAddress(first, 0, 1), DeviceBindingsTestRecords::token.data(), 5), 0);
    *static_cast<uint8_t*>(ScriptingArrayElementAddress(first, 0, 1)) = 0;
    EXPECT_EQ(*static_cast<uint8_t*>(ScriptingArrayElementAddress(second, 0, 1)), 0xDE) << "each read is a copy of its own";
    EXPECT_STREQ(ScriptingClassGetName(ScriptingArrayGetElementClass(first)), "Byte");

    SetNotificationRecordServices(nullptr);
    EXPECT_EQ(NotificationServices_Bindings::get_deviceToken(), nullptr) << "no records: no token";
}

TEST_F(IOSDeviceBindingsTest, FinaliserThreadReleasesWaitForTheMainThread)
{
    ProcessPendingMainThreadReleases();
    int local = 1;
    int remote = 2;
    std::thread finaliser([&] {
        NotificationHelper_Bindings::DestroyLocal(&local);
        NotificationHelper_Bindings::DestroyRemote(&remote);
        NotificationHelper_Bindings::DestroyLocal(nullptr);
        NotificationHelper_Bindings::DestroyRemote(nullptr);
    });
    finaliser.join();
    EXPECT_EQ(DeviceBindingsTestRecords::released, "");
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 2u);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(DeviceBindingsTestRecords::released, "local:1 remote:2 ");
    EXPECT_EQ(DeviceBindingsTestRecords::releaseThread, std::this_thread::get_id());

    NotificationHelper_Bindings::DestroyRemote(&remote);
    EXPECT_EQ(DeviceBindingsTestRecords::released, "local:1 remote:2 remote:2 ") << "the main thread releases at once";
}

TEST_F(IOSDeviceBindingsTest, TheFourAreRegisteredUnderTheirScriptNames)
{
    RegisterIOSDeviceInternalCalls();
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.iOS.Device::get_systemVersion()"), reinterpret_cast<const void*>(&Device_Bindings::get_systemVersion));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.iOS.NotificationServices::get_deviceToken()"),
              reinterpret_cast<const void*>(&NotificationServices_Bindings::get_deviceToken));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.iOS.NotificationHelper::DestroyLocal(System.IntPtr)"),
              reinterpret_cast<const void*>(&NotificationHelper_Bindings::DestroyLocal));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.iOS.NotificationHelper::DestroyRemote(System.IntPtr)"),
              reinterpret_cast<const void*>(&NotificationHelper_Bindings::DestroyRemote));
}
