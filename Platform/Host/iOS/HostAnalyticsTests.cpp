#include "Platform/Host/iOS/HostAnalytics.h"
#include <gtest/gtest.h>

namespace
{
class HostAnalyticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Previous = SetHostAnalyticsSetUserIDFunction(nullptr);
        HostAnalyticsClearRecord();
    }
    void TearDown() override
    {
        SetHostAnalyticsSetUserIDFunction(m_Previous);
        HostAnalyticsClearRecord();
    }
    HostAnalyticsSetUserIDFunction m_Previous = nullptr;
};
} // namespace

TEST_F(HostAnalyticsTest, WithoutAKitTheCallGoesNowhere)
{
    HostAnalyticsSetUserID("user-1", -1, -1, -1);
    EXPECT_EQ(HostAnalyticsRecordedUser().calls, 0);
    EXPECT_FALSE(HostAnalyticsRecorderInstalled());
}

TEST_F(HostAnalyticsTest, TheRecorderKeepsTheLastUserAndCountsTheCalls)
{
    HostAnalyticsInstallRecorder();
    EXPECT_TRUE(HostAnalyticsRecorderInstalled());
    HostAnalyticsSetUserID("user-1", -1, -1, -1);
    HostAnalyticsSetUserID(nullptr, 1, 2, 3);
    const HostAnalyticsUserRecord record = HostAnalyticsRecordedUser();
    EXPECT_EQ(record.userID, "");
    EXPECT_EQ(record.first, 1);
    EXPECT_EQ(record.second, 2);
    EXPECT_EQ(record.third, 3);
    EXPECT_EQ(record.calls, 2);
    HostAnalyticsRemoveRecorder();
    EXPECT_FALSE(HostAnalyticsRecorderInstalled());
    HostAnalyticsSetUserID("user-2", -1, -1, -1);
    EXPECT_EQ(HostAnalyticsRecordedUser().calls, 2) << "removed, it records nothing more";
}

TEST_F(HostAnalyticsTest, RemovingTheRecorderLeavesAnotherKitInPlace)
{
    static int s_Calls = 0;
    SetHostAnalyticsSetUserIDFunction([](const char*, int32_t, int32_t, int32_t) { ++s_Calls; });
    HostAnalyticsRemoveRecorder();
    HostAnalyticsSetUserID("user-1", -1, -1, -1);
    EXPECT_EQ(s_Calls, 1);
}
