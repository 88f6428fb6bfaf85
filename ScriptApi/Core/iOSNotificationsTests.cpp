#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#include "PlatformDependent/iPhonePlayer/iOSDeviceBindings.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/iOSNotifications.h"

using namespace NuvexEngine::iOS;

namespace
{
// The shell's notification records as the test feeds them.
struct NotificationsTestShell
{
    static inline bool registered = false;
    static inline std::vector<uint8_t> token;
    static inline std::vector<std::string> released;

    static bool CopyToken(std::vector<uint8_t>& out)
    {
        if (registered)
            out = token;
        return registered;
    }
    static void ReleaseLocal(void* notification) { released.push_back("local " + std::to_string(*static_cast<int*>(notification))); }
    static void DestroyRemote(void* notification) { released.push_back("remote " + std::to_string(*static_cast<int*>(notification))); }
};

const NotificationRecordServices kNotificationsTestServices = {&NotificationsTestShell::CopyToken, &NotificationsTestShell::ReleaseLocal,
                                                               &NotificationsTestShell::DestroyRemote};

class IOSNotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterIOSDeviceInternalCalls();
        m_Previous = SetNotificationRecordServices(&kNotificationsTestServices);
        NotificationsTestShell::registered = false;
        NotificationsTestShell::token.clear();
        NotificationsTestShell::released.clear();
        ProcessPendingMainThreadReleases();
    }
    void TearDown() override
    {
        ProcessPendingMainThreadReleases();
        SetNotificationRecordServices(m_Previous);
    }
    const NotificationRecordServices* m_Previous = nullptr;
};

int s_NotificationsTestLocal = 11;
int s_NotificationsTestRemote = 22;
}  // namespace

TEST_F(IOSNotificationsTest, SystemVersionIsTheShellsTextOrNull)
{
    const char* shell = NuvexSystemVersion();
    ScriptingStringPtr version = Device::get_systemVersion();
    if (shell == nullptr)
        EXPECT_EQ(version, nullptr);
    else
        EXPECT_EQ(ScriptApiTestSupport::Utf8(version), shell);
}

TEST_F(IOSNotificationsTest, DeviceTokenIsNullUntilRegisteredThenAFreshEqualArrayPerRead)
{
    EXPECT_EQ(NotificationServices::get_deviceToken(), nullptr);
    NotificationsTestShell::token = {1, 2, 3, 250};
    NotificationsTestShell::registered = true;
    ScriptingArrayOf<uint8_t>* first = NotificationServices::get_deviceToken();
    ScriptingArrayOf<uint8_t>* second = NotificationServices::get_deviceToken();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_EQ(first->Length(), 4);
    EXPECT_EQ(std::memcmp(first->Begin(), NotificationsTestShell::token.data(), 4), 0);
    EXPECT_EQ(std::memcmp(second->Begin(), NotificationsTestShell::token.data(), 4), 0);
}

TEST_F(IOSNotificationsTest, FinalisersReleaseThroughTheMainThread)
{
    auto* local = ScriptNew<LocalNotification>();
    local->notificationPtr = &s_NotificationsTestLocal;
    auto* remote = ScriptNew<RemoteNotification>();
    remote->notificationPtr = &s_NotificationsTestRemote;
    auto* empty = ScriptNew<LocalNotification>();
    std::thread finaliser([&] {
        local->Finalize();
        remote->Finalize();
        empty->Finalize();
    });
    finaliser.join();
    EXPECT_TRUE(NotificationsTestShell::released.empty()) << "nothing released on the finaliser thread";
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 2u);
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(NotificationsTestShell::released, (std::vector<std::string>{"local 11", "remote 22"}));
    // Finalised by hand: the collector must not release them a second time.
    local->notificationPtr = nullptr;
    remote->notificationPtr = nullptr;
}

TEST_F(IOSNotificationsTest, TheCollectorsFinaliserThreadQueuesTheRelease)
{
    ASSERT_NE(ScriptingRuntimeInitialize("Notifications Test Domain"), nullptr) << "the runtime's finalizer thread";
    std::thread maker([] {
        ScriptingThreadAttachIfNeeded();
        ScriptNew<LocalNotification>()->notificationPtr = &s_NotificationsTestLocal;
    });
    maker.join();
    ScriptingCollectGarbage();
    ScriptingWaitForPendingFinalizers();
    EXPECT_TRUE(NotificationsTestShell::released.empty());
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(NotificationsTestShell::released, (std::vector<std::string>{"local 11"}));
}
