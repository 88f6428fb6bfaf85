#pragma once
// NuvexEngine.AttributeHelperEngine: the script side's answers to the
// engine's questions about a script class's attributes, asked when a script
// component is added (the engine finds these static methods in its core
// class table and passes the class's System.Type). The walks up the class
// chain stop at CodeBehaviour, the base of every game script. Main thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptCustomAttributes.h"

namespace NuvexEngine
{
class AttributeHelperEngine : public ScriptingObject
{
public:
    // The most basic class of the chain below CodeBehaviour that carries
    // DisallowMultipleInclusion itself, or null.
    static ScriptingSystemType* GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType* type);
    // The component types the class and its bases below CodeBehaviour
    // require: the class's own first, then its base's, nulls left out; null
    // when none. A class directly below CodeBehaviour with exactly one
    // RequiredComponents attribute gets that attribute's three types as they
    // stand, nulls included.
    static ScriptingArrayOf<ScriptingSystemType*>* GetRequiredComponents(ScriptingSystemType* type);
    // True when the class or a base below CodeBehaviour carries EditorScript.
    static bool CheckIsEditorScript(ScriptingSystemType* type);
    // The order of the first DefaultExecutionOrder of the class or a base
    // (inherited attributes count); 0 without one.
    static int32_t GetDefaultExecutionOrderFor(ScriptingSystemType* type);
};

// The first attribute of class A on `klass`, inherited ones included (its
// own first), or null.
template<class A>
A* FirstCustomAttribute(ScriptingClassPtr klass)
{
    ScriptingArrayPtr attributes = ScriptingClassGetCustomAttributes(klass, ScriptingClassOf<A>(), true);
    if (attributes == nullptr || ScriptingArrayLength(attributes) == 0)
        return nullptr;
    return ScriptCast<A>(ScriptingArrayGetObject(attributes, 0));
}

// FirstAttributeOfType<T>(type): the same for the class a type object names.
template<class A>
A* FirstAttributeOfType(ScriptingSystemType* type)
{
    return FirstCustomAttribute<A>(type != nullptr ? ScriptingTypeObjectGetClass(type) : nullptr);
}
}  // namespace NuvexEngine
