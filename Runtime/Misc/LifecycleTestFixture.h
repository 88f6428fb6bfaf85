#pragma once
// Test support for the object lifecycle library (included by tests only): a
// fixture that starts the object model with the real transforms, behaviours
// and the delayed call manager, stand-ins for the built-in component classes
// the component rules name (registered under the engine's own records), a
// script component with a fake scripting bridge, a clock driven by hand, and
// a log of lifecycle calls.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/DelayedCall/FrameClock.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/ComponentRequirements.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformTestFixture.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

// The engine's script asset class, whose record the stand-in below takes.
class CodeScript;

namespace lifecycletests
{
using objecttests::LogCapture;

// "<name>.<event>" for every lifecycle call of the test's components.
inline std::vector<std::string>& Events()
{
    static std::vector<std::string> s_Events;
    return s_Events;
}

// Records the calls the destruction path makes, and can run an action in
// them (script code in OnDisable or OnDestroy).
template<typename Base>
class Recording : public Base
{
public:
    Recording(MemLabelId label, ObjectCreationMode mode) : Base(label, mode) {}

    void WillDestroyComponent() override
    {
        Note("WillDestroy");
        Base::WillDestroyComponent();
        Run(onWillDestroy);
    }
    void Deactivate(int32_t operation) override
    {
        Note("Deactivate");
        Base::Deactivate(operation);
        Run(onDeactivate);
    }
    void Reset() override
    {
        ++resets;
        Base::Reset();
    }
    void PostLoadSetup(int32_t mode) override
    {
        lastPostLoadMode = mode;
        Base::PostLoadSetup(mode);
    }

    std::function<void()> onWillDestroy;
    std::function<void()> onDeactivate;
    int resets = 0;
    int32_t lastPostLoadMode = -1;

private:
    void Note(const char* event) { Events().push_back(std::string(this->GetName()) + "." + this->GetType()->className + "." + event); }
    static void Run(const std::function<void()>& action)
    {
        std::function<void()> copy = action;
        if (copy)
            copy();
    }
};

// A behaviour with no phase-manager nodes.
class QuietBehaviour : public Behaviour
{
public:
    QuietBehaviour(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<Behaviour>(); }

protected:
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

#define LIFECYCLE_TEST_COMPONENT(NAME, BASE, RECORD)                                                 \
    class NAME : public BASE                                                                        \
    {                                                                                               \
    public:                                                                                         \
        NAME(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {}                      \
        const NativeTypeRecord* GetType() const override { return TypeOf<RECORD>(); }               \
    };

using RecordingComponent = Recording<Nuvex::Component>;
using RecordingBehaviour = Recording<QuietBehaviour>;
LIFECYCLE_TEST_COMPONENT(TestRigidbody, RecordingComponent, ::Rigidbody)
LIFECYCLE_TEST_COMPONENT(TestJoint, RecordingComponent, ::Joint)
LIFECYCLE_TEST_COMPONENT(TestHingeJoint, TestJoint, ::HingeJoint)
LIFECYCLE_TEST_COMPONENT(TestCollider, RecordingComponent, ::Collider)
LIFECYCLE_TEST_COMPONENT(TestBoxCollider, TestCollider, ::BoxCollider)
LIFECYCLE_TEST_COMPONENT(TestSphereCollider, TestCollider, ::SphereCollider)
LIFECYCLE_TEST_COMPONENT(TestCapsuleCollider, TestCollider, ::CapsuleCollider)
LIFECYCLE_TEST_COMPONENT(TestMeshCollider, TestCollider, ::MeshCollider)
LIFECYCLE_TEST_COMPONENT(TestRigidbody2D, RecordingComponent, ::Rigidbody2D)
LIFECYCLE_TEST_COMPONENT(TestCollider2D, RecordingBehaviour, ::Collider2D)
LIFECYCLE_TEST_COMPONENT(TestBoxCollider2D, TestCollider2D, ::BoxCollider2D)
LIFECYCLE_TEST_COMPONENT(TestEffector2D, RecordingBehaviour, ::Effector2D)
class AreaEffector2D;
class PointEffector2D;
LIFECYCLE_TEST_COMPONENT(TestAreaEffector2D, TestEffector2D, AreaEffector2D)
LIFECYCLE_TEST_COMPONENT(TestPointEffector2D, TestEffector2D, PointEffector2D)
LIFECYCLE_TEST_COMPONENT(TestMeshFilter, RecordingComponent, ::MeshFilter)
LIFECYCLE_TEST_COMPONENT(TestRenderer, RecordingComponent, ::Renderer)
LIFECYCLE_TEST_COMPONENT(TestMeshRenderer, TestRenderer, ::MeshRenderer)
LIFECYCLE_TEST_COMPONENT(TestSpriteRenderer, TestRenderer, ::SpriteRenderer)
LIFECYCLE_TEST_COMPONENT(TestCamera, RecordingBehaviour, ::Camera)
LIFECYCLE_TEST_COMPONENT(TestCanvas, RecordingBehaviour, ::Canvas)
LIFECYCLE_TEST_COMPONENT(TestAudioBehaviour, RecordingBehaviour, ::AudioBehaviour)
LIFECYCLE_TEST_COMPONENT(TestAudioSource, TestAudioBehaviour, ::AudioSource)
LIFECYCLE_TEST_COMPONENT(TestAudioListener, TestAudioBehaviour, ::AudioListener)
LIFECYCLE_TEST_COMPONENT(TestAudioLowPassFilter, RecordingBehaviour, ::AudioLowPassFilter)
// A plain component no rule names.
class Marker;
LIFECYCLE_TEST_COMPONENT(TestMarker, RecordingComponent, Marker)

// The script component: its script class is whatever the fake bridge bound.
class TestCodeBehaviour : public Recording<QuietBehaviour>
{
public:
    TestCodeBehaviour(MemLabelId label, ObjectCreationMode mode) : Recording<QuietBehaviour>(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<::CodeBehaviour>(); }
    bool HasScriptInstance() const override { return true; }

    ScriptingClassPtr scriptClass = nullptr;
    bool destroying = false;
};

// A CodeScript stand-in: a script asset bound to a class.
class TestCodeScript : public EditorExtension
{
public:
    TestCodeScript(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeScript>(); }

    ScriptingClassPtr klass = nullptr;
    int32_t status = kScriptClassUsable;
    std::string name;
};

// The scripting bridge as the component rules see it.
class FakeScriptServices : public IScriptComponentServices
{
public:
    ScriptingClassPtr GetScriptClass(const Nuvex::Component& component) override
    {
        return component.Is<::CodeBehaviour>() ? static_cast<const TestCodeBehaviour&>(component).scriptClass : nullptr;
    }
    ScriptingClassPtr GetManagedClassForNativeType(const NativeTypeRecord* type) override
    {
        auto it = nativeClasses.find(type);
        return it != nativeClasses.end() ? it->second : nullptr;
    }
    bool IsScriptComponentBeingDestroyed(const Nuvex::Component& component) override
    {
        return static_cast<const TestCodeBehaviour&>(component).destroying;
    }
    Object* FindScriptForClass(ScriptingClassPtr klass) override
    {
        auto it = scripts.find(klass);
        return it != scripts.end() ? it->second : nullptr;
    }
    Object* FindScriptByClassName(const char* name) override
    {
        for (auto& [klass, script] : scripts)
            if (script->name == name)
                return script;
        return nullptr;
    }
    Object* CreateScriptForClass(ScriptingClassPtr klass) override
    {
        ++createdScripts;
        return AddScript(klass, ScriptingClassGetName(klass));
    }
    ScriptingClassPtr GetClassOfScript(Object* script) override { return static_cast<TestCodeScript*>(script)->klass; }
    int32_t GetScriptClassStatus(Object* script) override { return static_cast<TestCodeScript*>(script)->status; }
    const char* GetScriptName(Object* script) override { return static_cast<TestCodeScript*>(script)->name.c_str(); }
    ScriptingClassPtr GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr klass) override
    {
        for (ScriptingClassPtr c : disallowMultiple)
            if (ScriptingClassIsSubclassOf(klass, c))
                return c;
        return nullptr;
    }
    void GetRequiredComponents(ScriptingClassPtr klass, dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)>& out) override
    {
        auto it = required.find(klass);
        if (it != required.end())
            for (ScriptingClassPtr c : it->second)
                out.push_back(c);
    }
    void AssignScript(Nuvex::Component& component, Object* script, ScriptingClassPtr klass) override
    {
        TestCodeBehaviour& behaviour = static_cast<TestCodeBehaviour&>(component);
        behaviour.scriptClass = script != nullptr ? static_cast<TestCodeScript*>(script)->klass : klass;
        if (onAssign)
            onAssign(behaviour);
    }
    ScriptingClassPtr GetCodeBehaviourClass() override { return codeBehaviourClass; }
    ScriptingObjectPtr GetOrCreateManagedWrapper(Object& object) override
    {
        auto it = wrappers.find(object.GetInstanceID());
        if (it != wrappers.end())
            return ScriptingGCHandleGetTarget(it->second);
        if (wrapperClass == nullptr)
            return nullptr;
        ScriptingObjectPtr wrapper = ScriptingObjectNew(ClassOfWrapper(object));
        ScriptingObjectSetNativePtr(wrapper, &object);
        wrappers[object.GetInstanceID()] = ScriptingGCHandleNew(wrapper, false);
        return wrapper;
    }
    ScriptingObjectPtr GetComponentForScripting(Object& gameObject, ScriptingClassPtr klass,
                                                ScriptingExceptionPtr* exception) override
    {
        if (throwFromComponentSearch)
        {
            *exception = ScriptingCreateArgumentException("GetComponent requires that the requested component derives from Component");
            return nullptr;
        }
        GameObject& go = static_cast<GameObject&>(gameObject);
        for (int32_t i = 0; i < go.GetComponentCount(); ++i)
        {
            ScriptingObjectPtr wrapper = GetOrCreateManagedWrapper(go.GetComponentAtIndex(i));
            if (wrapper != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(wrapper), klass))
                return wrapper;
        }
        return nullptr;
    }

    TestCodeScript* AddScript(ScriptingClassPtr klass, const std::string& name, int32_t status = kScriptClassUsable)
    {
        TestCodeScript* script = static_cast<TestCodeScript*>(
            ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), 0, kMemBaseObject, kCreateObjectDefault));
        script->klass = klass;
        script->name = name;
        script->status = status;
        scripts[klass] = script;
        return script;
    }
    ScriptingClassPtr ClassOfWrapper(Object& object)
    {
        auto it = wrapperClasses.find(object.GetType());
        return it != wrapperClasses.end() ? it->second : wrapperClass;
    }
    void ReleaseWrappers()
    {
        for (auto& [id, handle] : wrappers)
            ScriptingGCHandleFree(handle);
        wrappers.clear();
    }

    std::map<const NativeTypeRecord*, ScriptingClassPtr> nativeClasses;
    std::map<const NativeTypeRecord*, ScriptingClassPtr> wrapperClasses;
    std::map<ScriptingClassPtr, TestCodeScript*> scripts;
    std::map<ScriptingClassPtr, std::vector<ScriptingClassPtr>> required;
    std::vector<ScriptingClassPtr> disallowMultiple;
    std::map<int32_t, ScriptingGCHandle> wrappers;
    ScriptingClassPtr codeBehaviourClass = nullptr;
    ScriptingClassPtr wrapperClass = nullptr;
    std::function<void(TestCodeBehaviour&)> onAssign;
    bool throwFromComponentSearch = false;
    int createdScripts = 0;
};

inline void LifecycleTestNoClassCallback()
{
}

// The time manager's clocks, set by the test.
class ManualClock : public IFrameClock
{
public:
    double GetFixedTime() const override { return fixedTime; }
    double GetFrameTime() const override { return frameTime; }
    double GetCurrentTime() const override { return currentTime; }
    int32_t GetFrameCount() const override { return frameCount; }

    // A new frame at `time`: the frame counter moves on, every clock reads `time`.
    void NextFrame(double time)
    {
        ++frameCount;
        fixedTime = frameTime = currentTime = time;
    }

    double fixedTime = 0.0;
    double frameTime = 0.0;
    double currentTime = 0.0;
    int32_t frameCount = 0;
};

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Events().clear();
        SetInstanceIDCounterForTesting(-10);
        transformtests::FakeSceneManager::s_Active = &m_Scene;
        transformtests::FakeSceneManager::s_Loading = nullptr;
        transformtests::FakeSceneManager::Install();
        SetFrameClock(&m_Clock);
        SetScriptComponentServices(&m_Scripts);
        SetIsPlayingThisFrame(true);
        ExecuteInitializations();
        RegisterAllNativeClasses();
        RegisterTestClasses();
        RegisterTypes();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<Object>());
        InitializeManagerSlotClasses();
        CallInitializeClass();
        RegisterHandlers();
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        m_DelayedCalls = static_cast<DelayedCallManager*>(ProduceObject(
            TypeOf<DelayedCallManager>(), TypeOf<DelayedCallManager>(), 0, kMemBaseObject, kCreateObjectDefault));
        SetManagerBySlot(kDelayedCallManagerSlot, m_DelayedCalls);
        m_StartupLog = m_Log.Entries();
        m_Log.Clear();
    }

    void TearDown() override
    {
        m_Scripts.ReleaseWrappers();
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        for (Object* object : objects)
            DestroyObjectImmediateInternal(object);
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            SetManagerBySlot(slot, nullptr);
        SetExecutionRestrictions(kNoRestriction);
        GetMessageHandler().Cleanup();
        CallCleanupClass();
        ExecuteCleanups();
        SetTransformSceneServices(TransformSceneServices());
        SetFrameClock(nullptr);
        SetScriptComponentServices(nullptr);
        SetDeletionBatchObserver(nullptr);
        SetGameObjectDestroyHook(nullptr);
        transformtests::FakeSceneManager::s_Active = nullptr;
        Events().clear();
    }

    virtual void RegisterTypes() {}
    // Message handlers of the test's classes, before they are resolved.
    virtual void RegisterHandlers() {}

    static void RegisterTestClasses()
    {
        RegisterNativeClass<TestRigidbody, Nuvex::Component>({"Rigidbody", "", "Physics", 54}, &TypeContainer<::Rigidbody>::rtti);
        RegisterNativeClass<TestJoint, Nuvex::Component>({"Joint", "", "Physics", 57, true}, &TypeContainer<::Joint>::rtti);
        RegisterNativeClass<TestHingeJoint, ::Joint>({"HingeJoint", "", "Physics", 59}, &TypeContainer<::HingeJoint>::rtti);
        RegisterNativeClass<TestCollider, Nuvex::Component>({"Collider", "", "Physics", 56, true}, &TypeContainer<::Collider>::rtti);
        RegisterNativeClass<TestBoxCollider, ::Collider>({"BoxCollider", "", "Physics", 65}, &TypeContainer<::BoxCollider>::rtti);
        RegisterNativeClass<TestSphereCollider, ::Collider>({"SphereCollider", "", "Physics", 135}, &TypeContainer<::SphereCollider>::rtti);
        RegisterNativeClass<TestCapsuleCollider, ::Collider>({"CapsuleCollider", "", "Physics", 136}, &TypeContainer<::CapsuleCollider>::rtti);
        RegisterNativeClass<TestMeshCollider, ::Collider>({"MeshCollider", "", "Physics", 64}, &TypeContainer<::MeshCollider>::rtti);
        RegisterNativeClass<TestRigidbody2D, Nuvex::Component>({"Rigidbody2D", "", "Physics2D", 50}, &TypeContainer<::Rigidbody2D>::rtti);
        RegisterNativeClass<TestCollider2D, Behaviour>({"Collider2D", "", "Physics2D", 53, true}, &TypeContainer<::Collider2D>::rtti);
        RegisterNativeClass<TestBoxCollider2D, ::Collider2D>({"BoxCollider2D", "", "Physics2D", 61}, &TypeContainer<::BoxCollider2D>::rtti);
        RegisterNativeClass<TestEffector2D, Behaviour>({"Effector2D", "", "Physics2D", 251, true}, &TypeContainer<::Effector2D>::rtti);
        RegisterNativeClass<TestAreaEffector2D, ::Effector2D>({"AreaEffector2D", "", "Physics2D", 252}, &TypeContainer<AreaEffector2D>::rtti);
        RegisterNativeClass<TestPointEffector2D, ::Effector2D>({"PointEffector2D", "", "Physics2D", 253}, &TypeContainer<PointEffector2D>::rtti);
        RegisterNativeClass<TestMeshFilter, Nuvex::Component>({"MeshFilter", "", "Core", 33}, &TypeContainer<::MeshFilter>::rtti);
        RegisterNativeClass<TestRenderer, Nuvex::Component>({"Renderer", "", "Core", 25, true}, &TypeContainer<::Renderer>::rtti);
        RegisterNativeClass<TestMeshRenderer, ::Renderer>({"MeshRenderer", "", "Core", 23}, &TypeContainer<::MeshRenderer>::rtti);
        RegisterNativeClass<TestSpriteRenderer, ::Renderer>({"SpriteRenderer", "", "Core", 212}, &TypeContainer<::SpriteRenderer>::rtti);
        RegisterNativeClass<TestCamera, Behaviour>({"Camera", "", "Core", 20}, &TypeContainer<::Camera>::rtti);
        RegisterNativeClass<TestCanvas, Behaviour>({"Canvas", "", "UI", 223}, &TypeContainer<::Canvas>::rtti);
        RegisterNativeClass<TestAudioBehaviour, Behaviour>({"AudioBehaviour", "", "Audio", 180, true}, &TypeContainer<::AudioBehaviour>::rtti);
        RegisterNativeClass<TestAudioSource, ::AudioBehaviour>({"AudioSource", "", "Audio", 82}, &TypeContainer<::AudioSource>::rtti);
        RegisterNativeClass<TestAudioListener, ::AudioBehaviour>({"AudioListener", "", "Audio", 81}, &TypeContainer<::AudioListener>::rtti);
        RegisterNativeClass<TestAudioLowPassFilter, Behaviour>({"AudioLowPassFilter", "", "Audio", 169}, &TypeContainer<::AudioLowPassFilter>::rtti);
        RegisterNativeClass<TestMarker, Nuvex::Component>({"Marker", "", "Tests", 20010}, &TypeContainer<Marker>::rtti);
        // The stand-ins take the place of the engine's own script component
        // and script classes (registered with the Core module above), class
        // callbacks included: the real ones would install the real scripting
        // bridge over the fake one.
        RegisterNativeClass<TestCodeBehaviour, Behaviour>(
            {"CodeBehaviour", "", "Core", 114, false, false, &LifecycleTestNoClassCallback, nullptr, &LifecycleTestNoClassCallback},
            &TypeContainer<::CodeBehaviour>::rtti);
        RegisterNativeClass<TestCodeScript, EditorExtension>(
            {"CodeScript", "", "Core", 115, false, false, &LifecycleTestNoClassCallback, nullptr, &LifecycleTestNoClassCallback},
            &TypeContainer<CodeScript>::rtti);
    }

    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    static Nuvex::Component* MakeOfType(const NativeTypeRecord* type)
    {
        return static_cast<Nuvex::Component*>(ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault));
    }
    // A game object with a Transform, active unless asked otherwise.
    static GameObject* MakeGameObject(const char* name, bool active = true)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(MakeOfType(TypeOf<Transform>())));
        if (active)
            go->Activate();
        return go;
    }
    // Appends a component of `type` without the rules.
    static Nuvex::Component* Attach(GameObject& go, const NativeTypeRecord* type)
    {
        Nuvex::Component* component = MakeOfType(type);
        go.AddComponentAtEnd(component);
        return component;
    }
    static Transform& TransformOf(GameObject& go) { return static_cast<Transform&>(go.GetComponentAtIndex(0)); }
    static GameObject* MakeChild(const char* name, GameObject& parent, bool active = true)
    {
        GameObject* child = MakeGameObject(name, active);
        TransformOf(*child).SetParent(&TransformOf(parent), kLocalPositionStays);
        return child;
    }
    static bool IsAlive(int32_t instanceID) { return GetLoadedObjectByInstanceID(instanceID) != nullptr; }

    // Class names of the game object's components, in list order.
    static std::vector<std::string> ComponentNames(const GameObject& go)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < go.GetComponentCount(); ++i)
            names.push_back(go.GetComponentAtIndex(i).GetType()->className);
        return names;
    }

    LogCapture m_Log;
    // What start-up logged (registration, numbering, handler resolution).
    std::vector<objecttests::LoggedEntry> m_StartupLog;
    transformtests::FakeScene m_Scene;
    ManualClock m_Clock;
    FakeScriptServices m_Scripts;
    DelayedCallManager* m_DelayedCalls = nullptr;
};
} // namespace lifecycletests
