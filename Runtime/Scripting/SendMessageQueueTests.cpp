#include "Runtime/Scripting/SendMessageQueue.h"
#include <atomic>
#include <cstdarg>
#include <mutex>
#include <thread>
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Transform/TransformPath.h"

namespace ScriptComponentTest
{
// A receiver of platform messages: records the method and its text, and
// runs the recorded call's action (which may queue more messages).
class Messenger : public CodeBehaviour
{
public:
    void OnPlatformEvent(ScriptingString* text) { Receive("OnPlatformEvent", text); }
    void OnSignIn(ScriptingString* text) { Receive("OnSignIn", text); }
    void Ping() { RecordScriptCall(m_CachedPtr, "Ping()"); }

private:
    void Receive(const char* method, ScriptingString* text)
    {
        std::string call = std::string(method) + "(" + (text != nullptr ? "\"" + ScriptingStringToUtf8(text) + "\"" : std::string("null")) + ")";
        RecordScriptCall(m_CachedPtr, call.c_str());
    }
};
}  // namespace ScriptComponentTest

NUVEX_SCRIPT_CLASS(ScriptComponentTest::Messenger, ScriptComponentTest::CodeBehaviour, "ScriptComponent.Tests.dll", "Scripts", "Messenger");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Messenger, OnPlatformEvent);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Messenger, OnSignIn);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Messenger, Ping);

namespace
{
using namespace scriptcomponenttests;

// The console lines printed while it lives.
class SendMessageConsoleLines
{
public:
    SendMessageConsoleLines()
    {
        Lines().clear();
        SetLogConsoleCallback(&Capture);
    }
    ~SendMessageConsoleLines() { SetLogConsoleCallback(nullptr); }
    std::vector<std::string> Get() const
    {
        std::lock_guard<std::mutex> lock(Guard());
        return Lines();
    }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
    static std::mutex& Guard()
    {
        static std::mutex s_Mutex;
        return s_Mutex;
    }
    static bool Capture(int level, const char* format, va_list args)
    {
        if (level != kLogConsolePrintfLevel)
            return false;
        char buffer[1024];
        vsnprintf(buffer, sizeof(buffer), format, args);
        std::lock_guard<std::mutex> lock(Guard());
        Lines().push_back(buffer);
        return false;
    }
};

class SendMessageQueueFixture : public ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        ProcessSendMessageQueue(GetSendMessageQueue());  // nothing left over from other tests
        TakeCalls();
    }
    void TearDown() override
    {
        ProcessSendMessageQueue(GetSendMessageQueue());
        ScriptComponentFixture::TearDown();
    }
    GameObject* MakeListener(const char* name)
    {
        GameObject* go = MakeGameObject(name);
        Load<Scripts::Messenger>(go);
        TakeCalls();
        return go;
    }
    static void Drain() { ProcessSendMessageQueue(GetSendMessageQueue()); }
};
}  // namespace

TEST_F(SendMessageQueueFixture, MessagesFromSeveralThreadsArriveInArrivalOrderInOneDrain)
{
    MakeListener("QMListener");
    std::thread first([] { NuvexSendMessage("QMListener", "OnPlatformEvent", "A"); });
    first.join();
    std::thread second([] { NuvexSendMessage("QMListener", "OnSignIn", "B"); });
    second.join();
    NuvexSendMessage("QMListener", "OnPlatformEvent", "C");
    EXPECT_TRUE(TakeCalls().empty()) << "sending runs no script code";
    Drain();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnPlatformEvent(\"A\")", "QMListener.OnSignIn(\"B\")", "QMListener.OnPlatformEvent(\"C\")"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 0);
}

TEST_F(SendMessageQueueFixture, MessageQueuedDuringTheDrainArrivesInTheSameDrain)
{
    MakeListener("QMListener");
    Scripts::Actions()["QMListener.OnPlatformEvent(\"first\")"] = [] { NuvexSendMessage("QMListener", "OnSignIn", "second"); };
    NuvexSendMessage("QMListener", "OnPlatformEvent", "first");
    Drain();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnPlatformEvent(\"first\")", "QMListener.OnSignIn(\"second\")"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 0);
}

TEST_F(SendMessageQueueFixture, MissingObjectsAndReceiversCostOneConsoleLineEach)
{
    MakeListener("QMListener");
    MakeGameObject("Bare");
    SendMessageConsoleLines console;
    NuvexSendMessage("Nobody", "OnPlatformEvent", "x");
    NuvexSendMessage("QMListener", "OnMissing", "y");
    NuvexSendMessage("Bare", "OnPlatformEvent", "z");
    NuvexSendMessage("QMListener", "OnPlatformEvent", "still");
    Drain();
    EXPECT_EQ(console.Get(), (std::vector<std::string>{"SendMessage: object Nobody not found!\n",
                                 "SendMessage: object QMListener does not have receiver for function OnMissing!\n",
                                 "SendMessage: object Bare does not have receiver for function OnPlatformEvent!\n"}));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnPlatformEvent(\"still\")"})) << "later messages are still delivered";
}

TEST_F(SendMessageQueueFixture, EmptyAndMissingTextsArriveAsEmptyStrings)
{
    MakeListener("QMListener");
    NuvexSendMessage("QMListener", "OnPlatformEvent", "");
    NuvexSendMessage("QMListener", "OnPlatformEvent", nullptr);  // a platform callback without a value
    NuvexSendMessage("QMListener", "Ping", "ignored");
    Drain();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnPlatformEvent(\"\")", "QMListener.OnPlatformEvent(\"\")", "QMListener.Ping()"}));

    SendMessageConsoleLines console;
    NuvexSendMessage(nullptr, "OnPlatformEvent", "x");
    NuvexSendMessage("QMListener", nullptr, "x");
    Drain();
    EXPECT_EQ(console.Get(), (std::vector<std::string>{"SendMessage: object  not found!\n",
                                 "SendMessage: object QMListener does not have receiver for function !\n"}));
}

TEST_F(SendMessageQueueFixture, QueuedValuesConvertTextOnly)
{
    QueuedMessageValue value;
    value.tag = QueuedMessageValue::kInteger;
    value.integerValue = 3;
    EXPECT_EQ(ConvertQueuedMessageValue(value), nullptr);
    value.tag = QueuedMessageValue::kText;
    char text[] = {'a', 0, 'b'};
    value.textValue.text = text;
    value.textValue.length = 3;
    ScriptingObjectPtr converted = ConvertQueuedMessageValue(value);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(ScriptingStringLength(static_cast<ScriptingStringPtr>(converted)), 3) << "built from the bytes and their length";
}

TEST_F(SendMessageQueueFixture, LeadingSlashSearchesFromARoot)
{
    GameObject* panel = MakeGameObject("Panel");
    GameObject* nested = MakeListener("Button");
    TransformOf(*nested).SetParent(&TransformOf(*panel));
    MakeListener("Button");  // a root of the same name
    EXPECT_EQ(FindTransformByPath("/Panel/Button"), &TransformOf(*nested));
    EXPECT_NE(FindTransformByPath("/Button"), &TransformOf(*nested));
    EXPECT_EQ(FindTransformByPath("Panel/Button"), &TransformOf(*nested));
    EXPECT_EQ(FindTransformByPath(""), nullptr);
    EXPECT_EQ(FindTransformByPath("/"), nullptr);
    EXPECT_EQ(FindTransformByPath("/Nothing"), nullptr);

    NuvexSendMessage("/Panel/Button", "Ping", "");
    Drain();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Button.Ping()"}));
    panel->Deactivate(0);
    EXPECT_EQ(FindTransformByPath("/Panel/Button"), nullptr) << "only active objects are found";
}

TEST_F(SendMessageQueueFixture, DeliveryDuringAwakeWarnsAndDeliversAllTheSame)
{
    MakeListener("QMListener");
    NuvexSendMessage("QMListener", "Ping", "");
    SetExecutionRestrictions(kForbidSendMessage);
    Drain();
    SetExecutionRestrictions(kNoRestriction);
    EXPECT_EQ(m_Log.Count("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate."), 1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.Ping()"}));
}

TEST_F(SendMessageQueueFixture, ProducerOnAnotherThreadWaitsForTheDrain)
{
    MakeListener("QMListener");
    std::thread producer;
    std::atomic<bool> lockWasFree{true};
    std::atomic<bool> tried{false};
    Scripts::Actions()["QMListener.OnPlatformEvent(\"first\")"] = [&] {
        producer = std::thread([&] {
            lockWasFree = GetSendMessageQueue().GetLock().TryLock();
            if (lockWasFree)
                GetSendMessageQueue().GetLock().Unlock();
            tried = true;
            NuvexSendMessage("QMListener", "OnSignIn", "late");  // blocks until the drain ends
        });
        while (!tried)
            std::this_thread::yield();  // the receiver is still running: the drain holds the lock
    };
    NuvexSendMessage("QMListener", "OnPlatformEvent", "first");
    Drain();
    producer.join();
    EXPECT_FALSE(lockWasFree) << "the drain holds the lock while script code runs";
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnPlatformEvent(\"first\")"}));
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 1) << "queued after the drain: delivered by the next";
    Drain();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.OnSignIn(\"late\")"}));
}

TEST_F(SendMessageQueueFixture, ThePlayerLoopHookDrainsTheQueue)
{
    MakeListener("QMListener");
    InstallSendMessageQueueHooks();
    ASSERT_NE(GetPlayerLoopCoreHooks().drainSendMessageQueue, nullptr);
    NuvexSendMessage("QMListener", "Ping", "");
    GetPlayerLoopCoreHooks().drainSendMessageQueue();
    UninstallSendMessageQueueHooks();
    EXPECT_EQ(GetPlayerLoopCoreHooks().drainSendMessageQueue, nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"QMListener.Ping()"}));
}
