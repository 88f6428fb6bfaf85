#include <gtest/gtest.h>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/ScriptBindings/ScriptBindingTestCalls.h"

namespace BindingTests
{
template<typename F>
F Resolve(const char* name)
{
    return reinterpret_cast<F>(RuntimeResolveInternalCall(name));
}

bool Calls::SetActiveScene(int32_t handle)
{
    return Resolve<bool (*)(int32_t)>("NuvexEngine.SceneManagement.SceneManager::SetActiveScene_Injected")(handle);
}

ScriptingObjectPtr Calls::UnloadScene(ScriptingStringPtr name, int32_t buildIndex, bool immediately)
{
    return Resolve<ScriptingObjectPtr (*)(ScriptingStringPtr, int32_t, bool, bool*)>(
        "NuvexEngine.SceneManagement.SceneManager::UnloadSceneNameIndexInternal")(name, buildIndex, immediately, &s_UnloadSuccess);
}

void Calls::GetRootGameObjects(int32_t handle, ScriptingObjectPtr list)
{
    Resolve<void (*)(int32_t, ScriptingObjectPtr)>("NuvexEngine.SceneManagement.Scene::GetRootGameObjectsInternal")(handle, list);
}

bool Calls::CheckPlayable(bool allowNull)
{
    return CheckPlayableHandle(s_Playable, allowNull);
}
} // namespace BindingTests

NUVEX_SCRIPT_CLASS(BindingTests::Calls, ScriptingObject, "Nuvex.BindingTests.dll", "BindingTests", "Calls");
NUVEX_SCRIPT_METHOD(BindingTests::Calls, SetActiveScene);
NUVEX_SCRIPT_METHOD(BindingTests::Calls, UnloadScene);
NUVEX_SCRIPT_METHOD(BindingTests::Calls, GetRootGameObjects);
NUVEX_SCRIPT_METHOD(BindingTests::Calls, CheckPlayable);
NUVEX_SCRIPT_CLASS(BindingTests::GameObjectList, ScriptingObject, "Nuvex.BindingTests.dll", "BindingTests", "GameObjectList");
NUVEX_SCRIPT_FIELD(BindingTests::GameObjectList, _items);
NUVEX_SCRIPT_FIELD(BindingTests::GameObjectList, _size);
NUVEX_SCRIPT_FIELD(BindingTests::GameObjectList, _version);

TEST(ScriptBindingRegistration, EveryBindingIsReachableByItsManagedName)
{
    RegisterAllInternalCalls();
    for (const char* name : {"NuvexEngine.SceneManagement.Scene::IsValidInternal",
                             "NuvexEngine.SceneManagement.Scene::GetRootGameObjectsInternal",
                             "NuvexEngine.SceneManagement.SceneManager::SetActiveScene_Injected",
                             "NuvexEngine.SceneManagement.SceneManager::UnloadSceneNameIndexInternal",
                             "NuvexEngine.Gradient::set_colorKeys", "NuvexEngine.Application::SetLogCallbackDefined",
                             "NuvexEngine.AsyncOperation::InternalDestroy", "NuvexEngine.AsyncOperation::get_isDone",
                             "NuvexEngine.AsyncOperation::get_progress", "NuvexEngine.CullingGroup::FinalizerFailure",
                             "NuvexEngine.Object::ToString", "NuvexEngine.GameObject::CreatePrimitive",
                             "NuvexEngine.Camera::get_main", "NuvexEngine.Resources::Load", "NuvexEngine.Resources::LoadAll",
                             "NuvexEngine.Resources::GetBuiltinResource", "NuvexEngine.Resources::UnloadUnusedAssets",
                             "NuvexEngine.TextAsset::get_text", "NuvexEngine.TextAsset::get_bytes",
                             "NuvexEngine.ScriptableObject::CreateScriptableObject",
                             "NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType",
                             "NuvexEngine.LayerMask::NameToLayer", "NuvexEngine.SortingLayer::GetLayerValueFromID",
                             "NuvexEngine.NuvexLogWriter::WriteStringToNuvexLogImpl"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
