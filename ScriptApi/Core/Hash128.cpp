#include "ScriptApi/Core/Hash128.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
Hash128 Hash128::Parse(ScriptingStringPtr hashString)
{
    static constinit BindingWrapper<void(ScriptingStringPtr, Hash128*)> s_Native{
        "NuvexEngine.Hash128::Parse_Injected(System.String,NuvexEngine.Hash128&)"};
    Hash128 result{};
    s_Native(hashString, &result);
    return result;
}

ScriptingStringPtr Hash128::ToString() const
{
    static constinit BindingWrapper<ScriptingStringPtr(Hash128*)> s_Native{
        "NuvexEngine.Hash128::Internal_Hash128ToString_Injected(NuvexEngine.Hash128&)"};
    Hash128 copy = *this;
    return s_Native(&copy);
}

int32_t Hash128::CompareTo(const Hash128& rhs) const
{
    const uint32_t lhsWords[] = {m_u32_0, m_u32_1, m_u32_2, m_u32_3};
    const uint32_t rhsWords[] = {rhs.m_u32_0, rhs.m_u32_1, rhs.m_u32_2, rhs.m_u32_3};
    for (int i = 0; i < 4; ++i)
        if (lhsWords[i] != rhsWords[i])
            return lhsWords[i] < rhsWords[i] ? -1 : 1;
    return 0;
}

int32_t Hash128::CompareTo(ScriptingObjectPtr obj) const
{
    const Hash128* other = ScriptUnboxExact<Hash128>(obj);
    return other == nullptr ? 1 : CompareTo(*other);
}

bool Hash128::Equals(ScriptingObjectPtr obj) const
{
    const Hash128* other = ScriptUnboxExact<Hash128>(obj);
    return other != nullptr && *this == *other;
}
}  // namespace NuvexEngine

using ScriptHash128 = NuvexEngine::Hash128;
NUVEX_SCRIPT_STRUCT(ScriptHash128, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Hash128", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(ScriptHash128, m_u32_0, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(ScriptHash128, m_u32_1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(ScriptHash128, m_u32_2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(ScriptHash128, m_u32_3, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(ScriptHash128, &ScriptHash128::Construct);
NUVEX_SCRIPT_METHOD(ScriptHash128, Parse);
NUVEX_SCRIPT_METHOD(ScriptHash128, ToString);
NUVEX_SCRIPT_METHOD_AS(ScriptHash128, "CompareTo", static_cast<int32_t (ScriptHash128::*)(const ScriptHash128&) const>(&ScriptHash128::CompareTo));
NUVEX_SCRIPT_METHOD_AS(ScriptHash128, "CompareTo", static_cast<int32_t (ScriptHash128::*)(ScriptingObjectPtr) const>(&ScriptHash128::CompareTo));
NUVEX_SCRIPT_METHOD_AS(ScriptHash128, "Equals", static_cast<bool (ScriptHash128::*)(ScriptingObjectPtr) const>(&ScriptHash128::Equals));
NUVEX_SCRIPT_METHOD_AS(ScriptHash128, "Equals", static_cast<bool (ScriptHash128::*)(const ScriptHash128&) const>(&ScriptHash128::Equals));
NUVEX_SCRIPT_METHOD(ScriptHash128, GetHashCode);
NUVEX_SCRIPT_METHOD(ScriptHash128, op_Equality);
NUVEX_SCRIPT_METHOD(ScriptHash128, op_Inequality);
NUVEX_SCRIPT_METHOD(ScriptHash128, op_LessThan);
NUVEX_SCRIPT_METHOD(ScriptHash128, op_GreaterThan);
