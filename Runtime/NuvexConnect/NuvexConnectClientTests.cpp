#include "Runtime/NuvexConnect/NuvexConnectClient.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>

namespace
{
using shelltest::FakePlatformShell;
using shelltest::ScopedPlatformShell;

TEST(NuvexConnectClient, AsksForTheAdvertisingIdentifierOnlyWhileAnalyticsRuns)
{
    struct Case
    {
        bool analyticsEnabled;
        bool shuttingDown;
        bool asks;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const Case& c : cases)
    {
        FakePlatformShell shell;
        shell.advertisingIdentifier = "ID";
        shell.trackingEnabled = true;
        ScopedPlatformShell installed(shell);
        AdvertisingIdentifierRequest request;
        NuvexConnectClient client(request);
        client.SetAnalyticsEnabled(c.analyticsEnabled);
        if (c.shuttingDown)
            client.BeginShutdown();

        EXPECT_EQ(client.RequestAdvertisingIdentifier(), c.asks);

        EXPECT_EQ(shell.identifierFetches, c.asks ? 1 : 0);
        EXPECT_EQ(client.HasAdvertisingIdentifier(), c.asks);
        EXPECT_EQ(client.GetAdvertisingIdentifier(), c.asks ? "ID" : "");
        EXPECT_EQ(client.IsAdvertisingTrackingEnabled(), c.asks);
    }
}
}
