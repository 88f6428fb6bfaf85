#include "ScriptApi/Core/Gradient.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"

namespace NuvexEngine
{
void* Gradient::Init()
{
    static constinit BindingWrapper<void*()> s_Native{"NuvexEngine.Gradient::Init()"};
    return s_Native();
}

void Gradient::Cleanup()
{
    static constinit BindingWrapper<void(Gradient*)> s_Native{"NuvexEngine.Gradient::Cleanup()"};
    s_Native(this);
}

void Gradient::Construct()
{
    ScriptingObject::Construct();
    m_Ptr = Init();
}

void Gradient::Finalize()
{
    FinalizeNativeHandle([this] { Cleanup(); }, [this] { ScriptingObject::Finalize(); });
}

Color Gradient::Evaluate(float time)
{
    static constinit BindingWrapper<void(Gradient*, float, Color*)> s_Native{"NuvexEngine.Gradient::Evaluate_Injected(System.Single,NuvexEngine.Color&)"};
    Color result;
    s_Native(this, time, &result);
    return result;
}

void Gradient::set_colorKeys(ScriptingArrayOf<GradientColorKey>* value)
{
    static constinit BindingWrapper<void(Gradient*, ScriptingArrayOf<GradientColorKey>*)> s_Native{
        "NuvexEngine.Gradient::set_colorKeys(NuvexEngine.GradientColorKey[])"};
    s_Native(this, value);
}
}  // namespace NuvexEngine

using ScriptGradientClass = NuvexEngine::Gradient;
using ScriptGradientColorKeyStruct = NuvexEngine::GradientColorKey;
NUVEX_SCRIPT_STRUCT(ScriptGradientColorKeyStruct, "NuvexEngine.CoreModule.dll", "NuvexEngine", "GradientColorKey", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(ScriptGradientColorKeyStruct, color);
NUVEX_SCRIPT_FIELD(ScriptGradientColorKeyStruct, time);
NUVEX_SCRIPT_CONSTRUCTOR(ScriptGradientColorKeyStruct, &ScriptGradientColorKeyStruct::Construct);

NUVEX_SCRIPT_CLASS(ScriptGradientClass, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Gradient",
                   kScriptingClassPublic | kScriptingClassSerializable | kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(ScriptGradientClass, m_Ptr, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_METHOD(ScriptGradientClass, Evaluate);
NUVEX_SCRIPT_METHOD(ScriptGradientClass, set_colorKeys);
NUVEX_SCRIPT_FINALIZER(ScriptGradientClass);
