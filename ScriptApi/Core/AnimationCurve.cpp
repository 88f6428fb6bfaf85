#include "ScriptApi/Core/AnimationCurve.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"

namespace NuvexEngine
{
void* AnimationCurve::Internal_Create(ScriptingArrayOf<Keyframe>* keys)
{
    static constinit BindingWrapper<void*(ScriptingArrayOf<Keyframe>*)> s_Native{"NuvexEngine.AnimationCurve::Internal_Create(NuvexEngine.Keyframe[])"};
    return s_Native(keys);
}

void AnimationCurve::Internal_Destroy(void* ptr)
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.AnimationCurve::Internal_Destroy(System.IntPtr)"};
    s_Native(ptr);
}

void AnimationCurve::Construct(ScriptingArrayOf<Keyframe>* keys)
{
    ScriptingObject::Construct();
    m_Ptr = Internal_Create(keys);
}

void AnimationCurve::Finalize()
{
    FinalizeNativeHandle([this] { Internal_Destroy(m_Ptr); }, [this] { ScriptingObject::Finalize(); });
}

float AnimationCurve::Evaluate(float time)
{
    static constinit BindingWrapper<float(AnimationCurve*, float)> s_Native{"NuvexEngine.AnimationCurve::Evaluate(System.Single)"};
    return s_Native(this, time);
}

ScriptingArrayOf<Keyframe>* AnimationCurve::get_keys()
{
    static constinit BindingWrapper<ScriptingArrayOf<Keyframe>*(AnimationCurve*)> s_Native{"NuvexEngine.AnimationCurve::GetKeys()"};
    return s_Native(this);
}

void AnimationCurve::set_keys(ScriptingArrayOf<Keyframe>* value)
{
    static constinit BindingWrapper<void(AnimationCurve*, ScriptingArrayOf<Keyframe>*)> s_Native{
        "NuvexEngine.AnimationCurve::SetKeys(NuvexEngine.Keyframe[])"};
    s_Native(this, value);
}

int32_t AnimationCurve::AddKey(Keyframe key)
{
    static constinit BindingWrapper<int32_t(AnimationCurve*, Keyframe*)> s_Native{
        "NuvexEngine.AnimationCurve::AddKey_Internal_Injected(NuvexEngine.Keyframe&)"};
    Keyframe local = key;
    return s_Native(this, &local);
}

int32_t AnimationCurve::MoveKey(int32_t index, Keyframe key)
{
    static constinit BindingWrapper<int32_t(AnimationCurve*, int32_t, Keyframe*)> s_Native{
        "NuvexEngine.AnimationCurve::MoveKey_Injected(System.Int32,NuvexEngine.Keyframe&)"};
    return s_Native(this, index, &key);
}

Keyframe AnimationCurve::GetKey(int32_t index)
{
    static constinit BindingWrapper<void(AnimationCurve*, int32_t, Keyframe*)> s_Native{
        "NuvexEngine.AnimationCurve::GetKey_Injected(System.Int32,NuvexEngine.Keyframe&)"};
    Keyframe result = {};
    s_Native(this, index, &result);
    return result;
}

int32_t AnimationCurve::get_length()
{
    static constinit BindingWrapper<int32_t(AnimationCurve*)> s_Native{"NuvexEngine.AnimationCurve::get_length()"};
    return s_Native(this);
}

AnimationCurve* AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    ScriptingArrayOf<Keyframe>* keys = ScriptNewArray<Keyframe>(2);
    (*keys)[0].Construct(timeStart, valueStart, 0.0f, slope);
    (*keys)[1].Construct(timeEnd, valueEnd, slope, 0.0f);
    auto* curve = static_cast<AnimationCurve*>(ScriptingObjectNew(ScriptingClassOf<AnimationCurve>()));
    curve->Construct(keys);
    return curve;
}

WrapMode AnimationCurve::get_preWrapMode()
{
    static constinit BindingWrapper<WrapMode(AnimationCurve*)> s_Native{"NuvexEngine.AnimationCurve::get_preWrapMode()"};
    return s_Native(this);
}

void AnimationCurve::set_preWrapMode(WrapMode value)
{
    static constinit BindingWrapper<void(AnimationCurve*, WrapMode)> s_Native{"NuvexEngine.AnimationCurve::set_preWrapMode(NuvexEngine.WrapMode)"};
    s_Native(this, value);
}

WrapMode AnimationCurve::get_postWrapMode()
{
    static constinit BindingWrapper<WrapMode(AnimationCurve*)> s_Native{"NuvexEngine.AnimationCurve::get_postWrapMode()"};
    return s_Native(this);
}

void AnimationCurve::set_postWrapMode(WrapMode value)
{
    static constinit BindingWrapper<void(AnimationCurve*, WrapMode)> s_Native{"NuvexEngine.AnimationCurve::set_postWrapMode(NuvexEngine.WrapMode)"};
    s_Native(this, value);
}
}  // namespace NuvexEngine

using ScriptCurveClass = NuvexEngine::AnimationCurve;
NUVEX_SCRIPT_ENUM(NuvexEngine::WrapMode, "NuvexEngine.CoreModule.dll", "NuvexEngine", "WrapMode");
NUVEX_SCRIPT_CLASS(ScriptCurveClass, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "AnimationCurve",
                   kScriptingClassPublic | kScriptingClassSerializable | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(ScriptCurveClass, m_Ptr, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_CONSTRUCTOR(ScriptCurveClass, static_cast<void (ScriptCurveClass::*)(ScriptingArrayOf<NuvexEngine::Keyframe>*)>(&ScriptCurveClass::Construct));
NUVEX_SCRIPT_METHOD(ScriptCurveClass, Evaluate);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, get_keys);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, set_keys);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, AddKey);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, MoveKey);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, get_Item);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, GetKey);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, get_length);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, Linear);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, get_preWrapMode);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, set_preWrapMode);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, get_postWrapMode);
NUVEX_SCRIPT_METHOD(ScriptCurveClass, set_postWrapMode);
NUVEX_SCRIPT_FINALIZER(ScriptCurveClass);
