// The account-link choice: the same-provider alert, and the link sign-in
// for the other provider.
#include "Platform/PublisherSdk/Sdk/AccountLinkViewController.h"

#include "Platform/Host/iOS/HostAlerts.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

class AccountLinkScreenTest : public QMScreensTest
{
protected:
    AccountLinkViewController* OpenLink() { return OpenScene<AccountLinkViewController>("AccountLink"); }
};

TEST_F(AccountLinkScreenTest, TheProviderAlreadySignedInGetsTheAlertAndTheScreenStays)
{
    struct Case
    {
        int32_t signedIn;
        void (AccountLinkViewController::*choose)();
    };
    for (const Case& c : {Case{kQMPlatformTypeFacebook, &AccountLinkViewController::pushLoginFacebook},
                          Case{kQMPlatformTypeGoogle, &AccountLinkViewController::pushLoginGooglePlus}})
    {
        m_Sdk->setPlatformType(c.signedIn);
        AccountLinkViewController* screen = OpenLink();
        ASSERT_NE(screen, nullptr);
        QMLog::clearLogs();
        (screen->*c.choose)();
        RunMainRunLoop(1.0);
        EXPECT_EQ(Presented<AccountLinkViewController>(), screen) << c.signedIn;
        auto* alert = dynamic_cast<UIAlertController*>(screen->presentedViewController());
        ASSERT_NE(alert, nullptr) << c.signedIn;
        EXPECT_EQ(alert->title(), kQMAccountLinkSameProviderText);
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0].title, "예");
        EXPECT_FALSE(m_Sdk->isLoginLink) << "no link sign-in starts";
        EXPECT_FALSE(Logged("[login] type : 0") || Logged("[login] type : 1"));
        alert->HostPressAction(0);
        EXPECT_EQ(screen->presentedViewController(), nullptr) << "the button only closes the alert";
        EXPECT_EQ(Presented<AccountLinkViewController>(), screen);
        screen->pushClose();
        Turns();
    }
}

TEST_F(AccountLinkScreenTest, FacebookClosesAndStartsTheCheckLinkSignInAtOnce)
{
    m_Sdk->setPlatformType(kQMPlatformTypeGoogle);
    AccountLinkViewController* screen = OpenLink();
    ASSERT_NE(screen, nullptr);
    QMLog::clearLogs();
    screen->pushLoginFacebook();
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    EXPECT_TRUE(m_Sdk->isLoginLink && m_Sdk->isCheckLinked);
    EXPECT_TRUE(Logged("[login] type : 0"));
}

TEST_F(AccountLinkScreenTest, GoogleClosesAndStartsTheCheckLinkSignInHalfASecondLater)
{
    m_Sdk->setPlatformType(kQMPlatformTypeFacebook);
    AccountLinkViewController* screen = OpenLink();
    ASSERT_NE(screen, nullptr);
    QMLog::clearLogs();
    screen->pushLoginGooglePlus();
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    RunMainRunLoop(0.25);
    EXPECT_FALSE(m_Sdk->isLoginLink);
    EXPECT_FALSE(Logged("[login] type : 1"));
    RunMainRunLoop(0.25);
    EXPECT_TRUE(m_Sdk->isLoginLink && m_Sdk->isCheckLinked);
    EXPECT_TRUE(Logged("[login] type : 1"));
}
