// The account screen: the SDK's root and account screen while shown, its
// texts, their refresh after sign-in and sign-out, and closing.
#include "Platform/PublisherSdk/Sdk/AccountInfoViewController.h"

#include "Platform/Host/iOS/HostStoryboard.h"
#include "Platform/PublisherSdk/Sdk/AccountLinkViewController.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

class AccountInfoScreenTest : public QMScreensTest
{
protected:
    // Shown as the bridge shows it.
    AccountInfoViewController* OpenAccount()
    {
        auto* screen = OpenScene<AccountInfoViewController>("AccountInfo");
        if (screen == nullptr)
            return nullptr;
        m_Sdk->replacGameRootViewController(screen);
        m_Sdk->setAccountInfoViewController(screen);
        return screen;
    }
};

TEST_F(AccountInfoScreenTest, TheTextsShowTheProviderAndTheUserKey)
{
    m_Sdk->setPlatformType(kQMPlatformTypeGuest);
    const std::string key = m_Sdk->getUser()->platformUID().value_or("");
    ASSERT_FALSE(key.empty());
    AccountInfoViewController* screen = OpenAccount();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    EXPECT_EQ(screen->labelStatus->text, "인증 상태 : Guest");
    EXPECT_EQ(screen->labelUID->text, "User Key : " + key);
    EXPECT_EQ(screen->labelPlatformUID->text, "");
    EXPECT_FALSE(screen->buttonLink->hidden);
    EXPECT_TRUE(screen->buttonLogout->hidden);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), screen);
    EXPECT_EQ(m_Sdk->accountInfoViewController(), screen);
}

TEST_F(AccountInfoScreenTest, SignOutAndSignInThroughTheFacadeRefreshTheTexts)
{
    QMUtil::setCacheData(kQMCachePlatformType, "1000");
    m_Sdk->setPlatformType(kQMPlatformTypeGuest);
    AccountInfoViewController* screen = OpenAccount();
    ASSERT_NE(screen, nullptr);

    screen->buttonLogout->SendTouchUpInside();
    ASSERT_TRUE(RunUntil([this] { return Heard("didFinishedLogout") == 1; }));
    EXPECT_EQ(screen->labelStatus->text, "인증 상태 : Not yet logined.");
    EXPECT_EQ(screen->labelUID->text, "User Key : ") << "the key is gone with the profile";

    const GoogleSignInUser google{"g-7", "Gee", "gee@example.com", "g-access", "g-refresh"};
    m_Sdk->signInDidSignInForUser(&google, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->labelStatus->text == "인증 상태 : Google Plus"; }));
    EXPECT_EQ(screen->labelUID->text, "User Key : " + m_Service->UserKeyOf("5", "g-7"));
}

TEST_F(AccountInfoScreenTest, LinkOpensTheLinkScreenAndTheStatusIsAskedOnRequest)
{
    AccountInfoViewController* screen = OpenAccount();
    ASSERT_NE(screen, nullptr);
    screen->buttonLink->SendTouchUpInside();
    auto* link = dynamic_cast<AccountLinkViewController*>(screen->presentedViewController());
    ASSERT_NE(link, nullptr);
    link->pushClose();
    Turns();
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    screen->pushGetAccountLink();
    ASSERT_TRUE(RunUntil([this] { return m_Delegate.heard.size() + m_Screens.heard.size() > 0; }));
    EXPECT_EQ(m_Screens.heard, std::vector<std::string>{"didFinishedGetAccountLinkStatus"});
}

TEST_F(AccountInfoScreenTest, CloseGivesTheRootBackAndForgetsTheAccountScreen)
{
    UIViewController* before = m_Sdk->getGameRootViewController();
    AccountInfoViewController* screen = OpenAccount();
    ASSERT_NE(screen, nullptr);
    screen->pushClose();
    EXPECT_EQ(m_Sdk->getGameRootViewController(), before);
    EXPECT_EQ(m_Sdk->accountInfoViewController(), nullptr);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    Turns();
    m_Sdk->updateAccountInfoViewController();  // nothing left to refresh
}

TEST_F(AccountInfoScreenTest, AScreenDismissedBySomeoneElseLeavesTheFacadeNothingDangling)
{
    UIViewController* before = m_Sdk->getGameRootViewController();
    AccountInfoViewController* screen = OpenAccount();
    ASSERT_NE(screen, nullptr);
    screen->dismissViewController(false, nullptr);
    Turns();
    EXPECT_EQ(m_Sdk->accountInfoViewController(), nullptr);
    EXPECT_EQ(m_Sdk->getGameRootViewController(), before);
    m_Sdk->updateAccountInfoViewController();
}
