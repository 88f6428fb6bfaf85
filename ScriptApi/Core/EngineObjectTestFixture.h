#pragma once
// Test support for the script classes of engine objects (included by tests
// only): the engine started with its script manager over the core module,
// every native registered, and helpers that wrap engine objects in the
// core module's script classes.
#include <gtest/gtest.h>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace engineobjecttests
{
// "NuvexEngine.dll", the facade: one class of its own so that it opens
// (registered in ObjectTests.cpp).
class EngineObjectFacadeMarker : public ScriptingObject
{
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
        RegisterAllInternalCalls();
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
    static void Parent(GameObject& child, GameObject& parent) { TransformOf(child).SetParent(&TransformOf(parent)); }
};
}  // namespace engineobjecttests
