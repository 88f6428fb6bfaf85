#include "Platform/PublisherSdk/Bridge/QMSDKListener.h"

#include "Platform/PublisherSdk/Bridge/QMSDKNativeBridge.h"
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/SceneManagement.h"

#include <string>

QMSDKListener::Notification* QMSDKListener::onFinishedShowLogo;
QMSDKListener::Notification* QMSDKListener::onFinishedLogin;
QMSDKListener::Notification* QMSDKListener::onFinishedLoginForLink;
QMSDKListener::TextCallback* QMSDKListener::onFailedLogin;
QMSDKListener::Notification* QMSDKListener::onFinishedLogout;
QMSDKListener::Notification* QMSDKListener::onFailedLogout;
QMSDKListener::Notification* QMSDKListener::onAgreedTerms;
QMSDKListener::Notification* QMSDKListener::onAgreedTermsAndNightPush;
QMSDKListener::TextCallback* QMSDKListener::onReceivePushUrl;
QMSDKListener::TextCallback* QMSDKListener::onFinishedBilling;
QMSDKListener::Notification* QMSDKListener::onFinishedGetAccountLinkStatus;
QMSDKListener::TextCallback* QMSDKListener::onReceivedBannerLink;
QMSDKListener::TextCallback* QMSDKListener::onFinishedBanner;
QMSDKListener::Notification* QMSDKListener::onFinishedAgreedPush;
QMSDKListener::TextCallback* QMSDKListener::onFinishedGetAllProducts;

namespace
{
void ListenerLog(const std::string& line)
{
    NuvexEngine::Debug::Log(ScriptingStringNew(line.c_str()));
}

std::string ListenerText(ScriptingString* text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

void ListenerInvoke(QMSDKListener::Notification* slot)
{
    if (slot != nullptr)
        slot->Invoke();
}

void ListenerInvoke(QMSDKListener::TextCallback* slot, ScriptingString* text)
{
    if (slot != nullptr)
        slot->Invoke(text);
}
} // namespace

void QMSDKListener::ClearCallbacks()
{
    onFinishedShowLogo = nullptr;
    onFinishedLogin = nullptr;
    onFinishedLoginForLink = nullptr;
    onFailedLogin = nullptr;
    onFinishedLogout = nullptr;
    onFailedLogout = nullptr;
    onAgreedTerms = nullptr;
    onAgreedTermsAndNightPush = nullptr;
    onReceivePushUrl = nullptr;
    onFinishedBilling = nullptr;
    onFinishedGetAccountLinkStatus = nullptr;
    onReceivedBannerLink = nullptr;
    onFinishedBanner = nullptr;
    onFinishedAgreedPush = nullptr;
    onFinishedGetAllProducts = nullptr;
}

void QMSDKListener::didFinishedShowLogo(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedShowLogo");
    NuvexEngine::GameObject* logo = NuvexEngine::GameObject::Find(ScriptingStringNew(kLogoObjectName));
    if (NuvexEngine::Object::CompareEngineObjects(logo, nullptr))
    {
        NuvexEngine::Debug::LogWarning(ScriptingStringNew("[QMSDKListener] no logo object: the logo scene stays"));
        return;
    }
    auto* starter = ScriptAs<QMLogoStarter>(logo->GetComponentByName(ScriptingStringNew(kLogoComponentName)));
    if (NuvexEngine::Object::CompareEngineObjects(starter, nullptr))
        return;
    starter->LoadNextScene();
    ListenerInvoke(onFinishedShowLogo);
}

void QMSDKListener::didFinishedLogin(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedLogin");
    ListenerInvoke(onFinishedLogin);
}

void QMSDKListener::didFinishedLoginForLink(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedLoginForLink");
    ListenerInvoke(onFinishedLoginForLink);
}

void QMSDKListener::didFailedLogin(ScriptingString* code)
{
    ListenerLog("[QMSDKListener] didFailedLogin : " + std::to_string(ScriptParseInt32(code)));
    ListenerInvoke(onFailedLogin, code);
}

void QMSDKListener::didFinishedLogout(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedLogout");
    ListenerInvoke(onFinishedLogout);
}

void QMSDKListener::didFailedLogout(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFailedLogout");
    ListenerInvoke(onFailedLogout);
}

void QMSDKListener::didAgreedTerms(ScriptingString*)
{
    iosPushLog("[QMSDKListener] didAgreedTerms");
    ListenerInvoke(onAgreedTerms);
}

void QMSDKListener::didAgreedTermsAndNightPush(ScriptingString*)
{
    iosPushLog("[QMSDKListener] didAgreedTermsAndNightPush");
    ListenerInvoke(onAgreedTermsAndNightPush);
}

void QMSDKListener::didReceivePushUrl(ScriptingString* url)
{
    ListenerLog("[QMSDKListener] didReceivePushUrl : " + ListenerText(url));
    ListenerInvoke(onReceivePushUrl, url);
}

void QMSDKListener::didFinishedBilling(ScriptingString* result)
{
    ListenerLog("[QMSDKListener] didFinishedBilling : " + ListenerText(result));
    ListenerInvoke(onFinishedBilling, result);
}

void QMSDKListener::didFinishedGetAccountLinkStatus(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedGetAccountLinkStatus");
    ListenerInvoke(onFinishedGetAccountLinkStatus);
}

void QMSDKListener::didReceivedBannerLink(ScriptingString* link)
{
    ListenerLog("[QMSDKListener] didReceivedBannerLink : " + ListenerText(link));
    ListenerInvoke(onReceivedBannerLink, link);
}

void QMSDKListener::didFinishedBanner(ScriptingString* location)
{
    ListenerLog("[QMSDKListener] didFinishedBanner : " + ListenerText(location));
    ListenerInvoke(onFinishedBanner, location);
}

void QMSDKListener::didFinishedAgreedPush(ScriptingString*)
{
    ListenerLog("[QMSDKListener] didFinishedAgreedPush");
    ListenerInvoke(onFinishedAgreedPush);
}

void QMSDKListener::didFinishedGetAllProducts(ScriptingString* products)
{
    ListenerLog("[QMSDKListener] didFinishedGetAllProducts");
    ListenerInvoke(onFinishedGetAllProducts, products);
}

// ---- QMLogoStarter.

void QMLogoStarter::Construct()
{
    CodeBehaviour::Construct();
    nextSceneName = ScriptingStringNew("");
}

void QMLogoStarter::Start()
{
    iosSetGameRootViewController();
    iosPushLog("[QMLogoStarter] ShowLogoPopup : False");
    iosShowLogoPopup(false);
}

void QMLogoStarter::LoadNextScene()
{
    NuvexEngine::SceneManagement::SceneManager::LoadScene(nextSceneName);
}

NUVEX_SCRIPT_CLASS(QMSDKListener, NuvexEngine::CodeBehaviour, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "QMSDKListener");
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedShowLogo);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedLogin);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedLoginForLink);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFailedLogin);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedLogout);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFailedLogout);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onAgreedTerms);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onAgreedTermsAndNightPush);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onReceivePushUrl);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedBilling);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedGetAccountLinkStatus);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onReceivedBannerLink);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedBanner);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedAgreedPush);
NUVEX_SCRIPT_STATIC_FIELD(QMSDKListener, onFinishedGetAllProducts);
NUVEX_SCRIPT_METHOD(QMSDKListener, ClearCallbacks);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedShowLogo);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedLogin);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedLoginForLink);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFailedLogin);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedLogout);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFailedLogout);
NUVEX_SCRIPT_METHOD(QMSDKListener, didAgreedTerms);
NUVEX_SCRIPT_METHOD(QMSDKListener, didAgreedTermsAndNightPush);
NUVEX_SCRIPT_METHOD(QMSDKListener, didReceivePushUrl);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedBilling);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedGetAccountLinkStatus);
NUVEX_SCRIPT_METHOD(QMSDKListener, didReceivedBannerLink);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedBanner);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedAgreedPush);
NUVEX_SCRIPT_METHOD(QMSDKListener, didFinishedGetAllProducts);

NUVEX_SCRIPT_CLASS(QMLogoStarter, NuvexEngine::CodeBehaviour, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "QMLogoStarter");
NUVEX_SCRIPT_FIELD(QMLogoStarter, nextSceneName);
NUVEX_SCRIPT_METHOD(QMLogoStarter, Start);
NUVEX_SCRIPT_METHOD(QMLogoStarter, LoadNextScene);
