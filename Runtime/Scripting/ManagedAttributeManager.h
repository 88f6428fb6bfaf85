#pragma once
// The engine's questions to script code about a class's attributes, answered
// by the script side's AttributeHelperEngine (found in the core class table)
// with the class's System.Type as the only argument. Exceptions are logged
// and give null or 0. One process-wide object without state, made at engine
// start and freed at shutdown; main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

class ManagedAttributeManager
{
public:
    // The class (the given one or an ancestor) that may be added only once
    // to a game object, or null.
    ScriptingClassPtr GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr klass);
    // The System.Type objects of the components the class requires, or null.
    ScriptingArrayPtr GetRequiredComponents(ScriptingClassPtr klass);
    // The class's default execution order; 0 without one.
    int32_t GetDefaultExecutionOrderFor(ScriptingClassPtr klass);
};

void CreateManagedAttributeManager();
void DestroyManagedAttributeManager();
// Null before creation and after destruction.
ManagedAttributeManager* GetManagedAttributeManager();
