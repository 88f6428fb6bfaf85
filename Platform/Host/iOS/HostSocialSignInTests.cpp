#include "Platform/Host/iOS/HostSocialSignIn.h"

#include <gtest/gtest.h>

TEST(HostSocialSignIn, EachClientAnswersOnlyItsOwnCallbackScheme)
{
    ResetHostSocialSignInForTests();
    GoogleSignInClient& google = GoogleSignInClient::sharedInstance();
    EXPECT_FALSE(google.handleURL("com.googleusercontent.apps.1234-abc:/cb", "", nullptr)) << "not configured";
    google.clientID = "1234-ABC.apps.googleusercontent.com";
    EXPECT_TRUE(google.handleURL("com.googleusercontent.apps.1234-abc:/cb", "", nullptr)) << "schemes compare without case";
    EXPECT_FALSE(google.handleURL("com.googleusercontent.apps.9999:/cb", "", nullptr));
    EXPECT_FALSE(google.handleURL("no-scheme-here", "", nullptr));
    EXPECT_EQ(google.handledURLCount, 4);

    FacebookLoginClient& facebook = FacebookLoginClient::sharedInstance();
    EXPECT_TRUE(facebook.openURL(nullptr, "fb123456://authorize#access_token=x", "", nullptr));
    EXPECT_FALSE(facebook.openURL(nullptr, "https://facebook.com/", "", nullptr));
    EXPECT_EQ(facebook.openedURLCount, 2);
    ResetHostSocialSignInForTests();
    EXPECT_EQ(GoogleSignInClient::sharedInstance().clientID, "");
    EXPECT_EQ(FacebookLoginClient::sharedInstance().openedURLCount, 0);
}

TEST(HostSocialSignIn, TheSchemeIsTheLowerCasedTextBeforeTheFirstColon)
{
    EXPECT_EQ(HostURLScheme("FB123://x"), "fb123");
    EXPECT_EQ(HostURLScheme("com.example+x-y:rest"), "com.example+x-y");
    EXPECT_EQ(HostURLScheme(":nothing"), "");
    EXPECT_EQ(HostURLScheme("with space:x"), "");
    EXPECT_EQ(HostURLScheme(""), "");
}
