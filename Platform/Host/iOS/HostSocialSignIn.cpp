#include "Platform/Host/iOS/HostSocialSignIn.h"

#include <cctype>

GoogleSignInClient& GoogleSignInClient::sharedInstance()
{
    static GoogleSignInClient client;
    return client;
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

FacebookLoginClient& FacebookLoginClient::sharedInstance()
{
    static FacebookLoginClient client;
    return client;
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
