#include "Platform/Host/iOS/HostSocialSignIn.h"

#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostWindow.h"

#include <cctype>
#include <random>
#include <utility>

namespace
{
// The outcome of the next sign-in: the test's, else the information key's,
// else an error.
HostSignInOutcomeKind SocialSignInOutcome(std::optional<HostSignInOutcomeKind>& next, const char* key)
{
    if (next)
        return *std::exchange(next, std::nullopt);
    std::string text;
    if (NSBundleInfoString(key, text))
        if (std::optional<HostSignInOutcomeKind> named = HostSignInOutcomeFromText(text))
            return *named;
    return HostSignInOutcomeKind::Error;
}

NSRef<NSError> SocialSignInError(HostSignInOutcomeKind kind)
{
    if (kind == HostSignInOutcomeKind::Cancel)
        return NSRef<NSError>(NSError::errorWithDomain(kHostSocialSignInErrorDomain, kHostSocialSignInErrorCanceled, "The user canceled the sign-in flow."));
    return NSRef<NSError>(NSError::errorWithDomain(kHostSocialSignInErrorDomain, kHostSocialSignInErrorFailed, "The sign-in could not be completed."));
}

void SocialSignInDismiss(UIViewController* screen)
{
    if (screen != nullptr)
        if (UIViewController* presenter = screen->presentingViewController())
            presenter->dismissViewController(true, nullptr);
}
} // namespace

std::optional<HostSignInOutcomeKind> HostSignInOutcomeFromText(const std::string& text)
{
    if (text == "success")
        return HostSignInOutcomeKind::Success;
    if (text == "cancel")
        return HostSignInOutcomeKind::Cancel;
    if (text == "error")
        return HostSignInOutcomeKind::Error;
    return std::nullopt;
}

std::string HostSocialRandomToken()
{
    std::random_device source;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 24; ++i)
    {
        const unsigned value = source() & 0xffu;
        text += digits[value >> 4];
        text += digits[value & 15u];
    }
    return text;
}

// ---- Google.

GoogleSignInClient& GoogleSignInClient::sharedInstance()
{
    static GoogleSignInClient client;
    return client;
}

GoogleSignInClient::GoogleSignInClient() : m_Alive(std::make_shared<bool>(true)) {}

GoogleSignInClient::~GoogleSignInClient()
{
    if (m_Alive)
        *m_Alive = false;
}

GoogleSignInClient::GoogleSignInClient(GoogleSignInClient&& other) noexcept
{
    *this = std::move(other);
}

GoogleSignInClient& GoogleSignInClient::operator=(GoogleSignInClient&& other) noexcept
{
    if (this == &other)
        return *this;
    // A result still queued for the old client is dropped.
    if (m_Alive)
        *m_Alive = false;
    clientID = std::move(other.clientID);
    shouldFetchBasicProfile = other.shouldFetchBasicProfile;
    delegate = other.delegate;
    uiDelegate = other.uiDelegate;
    handledURLCount = other.handledURLCount;
    m_CurrentUser = std::move(other.m_CurrentUser);
    m_NextKind = other.m_NextKind;
    m_NextUser = std::move(other.m_NextUser);
    m_SignInCount = other.m_SignInCount;
    m_Screen = std::move(other.m_Screen);
    m_Alive = std::make_shared<bool>(true);
    return *this;
}

bool GoogleSignInClient::handleURL(const std::string& url, const std::string&, NSObject*)
{
    ++handledURLCount;
    // "<prefix>.apps.googleusercontent.com" calls back on
    // "com.googleusercontent.apps.<prefix>".
    const std::string suffix = ".apps.googleusercontent.com";
    if (clientID.size() <= suffix.size() || clientID.compare(clientID.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::string scheme = "com.googleusercontent.apps." + clientID.substr(0, clientID.size() - suffix.size());
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return HostURLScheme(url) == scheme;
}

void GoogleSignInClient::setNextSignInOutcome(HostSignInOutcomeKind kind, std::optional<GoogleSignInUser> user)
{
    m_NextKind = kind;
    m_NextUser = std::move(user);
}

void GoogleSignInClient::signIn()
{
    ++m_SignInCount;
    if (clientID.empty())
    {
        // An unconfigured client refuses before any screen.
        NSRef<NSError> error(NSError::errorWithDomain(kHostSocialSignInErrorDomain, kHostSocialSignInErrorFailed, "No client id."));
        if (delegate != nullptr)
            delegate->signInWillDispatch(error.Get());
        return;
    }
    if (delegate != nullptr)
        delegate->signInWillDispatch(nullptr);
    const HostSignInOutcomeKind kind = SocialSignInOutcome(m_NextKind, kHostGoogleSignInOutcomeKey);
    std::optional<GoogleSignInUser> user = std::exchange(m_NextUser, std::nullopt);
    m_Screen = std::make_unique<UIViewController>();
    if (uiDelegate != nullptr)
        uiDelegate->signInPresentViewController(m_Screen.get());
    QueueMainBlock([this, alive = m_Alive, kind, user = std::move(user)]() mutable {
        if (!*alive)
            return;
        if (uiDelegate != nullptr)
            uiDelegate->signInDismissViewController(m_Screen.get());
        if (kind != HostSignInOutcomeKind::Success)
        {
            NSRef<NSError> error = SocialSignInError(kind);
            if (delegate != nullptr)
                delegate->signInDidSignInForUser(nullptr, error.Get());
            return;
        }
        if (!user)
            user = GoogleSignInUser{"host-google-user", "", "", HostSocialRandomToken(), HostSocialRandomToken()};
        m_CurrentUser = std::move(user);
        if (delegate != nullptr)
        {
            // A copy: the delegate may disconnect from inside the call.
            const GoogleSignInUser signedIn = *m_CurrentUser;
            delegate->signInDidSignInForUser(&signedIn, nullptr);
        }
    });
}

void GoogleSignInClient::disconnect()
{
    std::optional<GoogleSignInUser> previous = std::exchange(m_CurrentUser, std::nullopt);
    if (delegate != nullptr)
        delegate->signInDidDisconnectWithUser(previous ? &*previous : nullptr, nullptr);
}

// ---- Facebook.

FacebookLoginClient& FacebookLoginClient::sharedInstance()
{
    static FacebookLoginClient client;
    return client;
}

FacebookLoginClient::FacebookLoginClient() : m_Alive(std::make_shared<bool>(true)) {}

FacebookLoginClient::~FacebookLoginClient()
{
    if (m_Alive)
        *m_Alive = false;
}

FacebookLoginClient::FacebookLoginClient(FacebookLoginClient&& other) noexcept
{
    *this = std::move(other);
}

FacebookLoginClient& FacebookLoginClient::operator=(FacebookLoginClient&& other) noexcept
{
    if (this == &other)
        return *this;
    if (m_Alive)
        *m_Alive = false;
    launchCount = other.launchCount;
    openedURLCount = other.openedURLCount;
    m_CurrentToken = std::move(other.m_CurrentToken);
    m_NextKind = other.m_NextKind;
    m_NextToken = std::move(other.m_NextToken);
    m_SignInCount = other.m_SignInCount;
    m_LastPermissions = std::move(other.m_LastPermissions);
    m_Screen = std::move(other.m_Screen);
    m_Alive = std::make_shared<bool>(true);
    return *this;
}

void FacebookLoginClient::didFinishLaunching(UIApplication*, NSMutableDictionary*)
{
    ++launchCount;
}

bool FacebookLoginClient::openURL(UIApplication*, const std::string& url, const std::string&, NSObject*)
{
    ++openedURLCount;
    return HostURLScheme(url).rfind("fb", 0) == 0;
}

void FacebookLoginClient::setNextSignInOutcome(HostSignInOutcomeKind kind, std::optional<std::string> token)
{
    m_NextKind = kind;
    m_NextToken = std::move(token);
}

void FacebookLoginClient::logInWithReadPermissions(const std::vector<std::string>& permissions, UIViewController* from,
                                                   FacebookLoginHandler handler)
{
    ++m_SignInCount;
    m_LastPermissions = permissions;
    if (from == nullptr)
    {
        QueueMainBlock([handler = std::move(handler)] {
            NSRef<NSError> error(NSError::errorWithDomain(kHostSocialSignInErrorDomain, kHostSocialSignInErrorFailed,
                                                          "No view controller to present the sign-in from."));
            if (handler)
                handler(nullptr, error.Get());
        });
        return;
    }
    const HostSignInOutcomeKind kind = SocialSignInOutcome(m_NextKind, kHostFacebookSignInOutcomeKey);
    std::optional<std::string> token = std::exchange(m_NextToken, std::nullopt);
    m_Screen = std::make_unique<UIViewController>();
    from->presentViewController(m_Screen.get(), true, nullptr);
    QueueMainBlock([this, alive = m_Alive, kind, token = std::move(token), permissions, handler = std::move(handler)]() mutable {
        if (!*alive)
            return;
        SocialSignInDismiss(m_Screen.get());
        FacebookLoginResult result;
        switch (kind)
        {
        case HostSignInOutcomeKind::Error:
        {
            NSRef<NSError> error = SocialSignInError(kind);
            if (handler)
                handler(nullptr, error.Get());
            return;
        }
        case HostSignInOutcomeKind::Cancel: result.isCancelled = true; break;
        case HostSignInOutcomeKind::Success:
            result.token = FacebookAccessToken{token ? *token : HostSocialRandomToken()};
            result.grantedPermissions = permissions;
            m_CurrentToken = result.token;
            break;
        }
        if (handler)
            handler(&result, nullptr);
    });
}

void FacebookLoginClient::logOut()
{
    m_CurrentToken.reset();
}

std::string HostURLScheme(const std::string& url)
{
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return std::string();
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::string();
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

void ResetHostSocialSignInForTests()
{
    GoogleSignInClient::sharedInstance() = GoogleSignInClient();
    FacebookLoginClient::sharedInstance() = FacebookLoginClient();
}
