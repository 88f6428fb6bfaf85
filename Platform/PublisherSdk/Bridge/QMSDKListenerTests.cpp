#include "Platform/PublisherSdk/Bridge/QMSDKListener.h"

#include "Platform/PublisherSdk/Sdk/QMLog.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ListenerTest
{
// Records every callback it receives, by name.
class Recorder : public ScriptingObject
{
public:
    static std::vector<std::string>& Calls()
    {
        static std::vector<std::string> s_Calls;
        return s_Calls;
    }
    void OnNote() { Calls().push_back("note"); }
    void OnNoteAgain() { Calls().push_back("note again"); }
    void OnText(ScriptingObject* text) { Calls().push_back("text " + ScriptingStringToUtf8(static_cast<ScriptingString*>(text))); }
};
} // namespace ListenerTest

NUVEX_SCRIPT_CLASS(ListenerTest::Recorder, ScriptingObject, "QMSDKListener.Tests.dll", "ListenerTest", "Recorder");
NUVEX_SCRIPT_METHOD(ListenerTest::Recorder, OnNote);
NUVEX_SCRIPT_METHOD(ListenerTest::Recorder, OnNoteAgain);
NUVEX_SCRIPT_METHOD(ListenerTest::Recorder, OnText);

namespace
{
using ListenerTest::Recorder;

QMSDKListener::Notification* ListenerTestNote(const char* method = "OnNote")
{
    return static_cast<QMSDKListener::Notification*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), ScriptNew<Recorder>(), ScriptingFindMethod(ScriptingClassOf<Recorder>(), method, 0)));
}

QMSDKListener::TextCallback* ListenerTestText()
{
    return static_cast<QMSDKListener::TextCallback*>(ScriptingDelegateCreate(ScriptingClassOf<QMSDKListener::TextCallback>(), ScriptNew<Recorder>(),
                                                                             ScriptingFindMethod(ScriptingClassOf<Recorder>(), "OnText", 1)));
}

// Calls the handler the way the message drain does: by name through the
// runtime, which hands back what it raised. Answers the exception's text
// ("" for none).
std::string ListenerTestDeliver(QMSDKListener* listener, const char* message, const char* text)
{
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<QMSDKListener>(), message, 1);
    EXPECT_NE(method, nullptr) << message;
    if (method == nullptr)
        return "no handler";
    void* args[] = {ScriptingStringNew(text)};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(method, listener, args, &exception);
    return exception != nullptr ? ScriptingExceptionGetMessage(exception) : std::string();
}

// The engine log, resolved once per process (whichever test of the
// executable installs it first): the handlers' lines go nowhere here.
void ListenerTestLog(NuvexEngine::LogType, ScriptingStringPtr, NuvexEngine::Object*) {}

class QMSDKListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.DebugLogHandler::Internal_Log", reinterpret_cast<const void*>(&ListenerTestLog));
        QMSDKListener::ClearCallbacks();
        Recorder::Calls().clear();
        m_Listener = ScriptNew<QMSDKListener>();
    }
    void TearDown() override { QMSDKListener::ClearCallbacks(); }
    QMSDKListener* m_Listener = nullptr;
};
} // namespace

TEST_F(QMSDKListenerTest, EachHandlerInvokesItsOwnSlotWithTheTextUnchanged)
{
    struct Case
    {
        const char* message;
        std::function<void()> fill;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"didFinishedLogin", [] { QMSDKListener::onFinishedLogin = ListenerTestNote(); }, "", "note"},
        {"didFinishedLoginForLink", [] { QMSDKListener::onFinishedLoginForLink = ListenerTestNote(); }, "", "note"},
        {"didFailedLogin", [] { QMSDKListener::onFailedLogin = ListenerTestText(); }, "-1002", "text -1002"},
        {"didFinishedLogout", [] { QMSDKListener::onFinishedLogout = ListenerTestNote(); }, "", "note"},
        {"didFailedLogout", [] { QMSDKListener::onFailedLogout = ListenerTestNote(); }, "", "note"},
        {"didAgreedTerms", [] { QMSDKListener::onAgreedTerms = ListenerTestNote(); }, "", "note"},
        {"didAgreedTermsAndNightPush", [] { QMSDKListener::onAgreedTermsAndNightPush = ListenerTestNote(); }, "", "note"},
        {"didReceivePushUrl", [] { QMSDKListener::onReceivePushUrl = ListenerTestText(); }, "https://example.com/p", "text https://example.com/p"},
        {"didFinishedBilling", [] { QMSDKListener::onFinishedBilling = ListenerTestText(); }, "-2", "text -2"},
        {"didFinishedGetAccountLinkStatus", [] { QMSDKListener::onFinishedGetAccountLinkStatus = ListenerTestNote(); }, "", "note"},
        {"didReceivedBannerLink", [] { QMSDKListener::onReceivedBannerLink = ListenerTestText(); }, "game://shop", "text game://shop"},
        {"didFinishedBanner", [] { QMSDKListener::onFinishedBanner = ListenerTestText(); }, "login", "text login"},
        {"didFinishedAgreedPush", [] { QMSDKListener::onFinishedAgreedPush = ListenerTestNote(); }, "", "note"},
        {"didFinishedGetAllProducts", [] { QMSDKListener::onFinishedGetAllProducts = ListenerTestText(); }, "[]", "text []"},
    };
    for (const Case& c : cases)
    {
        // Every other slot empty: only this message's slot hears it.
        QMSDKListener::ClearCallbacks();
        Recorder::Calls().clear();
        EXPECT_EQ(ListenerTestDeliver(m_Listener, c.message, c.text), "") << c.message << ": an empty slot is skipped";
        EXPECT_TRUE(Recorder::Calls().empty()) << c.message;
        c.fill();
        for (const Case& other : cases)
        {
            if (other.message != c.message)
            {
                EXPECT_EQ(ListenerTestDeliver(m_Listener, other.message, other.text), "") << other.message;
            }
        }
        EXPECT_TRUE(Recorder::Calls().empty()) << c.message << ": no other message reaches this slot";
        EXPECT_EQ(ListenerTestDeliver(m_Listener, c.message, c.text), "") << c.message;
        EXPECT_EQ(Recorder::Calls(), std::vector<std::string>{c.expected}) << c.message;
    }
    QMSDKListener::ClearCallbacks();
    Recorder::Calls().clear();
    ListenerTestDeliver(m_Listener, "didFinishedLogin", "");
    EXPECT_TRUE(Recorder::Calls().empty()) << "cleared";
}

TEST_F(QMSDKListenerTest, ASlotCallsEveryEntryInTheOrderAdded)
{
    QMSDKListener::onFinishedLogin = static_cast<QMSDKListener::Notification*>(
        ScriptingDelegateCombine(ListenerTestNote("OnNoteAgain"), ListenerTestNote("OnNote")));
    ListenerTestDeliver(m_Listener, "didFinishedLogin", "");
    EXPECT_EQ(Recorder::Calls(), (std::vector<std::string>{"note again", "note"}));
}

TEST_F(QMSDKListenerTest, AFailureCodeThatIsNoIntegerEndsTheHandlerBeforeItsSlot)
{
    QMSDKListener::onFailedLogin = ListenerTestText();
    EXPECT_NE(ListenerTestDeliver(m_Listener, "didFailedLogin", "not a code"), "");
    EXPECT_TRUE(Recorder::Calls().empty());
    EXPECT_EQ(ListenerTestDeliver(m_Listener, "didFailedLogin", "-1002"), "") << "the next message is handled";
    EXPECT_EQ(Recorder::Calls(), std::vector<std::string>{"text -1002"});
}

TEST_F(QMSDKListenerTest, TermsAgreementsAreWrittenToTheSdkLog)
{
    QMLog::clearLogs();
    ListenerTestDeliver(m_Listener, "didAgreedTerms", "");
    ListenerTestDeliver(m_Listener, "didAgreedTermsAndNightPush", "");
    std::vector<std::string> lines;
    for (const std::string& entry : QMLog::sharedManager().logs())
        lines.push_back(entry.substr(entry.find("] ") + 2));
    EXPECT_EQ(lines, (std::vector<std::string>{"[QMSDKListener] didAgreedTerms", "[QMSDKListener] didAgreedTermsAndNightPush"}));
}
