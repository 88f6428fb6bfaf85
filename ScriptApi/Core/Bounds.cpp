#include "ScriptApi/Core/Bounds.h"

#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Bounds::Equals(ScriptingObjectPtr other) const
{
    const Bounds* value = ScriptUnboxExact<Bounds>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Bounds::ToString() const
{
    return FormatBoxed("Center: {0}, Extents: {1}", m_Center, m_Extents);
}
}  // namespace NuvexEngine

using ScriptBoundsStruct = NuvexEngine::Bounds;
NUVEX_SCRIPT_STRUCT(ScriptBoundsStruct, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Bounds", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(ScriptBoundsStruct, m_Center, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(ScriptBoundsStruct, m_Extents, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(ScriptBoundsStruct, &ScriptBoundsStruct::Construct);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, get_center);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, set_center);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, get_extents);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, get_size);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, set_size);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, get_min);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, get_max);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, SetMinMax);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, Encapsulate);
NUVEX_SCRIPT_METHOD_AS(ScriptBoundsStruct, "Equals", static_cast<bool (ScriptBoundsStruct::*)(ScriptingObjectPtr) const>(&ScriptBoundsStruct::Equals));
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, GetHashCode);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, op_Equality);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, op_Inequality);
NUVEX_SCRIPT_METHOD(ScriptBoundsStruct, ToString);

NUVEX_SCRIPT_STRUCT(NuvexEngine::BoundsInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "BoundsInt", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::BoundsInt, m_Position, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::BoundsInt, m_Size, kScriptingFieldPrivate);
