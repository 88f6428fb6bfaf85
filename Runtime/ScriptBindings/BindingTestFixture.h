#pragma once
// Test support for the native bindings and the component queries (included
// by tests only): script classes for GameObject and Transform in the core
// module, an interface the Transform class and a game script implement, game
// scripts that record the messages they receive (registered in
// ScriptingComponentQueryTests.cpp), and a fixture over the script component
// fixture with every binding registered and helpers that run a binding and
// catch the exception it raises.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Scripting/ScriptingObject.h"

namespace BindingTest
{
namespace Scripts = ScriptComponentTest;

// "ScriptComponent.Tests.dll", namespace "Scripts".
class IPlaceable
{
public:
    virtual int32_t Place() = 0;

protected:
    ~IPlaceable() = default;
};

// "NuvexEngine.dll", the facade: one class of its own so that it opens.
class FacadeMarker : public ScriptingObject
{
};

// "NuvexEngine.CoreModule.dll".
class GameObject : public Scripts::Object
{
};
class Transform : public Scripts::Component, public IPlaceable
{
public:
    int32_t Place() override { return 1; }
};

// A component class that names no engine type.
class Scoreboard : public Scripts::Component
{
};

// Messages received, "<game object name>.<method>[(value)]".
inline std::vector<std::string>& Received()
{
    static std::vector<std::string> s_Received;
    return s_Received;
}
// Run inside OnHit of the game object named so.
inline std::function<void()>& OnHitAction()
{
    static std::function<void()> s_Action;
    return s_Action;
}
void NoteMessage(void* native, const char* method, ScriptingObjectPtr value);

// Game scripts.
class Fielder : public Scripts::CodeBehaviour, public IPlaceable
{
public:
    int32_t Place() override { return 2; }
    void OnHit(ScriptingObject* value) { NoteMessage(m_CachedPtr, "OnHit", value); }
};
class Catcher : public Fielder
{
};
class Umpire : public Scripts::CodeBehaviour
{
public:
    void OnHit() { NoteMessage(m_CachedPtr, "OnHit", nullptr); }
    void OnTransformChildrenChanged() { NoteMessage(m_CachedPtr, "OnTransformChildrenChanged", nullptr); }
};
} // namespace BindingTest

namespace bindingtests
{
class BindingFixture : public scriptcomponenttests::ScriptComponentFixture
{
protected:
    void SetUp() override
    {
        ScriptComponentFixture::SetUp();
        // As the player lists them: the facade first, then the core module
        // (a module assembly: type bit 2) and the game. The engine's
        // classes are then found for the maps between engine types and
        // script classes.
        const char* names[] = {"NuvexEngine.dll", scriptcomponenttests::kScriptComponentCoreModule,
                               scriptcomponenttests::kScriptComponentGame};
        const int32_t types[] = {0, 2, 0};
        CodeManager* manager = GetCodeManagerIfExists();
        manager->SetAssemblies(names, types, 3);
        manager->PostLoadSetup(kDefaultPostLoadSetup);
        BindingTest::Received().clear();
        BindingTest::OnHitAction() = nullptr;
        RegisterAllInternalCalls();
    }
    void TearDown() override
    {
        BindingTest::OnHitAction() = nullptr;
        ScriptComponentFixture::TearDown();
    }

    template<typename T>
    static ScriptingSystemTypeObjectPtr TypeObjectOf()
    {
        return ScriptingClassGetTypeObject(ScriptingClassOf<T>());
    }
    static ScriptingObjectPtr Wrap(Object* object) { return BindingWrapperOf(object); }
    static Object* NativeOf(ScriptingObjectPtr wrapper) { return BindingNativeOf(wrapper); }

    // Runs the call; the managed exception it raised, or null.
    static ScriptingExceptionPtr Raised(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const ScriptingManagedException& exception)
        {
            return exception.GetException();
        }
        return nullptr;
    }
    static std::string ClassOf(ScriptingExceptionPtr exception)
    {
        return exception != nullptr ? ScriptingClassGetName(ScriptingObjectGetClass(exception)) : "";
    }
    static std::string ParamNameOf(ScriptingExceptionPtr exception)
    {
        const ScriptingExceptionObject* object = static_cast<const ScriptingExceptionObject*>(exception);
        return object != nullptr ? ScriptingStringToUtf8(object->m_ParamName) : "";
    }
    // A wrapper whose engine object is gone.
    ScriptingObjectPtr DestroyedWrapper(const char* name)
    {
        GameObject* go = MakeGameObject(name);
        ScriptingObjectPtr wrapper = Wrap(go);
        DestroyObjectHighLevelChecked(go, false);
        return wrapper;
    }
    // A script list (the core library's List<T>) with an item array of
    // `capacity` elements of `elementClass`, holding `size` placeholder items.
    static ScriptingObjectPtr MakeList(int capacity, int size, ScriptingClassPtr elementClass = nullptr)
    {
        ScriptingClassPtr listClass = ScriptingClassFromName("mscorlib.dll", "System.Collections.Generic", "List`1");
        ScriptingObjectPtr list = ScriptingObjectNew(listClass);
        if (elementClass == nullptr)
            elementClass = ScriptingClassFromName("mscorlib.dll", "System", "Object");
        ScriptingArrayPtr items = ScriptingArrayNew(elementClass, sizeof(void*), static_cast<uint64_t>(capacity));
        for (int i = 0; i < size; ++i)
            ScriptingArraySetObject(items, i, reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("old")));
        ListItems(list) = items;
        ListSize(list) = size;
        return list;
    }
    static ScriptingArrayPtr& ListItems(ScriptingObjectPtr list)
    {
        return *reinterpret_cast<ScriptingArrayPtr*>(reinterpret_cast<char*>(list) + kScriptingObjectHeaderSize);
    }
    static int32_t& ListSize(ScriptingObjectPtr list)
    {
        return *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(list) + kScriptingObjectHeaderSize + 8);
    }
    static int32_t& ListVersion(ScriptingObjectPtr list)
    {
        return *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(list) + kScriptingObjectHeaderSize + 12);
    }
    // The names of the native objects behind the elements ("null" for none).
    static std::vector<std::string> NamesIn(ScriptingArrayPtr array, int count = -1)
    {
        std::vector<std::string> names;
        const int length = count >= 0 ? count : (array != nullptr ? ScriptingArrayLength(array) : 0);
        for (int i = 0; i < length; ++i)
        {
            Object* native = BindingNativeOf(ScriptingArrayGetObject(array, i));
            names.push_back(native != nullptr ? native->GetName() : "null");
        }
        return names;
    }
    static std::string NameOf(ScriptingObjectPtr wrapper)
    {
        Object* native = BindingNativeOf(wrapper);
        return native != nullptr ? native->GetName() : "null";
    }
    static void Parent(GameObject& child, GameObject& parent) { TransformOf(child).SetParent(&TransformOf(parent)); }
};
} // namespace bindingtests
