#include "Runtime/ScriptBindings/AnimationCurveBindings.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
AnimationCurve& ScriptCurveOf(ScriptingObjectPtr self)
{
    return *static_cast<AnimationCurve*>(BindingNativeSelf(self));
}

void ScriptCurveRelease(void* curve)
{
    AnimationCurveBindings::DestroyScriptCurve(static_cast<AnimationCurve*>(curve));
}

[[noreturn]] void ScriptCurveRaiseIndexError(const char* message)
{
    ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("%s", message));
}
}  // namespace

namespace AnimationCurve_Bindings
{
AnimationCurve* Internal_Create(ScriptingArrayPtr keys)
{
    dynamic_array<Keyframe> view;
    BindingValueArrayView(keys, view);
    return AnimationCurveBindings::CreateScriptCurve(view.data(), view.size());
}

void Internal_Destroy(AnimationCurve* curve)
{
    if (curve != nullptr)
        ReleaseOnMainThread(&ScriptCurveRelease, curve);
}

float Evaluate(ScriptingObjectPtr self, float time)
{
    return ScriptCurveOf(self).Evaluate(time);
}

int32_t AddKey_Internal_Injected(ScriptingObjectPtr self, const Keyframe* key)
{
    return ScriptCurveOf(self).AddKey(*key);
}

int32_t MoveKey_Injected(ScriptingObjectPtr self, int32_t index, const Keyframe* key)
{
    const char* indexError = nullptr;
    const int32_t result = AnimationCurveBindings::MoveKey(ScriptCurveOf(self), index, *key, indexError);
    if (indexError != nullptr)
        ScriptCurveRaiseIndexError(indexError);
    return result;
}

int32_t get_length(ScriptingObjectPtr self)
{
    return ScriptCurveOf(self).GetKeyCount();
}

void SetKeys(ScriptingObjectPtr self, ScriptingArrayPtr keys)
{
    AnimationCurve& curve = ScriptCurveOf(self);
    dynamic_array<Keyframe> view;
    BindingValueArrayView(keys, view);
    curve.SetKeys(view.data(), view.size());
}

void GetKey_Injected(ScriptingObjectPtr self, int32_t index, Keyframe* out)
{
    const char* indexError = nullptr;
    *out = AnimationCurveBindings::GetKey(ScriptCurveOf(self), index, indexError);
    if (indexError != nullptr)
        ScriptCurveRaiseIndexError(indexError);
}

ScriptingArrayPtr GetKeys(ScriptingObjectPtr self)
{
    const AnimationCurve::KeyArray& keys = ScriptCurveOf(self).GetKeys();
    return BindingValueArrayResult("NuvexEngine.CoreModule.dll", "NuvexEngine", "Keyframe", keys.data(), keys.size(), sizeof(Keyframe));
}

int32_t get_preWrapMode(ScriptingObjectPtr self)
{
    return ScriptCurveOf(self).GetPreWrapMode();
}

void set_preWrapMode(ScriptingObjectPtr self, int32_t mode)
{
    ScriptCurveOf(self).SetPreWrapMode(mode);
}

int32_t get_postWrapMode(ScriptingObjectPtr self)
{
    return ScriptCurveOf(self).GetPostWrapMode();
}

void set_postWrapMode(ScriptingObjectPtr self, int32_t mode)
{
    ScriptCurveOf(self).SetPostWrapMode(mode);
}
}  // namespace AnimationCurve_Bindings

void RegisterAnimationCurveInternalCalls()
{
    namespace B = AnimationCurve_Bindings;
    const struct
    {
        const char* name;
        const void* function;
    } calls[] = {
        {"NuvexEngine.AnimationCurve::Internal_Create", reinterpret_cast<const void*>(&B::Internal_Create)},
        {"NuvexEngine.AnimationCurve::Internal_Destroy", reinterpret_cast<const void*>(&B::Internal_Destroy)},
        {"NuvexEngine.AnimationCurve::Evaluate", reinterpret_cast<const void*>(&B::Evaluate)},
        {"NuvexEngine.AnimationCurve::AddKey_Internal_Injected", reinterpret_cast<const void*>(&B::AddKey_Internal_Injected)},
        {"NuvexEngine.AnimationCurve::MoveKey_Injected", reinterpret_cast<const void*>(&B::MoveKey_Injected)},
        {"NuvexEngine.AnimationCurve::get_length", reinterpret_cast<const void*>(&B::get_length)},
        {"NuvexEngine.AnimationCurve::SetKeys", reinterpret_cast<const void*>(&B::SetKeys)},
        {"NuvexEngine.AnimationCurve::GetKey_Injected", reinterpret_cast<const void*>(&B::GetKey_Injected)},
        {"NuvexEngine.AnimationCurve::GetKeys", reinterpret_cast<const void*>(&B::GetKeys)},
        {"NuvexEngine.AnimationCurve::get_preWrapMode", reinterpret_cast<const void*>(&B::get_preWrapMode)},
        {"NuvexEngine.AnimationCurve::set_preWrapMode", reinterpret_cast<const void*>(&B::set_preWrapMode)},
        {"NuvexEngine.AnimationCurve::get_postWrapMode", reinterpret_cast<const void*>(&B::get_postWrapMode)},
        {"NuvexEngine.AnimationCurve::set_postWrapMode", reinterpret_cast<const void*>(&B::set_postWrapMode)},
    };
    for (const auto& call : calls)
        AddInternalCall(call.name, call.function);
}
