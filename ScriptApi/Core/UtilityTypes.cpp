#include "ScriptApi/Core/UtilityTypes.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
int32_t LayerMask::NameToLayer(ScriptingStringPtr layerName)
{
    static constinit BindingWrapper<int32_t(ScriptingStringPtr)> s_Native{"NuvexEngine.LayerMask::NameToLayer(System.String)"};
    return s_Native(layerName);
}

void Keyframe::Construct(float time, float value)
{
    m_Time = time;
    m_Value = value;
    m_InSlope = 0.0f;
    m_OutSlope = 0.0f;
    m_WeightedMode = 0;
    m_InWeight = 0.0f;
    m_OutWeight = 0.0f;
}

void Keyframe::Construct(float time, float value, float inTangent, float outTangent)
{
    Construct(time, value);
    m_InSlope = inTangent;
    m_OutSlope = outTangent;
}

void Handheld::Vibrate()
{
    static constinit BindingWrapper<void()> s_Native{"NuvexEngine.Handheld::Vibrate()"};
    s_Native();
}

void MissingObjectException::Construct()
{
    Construct(ScriptingStringNew(kDefaultMessage));
}

void MissingObjectException::Construct(ScriptingStringPtr message)
{
    ScriptingExceptionObject::Construct();
    m_Message = message;
    m_HResult = kHResult;
}
}  // namespace NuvexEngine

#define UTILITY_CORE "NuvexEngine.CoreModule.dll"
using UtilityLayerMask = NuvexEngine::LayerMask;
using UtilityKeyframe = NuvexEngine::Keyframe;
using UtilityMissingObject = NuvexEngine::MissingObjectException;
NUVEX_SCRIPT_STRUCT(UtilityLayerMask, UTILITY_CORE, "NuvexEngine", "LayerMask", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(UtilityLayerMask, m_Mask, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(UtilityLayerMask, get_value);
NUVEX_SCRIPT_METHOD(UtilityLayerMask, set_value);
NUVEX_SCRIPT_METHOD_AS(UtilityLayerMask, "op_Implicit", static_cast<int32_t (*)(const UtilityLayerMask&)>(&UtilityLayerMask::op_Implicit));
NUVEX_SCRIPT_METHOD_AS(UtilityLayerMask, "op_Implicit", static_cast<UtilityLayerMask (*)(int32_t)>(&UtilityLayerMask::op_Implicit));
NUVEX_SCRIPT_METHOD(UtilityLayerMask, NameToLayer);

NUVEX_SCRIPT_STRUCT(UtilityKeyframe, UTILITY_CORE, "NuvexEngine", "Keyframe", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_Time, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_InSlope, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_OutSlope, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_WeightedMode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_InWeight, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(UtilityKeyframe, m_OutWeight, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(UtilityKeyframe, static_cast<void (UtilityKeyframe::*)(float, float)>(&UtilityKeyframe::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(UtilityKeyframe, static_cast<void (UtilityKeyframe::*)(float, float, float, float)>(&UtilityKeyframe::Construct));
NUVEX_SCRIPT_METHOD(UtilityKeyframe, get_time);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, set_time);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, get_value);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, get_inSlope);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, set_inSlope);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, get_outSlope);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, set_outSlope);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, get_tangentMode);
NUVEX_SCRIPT_METHOD(UtilityKeyframe, set_tangentMode);

NUVEX_SCRIPT_CLASS(NuvexEngine::Handheld, ScriptingObject, UTILITY_CORE, "NuvexEngine", "Handheld", kScriptingClassPublic);
NUVEX_SCRIPT_METHOD(NuvexEngine::Handheld, Vibrate);

NUVEX_SCRIPT_CLASS(UtilityMissingObject, ScriptingExceptionObject, UTILITY_CORE, "NuvexEngine", "MissingObjectException",
    kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(UtilityMissingObject, m_HResult, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(UtilityMissingObject, ".ctor", static_cast<void (UtilityMissingObject::*)(ScriptingStringPtr)>(&UtilityMissingObject::Construct));
NUVEX_SCRIPT_METHOD(UtilityMissingObject, get_HResult);
#undef UTILITY_CORE
