#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMSDKDelegate.h"
#include <gtest/gtest.h>

TEST(QMSDK, TheStandInAnswersNoAndNilAndKeepsOnlyItsDelegate)
{
    QMSDK& sdk = GetQMSDK();
    EXPECT_FALSE(sdk.openURL(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(sdk.getUser(), nullptr);
    QMSDKDelegate delegate;
    sdk.setDelegate(&delegate);
    EXPECT_EQ(sdk.delegate(), &delegate);
    sdk.setDelegate(nullptr);
    EXPECT_EQ(sdk.getServiceMode(), kQMServiceModeBeta) << "beta until start-up names a mode";
    EXPECT_EQ(GetPushMessagingClient().registrationToken(), "") << "no push service: no token ever";
}

TEST(QMSDK, AnInstalledSdkReplacesTheStandInUntilRemoved)
{
    struct SignedIn : QMSDK
    {
        bool openURL(UIApplication*, NSString*, NSString*, NSObject*) override { return true; }
    } installed;
    QMSDK* standIn = SetQMSDK(&installed);
    EXPECT_TRUE(GetQMSDK().openURL(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(SetQMSDK(nullptr), &installed);
    EXPECT_EQ(&GetQMSDK(), standIn);
}
