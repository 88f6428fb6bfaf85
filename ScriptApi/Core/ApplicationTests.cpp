#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedCallbackInvokers.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/SceneTestNatives.h"

using NuvexEngine::Application;
using ScriptAsyncOperation = NuvexEngine::AsyncOperation;
using NuvexEngine::BeforeRenderHelper;
using ScriptApiTestSupport::RaisedBy;

namespace ApplicationTest
{
// Every call appends "<who>.<what> " to the trace.
std::string& ApplicationTrace()
{
    static std::string trace;
    return trace;
}

class ApplicationListener : public ScriptingObject
{
public:
    int32_t m_Id;
    bool m_Answer;

    void OnLog(ScriptingStringPtr condition, ScriptingStringPtr, NuvexEngine::LogType type)
    {
        ApplicationTrace() += std::to_string(m_Id) + ".log(" + ScriptingStringToUtf8(condition) + "," + std::to_string(static_cast<int>(type)) + ") ";
    }
    void OnEvent() { ApplicationTrace() += std::to_string(m_Id) + ".event "; }
    bool OnWantsToQuit()
    {
        ApplicationTrace() += std::to_string(m_Id) + ".ask ";
        return m_Answer;
    }
    bool OnWantsToQuitThrows()
    {
        ApplicationTrace() += std::to_string(m_Id) + ".throw ";
        ScriptingRaiseInvalidOperation("refused");
    }
    void OnComplete(ScriptingObject* operation) { ApplicationTrace() += std::to_string(m_Id) + (operation != nullptr ? ".complete " : ".complete(null) "); }
    void OnCompleteThrows(ScriptingObject*)
    {
        ApplicationTrace() += std::to_string(m_Id) + ".complete-throw ";
        ScriptingRaiseInvalidOperation("broken");
    }
    void OnBeforeRender()
    {
        ApplicationTrace() += std::to_string(m_Id) + (ScriptMonitorIsEntered(BeforeRenderHelper::s_OrderBlocks) ? ".render(locked) " : ".render(free) ");
    }
    void OnBeforeRenderThrows()
    {
        ApplicationTrace() += std::to_string(m_Id) + ".render-throw ";
        ScriptingRaiseInvalidOperation("render");
    }
};

// Records the exceptions the default logger hands on.
class RecordingLogHandler : public ScriptingObject, public NuvexEngine::ILogHandler
{
public:
    void LogFormat(NuvexEngine::LogType, NuvexEngine::Object*, ScriptingStringPtr, ScriptingObjectArray*) override {}
    void LogException(ScriptingExceptionObject* exception, NuvexEngine::Object*) override
    {
        ApplicationTrace() += std::string("logged(") + ScriptingExceptionGetMessage(exception) + ") ";
    }
};
}  // namespace ApplicationTest

NUVEX_SCRIPT_CLASS(ApplicationTest::ApplicationListener, ScriptingObject, "Assembly-CSharp.dll", "ApplicationTest", "ApplicationListener");
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnLog);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnEvent);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnWantsToQuit);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnWantsToQuitThrows);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnComplete);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnCompleteThrows);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnBeforeRender);
NUVEX_SCRIPT_METHOD(ApplicationTest::ApplicationListener, OnBeforeRenderThrows);
NUVEX_SCRIPT_CLASS(ApplicationTest::RecordingLogHandler, ScriptingObject, "Assembly-CSharp.dll", "ApplicationTest", "RecordingLogHandler");
NUVEX_SCRIPT_IMPLEMENTS(ApplicationTest::RecordingLogHandler, NuvexEngine::ILogHandler);

namespace
{
using ApplicationTest::ApplicationListener;
using ApplicationTest::ApplicationTrace;

// Stand-ins for the engine's natives: each records its call.
void ApplicationNativeQuit() { ApplicationTrace() += "native.Quit "; }
void ApplicationNativeCancelQuit() { ApplicationTrace() += "native.CancelQuit "; }
bool ApplicationNativeIsPlaying() { ApplicationTrace() += "native.isPlaying "; return true; }
int32_t ApplicationNativePlatform() { ApplicationTrace() += "native.platform "; return 8; }
ScriptingStringPtr ApplicationNativeDataPath() { ApplicationTrace() += "native.dataPath "; return ScriptingStringNew("/data"); }
ScriptingStringPtr ApplicationNativeStreamingAssetsPath() { ApplicationTrace() += "native.streamingAssetsPath "; return ScriptingStringNew("/data/Raw"); }
ScriptingStringPtr ApplicationNativePersistentDataPath() { ApplicationTrace() += "native.persistentDataPath "; return ScriptingStringNew("/docs"); }
void ApplicationNativeTargetFrameRate(int32_t value) { ApplicationTrace() += "native.targetFrameRate(" + std::to_string(value) + ") "; }
int32_t ApplicationNativeSystemLanguage() { ApplicationTrace() += "native.systemLanguage "; return 10; }
void ApplicationNativeSetLogCallbackDefined(bool value) { ApplicationTrace() += std::string("native.SetLogCallbackDefined(") + (value ? "true" : "false") + ") "; }
int32_t ApplicationNativeReachability() { ApplicationTrace() += "native.internetReachability "; return 2; }
bool ApplicationNativeIsDone(ScriptingObjectPtr operation) { ApplicationTrace() += std::string("native.isDone") + (operation != nullptr ? " " : "(null) "); return true; }
float ApplicationNativeProgress(ScriptingObjectPtr) { ApplicationTrace() += "native.progress "; return 0.5f; }
void ApplicationNativeDestroy(void* ptr) { ApplicationTrace() += std::string("native.InternalDestroy(") + (ptr != nullptr ? "ptr" : "null") + ") "; }
int32_t ApplicationNativeActiveScene() { return 7; }
ScriptingStringPtr ApplicationNativeSceneName(int32_t handle) { return ScriptingStringNew(("scene" + std::to_string(handle)).c_str()); }
ScriptingObjectPtr ApplicationNativeLoadScene(ScriptingStringPtr name, int32_t buildIndex, bool additive, bool nextFrame)
{
    ApplicationTrace() += "native.Load(" + ScriptingStringToUtf8(name) + "," + std::to_string(buildIndex) + "," + (additive ? "additive" : "single") + "," +
               (nextFrame ? "next-frame" : "later") + ") ";
    return nullptr;
}

class ApplicationScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Application::Quit", reinterpret_cast<const void*>(&ApplicationNativeQuit)},
            {"NuvexEngine.Application::CancelQuit", reinterpret_cast<const void*>(&ApplicationNativeCancelQuit)},
            {"NuvexEngine.Application::get_platform", reinterpret_cast<const void*>(&ApplicationNativePlatform)},
            {"NuvexEngine.Application::get_dataPath", reinterpret_cast<const void*>(&ApplicationNativeDataPath)},
            {"NuvexEngine.Application::get_streamingAssetsPath", reinterpret_cast<const void*>(&ApplicationNativeStreamingAssetsPath)},
            {"NuvexEngine.Application::get_persistentDataPath", reinterpret_cast<const void*>(&ApplicationNativePersistentDataPath)},
            {"NuvexEngine.Application::set_targetFrameRate", reinterpret_cast<const void*>(&ApplicationNativeTargetFrameRate)},
            {"NuvexEngine.Application::get_systemLanguage", reinterpret_cast<const void*>(&ApplicationNativeSystemLanguage)},
            {"NuvexEngine.Application::SetLogCallbackDefined", reinterpret_cast<const void*>(&ApplicationNativeSetLogCallbackDefined)},
            {"NuvexEngine.Application::get_internetReachability", reinterpret_cast<const void*>(&ApplicationNativeReachability)},
            {"NuvexEngine.AsyncOperation::InternalDestroy", reinterpret_cast<const void*>(&ApplicationNativeDestroy)},
            {"NuvexEngine.AsyncOperation::get_isDone", reinterpret_cast<const void*>(&ApplicationNativeIsDone)},
            {"NuvexEngine.AsyncOperation::get_progress", reinterpret_cast<const void*>(&ApplicationNativeProgress)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        // The scene natives are shared with the scene tests (one native per
        // binding for the whole process).
        scenetestnatives::RegisterSceneTestNatives();
        scenetestnatives::Hooks().activeScene = &ApplicationNativeActiveScene;
        scenetestnatives::Hooks().name = &ApplicationNativeSceneName;
        scenetestnatives::Hooks().load = &ApplicationNativeLoadScene;
        scenetestnatives::Hooks().isPlaying = &ApplicationNativeIsPlaying;
        ClearSubscribers();
        ApplicationTrace().clear();
    }
    void TearDown() override { ClearSubscribers(); }

    static void ClearSubscribers()
    {
        Application::lowMemory = nullptr;
        Application::s_LogCallbackHandler = nullptr;
        Application::s_LogCallbackHandlerThreaded = nullptr;
        Application::wantsToQuit = nullptr;
        Application::quitting = nullptr;
        BeforeRenderHelper::EnsureClassInitialized();
        BeforeRenderHelper::s_OrderBlocks->m_Size = 0;
    }
    static ApplicationListener* NewListener(int32_t id, bool answer = true)
    {
        ApplicationListener* listener = ScriptNew<ApplicationListener>();
        listener->m_Id = id;
        listener->m_Answer = answer;
        return listener;
    }
    // Finalised only by hand: the collector would call the recording native
    // from its finaliser thread.
    static ScriptAsyncOperation* NewOperation()
    {
        ScriptAsyncOperation* operation = ScriptNew<ScriptAsyncOperation>();
        ScriptGCSuppressFinalize(operation);
        return operation;
    }
    template<class D>
    static D* Callback(ApplicationListener* target, const char* method)
    {
        return static_cast<D*>(ScriptingDelegateCreate(ScriptingClassOf<D>(), target, ScriptingFindMethodByName(ScriptingClassOf<ApplicationListener>(), method)));
    }
    template<class D>
    static D* Combined(std::initializer_list<D*> callbacks)
    {
        ScriptingDelegate* all = nullptr;
        for (D* callback : callbacks)
            all = ScriptingDelegateCombine(all, callback);
        return static_cast<D*>(all);
    }
    // Calls an engine entry point the way the engine's callers do: through
    // the core script method table. Answers the exception's message, or "".
    static std::string CallEntryPoint(ScriptingMethodPtr CoreScriptingClasses::*entry, void* self = nullptr, void** args = nullptr,
                                      ScriptingObjectPtr* result = nullptr)
    {
        objecttests::LogCapture quiet;  // the table reports the classes this executable lacks
        ScriptingMethodPtr method = GetCoreScriptingClasses()->*entry;
        if (method == nullptr)
            return "entry point not found";
        ScriptingExceptionPtr exception = nullptr;
        ScriptingObjectPtr answer = ScriptingInvokeMethod(method, self, args, &exception);
        if (result != nullptr)
            *result = answer;
        return exception != nullptr ? ScriptingExceptionGetMessage(exception) : "";
    }
};
}  // namespace

TEST_F(ApplicationScriptTest, EveryWrapperCallsItsNative)
{
    Application::Quit();
    Application::CancelQuit();
    EXPECT_TRUE(Application::get_isPlaying());
    EXPECT_EQ(static_cast<int32_t>(Application::get_platform()), 8);
    EXPECT_EQ(ScriptApiTestSupport::Utf8(Application::get_dataPath()), "/data");
    EXPECT_EQ(ScriptApiTestSupport::Utf8(Application::get_streamingAssetsPath()), "/data/Raw");
    EXPECT_EQ(ScriptApiTestSupport::Utf8(Application::get_persistentDataPath()), "/docs");
    Application::set_targetFrameRate(30);
    EXPECT_EQ(static_cast<int32_t>(Application::get_systemLanguage()), 10);
    Application::SetLogCallbackDefined(false);
    EXPECT_EQ(Application::get_internetReachability(), NuvexEngine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(ApplicationTrace(), "native.Quit native.CancelQuit native.isPlaying native.platform native.dataPath native.streamingAssetsPath "
                       "native.persistentDataPath native.targetFrameRate(30) native.systemLanguage native.SetLogCallbackDefined(false) "
                       "native.internetReachability ");
    EXPECT_FALSE(Application::get_isEditor());

    ApplicationTrace().clear();
    ScriptAsyncOperation* operation = NewOperation();
    EXPECT_TRUE(operation->get_isDone());
    EXPECT_EQ(operation->get_progress(), 0.5f);
    EXPECT_EQ(ApplicationTrace(), "native.isDone native.progress ");
}

TEST_F(ApplicationScriptTest, LowMemoryAndQuittingReachTheirSubscribersWhenThereAreAny)
{
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_CallLowMemory), "");
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_Internal_ApplicationQuit), "");
    EXPECT_EQ(ApplicationTrace(), "");
    Application::lowMemory = Combined({Callback<Application::LowMemoryCallback>(NewListener(1), "OnEvent"),
                                       Callback<Application::LowMemoryCallback>(NewListener(2), "OnEvent")});
    Application::quitting = Callback<ScriptingSystemAction>(NewListener(3), "OnEvent");
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_CallLowMemory), "");
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_Internal_ApplicationQuit), "");
    EXPECT_EQ(ApplicationTrace(), "1.event 2.event 3.event ");
}

TEST_F(ApplicationScriptTest, SubscribingToLogMessagesConnectsTheEngineAndUnsubscribingLeavesItConnected)
{
    auto* first = Callback<Application::LogCallback>(NewListener(1), "OnLog");
    auto* second = Callback<Application::LogCallback>(NewListener(2), "OnLog");
    Application::add_logMessageReceived(first);
    Application::add_logMessageReceived(second);
    EXPECT_EQ(ApplicationTrace(), "native.SetLogCallbackDefined(true) native.SetLogCallbackDefined(true) ");
    ApplicationTrace().clear();
    Application::CallLogCallback(ScriptingStringNew("hello"), ScriptingStringNew(""), NuvexEngine::LogType::Warning, true);
    EXPECT_EQ(ApplicationTrace(), "1.log(hello,2) 2.log(hello,2) ");

    ApplicationTrace().clear();
    Application::remove_logMessageReceived(first);
    Application::remove_logMessageReceived(second);
    EXPECT_EQ(Application::s_LogCallbackHandler, nullptr);
    Application::CallLogCallback(ScriptingStringNew("later"), ScriptingStringNew(""), NuvexEngine::LogType::Log, true);
    EXPECT_EQ(ApplicationTrace(), "");  // no native call to disconnect, and nobody to tell
}

TEST_F(ApplicationScriptTest, ALogSubscriberOfAnotherDelegateClassIsRefused)
{
    auto* wrongClass = Callback<Application::LowMemoryCallback>(NewListener(1), "OnEvent");
    EXPECT_EQ(RaisedBy([&] { Application::add_logMessageReceived(reinterpret_cast<Application::LogCallback*>(wrongClass)); }),
              "InvalidCastException: Unable to cast object of type 'LowMemoryCallback' to type 'LogCallback'.");
    EXPECT_EQ(Application::s_LogCallbackHandler, nullptr);
    EXPECT_EQ(ApplicationTrace(), "");
}

TEST_F(ApplicationScriptTest, MainThreadSubscribersHearOnlyMainThreadMessagesAndThreadedOnesHearAll)
{
    Application::s_LogCallbackHandler = Callback<Application::LogCallback>(NewListener(1), "OnLog");
    Application::s_LogCallbackHandlerThreaded = Callback<Application::LogCallback>(NewListener(2), "OnLog");
    const struct
    {
        bool mainThread;
        const char* expected;
    } cases[] = {{true, "1.log(m,0) 2.log(m,0) "}, {false, "2.log(m,0) "}};
    for (const auto& c : cases)
    {
        ApplicationTrace().clear();
        ScriptingStringPtr message = ScriptingStringNew("m");
        ScriptingStringPtr stack = ScriptingStringNew("");
        NuvexEngine::LogType type = NuvexEngine::LogType::Error;
        bool mainThread = c.mainThread;
        void* args[] = {message, stack, &type, &mainThread};
        EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_CallLogCallback, nullptr, args), "");
        EXPECT_EQ(ApplicationTrace(), c.expected) << c.mainThread;
    }
}

TEST_F(ApplicationScriptTest, QuitRequestsAskSubscribersUntilTheFirstRefusal)
{
    auto ask = [] {
        ScriptingObjectPtr result = nullptr;
        EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_Internal_ApplicationWantsToQuit, nullptr, nullptr, &result), "");
        return result != nullptr && *static_cast<bool*>(ScriptingObjectUnbox(result));
    };
    EXPECT_TRUE(ask());  // nobody subscribed

    using Func = ScriptingSystemFunc<bool>;
    Application::wantsToQuit = Combined({Callback<Func>(NewListener(1, true), "OnWantsToQuit"), Callback<Func>(NewListener(2, false), "OnWantsToQuit"),
                                         Callback<Func>(NewListener(3, true), "OnWantsToQuit")});
    EXPECT_FALSE(ask());
    EXPECT_EQ(ApplicationTrace(), "1.ask 2.ask ");
}

TEST_F(ApplicationScriptTest, TheEnginesQuitInvokersReachTheSubscribers)
{
    objecttests::LogCapture quiet;  // the table reports the classes this executable lacks
    using Func = ScriptingSystemFunc<bool>;
    Application::wantsToQuit = Callback<Func>(NewListener(1, false), "OnWantsToQuit");
    Application::quitting = Callback<ScriptingSystemAction>(NewListener(2), "OnEvent");
    EXPECT_FALSE(Scripting::NuvexEngine::Application::Internal_ApplicationWantsToQuit());
    Application::wantsToQuit = nullptr;
    EXPECT_TRUE(Scripting::NuvexEngine::Application::Internal_ApplicationWantsToQuit());
    Scripting::NuvexEngine::Application::Internal_ApplicationQuit();
    EXPECT_EQ(ApplicationTrace(), "1.ask 2.event ");
}

TEST_F(ApplicationScriptTest, AQuitSubscriberThatRaisesIsLoggedAndTheNextIsAsked)
{
    NuvexEngine::Logger* logger = dynamic_cast<NuvexEngine::Logger*>(NuvexEngine::Debug::get_defaultLogger());
    ASSERT_NE(logger, nullptr);
    NuvexEngine::ILogHandler* previous = logger->get_logHandler();
    logger->set_logHandler(ScriptNew<ApplicationTest::RecordingLogHandler>());

    using Func = ScriptingSystemFunc<bool>;
    Application::wantsToQuit = Combined({Callback<Func>(NewListener(1), "OnWantsToQuitThrows"), Callback<Func>(NewListener(2, true), "OnWantsToQuit")});
    EXPECT_TRUE(Application::Internal_ApplicationWantsToQuit());
    EXPECT_EQ(ApplicationTrace(), "1.throw logged(refused) 2.ask ");

    ApplicationTrace().clear();
    Application::wantsToQuit = Combined({Callback<Func>(NewListener(1), "OnWantsToQuitThrows"), Callback<Func>(NewListener(2, false), "OnWantsToQuit")});
    EXPECT_FALSE(Application::Internal_ApplicationWantsToQuit());
    EXPECT_EQ(ApplicationTrace(), "1.throw logged(refused) 2.ask ");
    logger->set_logHandler(previous);
}

TEST_F(ApplicationScriptTest, BeforeRenderCallbacksRunUnderTheListsLockAndAnExceptionLeavesItReleased)
{
    BeforeRenderHelper::OrderBlockList* list = BeforeRenderHelper::s_OrderBlocks;
    using Action = NuvexEngine::Events::NuvexAction<>;
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_InvokeOnBeforeRender), "");  // empty list
    list->Add({0, Callback<Action>(NewListener(1), "OnBeforeRender")});
    list->Add({1, nullptr});
    list->Add({2, Callback<Action>(NewListener(2), "OnBeforeRender")});
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_InvokeOnBeforeRender), "");
    EXPECT_EQ(ApplicationTrace(), "1.render(locked) 2.render(locked) ");
    EXPECT_FALSE(ScriptMonitorIsEntered(list));

    ApplicationTrace().clear();
    list->m_Size = 0;
    list->Add({0, Callback<Action>(NewListener(1), "OnBeforeRenderThrows")});
    list->Add({1, Callback<Action>(NewListener(2), "OnBeforeRender")});
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::application_InvokeOnBeforeRender), "render");
    EXPECT_EQ(ApplicationTrace(), "1.render-throw ");
    EXPECT_FALSE(ScriptMonitorIsEntered(list));
}

TEST_F(ApplicationScriptTest, TheLevelNameAndLevelLoadingGoThroughTheSceneManager)
{
    EXPECT_EQ(ScriptApiTestSupport::Utf8(Application::get_loadedLevelName()), "scene7");
    Application::LoadLevel(ScriptingStringNew("Stadium"));
    EXPECT_EQ(ApplicationTrace(), "native.Load(Stadium,-1,single,next-frame) ");
}

TEST_F(ApplicationScriptTest, AnOperationsCompletionCallbackFiresAtMostOnce)
{
    ScriptAsyncOperation* operation = NewOperation();
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::asyncOperation_InvokeCompletionEvent, operation), "");  // no callback
    operation->m_completeCallback = Callback<ScriptingSystemAction1<ScriptingObject*>>(NewListener(1), "OnComplete");
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::asyncOperation_InvokeCompletionEvent, operation), "");
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::asyncOperation_InvokeCompletionEvent, operation), "");
    EXPECT_EQ(ApplicationTrace(), "1.complete ");
    EXPECT_EQ(operation->m_completeCallback, nullptr);
}

TEST_F(ApplicationScriptTest, ACompletionCallbackThatRaisesStaysSet)
{
    ScriptAsyncOperation* operation = NewOperation();
    auto* callback = Callback<ScriptingSystemAction1<ScriptingObject*>>(NewListener(1), "OnCompleteThrows");
    operation->m_completeCallback = callback;
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::asyncOperation_InvokeCompletionEvent, operation), "broken");
    EXPECT_EQ(operation->m_completeCallback, callback);
}

TEST_F(ApplicationScriptTest, TheFinaliserReleasesTheNativeOperation)
{
    ScriptAsyncOperation* operation = NewOperation();
    EXPECT_EQ(operation->m_Ptr, nullptr);  // until the engine binds it
    int native = 0;
    operation->m_Ptr = &native;
    operation->Finalize();
    EXPECT_EQ(ApplicationTrace(), "native.InternalDestroy(ptr) ");
}
