// QMSDKBridge's platform operations and game flow (declared with the game's
// spine in Game/Core/QMSDKBridge.h): each operation marshals its arguments
// for one native bridge function and writes its SDK log line; the flow
// keeps the per-request callbacks and fills the callback slots of
// QMSDKListener with the default callbacks below.
#include "Game/Core/QMSDKBridge.h"

#include "Game/Core/GameOptions.h"
#include "Game/Core/UsageLog.h"
#include "Game/Data/BannerSequence.h"
#include "Game/Net/SdkUser.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/SceneLoader.h"
#include "Platform/PublisherSdk/Bridge/QMSDKListener.h"
#include "Platform/PublisherSdk/Bridge/QMSDKNativeBridge.h"
#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/Host/iOS/HostAnalytics.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace
{
using Game::QMSDKBridge;

// PushLog and ShowBanner reach the natives wherever the bridge is linked.
struct BridgeFlowLogInstaller
{
    BridgeFlowLogInstaller()
    {
        const Game::QMSDKBridgeLogNatives natives = {&iosPushLog, &iosShowBanner};
        Game::SetQMSDKBridgeLogNatives(&natives);
    }
};
const BridgeFlowLogInstaller g_BridgeFlowLogInstaller;

// Service-mode names, compared with the lower-cased settings text.
constexpr const char* kBridgeFlowModeAlpha = "alpha";
constexpr const char* kBridgeFlowModeBeta = "beta";
constexpr const char* kBridgeFlowModeReal = "real";
// The agreement flags' second accepted text besides "1".
constexpr const char* kBridgeFlowAgreedText = "true";
// Provider ids of the user record and their display names.
constexpr const char* kBridgeFlowProviderGuest = "1";
constexpr const char* kBridgeFlowProviderFacebook = "3";
constexpr const char* kBridgeFlowProviderGoogle = "5";
// A device account: it has no email of its own.
constexpr const char* kBridgeFlowProviderDevice = "2";
// Options the sign-in writes: the two push agreements.
constexpr int32_t kBridgeFlowOptionAgreedPush = 24;
constexpr int32_t kBridgeFlowOptionAgreedNightPush = 27;

void BridgeFlowLog(const std::string& line)
{
    QMSDKBridge::PushLog(ScriptingStringNew(line.c_str()));
}

std::string BridgeFlowText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

const char* BridgeFlowBool(bool value)
{
    return value ? "True" : "False";
}

void BridgeFlowCall(void (*native)(const char*), ScriptingStringPtr text)
{
    char* block = Game::QMSDKBridgeMarshal(text);
    native(block);
    std::free(block);
}

// The returned block as a script text, freed; null gives null.
ScriptingStringPtr BridgeFlowTake(char* block)
{
    if (block == nullptr)
        return nullptr;
    ScriptingStringPtr text = ScriptingStringNew(block);
    std::free(block);
    return text;
}

void BridgeFlowWait(bool show)
{
    Game::GameUi().ShowWaitIndicator(show, nullptr);
}

template<class Slot>
Slot* BridgeFlowStatic(const char* method, int32_t arguments)
{
    ScriptingMethodPtr found = ScriptingFindMethod(ScriptingClassOf<QMSDKBridge>(), method, arguments);
    return static_cast<Slot*>(ScriptingDelegateCreate(ScriptingClassOf<Slot>(), nullptr, found));
}

Game::DialogAnswer* BridgeFlowAnswer(const char* method)
{
    return BridgeFlowStatic<Game::DialogAnswer>(method, 1);
}

// The member's text: a string's own text, any other value printed, ""
// for a missing member.
std::string BridgeFlowMember(JsonNode* object, const char* name)
{
    JsonNode* value = object->get_Item(ScriptingStringNew(name));
    if (value == nullptr || value->IsNull())
        return std::string();
    if (value->IsString())
        return BridgeFlowText(value->text);
    return BridgeFlowText(value->Print(false));
}

bool BridgeFlowHas(JsonNode* object, const char* name)
{
    return object->get_Item(ScriptingStringNew(name)) != nullptr;
}

// The user text for the log: the token members and the payment key masked.
std::string BridgeFlowLogForm(JsonNode* object)
{
    static const char* const kMasked[] = {"accessToken", "refreshToken", "accessTokenPlatform", "refreshTokenPlatform", "gameToken", "pushToken", "paymentKey"};
    JsonNode* copy = object->Copy();
    for (const char* name : kMasked)
        if (JsonNode* value = copy->get_Item(ScriptingStringNew(name)); value != nullptr && value->IsString() && value->text != nullptr &&
                                                                        ScriptingStringToUtf8(value->text).size() > 0)
            value->text = ScriptingStringNew("****");
    return BridgeFlowText(copy->Print(false));
}

void BridgeFlowStore(Game::SdkUser* user, void (Game::SdkUser::*setter)(ScriptingStringPtr), const std::string& value)
{
    if (!value.empty())
        (user->*setter)(ScriptingStringNew(value.c_str()));
}

bool BridgeFlowAgreed(JsonNode* object, const char* name)
{
    const std::string text = BridgeFlowMember(object, name);
    return text == "1" || text == kBridgeFlowAgreedText;
}

std::string BridgeFlowProviderName(const std::string& provider)
{
    if (provider == kBridgeFlowProviderGuest)
        return "Guest";
    if (provider == kBridgeFlowProviderFacebook)
        return "Facebook";
    if (provider == kBridgeFlowProviderGoogle)
        return "Google";
    if (provider == kBridgeFlowProviderDevice)
        return "Device";
    return std::string();
}

// Composite formatting with no arguments: doubled braces become single.
std::string BridgeFlowFormat(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        out += text[i];
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i])
            ++i;
    }
    return out;
}

void BridgeFlowLoadScene(int32_t scene)
{
    Game::SceneLoader::Load(static_cast<Game::SceneId>(scene), true);
}
}  // namespace

namespace Game
{
// ---- Game-facing flow ------------------------------------------------------

void QMSDKBridge::Initialize()
{
    InitSDK();
    UsageLog::SetServiceMode(1);
    RegisterDefaultCallbacks();
    awaitingLoginBanner = true;
}

void QMSDKBridge::InitSDK()
{
    QMSDKListener::ClearCallbacks();
    ScriptingStringPtr gameKey = QMSDKSettings::GetGameKey();
    std::string mode = BridgeFlowText(QMSDKSettings::GetServiceModeText());
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    int32_t modeValue = -1;
    if (mode == kBridgeFlowModeBeta)
        modeValue = 0;
    else if (mode == kBridgeFlowModeReal)
        modeValue = 1;
    else if (mode == kBridgeFlowModeAlpha)
        modeValue = -1;
    char* key = QMSDKBridgeMarshal(gameKey);
    iosInitSDK(key, modeValue);
    std::free(key);
    SetScreenOrientation(QMSDKSettings::IsLandscapeOrientation() ? 3 : 1);
}

int32_t QMSDKBridge::Login(int32_t platformType, ScriptingSystemAction* succeeded, ScriptingSystemAction* failed)
{
    BridgeFlowWait(true);
    if (succeeded != nullptr)
        loginSucceededCallback = succeeded;
    if (failed != nullptr)
        loginFailedCallback = failed;
    currentPlatformType = platformType;
    return NativeLogin(platformType);
}

void QMSDKBridge::LoginForLink(int32_t platformType, bool checkLinked, ScriptingSystemAction* finished)
{
    currentPlatformType = platformType;
    NativeLoginForLink(platformType, checkLinked);
    if (finished != nullptr)
        linkFinishedCallback = finished;
}

void QMSDKBridge::LogoutWithIndicator()
{
    BridgeFlowWait(true);
    Logout();
}

void QMSDKBridge::ResetLoginState()
{
    currentPlatformType = -1;
    awaitingLoginBanner = true;
}

void QMSDKBridge::ShowAgreement()
{
    const std::tm now = QMSDKBridgeNow();
    const std::string message = "Terms of service and privacy policy as of " + std::to_string(now.tm_year + 1900) + "-" + std::to_string(now.tm_mon + 1) + "-" +
                                std::to_string(now.tm_mday) + ". " + "Please read and agree to continue.";
    ShowAgreementView(ScriptingStringNew(message.c_str()));
}

SdkUser* QMSDKBridge::GetUser()
{
    SdkUser* user = ScriptNew<SdkUser>();
    ScriptingStringPtr text = BridgeFlowTake(iosGetUser());
    user->set_rawJson(text != nullptr ? text : ScriptingStringNew(""));
    const std::string utf8 = BridgeFlowText(text);
    JsonNode* object = utf8.empty() ? nullptr : JsonNode::Parse(text);
    const bool isObject = object != nullptr && object->kind == JsonNode::Kind::Object;
    BridgeFlowLog("[QMSDKBridge] GetUser : " + (isObject ? BridgeFlowLogForm(object) : std::string(utf8.empty() ? "" : "(not a user object)")));
    if (!isObject)
        return nullptr;

    BridgeFlowStore(user, &SdkUser::set_id, BridgeFlowMember(object, "id"));
    BridgeFlowStore(user, &SdkUser::set_platformUID, BridgeFlowMember(object, "platformUID"));
    BridgeFlowStore(user, &SdkUser::set_provider, BridgeFlowMember(object, "provider"));
    BridgeFlowStore(user, &SdkUser::set_gameID, BridgeFlowMember(object, "gameID"));
    BridgeFlowStore(user, &SdkUser::set_email, BridgeFlowMember(object, "email"));
    BridgeFlowStore(user, &SdkUser::set_name, BridgeFlowMember(object, "name"));
    BridgeFlowStore(user, &SdkUser::set_pictureURL, BridgeFlowMember(object, "pictureURL"));
    BridgeFlowStore(user, &SdkUser::set_gender, BridgeFlowMember(object, "gender"));
    BridgeFlowStore(user, &SdkUser::set_market, BridgeFlowMember(object, "market"));
    BridgeFlowStore(user, &SdkUser::set_accessToken, BridgeFlowMember(object, "accessToken"));
    BridgeFlowStore(user, &SdkUser::set_refreshToken, BridgeFlowMember(object, "refreshToken"));
    BridgeFlowStore(user, &SdkUser::set_accessTokenPlatform, BridgeFlowMember(object, "accessTokenPlatform"));
    BridgeFlowStore(user, &SdkUser::set_refreshTokenPlatform, BridgeFlowMember(object, "refreshTokenPlatform"));
    BridgeFlowStore(user, &SdkUser::set_locale, BridgeFlowMember(object, "locale"));
    user->set_isLinked(!BridgeFlowMember(object, "isLinked").empty());
    BridgeFlowStore(user, &SdkUser::set_pushToken, BridgeFlowMember(object, "pushToken"));
    BridgeFlowStore(user, &SdkUser::set_gameToken, BridgeFlowMember(object, "gameToken"));
    BridgeFlowStore(user, &SdkUser::set_facebookID, BridgeFlowMember(object, "facebookID"));
    BridgeFlowStore(user, &SdkUser::set_googlePlusID, BridgeFlowMember(object, "googlePlusID"));
    BridgeFlowStore(user, &SdkUser::set_facebookEmail, BridgeFlowMember(object, "facebookEmail"));
    BridgeFlowStore(user, &SdkUser::set_googlePlusEmail, BridgeFlowMember(object, "googlePlusEmail"));
    BridgeFlowStore(user, &SdkUser::set_paymentKey, BridgeFlowMember(object, "paymentKey"));
    if (BridgeFlowHas(object, "isAgreedPush"))
        user->set_isAgreedPush(BridgeFlowAgreed(object, "isAgreedPush"));
    if (BridgeFlowHas(object, "isAgreedNightPush"))
        user->set_isAgreedNightPush(BridgeFlowAgreed(object, "isAgreedNightPush"));

    BridgeFlowLog("[QMSDKBridge] user id : " + BridgeFlowText(user->get_id()));
    BridgeFlowLog(std::string("[QMSDKBridge] isAgreedPush : ") + BridgeFlowBool(user->get_isAgreedPush()));
    BridgeFlowLog(std::string("[QMSDKBridge] isAgreedNightPush : ") + BridgeFlowBool(user->get_isAgreedNightPush()));
    // The payment key is a credential: only whether there is one.
    BridgeFlowLog(std::string("[QMSDKBridge] paymentKey : ") + (user->get_paymentKey() != nullptr ? "(set)" : "(none)"));
    return user;
}

void QMSDKBridge::RegisterDefaultCallbacks()
{
    using Note = QMSDKListener::Notification;
    using Text = QMSDKListener::TextCallback;
    QMSDKListener::onFinishedLogin = BridgeFlowStatic<Note>("OnLoginFinished", 0);
    QMSDKListener::onFinishedLoginForLink = BridgeFlowStatic<Note>("OnLinkFinished", 0);
    QMSDKListener::onFailedLogin = BridgeFlowStatic<Text>("OnLoginFailed", 1);
    QMSDKListener::onFinishedLogout = BridgeFlowStatic<Note>("OnLogoutFinished", 0);
    QMSDKListener::onFailedLogout = BridgeFlowStatic<Note>("OnLogoutFailed", 0);
    QMSDKListener::onFinishedBilling = BridgeFlowStatic<Text>("OnBillingFinished", 1);
    QMSDKListener::onFinishedGetAccountLinkStatus = BridgeFlowStatic<Note>("OnLinkStatusFinished", 0);
    QMSDKListener::onFinishedBanner = BridgeFlowStatic<Text>("OnBannerFinished", 1);
}

// ---- Default callbacks -----------------------------------------------------

void QMSDKBridge::OnLoginFinished()
{
    BridgeFlowWait(true);
    auto* names = ScriptListNew<ScriptingStringPtr>(1);
    ScriptListAdd(names, ScriptingStringNew(kLoginBannerLocation));
    BannerSequence::Start(names);
    BannerSequence::ShowNext();
    BridgeFlowLog("[QMSDKBridge] OnLoginFinished: asking the account link status");
    GetAccountLinkStatus();
    SdkUser* user = GetUser();
    if (user == nullptr)
        return;
    // The usage-analytics kit learns who signed in.
    HostAnalyticsSetUserID(BridgeFlowText(user->get_platformUID()).c_str(), -1, -1, -1);
    GameOptions::SetInt(kBridgeFlowOptionAgreedPush, user->get_isAgreedPush() ? 1 : 0);
    GameOptions::SetInt(kBridgeFlowOptionAgreedNightPush, user->get_isAgreedNightPush() ? 1 : 0);
    ScriptingStringPtr key = ScriptingStringNew(kUsageLogKey);
    UsageLog::LogForActive(key);
    UsageLog::LogForLogin(key);
}

void QMSDKBridge::OnBannerFinished(ScriptingObject* nameObject)
{
    const std::string name = BridgeFlowText(static_cast<ScriptingStringPtr>(nameObject));
    BridgeFlowLog("[QMSDKBridge] OnBannerFinished : " + name);
    if (awaitingLoginBanner && name == kLoginBannerLocation)
    {
        awaitingLoginBanner = false;
        if (loginSucceededCallback != nullptr)
        {
            BridgeFlowLog("[QMSDKBridge] calling the sign-in callback");
            loginSucceededCallback->Invoke();
        }
        return;
    }
    if (name == kMainBannerLocation)
        BridgeFlowLoadScene(1);
}

void QMSDKBridge::OnLoginFailed(ScriptingObject* codeObject)
{
    const std::string code = BridgeFlowText(static_cast<ScriptingStringPtr>(codeObject));
    BridgeFlowWait(false);
    BridgeFlowLog("[QMSDKBridge] OnLoginFailed : " + code);
    const std::string first = code == kNetworkFailureCode ? "The network is not available. (" : "Sign-in failed. (";
    Game::GameUi().ShowMessage(0, ScriptingStringNew((first + code + ")").c_str()));
    if (loginFailedCallback != nullptr)
    {
        BridgeFlowLog("[QMSDKBridge] calling the sign-in failure callback");
        loginFailedCallback->Invoke();
    }
}

void QMSDKBridge::OnLinkFinished()
{
    BridgeFlowLog("[QMSDKBridge] OnLinkFinished: asking the account link status");
    GetAccountLinkStatus();
    SdkUser* user = GetUser();
    if (user == nullptr)
        return;
    const std::string provider = BridgeFlowText(user->get_provider());
    const std::string name = BridgeFlowProviderName(provider);
    const std::string email = BridgeFlowText(user->get_email());
    const std::string id = BridgeFlowText(user->get_id());
    const std::string platformUID = BridgeFlowText(user->get_platformUID());
    BridgeFlowLog("[QMSDKBridge] link provider name : " + name);
    BridgeFlowLog(std::string("[QMSDKBridge] link isLinked : ") + BridgeFlowBool(user->get_isLinked()));
    BridgeFlowLog("[QMSDKBridge] link email : " + email);
    BridgeFlowLog("[QMSDKBridge] link id : " + id);
    BridgeFlowLog("[QMSDKBridge] link provider : " + provider);
    BridgeFlowLog("[QMSDKBridge] link platformUID : " + platformUID);

    std::string text;
    const char* answer = nullptr;
    if (user->get_isLinked())
    {
        const std::string shown = !email.empty() ? email : id;
        text = name + " account " + shown + " is already linked to game account " + platformUID + ".\nSwitch to the game account of " + name + " account " + shown +
               "?";
        answer = "OnSwitchAccountAnswer";
    }
    else
    {
        if (provider == kBridgeFlowProviderGuest)
            text = "The guest account will be linked to " + name + " account " + id + ". Continue?";
        else
            text = name + " account " + ((provider != kBridgeFlowProviderDevice && !email.empty()) ? email : id) + " will be linked. Continue?";
        answer = "OnContinueLinkAnswer";
    }
    text = BridgeFlowFormat(text);
    BridgeFlowLog("[QMSDKBridge] link popup : " + text);
    Game::GameUi().ShowMessagePopupAnswered(2, ScriptingStringNew(text.c_str()), nullptr, BridgeFlowAnswer(answer));
    if (linkFinishedCallback != nullptr)
    {
        BridgeFlowLog("[QMSDKBridge] calling the link callback");
        linkFinishedCallback->Invoke();
    }
}

void QMSDKBridge::OnSwitchAccountAnswer(int32_t answer)
{
    if (answer != 1)
    {
        BridgeFlowLog("[QMSDKBridge] switch declined: restoring the sign-in");
        RestoreLogin();
        return;
    }
    BridgeFlowLog("[QMSDKBridge] switching account");
    BridgeFlowLog("[QMSDKBridge] platform type : " + std::to_string(currentPlatformType));
    currentPlatformType = NativeLogin(currentPlatformType);
    BridgeFlowLoadScene(2);
}

void QMSDKBridge::OnContinueLinkAnswer(int32_t answer)
{
    if (answer != 1)
    {
        BridgeFlowLog("[QMSDKBridge] link declined: restoring the sign-in");
        RestoreLogin();
        return;
    }
    BridgeFlowLog("[QMSDKBridge] linking account");
    BridgeFlowLog("[QMSDKBridge] platform type : " + std::to_string(currentPlatformType));
    currentPlatformType = NativeLoginForLink(currentPlatformType, false);
    BridgeFlowLoadScene(2);
}

void QMSDKBridge::OnLogoutFinished()
{
    BridgeFlowWait(false);
    BridgeFlowLog("[QMSDKBridge] OnLogoutFinished");
    Game::GameUi().ShowMessagePopupAnswered(0, ScriptingStringNew("You have signed out."), nullptr, BridgeFlowAnswer("OnLogoutNoticeAnswer"));
}

void QMSDKBridge::OnLogoutNoticeAnswer(int32_t answer)
{
    if (answer == 1)
        BridgeFlowLoadScene(2);
}

void QMSDKBridge::OnLogoutFailed()
{
    BridgeFlowWait(false);
    BridgeFlowLog("[QMSDKBridge] OnLogoutFailed");
    Game::GameUi().ShowMessage(0, ScriptingStringNew("Sign-out failed. Please try again."));
}

void QMSDKBridge::OnLinkStatusFinished()
{
    BridgeFlowLog("[QMSDKBridge] OnLinkStatusFinished");
    BridgeFlowWait(false);
}

void QMSDKBridge::OnBillingFinished(ScriptingObject* resultObject)
{
    ScriptingStringPtr result = static_cast<ScriptingStringPtr>(resultObject);
    BridgeFlowLog("[QMSDKBridge] OnBillingFinished : " + BridgeFlowText(result));
    if (ScriptParseInt32(result) != 0)
        return;
    SdkUser* user = GetUser();
    if (user == nullptr)
        return;
    // The payment key is a credential: only whether there is one.
    BridgeFlowLog(std::string("[QMSDKBridge] purchase payment key : ") + (user->get_paymentKey() != nullptr ? "(set)" : "(none)"));
}

// ---- Platform operations ---------------------------------------------------

void QMSDKBridge::SetGameRootViewController() { iosSetGameRootViewController(); }
ScriptingStringPtr QMSDKBridge::GetServiceMode() { return BridgeFlowTake(iosGetServiceMode()); }
void QMSDKBridge::SetServiceMode(int32_t mode) { iosSetServiceMode(mode); }
int32_t QMSDKBridge::NativeLogin(int32_t platformType) { return iosLogin(platformType); }

int32_t QMSDKBridge::NativeLoginForLink(int32_t platformType, bool checkLinked)
{
    BridgeFlowLog("[QMSDKBridge] LoginForLink type : " + std::to_string(platformType) + ", checkLinked : " + BridgeFlowBool(checkLinked));
    return iosLoginForLink(platformType, checkLinked);
}

void QMSDKBridge::ShowLoginPopup() { iosShowLoginPopup(); }
void QMSDKBridge::RestoreLogin() { iosRestoreLogin(); }

void QMSDKBridge::ShowLogoPopup(bool fixedRotation)
{
    BridgeFlowLog(BridgeFlowBool(fixedRotation));
    iosShowLogoPopup(fixedRotation);
}

bool QMSDKBridge::Logout() { return iosLogout(); }

void QMSDKBridge::SendLocalPush(int32_t delaySeconds, ScriptingStringPtr message)
{
    BridgeFlowLog("[QMSDKBridge] SendLocalPush delay : " + std::to_string(delaySeconds) + ", message : " + BridgeFlowText(message));
    char* block = QMSDKBridgeMarshal(message);
    iosSendLocalPush(delaySeconds, block);
    std::free(block);
}

void QMSDKBridge::SendLocalPushWithSound(int32_t delaySeconds, ScriptingStringPtr message, ScriptingStringPtr soundName)
{
    BridgeFlowLog("[QMSDKBridge] SendLocalPush delay : " + std::to_string(delaySeconds) + ", message : " + BridgeFlowText(message) +
                  ", sound : " + BridgeFlowText(soundName));
    char* messageBlock = QMSDKBridgeMarshal(message);
    char* soundBlock = QMSDKBridgeMarshal(soundName);
    iosSendLocalPushWithSound(delaySeconds, messageBlock, soundBlock);
    std::free(messageBlock);
    std::free(soundBlock);
}

void QMSDKBridge::PurchaseItem(ScriptingStringPtr productId) { BridgeFlowCall(&iosPurchaseItem, productId); }

void QMSDKBridge::SetScreenOrientation(int32_t orientation)
{
    BridgeFlowLog(std::to_string(orientation));
    iosSetScreenOrientation(orientation);
}

void QMSDKBridge::ShowLogViewer()
{
    BridgeFlowLog("[QMSDKBridge] ShowLogViewer");
    iosShowLogViewer();
}

void QMSDKBridge::ShowAccountInfo() { iosShowAccountInfo(); }

void QMSDKBridge::ClearAllCacheData()
{
    BridgeFlowLog("[QMSDKBridge] ClearAllCacheData");
    iosClearAllCacheData();
}

void QMSDKBridge::ShowAlert(ScriptingStringPtr text) { BridgeFlowCall(&iosShowAlert, text); }

void QMSDKBridge::LinkAccount()
{
    BridgeFlowLog("[QMSDKBridge] LinkAccount");
    iosLinkAccountWithPrompt();
}

void QMSDKBridge::GetAccountLinkStatus() { iosGetAccountLinkStatus(); }

void QMSDKBridge::ShowAgreementView(ScriptingStringPtr message)
{
    BridgeFlowLog("[QMSDKBridge] ShowAgreementView");
    BridgeFlowCall(&iosShowAgreementView, message);
}

void QMSDKBridge::ShowBannerTestPopup()
{
    BridgeFlowLog("[QMSDKBridge] ShowBannerTestPopup");
    iosShowBannerTestPopup();
}

void QMSDKBridge::ShowSupportView()
{
    BridgeFlowLog("[QMSDKBridge] ShowSupportView");
    iosShowSupportView();
}

void QMSDKBridge::AgreePushNotification(bool agreed)
{
    BridgeFlowLog(std::string("[QMSDKBridge] AgreePushNotification : ") + BridgeFlowBool(agreed));
    iosAgreePushNotification(agreed);
}

void QMSDKBridge::AgreeNightPushNotification(bool agreed)
{
    BridgeFlowLog(std::string("[QMSDKBridge] AgreeNightPushNotification : ") + BridgeFlowBool(agreed));
    iosAgreeNightPushNotification(agreed);
}

int32_t QMSDKBridge::ForceAbort() { return iosForceAbort(); }
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, Initialize);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, InitSDK);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, Login);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, LoginForLink);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, LogoutWithIndicator);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ResetLoginState);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowAgreement);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, GetUser);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, RegisterDefaultCallbacks);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLoginFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLinkFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLoginFailed);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLogoutFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLogoutFailed);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnBillingFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLinkStatusFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnBannerFinished);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnSwitchAccountAnswer);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnContinueLinkAnswer);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, OnLogoutNoticeAnswer);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, SetGameRootViewController);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, GetServiceMode);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, SetServiceMode);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, NativeLogin);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, NativeLoginForLink);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowLoginPopup);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, RestoreLogin);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowLogoPopup);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, Logout);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, SendLocalPush);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, SendLocalPushWithSound);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, PurchaseItem);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, SetScreenOrientation);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowLogViewer);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowAccountInfo);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ClearAllCacheData);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowAlert);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, LinkAccount);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, GetAccountLinkStatus);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowAgreementView);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowBannerTestPopup);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowSupportView);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, AgreePushNotification);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, AgreeNightPushNotification);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ForceAbort);
