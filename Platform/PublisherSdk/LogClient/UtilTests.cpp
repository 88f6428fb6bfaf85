// The client's utility copy: its two differences from the SDK's QMUtil.
#include "Platform/PublisherSdk/LogClient/Util.h"

#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostIdentifierForVendor.h"
#include "Platform/Host/iOS/HostKeychain.h"
#include "Platform/PublisherSdk/Sdk/QMUtil.h"
#include "Platform/PublisherSdk/Sdk/testing/QMUtilTestFixture.h"

#include <gtest/gtest.h>

class LogClientUtilTest : public QMUtilTest
{
};

TEST_F(LogClientUtilTest, TheDeviceIdentifierIsAlsoLogged)
{
    const std::string uuid = Util::getDeviceUUID();
    EXPECT_EQ(uuid, QMUtil::getDeviceUUID());
    EXPECT_FALSE(uuid.empty());
    ASSERT_EQ(QMLog::sharedManager().logs().size(), 1u) << "QMUtil's own writes nothing";
    const std::string& entry = QMLog::sharedManager().logs().back();
    EXPECT_EQ(entry.substr(entry.find("] ") + 2), "[getDeviceUUID]] uuid : " + uuid);
}

TEST_F(LogClientUtilTest, ClearingEmptiesTheWholeDefaultsDomainAndNothingElse)
{
    ASSERT_TRUE(Util::setCacheData(kQMCacheActiveStart, "1"));
    ASSERT_TRUE(Util::setCacheData("game-option", "5"));
    ASSERT_TRUE(QMUtil::setCacheData(kQMCacheAccessToken, "kept-in-the-keychain"));
    GetQMSDK().setPlatformType(1000);
    Util::clearAllCacheData();
    EXPECT_TRUE(GetStandardUserDefaults().Keys().empty()) << "the game's own preferences go too";
    NSRef<NSObject> token(Util::getCacheData(kQMCacheAccessToken));
    auto* text = dynamic_cast<NSString*>(token.Get());
    ASSERT_NE(text, nullptr) << "no keychain item is touched";
    EXPECT_EQ(text->UTF8String(), "kept-in-the-keychain");
    EXPECT_EQ(GetQMSDK().getPlatformType(), 1000) << "nor the platform type";
    QMUtil::clearAllCacheData();
}

TEST_F(LogClientUtilTest, TheOtherOperationsAnswerAsTheSdksDo)
{
    NSRef<NSData> none(Util::toDataFromString(""));
    EXPECT_FALSE(none);
    NSRef<NSData> bytes(Util::toDataFromString("abc"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 3u);
    SetNSDateClockForTests([] { return 1700000000.5; });
    EXPECT_EQ(Util::getCurrentTimestamp(), 1700000000500.0) << "milliseconds since 1970";
    EXPECT_EQ(Util::checkNetworkStatus(), QMUtil::checkNetworkStatus());
    ASSERT_TRUE(Util::setCacheData(kQMCacheActiveSent, "12"));
    NSRef<NSObject> cached(QMUtil::getCacheData(kQMCacheActiveSent));
    auto* text = dynamic_cast<NSString*>(cached.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->UTF8String(), "12");
}
