#pragma once
// The headless forms of the two social sign-in clients: the Google sign-in
// client (configuration, current user, interactive sign-in whose result
// goes to its delegate, disconnect, URL handler) and the Facebook login
// client (stored current token, interactive sign-in presented from a view
// controller, log-out, application-delegate hooks).
//
// No provider is reachable from this host, so an interactive sign-in ends
// with the outcome a test chose for it (`setNextSignInOutcome`) or else the
// one the main bundle's information keys name ("HostFacebookSignInOutcome",
// "HostGoogleSignInOutcome": "success", "cancel" or "error"); with neither
// it fails with an error. A success without a token of the test's own gets
// a fresh random one. The outcome arrives on the main queue, after the call
// has returned, with the client's sign-in screen shown meanwhile.
//
// A client answers a URL when its scheme is the client's own callback
// scheme: "com.googleusercontent.apps.<client id prefix>" (the client id's
// reversed form) for Google, "fb..." for Facebook.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSError;
class NSMutableDictionary;
class NSObject;
class UIApplication;
class UIViewController;

// The information keys naming a stand-in's outcome.
inline constexpr const char kHostFacebookSignInOutcomeKey[] = "HostFacebookSignInOutcome";
inline constexpr const char kHostGoogleSignInOutcomeKey[] = "HostGoogleSignInOutcome";
// The error domain and codes of the stand-ins' failed sign-ins.
inline constexpr const char kHostSocialSignInErrorDomain[] = "HostSocialSignInErrorDomain";
inline constexpr int64_t kHostSocialSignInErrorFailed = -1;
inline constexpr int64_t kHostSocialSignInErrorCanceled = -5;

enum class HostSignInOutcomeKind
{
    Error,
    Cancel,
    Success
};

// An outcome's text form ("error", "cancel", "success"); anything else is
// no outcome.
std::optional<HostSignInOutcomeKind> HostSignInOutcomeFromText(const std::string& text);

// ---- Google.

struct GoogleSignInUser
{
    std::string userID;
    std::string name;
    std::string email;
    std::string accessToken;
    std::string refreshToken;
};

// Presents and dismisses the sign-in client's own screens.
class GoogleSignInUIDelegate
{
public:
    virtual ~GoogleSignInUIDelegate() = default;
    virtual void signInPresentViewController(UIViewController* controller) = 0;
    virtual void signInDismissViewController(UIViewController* controller) = 0;
};

// Hears the sign-in's result. `error` and `user` are borrowed for the call;
// exactly one of them is set in a result.
class GoogleSignInDelegate
{
public:
    virtual ~GoogleSignInDelegate() = default;
    virtual void signInDidSignInForUser(const GoogleSignInUser* user, NSError* error) = 0;
    virtual void signInDidDisconnectWithUser(const GoogleSignInUser* /*user*/, NSError* /*error*/) {}
    // Before the sign-in's screen goes up (no error) or instead of it.
    virtual void signInWillDispatch(NSError* /*error*/) {}
};

class GoogleSignInClient
{
public:
    static GoogleSignInClient& sharedInstance();
    GoogleSignInClient();
    ~GoogleSignInClient();
    GoogleSignInClient(GoogleSignInClient&&) noexcept;
    GoogleSignInClient& operator=(GoogleSignInClient&&) noexcept;

    std::string clientID;
    bool shouldFetchBasicProfile = false;
    // Borrowed.
    GoogleSignInDelegate* delegate = nullptr;
    GoogleSignInUIDelegate* uiDelegate = nullptr;
    // `handleURL:sourceApplication:annotation:`.
    bool handleURL(const std::string& url, const std::string& sourceApplication, NSObject* annotation);
    // The URLs it was handed, counted (tests).
    int32_t handledURLCount = 0;

    // The signed-in user, kept across sign-ins until a disconnect.
    const std::optional<GoogleSignInUser>& currentUser() const { return m_CurrentUser; }
    // `signIn`: the will-dispatch notice, the sign-in screen through the UI
    // delegate, then on the main queue the result to the delegate (a user
    // becomes the current user). Without a client id the notice carries an
    // error and nothing else happens.
    void signIn();
    // `disconnect`: forgets the current user and tells the delegate.
    void disconnect();
    // The next sign-in's outcome (tests); a success's user is the given one.
    void setNextSignInOutcome(HostSignInOutcomeKind kind, std::optional<GoogleSignInUser> user = std::nullopt);
    int32_t signInCount() const { return m_SignInCount; }

private:
    std::optional<GoogleSignInUser> m_CurrentUser;
    std::optional<HostSignInOutcomeKind> m_NextKind;
    std::optional<GoogleSignInUser> m_NextUser;
    int32_t m_SignInCount = 0;
    std::unique_ptr<UIViewController> m_Screen;
    // Outlives the client's reset for a result still queued.
    std::shared_ptr<bool> m_Alive;
};

// ---- Facebook.

struct FacebookAccessToken
{
    std::string tokenString;
};

// A finished sign-in: cancelled, or the new token with its permissions.
struct FacebookLoginResult
{
    bool isCancelled = false;
    std::optional<FacebookAccessToken> token;
    std::vector<std::string> grantedPermissions;
};

// `result` and `error` are borrowed for the call; an error comes without a
// result.
using FacebookLoginHandler = std::function<void(const FacebookLoginResult* result, NSError* error)>;

class FacebookLoginClient
{
public:
    static FacebookLoginClient& sharedInstance();
    FacebookLoginClient();
    ~FacebookLoginClient();
    FacebookLoginClient(FacebookLoginClient&&) noexcept;
    FacebookLoginClient& operator=(FacebookLoginClient&&) noexcept;

    // `application:didFinishLaunchingWithOptions:`.
    void didFinishLaunching(UIApplication* application, NSMutableDictionary* launchOptions);
    // `application:openURL:sourceApplication:annotation:`.
    bool openURL(UIApplication* application, const std::string& url, const std::string& sourceApplication, NSObject* annotation);
    int32_t launchCount = 0;
    int32_t openedURLCount = 0;

    // The stored token of the last successful sign-in, until a log-out.
    const std::optional<FacebookAccessToken>& currentAccessToken() const { return m_CurrentToken; }
    void setCurrentAccessToken(std::optional<FacebookAccessToken> token) { m_CurrentToken = std::move(token); }
    // `logInWithReadPermissions:fromViewController:handler:`: the sign-in
    // screen on `from`, then on the main queue the handler. Without a
    // controller to present from it fails at once (still on the main queue).
    void logInWithReadPermissions(const std::vector<std::string>& permissions, UIViewController* from, FacebookLoginHandler handler);
    // `logOut`: forgets the stored token.
    void logOut();
    // The next sign-in's outcome (tests); a success's token is the given
    // one.
    void setNextSignInOutcome(HostSignInOutcomeKind kind, std::optional<std::string> token = std::nullopt);
    int32_t signInCount() const { return m_SignInCount; }
    const std::vector<std::string>& lastPermissions() const { return m_LastPermissions; }

private:
    std::optional<FacebookAccessToken> m_CurrentToken;
    std::optional<HostSignInOutcomeKind> m_NextKind;
    std::optional<std::string> m_NextToken;
    int32_t m_SignInCount = 0;
    std::vector<std::string> m_LastPermissions;
    std::unique_ptr<UIViewController> m_Screen;
    std::shared_ptr<bool> m_Alive;
};

// The URL's scheme, lower-cased ("" when it has none).
std::string HostURLScheme(const std::string& url);
// A fresh random token text (hex of 24 random bytes).
std::string HostSocialRandomToken();
// Puts both clients back as new (tests).
void ResetHostSocialSignInForTests();
