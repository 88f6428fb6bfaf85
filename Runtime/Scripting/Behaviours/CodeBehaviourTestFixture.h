#pragma once
// Test support for script components (included by tests only): a core
// module and a game assembly of script classes (registered in
// CodeBehaviourTests.cpp) whose methods record their calls and can run an
// action, and a fixture that starts the engine with its own CodeBehaviour,
// CodeScript, behaviour managers, delayed calls, a clock driven by hand and
// a script manager over those assemblies.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/DelayedCall/FrameClock.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformTestFixture.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace ScriptComponentTest
{
// "<game object or data object name>.<method>" for every recorded call.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}
// Actions keyed like the calls, run inside the call they name.
inline std::map<std::string, std::function<void()>>& Actions()
{
    static std::map<std::string, std::function<void()>> s_Actions;
    return s_Actions;
}
// Default execution orders the attribute query answers, by class name.
inline std::map<std::string, int32_t>& DefaultOrders()
{
    static std::map<std::string, int32_t> s_Orders;
    return s_Orders;
}

// "NuvexEngine.CoreModule.dll".
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class Component : public Object
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
class ScriptableObject : public Object
{
};
class AttributeHelperEngine : public ScriptingObject
{
public:
    static ScriptingSystemType* GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType* type);
    static ScriptingArrayOf<ScriptingSystemType*>* GetRequiredComponents(ScriptingSystemType* type);
    static int32_t GetDefaultExecutionOrderFor(ScriptingSystemType* type);
};

// Records the call of `method` on the script whose native object is
// `native`, then runs the action of that call (which may raise a script
// exception or destroy the object).
void RecordScriptCall(void* native, const char* method);

// "ScriptComponent.Tests.dll", namespace "Scripts": every lifecycle and
// per-frame method.
class Recorder : public CodeBehaviour
{
public:
    void InternalAwake() { RecordScriptCall(m_CachedPtr, "__internalAwake"); }
    void Awake() { RecordScriptCall(m_CachedPtr, "Awake"); }
    void OnEnable() { RecordScriptCall(m_CachedPtr, "OnEnable"); }
    void Main() { RecordScriptCall(m_CachedPtr, "Main"); }
    void Start() { RecordScriptCall(m_CachedPtr, "Start"); }
    void FixedUpdate() { RecordScriptCall(m_CachedPtr, "FixedUpdate"); }
    void Update() { RecordScriptCall(m_CachedPtr, "Update"); }
    void LateUpdate() { RecordScriptCall(m_CachedPtr, "LateUpdate"); }
    void OnDisable() { RecordScriptCall(m_CachedPtr, "OnDisable"); }
    void OnDisableINTERNAL() { RecordScriptCall(m_CachedPtr, "OnDisableINTERNAL"); }
    void OnDestroy() { RecordScriptCall(m_CachedPtr, "OnDestroy"); }
    void Reset() { RecordScriptCall(m_CachedPtr, "Reset"); }
};
// Runs before the others (its default execution order is set by the tests).
class Early : public Recorder
{
};
// Start without any per-frame method.
class StartOnly : public CodeBehaviour
{
public:
    void Start() { RecordScriptCall(m_CachedPtr, "Start"); }
};
// Update without Start.
class UpdateOnly : public CodeBehaviour
{
public:
    void Update() { RecordScriptCall(m_CachedPtr, "Update"); }
};
class WithGUI : public CodeBehaviour
{
public:
    void OnGUI() { RecordScriptCall(m_CachedPtr, "OnGUI"); }
};
// Engine messages.
class Listener : public CodeBehaviour
{
public:
    void OnTransformParentChanged() { RecordScriptCall(m_CachedPtr, "OnTransformParentChanged"); }
    void OnApplicationPause(bool paused) { RecordScriptCall(m_CachedPtr, paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }
    void OnPreCull() { RecordScriptCall(m_CachedPtr, "OnPreCull"); }
    void OnCollisionStay(ScriptingObject*) { RecordScriptCall(m_CachedPtr, "OnCollisionStay"); }
    void OnTriggerStay(ScriptingObject*) { RecordScriptCall(m_CachedPtr, "OnTriggerStay"); }
};
// A data object.
class Settings : public ScriptableObject
{
public:
    void Awake() { RecordScriptCall(m_CachedPtr, "Awake"); }
    void OnEnable() { RecordScriptCall(m_CachedPtr, "OnEnable"); }
    void OnDisable() { RecordScriptCall(m_CachedPtr, "OnDisable"); }
    void OnDisableINTERNAL() { RecordScriptCall(m_CachedPtr, "OnDisableINTERNAL"); }
    void OnDestroy() { RecordScriptCall(m_CachedPtr, "OnDestroy"); }
};
// A second data class, with a script cache (and execution order) of its own.
class EarlySettings : public Settings
{
};
class Abstract : public CodeBehaviour
{
};
} // namespace ScriptComponentTest

namespace scriptcomponenttests
{
using objecttests::LogCapture;
namespace Scripts = ScriptComponentTest;

inline constexpr const char* kScriptComponentCoreModule = "NuvexEngine.CoreModule.dll";
inline constexpr const char* kScriptComponentGame = "ScriptComponent.Tests.dll";

// The time manager's clocks, moved on by the test.
class ScriptComponentClock : public IFrameClock
{
public:
    double GetFixedTime() const override { return time; }
    double GetFrameTime() const override { return time; }
    double GetCurrentTime() const override { return time; }
    int32_t GetFrameCount() const override { return frameCount; }

    double time = 0.0;
    int32_t frameCount = 0;
};

class ScriptComponentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Scripts::Calls().clear();
        Scripts::Actions().clear();
        Scripts::DefaultOrders().clear();
        SetInstanceIDCounterForTesting(-10);
        transformtests::FakeSceneManager::s_Active = &m_Scene;
        transformtests::FakeSceneManager::s_Loading = nullptr;
        transformtests::FakeSceneManager::Install();
        SetFrameClock(&m_Clock);
        SetIsPlayingThisFrame(true);
        ExecuteInitializations();
        RegisterAllNativeClasses();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<::Object>());
        InitializeManagerSlotClasses();
        CallInitializeClass();
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        m_DelayedCalls = Make<DelayedCallManager>();
        SetManagerBySlot(kDelayedCallManagerSlot, m_DelayedCalls);
        CreateManagedAttributeManager();
        CodeManager* manager = Make<CodeManager>();
        const char* names[] = {kScriptComponentCoreModule, kScriptComponentGame};
        const int32_t types[] = {0, 0};
        manager->SetAssemblies(names, types, 2);
        manager->PostLoadSetup(kDefaultPostLoadSetup);
        m_Log.Clear();
    }

    void TearDown() override
    {
        Scripts::Actions().clear();
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<::Object>(), objects);
        for (Object* object : objects)
            if (!object->Is<CodeManager>())
                DestroyObjectImmediateInternal(object);
        if (CodeManager* manager = GetCodeManagerIfExists())
            DestroyObjectImmediateInternal(manager);
        DestroyManagedAttributeManager();
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            SetManagerBySlot(slot, nullptr);
        SetExecutionRestrictions(kNoRestriction);
        GetMessageHandler().Cleanup();
        CallCleanupClass();
        ExecuteCleanups();
        SetTransformSceneServices(TransformSceneServices());
        SetFrameClock(nullptr);
        SetScriptComponentModuleHooks(ScriptComponentModuleHooks());
        transformtests::FakeSceneManager::s_Active = nullptr;
        Scripts::Calls().clear();
    }

    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    // A game object with a Transform, active unless asked otherwise.
    static GameObject* MakeGameObject(const char* name, bool active = true)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(Make<Transform>()));
        if (active)
            go->Activate();
        return go;
    }
    static Transform& TransformOf(GameObject& go) { return static_cast<Transform&>(go.GetComponentAtIndex(0)); }

    // A script component as loading makes it: attached to the game object
    // (none: a data object), the enabled flag as stored, the class bound,
    // then set up as loaded.
    template<typename Script>
    static CodeBehaviour* Load(GameObject* gameObject, bool enabled = true)
    {
        CodeBehaviour* behaviour = Make<CodeBehaviour>();
        if (!enabled)
            behaviour->SetEnabled(false);
        if (gameObject != nullptr)
            gameObject->AppendComponentPair(behaviour);
        behaviour->SetScriptClass(ScriptingClassOf<Script>(), nullptr);
        behaviour->PostLoadSetup(kDidLoadFromDisk);
        return behaviour;
    }

    // One frame, pass for pass as the player loop runs them: the start-up
    // delayed calls, one fixed step (scripts, then its delayed calls),
    // Update and its delayed calls, LateUpdate, the late delayed calls.
    void RunFrame()
    {
        ++m_Clock.frameCount;
        m_Clock.time += 0.02;
        ScriptRunDelayedStartupFrame();
        ScriptRunBehaviourFixedUpdate();
        ScriptRunDelayedFixedFrameRate();
        ScriptRunBehaviourUpdate();
        ScriptRunDelayedDynamicFrameRate();
        ScriptRunBehaviourLateUpdate();
        ScriptRunDelayedDynamicFrameRate();
    }

    // The recorded calls since the last TakeCalls.
    static std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        calls.swap(Scripts::Calls());
        return calls;
    }
    static bool IsAlive(int32_t instanceID) { return GetLoadedObjectByInstanceID(instanceID) != nullptr; }

    LogCapture m_Log;
    transformtests::FakeScene m_Scene;
    ScriptComponentClock m_Clock;
    DelayedCallManager* m_DelayedCalls = nullptr;
};
} // namespace scriptcomponenttests
