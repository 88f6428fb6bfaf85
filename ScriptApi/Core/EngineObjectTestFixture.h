#pragma once
// Test support for the script classes of engine objects (included by tests
// only): the engine started with its script manager over the core module,
// every native registered, and helpers that wrap engine objects in the
// core module's script classes.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/ScriptThreading.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Transform/RectTransform.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/RectTransform.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace engineobjecttests
{
// "NuvexEngine.dll", the facade: one class of its own so that it opens
// (registered in ObjectTests.cpp).
class EngineObjectFacadeMarker : public ScriptingObject
{
};

// What reached the script log: the default logger's handler is swapped for
// this one during each test (registered in ObjectTests.cpp).
struct EngineObjectLogEntry
{
    NuvexEngine::LogType type;
    std::string text;
    NuvexEngine::Object* context;
};
inline std::vector<EngineObjectLogEntry>& ScriptLogEntries()
{
    static std::vector<EngineObjectLogEntry> s_Entries;
    return s_Entries;
}
class EngineObjectLogRecorder : public ScriptingObject, public NuvexEngine::ILogHandler
{
public:
    void LogFormat(NuvexEngine::LogType logType, NuvexEngine::Object* context, ScriptingStringPtr format, ScriptingObjectArray* args) override
    {
        ScriptLogEntries().push_back({logType, ScriptingStringToUtf8(ScriptStringFormat(format, args)), context});
    }
    void LogException(ScriptingExceptionObject* exception, NuvexEngine::Object* context) override
    {
        const std::string className = ScriptingClassGetName(ScriptingObjectGetClass(exception));
        ScriptLogEntries().push_back({NuvexEngine::LogType::Exception, className + ": " + ScriptingExceptionGetMessage(exception), context});
    }
};

class EngineObjectFixture : public scriptcomponenttests::ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        // As the player lists them: the facade, then the core module (a
        // module assembly: type bit 2), so that engine types find their
        // script classes.
        const char* names[] = {"NuvexEngine.dll", scriptcomponenttests::kScriptComponentCoreModule};
        const int32_t types[] = {0, 2};
        CodeManager* manager = GetCodeManagerIfExists();
        manager->SetAssemblies(names, types, 2);
        manager->PostLoadSetup(kDefaultPostLoadSetup);
        // Script start-up installed the main thread's context and the
        // unhandled-exception catcher: each test starts without them.
        ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
        ScriptingAppDomain::s_UnhandledException = nullptr;
        ScriptLogEntries().clear();
        m_Logger = static_cast<NuvexEngine::Logger*>(NuvexEngine::Debug::get_defaultLogger());
        m_SavedHandler = m_Logger->m_LogHandler;
        m_Logger->set_logHandler(ScriptNew<EngineObjectLogRecorder>());
        RegisterAllInternalCalls();
    }
    void TearDown() override
    {
        ScriptingSynchronizationContext::SetSynchronizationContext(nullptr);
        ScriptingAppDomain::s_UnhandledException = nullptr;
        m_Logger->m_LogHandler = m_SavedHandler;
        ScriptComponentFixture::TearDown();
    }

    static NuvexEngine::Object* Wrap(::Object* object) { return static_cast<NuvexEngine::Object*>(BindingWrapperOf(object)); }
    static NuvexEngine::Transform* ScriptTransformOf(GameObject* go) { return static_cast<NuvexEngine::Transform*>(Wrap(&TransformOf(*go))); }
    // A wrapper whose engine object is gone.
    NuvexEngine::Object* DestroyedWrapper(const char* name)
    {
        GameObject* go = MakeGameObject(name);
        NuvexEngine::Object* wrapper = Wrap(go);
        DestroyObjectHighLevelChecked(go, false);
        return wrapper;
    }
    // A game object whose transform is a RectTransform, and its script view.
    static NuvexEngine::RectTransform* MakeRectObject(const char* name)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        ::RectTransform* rect = Make<::RectTransform>();
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(rect));
        go->Activate();
        return static_cast<NuvexEngine::RectTransform*>(Wrap(rect));
    }
    // A transform wrapper whose engine object is gone.
    NuvexEngine::Transform* DestroyedTransform(const char* name)
    {
        GameObject* go = MakeGameObject(name);
        NuvexEngine::Transform* wrapper = ScriptTransformOf(go);
        DestroyObjectHighLevelChecked(go, false);
        return wrapper;
    }
    NuvexEngine::Logger* m_Logger = nullptr;
    ScriptingObjectPtr m_SavedHandler = nullptr;

    static void Parent(GameObject& child, GameObject& parent) { TransformOf(child).SetParent(&TransformOf(parent)); }
};
}  // namespace engineobjecttests
