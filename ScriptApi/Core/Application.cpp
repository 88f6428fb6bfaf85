#include "ScriptApi/Core/Application.h"
#include <mutex>
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/SceneManagement.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
Application::LowMemoryCallback* Application::lowMemory;
Application::LogCallback* Application::s_LogCallbackHandler;
Application::LogCallback* Application::s_LogCallbackHandlerThreaded;
ScriptingSystemFunc<bool>* Application::wantsToQuit;
ScriptingSystemAction* Application::quitting;
BeforeRenderHelper::OrderBlockList* BeforeRenderHelper::s_OrderBlocks;

namespace
{
// The exact-class test of the subscriber fields: a combination of
// callbacks of another delegate class is refused the way the runtime
// refuses a cast.
template<class D>
D* ApplicationExactCast(ScriptingDelegate* value)
{
    if (value != nullptr && ScriptingObjectGetClass(value) != ScriptingClassOf<D>())
        ScriptingRaiseCorlibException("System", "InvalidCastException", "Unable to cast object of type '%s' to type '%s'.",
                                      ScriptingClassGetName(ScriptingObjectGetClass(value)), ScriptingClassGetName(ScriptingClassOf<D>()));
    return static_cast<D*>(value);
}
}  // namespace

void Application::Quit()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.Application::Quit()"};
    s_Native();
}

void Application::Quit(int32_t exitCode)
{
    static constinit BindingWrapper<void(int32_t)> s_Native{"NuvexEngine.Application::Quit(System.Int32)"};
    s_Native(exitCode);
}

void Application::CancelQuit()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.Application::CancelQuit()"};
    s_Native();
}

bool Application::get_isPlaying()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.Application::get_isPlaying()"};
    return s_Native();
}

RuntimePlatform Application::get_platform()
{
    static constinit BindingWrapper<RuntimePlatform()> s_Native{"NuvexEngine.Application::get_platform()"};
    return s_Native();
}

ScriptingStringPtr Application::get_dataPath()
{
    static constinit BindingWrapper<ScriptingStringPtr()> s_Native{"NuvexEngine.Application::get_dataPath()"};
    return s_Native();
}

ScriptingStringPtr Application::get_streamingAssetsPath()
{
    static constinit BindingWrapper<ScriptingStringPtr()> s_Native{"NuvexEngine.Application::get_streamingAssetsPath()"};
    return s_Native();
}

ScriptingStringPtr Application::get_persistentDataPath()
{
    static constinit BindingWrapper<ScriptingStringPtr()> s_Native{"NuvexEngine.Application::get_persistentDataPath()"};
    return s_Native();
}

void Application::set_targetFrameRate(int32_t value)
{
    static constinit BindingWrapper<void(int32_t)> s_Native{"NuvexEngine.Application::set_targetFrameRate(System.Int32)"};
    s_Native(value);
}

SystemLanguage Application::get_systemLanguage()
{
    static constinit BindingWrapper<SystemLanguage()> s_Native{"NuvexEngine.Application::get_systemLanguage()"};
    return s_Native();
}

void Application::SetLogCallbackDefined(bool defined)
{
    static constinit BindingWrapper<void(bool)> s_Native{"NuvexEngine.Application::SetLogCallbackDefined(System.Boolean)"};
    s_Native(defined);
}

NetworkReachability Application::get_internetReachability()
{
    static constinit BindingWrapper<NetworkReachability()> s_Native{"NuvexEngine.Application::get_internetReachability()"};
    return s_Native();
}

void Application::CallLowMemory()
{
    LowMemoryCallback* callback = lowMemory;
    if (callback != nullptr)
        callback->Invoke();
}

void Application::add_logMessageReceived(LogCallback* value)
{
    s_LogCallbackHandler = ApplicationExactCast<LogCallback>(ScriptingDelegateCombine(s_LogCallbackHandler, value));
    SetLogCallbackDefined(true);
}

void Application::remove_logMessageReceived(LogCallback* value)
{
    s_LogCallbackHandler = ApplicationExactCast<LogCallback>(ScriptingDelegateRemove(s_LogCallbackHandler, value));
}

void Application::CallLogCallback(ScriptingStringPtr logString, ScriptingStringPtr stackTrace, LogType type, bool invokedOnMainThread)
{
    if (invokedOnMainThread)
    {
        LogCallback* handler = s_LogCallbackHandler;
        if (handler != nullptr)
            handler->Invoke(logString, stackTrace, type);
    }
    LogCallback* threaded = s_LogCallbackHandlerThreaded;
    if (threaded != nullptr)
        threaded->Invoke(logString, stackTrace, type);
}

bool Application::Internal_ApplicationWantsToQuit()
{
    ScriptingSystemFunc<bool>* subscribers = wantsToQuit;
    if (subscribers == nullptr)
        return true;
    ScriptingArrayOf<ScriptingDelegate*>* entries = subscribers->GetInvocationList();
    ScriptingClassPtr exceptionClass = ScriptingClassOf<ScriptingExceptionObject>();
    for (int32_t i = 0; i < entries->Length(); ++i)
    {
        try
        {
            ScriptingDelegate* entry = ScriptNotNull((*entries)[i]);
            if (!ApplicationExactCast<ScriptingSystemFunc<bool>>(entry)->Invoke())
                return false;
        }
        catch (const ScriptingManagedException& e)
        {
            auto* exception = static_cast<ScriptingExceptionObject*>(e.GetException());
            if (exception == nullptr || !ScriptingClassIsSubclassOf(ScriptingObjectGetClass(exception), exceptionClass))
                throw;
            Debug::LogException(exception);
        }
    }
    return true;
}

void Application::Internal_ApplicationQuit()
{
    ScriptingSystemAction* subscribers = quitting;
    if (subscribers != nullptr)
        subscribers->Invoke();
}

void Application::InvokeOnBeforeRender()
{
    BeforeRenderHelper::Invoke();
}

ScriptingStringPtr Application::get_loadedLevelName()
{
    return SceneManagement::SceneManager::GetActiveScene().get_name();
}

void Application::LoadLevel(ScriptingStringPtr name)
{
    SceneManagement::SceneManager::LoadSceneAsyncNameIndexInternal(name, -1, false, true);
}

// ---------------------------------------------------------------------------
// BeforeRenderHelper
// ---------------------------------------------------------------------------

BeforeRenderHelper::OrderBlock BeforeRenderHelper::OrderBlockList::get_Item(int32_t index)
{
    if (index < 0 || index >= m_Size)
        ScriptingRaiseCorlibException("System", "ArgumentOutOfRangeException",
                                      "Index was out of range. Must be non-negative and less than the size of the collection.");
    return (*m_Items)[index];
}

void BeforeRenderHelper::OrderBlockList::Add(const OrderBlock& block)
{
    const int32_t capacity = m_Items != nullptr ? static_cast<int32_t>(m_Items->Length()) : 0;
    if (m_Size == capacity)
    {
        auto* grown = ScriptNewArray<OrderBlock>(capacity == 0 ? 4 : ScriptCheckedMul(capacity, 2));
        for (int32_t i = 0; i < m_Size; ++i)
            (*grown)[i] = (*m_Items)[i];
        m_Items = grown;
    }
    (*m_Items)[m_Size++] = block;
}

void BeforeRenderHelper::EnsureClassInitialized()
{
    static std::once_flag s_Once;
    std::call_once(s_Once, [] { s_OrderBlocks = ScriptNew<OrderBlockList>(); });
}

void BeforeRenderHelper::Invoke()
{
    EnsureClassInitialized();
    OrderBlockList* list = s_OrderBlocks;
    ScriptMonitorEnter(list);
    try
    {
        for (int32_t i = 0; i < ScriptNotNull(s_OrderBlocks)->get_Count(); ++i)
        {
            Events::NuvexAction<>* callback = s_OrderBlocks->get_Item(i).callback;
            if (callback != nullptr)
                callback->Invoke();
        }
    }
    catch (...)
    {
        ScriptMonitorExit(list);
        throw;
    }
    ScriptMonitorExit(list);
}
}  // namespace NuvexEngine

#define APPLICATION_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::RuntimePlatform, APPLICATION_CORE, "NuvexEngine", "RuntimePlatform");
NUVEX_SCRIPT_ENUM(NuvexEngine::SystemLanguage, APPLICATION_CORE, "NuvexEngine", "SystemLanguage");
NUVEX_SCRIPT_ENUM(NuvexEngine::NetworkReachability, APPLICATION_CORE, "NuvexEngine", "NetworkReachability");
NUVEX_SCRIPT_CLASS(NuvexEngine::Application, ScriptingObject, APPLICATION_CORE, "NuvexEngine", "Application", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::Application::LowMemoryCallback, ScriptingDelegate, NuvexEngine::Application, "LowMemoryCallback", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application::LowMemoryCallback, Invoke);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::Application::LogCallback, ScriptingDelegate, NuvexEngine::Application, "LogCallback", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application::LogCallback, Invoke);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Application, lowMemory, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Application, s_LogCallbackHandler, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Application, s_LogCallbackHandlerThreaded, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Application, wantsToQuit, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Application, quitting, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Application, "Quit", static_cast<void (*)()>(&NuvexEngine::Application::Quit));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Application, "Quit", static_cast<void (*)(int32_t)>(&NuvexEngine::Application::Quit));
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, CancelQuit);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_isPlaying);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_platform);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_dataPath);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_streamingAssetsPath);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_persistentDataPath);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, set_targetFrameRate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_systemLanguage);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, SetLogCallbackDefined);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_internetReachability);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, CallLowMemory);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, add_logMessageReceived);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, remove_logMessageReceived);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, CallLogCallback);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_isEditor);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, Internal_ApplicationWantsToQuit);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, Internal_ApplicationQuit);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, InvokeOnBeforeRender);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, get_loadedLevelName);
NUVEX_SCRIPT_METHOD(NuvexEngine::Application, LoadLevel);
NUVEX_SCRIPT_CLASS(NuvexEngine::BeforeRenderHelper, ScriptingObject, APPLICATION_CORE, "NuvexEngine", "BeforeRenderHelper");
NUVEX_SCRIPT_REGISTRAR([] {
    ScriptingClassRegistration r = ScriptingDetail::StructRegistration<NuvexEngine::BeforeRenderHelper::OrderBlock>(nullptr, "", "OrderBlock", 0u);
    r.declaringKey = ScriptingKeyOf<NuvexEngine::BeforeRenderHelper>();
    return r;
}());
NUVEX_SCRIPT_FIELD(NuvexEngine::BeforeRenderHelper::OrderBlock, order);
NUVEX_SCRIPT_FIELD(NuvexEngine::BeforeRenderHelper::OrderBlock, callback);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::BeforeRenderHelper::OrderBlockList, ScriptingObject, NuvexEngine::BeforeRenderHelper, "OrderBlockList");
NUVEX_SCRIPT_FIELD(NuvexEngine::BeforeRenderHelper::OrderBlockList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::BeforeRenderHelper::OrderBlockList, m_Size, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::BeforeRenderHelper::OrderBlockList, get_Count);
NUVEX_SCRIPT_METHOD(NuvexEngine::BeforeRenderHelper::OrderBlockList, get_Item);
NUVEX_SCRIPT_METHOD(NuvexEngine::BeforeRenderHelper::OrderBlockList, Add);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::BeforeRenderHelper, s_OrderBlocks, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::BeforeRenderHelper, Invoke);
#undef APPLICATION_CORE
