// The sign-in choice: hidden wait controls, and when each choice starts
// its sign-in.
#include "Platform/PublisherSdk/Sdk/LoginViewController.h"

#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/PublisherSdk/Sdk/testing/QMScreensTestFixture.h"

#include <gtest/gtest.h>

class LoginScreenTest : public QMScreensTest
{
protected:
    LoginViewController* OpenLogin()
    {
        m_Sdk->ShowLoginPopup();
        return Presented<LoginViewController>();
    }
};

TEST_F(LoginScreenTest, TheFacadeShowsItOnTheGameRootWithTheWaitControlsHidden)
{
    LoginViewController* screen = OpenLogin();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    ASSERT_NE(screen->buttonWait, nullptr);
    ASSERT_NE(screen->indicatorWait, nullptr);
    EXPECT_TRUE(screen->buttonWait->hidden);
    EXPECT_TRUE(screen->indicatorWait->hidden);
    screen->setWait(true);
    EXPECT_FALSE(screen->buttonWait->hidden);
    EXPECT_FALSE(screen->indicatorWait->hidden);
    screen->setWait(false);
    EXPECT_TRUE(screen->buttonWait->hidden && screen->indicatorWait->hidden);

    const int kept = QMSDKKeptScreenCount();
    m_Sdk->ShowLoginPopup();
    EXPECT_EQ(Presented<LoginViewController>(), screen) << "a root already presenting shows no second screen";
    EXPECT_EQ(QMSDKKeptScreenCount(), kept);
}

TEST_F(LoginScreenTest, FacebookAndGuestCloseTheScreenAndSignInAtOnce)
{
    struct Case
    {
        void (LoginViewController::*choose)();
        const char* signIn;
    };
    for (const Case& c : {Case{&LoginViewController::pushLoginFacebook, "[login] type : 0"},
                          Case{&LoginViewController::pushLoginGuest, "[login] type : 1000"}})
    {
        LoginViewController* screen = OpenLogin();
        ASSERT_NE(screen, nullptr) << c.signIn;
        QMLog::clearLogs();
        (screen->*c.choose)();
        EXPECT_EQ(m_RootController->presentedViewController(), nullptr) << c.signIn;
        EXPECT_TRUE(Logged(c.signIn)) << c.signIn;
        Turns();
    }
}

TEST_F(LoginScreenTest, GoogleClosesTheScreenAtOnceAndSignsInHalfASecondLater)
{
    LoginViewController* screen = OpenLogin();
    ASSERT_NE(screen, nullptr);
    const int kept = QMSDKKeptScreenCount();
    QMLog::clearLogs();
    screen->pushLoginGooglePlus();
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    EXPECT_FALSE(Logged("[login] type : 1"));
    RunMainRunLoop(0.25);
    EXPECT_EQ(QMSDKKeptScreenCount(), kept - 1) << "the closed screen is let go of";
    EXPECT_FALSE(Logged("[login] type : 1")) << "not before half a second";
    RunMainRunLoop(0.25);
    EXPECT_TRUE(Logged("[login] type : 1"));
}

TEST_F(LoginScreenTest, CloseOnlyDismisses)
{
    LoginViewController* screen = OpenLogin();
    ASSERT_NE(screen, nullptr);
    QMLog::clearLogs();
    screen->pushClose();
    RunMainRunLoop(1.0);
    EXPECT_EQ(m_RootController->presentedViewController(), nullptr);
    for (const std::string& line : LogMessages())
        EXPECT_EQ(line.rfind("[login]", 0), std::string::npos) << line;
}
