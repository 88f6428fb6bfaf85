#pragma once
// The headless forms of the two social sign-in clients, as far as the
// publisher SDK's start-up and URL routing use them: the Google sign-in
// client's configuration (client id, basic-profile fetching, delegates) and
// URL handler, and the Facebook login client's application-delegate hooks.
// Signing in itself is not offered here: no provider is reachable.
//
// A client answers a URL when its scheme is the client's own callback
// scheme: "com.googleusercontent.apps.<client id prefix>" (the client id's
// reversed form) for Google, "fb..." for Facebook.
//
// Main thread only.
#include <cstdint>
#include <string>

class NSMutableDictionary;
class NSObject;
class UIApplication;
class UIViewController;

// Presents and dismisses the sign-in client's own screens.
class GoogleSignInUIDelegate
{
public:
    virtual ~GoogleSignInUIDelegate() = default;
    virtual void signInPresentViewController(UIViewController* controller) = 0;
    virtual void signInDismissViewController(UIViewController* controller) = 0;
};

class GoogleSignInClient
{
public:
    static GoogleSignInClient& sharedInstance();
    std::string clientID;
    bool shouldFetchBasicProfile = false;
    // Borrowed.
    const void* delegate = nullptr;
    GoogleSignInUIDelegate* uiDelegate = nullptr;
    // `handleURL:sourceApplication:annotation:`.
    bool handleURL(const std::string& url, const std::string& sourceApplication, NSObject* annotation);
    // The URLs it was handed, counted (tests).
    int32_t handledURLCount = 0;
};

class FacebookLoginClient
{
public:
    static FacebookLoginClient& sharedInstance();
    // `application:didFinishLaunchingWithOptions:`.
    void didFinishLaunching(UIApplication* application, NSMutableDictionary* launchOptions);
    // `application:openURL:sourceApplication:annotation:`.
    bool openURL(UIApplication* application, const std::string& url, const std::string& sourceApplication, NSObject* annotation);
    int32_t launchCount = 0;
    int32_t openedURLCount = 0;
};

// The URL's scheme, lower-cased ("" when it has none).
std::string HostURLScheme(const std::string& url);
// Puts both clients back as new (tests).
void ResetHostSocialSignInForTests();
