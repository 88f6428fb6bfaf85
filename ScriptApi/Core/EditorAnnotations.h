#pragma once
// Annotation records for editor tools: the type-inference rule of a generic
// member (how its result type follows from its arguments) and the API
// compatibility version of an assembly. Inert at run time.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngineInternal
{
enum class TypeInferenceRule : int32_t
{
    ResultIsTypeNamedByFirstArgument = 0,
    ResultIsTypeNamedBySecondArgument = 1,
    ResultIsArrayOfTypeNamedByFirstArgument = 2,
    ResultIsTypeOfFirstArgument = 3
};

class TypeInferenceRuleAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_RuleName;

    using ScriptingAttribute::Construct;
    // The rule's enumeration name (its number for a value without one).
    void Construct(TypeInferenceRule rule);
    void Construct(ScriptingStringPtr ruleName);
    // The rule's name text.
    ScriptingStringPtr ToString() const { return m_RuleName; }
};

class ApiCompatibilityVersionAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Version;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr version);
};
}  // namespace NuvexEngineInternal
