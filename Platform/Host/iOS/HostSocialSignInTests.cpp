#include "Platform/Host/iOS/HostSocialSignIn.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/HostWindow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

namespace
{
// Records what the Google client tells its delegates.
class SocialSignInTestGoogleListener : public GoogleSignInDelegate, public GoogleSignInUIDelegate
{
public:
    void signInDidSignInForUser(const GoogleSignInUser* user, NSError* error) override
    {
        heard.push_back(error != nullptr ? "error " + std::to_string(error->code()) : "user " + user->userID);
    }
    void signInDidDisconnectWithUser(const GoogleSignInUser* user, NSError*) override
    {
        heard.push_back(std::string("disconnect ") + (user != nullptr ? user->userID : "(none)"));
    }
    void signInWillDispatch(NSError* error) override { heard.push_back(error != nullptr ? "dispatch error" : "dispatch"); }
    void signInPresentViewController(UIViewController*) override { heard.push_back("present"); }
    void signInDismissViewController(UIViewController*) override { heard.push_back("dismiss"); }
    std::vector<std::string> heard;
};

class HostSocialSignInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostRunLoopForTests();
        ResetHostSocialSignInForTests();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nuvex_social_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder);
        SetNSBundleMainBundlePath(m_Folder.string());
    }
    void TearDown() override
    {
        ResetHostSocialSignInForTests();
        ResetHostRunLoopForTests();
        SetNSBundleMainBundlePath("");
        std::filesystem::remove_all(m_Folder);
    }
    void NameOutcomes(const char* facebook, const char* google)
    {
        HostUserDefaults keys((m_Folder / kHostBundleInfoFileName).string());
        keys.SetString(kHostFacebookSignInOutcomeKey, facebook);
        keys.SetString(kHostGoogleSignInOutcomeKey, google);
        ASSERT_TRUE(keys.Synchronize());
        SetNSBundleMainBundlePath(m_Folder.string());
    }
    static void Drain()
    {
        while (RunMainRunLoopTurn())
        {
        }
    }
    std::filesystem::path m_Folder;
};

// The Facebook handler's view of one sign-in.
std::string SocialSignInTestFacebookOutcome(const FacebookLoginResult* result, NSError* error)
{
    if (error != nullptr)
        return "error " + std::to_string(error->code());
    if (result->isCancelled)
        return "cancelled";
    return "token " + result->token->tokenString;
}
} // namespace

TEST_F(HostSocialSignInTest, FacebookSignInEndsAfterTheCallWithTheChosenOutcomeAndKeepsASuccessfulToken)
{
    struct Case
    {
        const char* name;
        HostSignInOutcomeKind kind;
        const char* expected;
        bool storesToken;
    };
    const Case cases[] = {
        {"error", HostSignInOutcomeKind::Error, "error -1", false},
        {"cancel", HostSignInOutcomeKind::Cancel, "cancelled", false},
        {"success", HostSignInOutcomeKind::Success, "token fb-token-1", true},
    };
    UIViewController root;
    for (const Case& c : cases)
    {
        ResetHostSocialSignInForTests();
        FacebookLoginClient& client = FacebookLoginClient::sharedInstance();
        client.setNextSignInOutcome(c.kind, std::string("fb-token-1"));
        std::vector<std::string> heard;
        client.logInWithReadPermissions({"public_profile", "email"}, &root,
                                        [&](const FacebookLoginResult* result, NSError* error) { heard.push_back(SocialSignInTestFacebookOutcome(result, error)); });
        EXPECT_TRUE(heard.empty()) << c.name << ": nothing before the call returns";
        EXPECT_NE(root.presentedViewController(), nullptr) << c.name << ": the sign-in screen is up";
        Drain();
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(root.presentedViewController(), nullptr) << c.name << ": the screen went";
        EXPECT_EQ(client.currentAccessToken().has_value(), c.storesToken) << c.name;
        EXPECT_EQ(client.lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    }
    FacebookLoginClient::sharedInstance().logOut();
    EXPECT_FALSE(FacebookLoginClient::sharedInstance().currentAccessToken().has_value());
}

TEST_F(HostSocialSignInTest, FacebookWithoutAControllerFailsAndTheSettingDecidesWhenNoTestDoes)
{
    FacebookLoginClient& client = FacebookLoginClient::sharedInstance();
    std::vector<std::string> heard;
    auto handler = [&](const FacebookLoginResult* result, NSError* error) { heard.push_back(SocialSignInTestFacebookOutcome(result, error)); };
    client.setNextSignInOutcome(HostSignInOutcomeKind::Success, std::string("unused"));
    client.logInWithReadPermissions({}, nullptr, handler);
    Drain();
    EXPECT_EQ(heard, std::vector<std::string>{"error -1"}) << "no controller to present from";

    UIViewController root;
    heard.clear();
    client.logInWithReadPermissions({}, &root, handler);
    Drain();
    EXPECT_EQ(heard.at(0), "token unused") << "the test's outcome waited for a sign-in that presents";

    NameOutcomes("cancel", "success");
    heard.clear();
    client.logInWithReadPermissions({}, &root, handler);
    Drain();
    EXPECT_EQ(heard, std::vector<std::string>{"cancelled"});

    NameOutcomes("success", "success");
    heard.clear();
    client.logInWithReadPermissions({}, &root, handler);
    Drain();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].size(), std::string("token ").size() + 48) << "a fresh random token: " << heard[0];

    NameOutcomes("maybe", "success");
    heard.clear();
    client.logInWithReadPermissions({}, &root, handler);
    Drain();
    EXPECT_EQ(heard, std::vector<std::string>{"error -1"}) << "an unknown outcome text is no outcome";
}

TEST_F(HostSocialSignInTest, GoogleSignInTellsTheDelegateAndKeepsTheUserUntilADisconnect)
{
    SocialSignInTestGoogleListener listener;
    GoogleSignInClient& client = GoogleSignInClient::sharedInstance();
    client.delegate = &listener;
    client.uiDelegate = &listener;
    client.signIn();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"dispatch error"}) << "no client id: refused before any screen";

    client.clientID = "1234-abc.apps.googleusercontent.com";
    struct Case
    {
        HostSignInOutcomeKind kind;
        const char* result;
        bool keepsUser;
    };
    for (const Case& c : {Case{HostSignInOutcomeKind::Error, "error -1", false}, Case{HostSignInOutcomeKind::Cancel, "error -5", false},
                          Case{HostSignInOutcomeKind::Success, "user g-7", true}})
    {
        listener.heard.clear();
        client.setNextSignInOutcome(c.kind, GoogleSignInUser{"g-7", "Gee", "g@example.com", "g-access", "g-refresh"});
        client.signIn();
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"dispatch", "present"}));
        Drain();
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"dispatch", "present", "dismiss", c.result}));
        EXPECT_EQ(client.currentUser().has_value(), c.keepsUser);
    }
    EXPECT_EQ(client.currentUser()->accessToken, "g-access");
    listener.heard.clear();
    client.disconnect();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"disconnect g-7"});
    EXPECT_FALSE(client.currentUser().has_value());
    EXPECT_EQ(client.signInCount(), 4);
}

TEST_F(HostSocialSignInTest, AResetDropsAResultStillQueued)
{
    SocialSignInTestGoogleListener listener;
    GoogleSignInClient& client = GoogleSignInClient::sharedInstance();
    client.clientID = "x.apps.googleusercontent.com";
    client.delegate = &listener;
    client.setNextSignInOutcome(HostSignInOutcomeKind::Success);
    client.signIn();
    ResetHostSocialSignInForTests();
    Drain();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"dispatch"});
    EXPECT_FALSE(GoogleSignInClient::sharedInstance().currentUser().has_value());
}
