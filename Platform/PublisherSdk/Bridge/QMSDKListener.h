#pragma once
// The game's end of the publisher SDK's callbacks: the application delegate
// queues each SDK outcome as a send-message to the game object
// "QMListener"; the engine's per-frame drain calls the handler of the same
// name on this component, which writes its log line and invokes the
// callback slot of its message. The slots are process-wide and empty at
// first; a slot is a multicast callback (every entry, in the order added),
// and an empty slot is skipped.
//
// QMLogoStarter sits in the logo scene: it hands the root controller to the
// SDK and shows the logo; when the logo ends, the listener loads the scene
// it names.
//
// Main thread only.
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/Behaviour.h"

class QMSDKListener : public NuvexEngine::CodeBehaviour
{
public:
    // A notification, and a callback of one text (System.Action<string>).
    using Notification = ScriptingSystemAction;
    using TextCallback = ScriptingSystemAction1<ScriptingObject*>;

    // The game object the application delegate addresses.
    static constexpr const char* kObjectName = "QMListener";
    // The logo step's object and component.
    static constexpr const char* kLogoObjectName = "QMLogo";
    static constexpr const char* kLogoComponentName = "QMLogoStarter";

    static Notification* onFinishedShowLogo;
    static Notification* onFinishedLogin;
    static Notification* onFinishedLoginForLink;
    static TextCallback* onFailedLogin;
    static Notification* onFinishedLogout;
    static Notification* onFailedLogout;
    static Notification* onAgreedTerms;
    static Notification* onAgreedTermsAndNightPush;
    static TextCallback* onReceivePushUrl;
    static TextCallback* onFinishedBilling;
    static Notification* onFinishedGetAccountLinkStatus;
    static TextCallback* onReceivedBannerLink;
    static TextCallback* onFinishedBanner;
    static Notification* onFinishedAgreedPush;
    static TextCallback* onFinishedGetAllProducts;

    // Empties every slot.
    static void ClearCallbacks();

    // ---- The message handlers (the text is the message's; the handlers of
    // messages without one ignore it).
    void didFinishedShowLogo(ScriptingString* text);
    void didFinishedLogin(ScriptingString* text);
    void didFinishedLoginForLink(ScriptingString* text);
    // Logs the code read as a decimal 32-bit integer (a text that is not
    // one raises, ending the handler) and passes the text on unchanged.
    void didFailedLogin(ScriptingString* code);
    void didFinishedLogout(ScriptingString* text);
    void didFailedLogout(ScriptingString* text);
    // Logged to the SDK log rather than the engine's.
    void didAgreedTerms(ScriptingString* text);
    void didAgreedTermsAndNightPush(ScriptingString* text);
    void didReceivePushUrl(ScriptingString* url);
    void didFinishedBilling(ScriptingString* result);
    void didFinishedGetAccountLinkStatus(ScriptingString* text);
    void didReceivedBannerLink(ScriptingString* link);
    void didFinishedBanner(ScriptingString* location);
    void didFinishedAgreedPush(ScriptingString* text);
    // The list itself is not logged.
    void didFinishedGetAllProducts(ScriptingString* products);
};

class QMLogoStarter : public NuvexEngine::CodeBehaviour
{
public:
    // The scene after the logo (set in the scene).
    ScriptingStringPtr nextSceneName;

    void Construct();
    // Hands the root controller to the SDK and shows the logo.
    void Start();
    // Loads the scene named by `nextSceneName`.
    void LoadNextScene();
};
