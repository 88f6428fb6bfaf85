// The internal-call glue of the script-binding helpers: argument
// conversion (strings, arrays, wrappers) and raising the exceptions the
// native sides hand back, once they have returned.
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include <string>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/ScriptBindings/AnimationCurveBindings.h"
#include "Runtime/ScriptBindings/ApplicationBindings.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/CachingBindings.h"
#include "Runtime/ScriptBindings/CodeBehaviourBindings.h"
#include "Runtime/ScriptBindings/DebugLogBindings.h"
#include "Runtime/ScriptBindings/GameObjectBindings.h"
#include "Runtime/ScriptBindings/ObjectBindings.h"
#include "Runtime/ScriptBindings/GradientBindings.h"
#include "Runtime/ScriptBindings/MathBindings.h"
#include "Runtime/ScriptBindings/NativeObjectBindings.h"
#include "Runtime/ScriptBindings/NoAllocHelpersBindings.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/ScriptBindings/RectOffsetBindings.h"
#include "Runtime/ScriptBindings/RectTransformBindings.h"
#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/ScriptBindings/LogWriterBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include "Runtime/ScriptBindings/TransformBindings.h"
#include "Runtime/ScriptBindings/UnhandledExceptionBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
ScriptBindingClasses s_Classes;

void RaiseIfSet(ScriptingExceptionPtr exception)
{
    if (exception != nullptr)
        ScriptingRaiseException(exception);
}


// Scene
bool Scene_IsValid(int32_t handle)
{
    return Scene_IsValidInternal(handle);
}
ScriptingStringPtr Scene_GetName(int32_t handle)
{
    const char* name = Scene_GetNameInternal(handle);
    return name != nullptr ? ScriptingStringNew(name) : nullptr;
}
bool Scene_GetIsLoaded(int32_t handle)
{
    return Scene_GetIsLoadedInternal(handle);
}
int32_t Scene_GetRootCount(int32_t handle)
{
    return Scene_GetRootCountInternal(handle);
}
void Scene_GetRootGameObjects(int32_t handle, ScriptingObjectPtr list)
{
    Scene_GetRootGameObjectsInternal(handle, list);
}

// SceneManager
int32_t SceneManager_GetActiveScene()
{
    return SceneManager_GetActiveScene_Injected();
}
bool SceneManager_SetActiveScene(int32_t handle)
{
    ScriptingExceptionPtr exception = nullptr;
    const bool result = SceneManager_SetActiveScene_Injected(handle, &exception);
    RaiseIfSet(exception);
    return result;
}
int32_t SceneManager_GetSceneByName(ScriptingStringPtr name)
{
    return SceneManager_GetSceneByName_Injected(ScriptingStringToUtf8(name).c_str());
}
ScriptingObjectPtr SceneManager_LoadSceneAsync(ScriptingStringPtr name, int32_t buildIndex, bool additive,
                                               bool mustCompleteNextFrame)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = SceneManager_LoadSceneAsyncNameIndexInternal(
        ScriptingStringToUtf8(name).c_str(), buildIndex, additive, mustCompleteNextFrame, &exception);
    RaiseIfSet(exception);
    return result;
}
ScriptingObjectPtr SceneManager_UnloadScene(ScriptingStringPtr name, int32_t buildIndex, bool immediately, bool* outSuccess)
{
    ScriptingExceptionPtr exception = nullptr;
    const std::string text = ScriptingStringToUtf8(name);
    ScriptingObjectPtr result =
        SceneManager_UnloadSceneNameIndexInternal(name != nullptr ? text.c_str() : nullptr, buildIndex, immediately,
                                                  outSuccess, &exception);
    RaiseIfSet(exception);
    return result;
}

// Gradient: the managed Gradient owns its native gradient (first field).
void* Gradient_Init()
{
    return Gradient_Bindings::Init();
}
void Gradient_Cleanup(ScriptingObjectPtr self)
{
    Gradient_Bindings::Cleanup(static_cast<Gradient*>(BindingNativeSelf(self)));
}
void Gradient_Evaluate_Injected(ScriptingObjectPtr self, float time, ColorRGBAf* out)
{
    Gradient& gradient = *static_cast<Gradient*>(BindingNativeSelf(self));
    *out = Gradient_Bindings::Evaluate(gradient, time);
}
void Gradient_set_colorKeys(ScriptingObjectPtr self, ScriptingArrayPtr keys)
{
    Gradient& gradient = *static_cast<Gradient*>(BindingNativeSelf(self));
    dynamic_array<ScriptGradientColorKey> view;
    BindingValueArrayView(keys, view);
    Gradient_Bindings::SetColorKeys(gradient, view.data(), static_cast<int>(view.size()), keys != nullptr);
}

// Application, operations, culling groups
void Application_SetLogCallbackDefined(bool defined)
{
    Application_Bindings::SetLogCallbackDefined(defined);
}
void AsyncOperation_Destroy(void* operation)
{
    AsyncOperation_InternalDestroy(static_cast<AsyncOperation*>(operation));
}
void CullingGroup_DisposeInternal(ScriptingObjectPtr self)
{
    CullingGroup_Bindings::Dispose(static_cast<CullingGroup*>(BindingNativeSelf(self)));
}
// From the finaliser thread, which has nobody to raise to: a group that is
// already gone is left alone.
void CullingGroup_FinalizerFailure(ScriptingObjectPtr self)
{
    void* group = self != nullptr ? ScriptingObjectGetNativePtr(self) : nullptr;
    if (group != nullptr)
        CullingGroup_Bindings::FinalizerFailure(static_cast<CullingGroup*>(group));
}

// Cameras
ScriptingObjectPtr Camera_GetMain()
{
    return BindingWrapperOf(FindMainCamera());
}

template<typename F>
void Add(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

const ScriptBindingClasses& GetScriptBindingClasses()
{
    return s_Classes;
}

void SetScriptBindingClasses(const ScriptBindingClasses& classes)
{
    s_Classes = classes;
}

void RegisterScriptBindingInternalCalls()
{
    // One fixed order: the object model's classes first, then the rest.
    RegisterObjectInternalCalls();
    RegisterGameObjectInternalCalls();
    RegisterCodeBehaviourInternalCalls();
    RegisterTransformInternalCalls();
    RegisterRectTransformInternalCalls();
    Add("NuvexEngine.SceneManagement.Scene::IsValidInternal", &Scene_IsValid);
    Add("NuvexEngine.SceneManagement.Scene::GetNameInternal", &Scene_GetName);
    Add("NuvexEngine.SceneManagement.Scene::GetIsLoadedInternal", &Scene_GetIsLoaded);
    Add("NuvexEngine.SceneManagement.Scene::GetRootCountInternal", &Scene_GetRootCount);
    Add("NuvexEngine.SceneManagement.Scene::GetRootGameObjectsInternal", &Scene_GetRootGameObjects);
    Add("NuvexEngine.SceneManagement.SceneManager::GetActiveScene_Injected", &SceneManager_GetActiveScene);
    Add("NuvexEngine.SceneManagement.SceneManager::SetActiveScene_Injected", &SceneManager_SetActiveScene);
    Add("NuvexEngine.SceneManagement.SceneManager::GetSceneByName_Injected", &SceneManager_GetSceneByName);
    Add("NuvexEngine.SceneManagement.SceneManager::LoadSceneAsyncNameIndexInternal", &SceneManager_LoadSceneAsync);
    Add("NuvexEngine.SceneManagement.SceneManager::UnloadSceneNameIndexInternal", &SceneManager_UnloadScene);
    Add("NuvexEngine.Gradient::Init", &Gradient_Init);
    Add("NuvexEngine.Gradient::Cleanup", &Gradient_Cleanup);
    Add("NuvexEngine.Gradient::Evaluate_Injected", &Gradient_Evaluate_Injected);
    Add("NuvexEngine.Gradient::set_colorKeys", &Gradient_set_colorKeys);
    RegisterAnimationCurveInternalCalls();
    Add("NuvexEngine.Application::SetLogCallbackDefined", &Application_SetLogCallbackDefined);
    Add("NuvexEngine.AsyncOperation::InternalDestroy", &AsyncOperation_Destroy);
    Add("NuvexEngine.AsyncOperation::get_isDone", &AsyncOperation_GetIsDone);
    Add("NuvexEngine.AsyncOperation::get_progress", &AsyncOperation_GetProgress);
    RegisterCachingInternalCalls();
    RegisterDebugLogInternalCalls();
    Add("NuvexEngine.CullingGroup::DisposeInternal", &CullingGroup_DisposeInternal);
    Add("NuvexEngine.CullingGroup::FinalizerFailure", &CullingGroup_FinalizerFailure);
    Add("NuvexEngine.Camera::get_main", &Camera_GetMain);
    RegisterResourcesInternalCalls();
    RegisterMathInternalCalls();
    RegisterRandomInternalCalls();
    RegisterRectOffsetInternalCalls();
    RegisterLogWriterInternalCalls();
    RegisterNoAllocHelpersInternalCalls();
    RegisterUnhandledExceptionInternalCalls();
}
