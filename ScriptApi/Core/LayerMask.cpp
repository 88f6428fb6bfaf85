#include "ScriptApi/Core/LayerMask.h"

#include "Runtime/Scripting/ScriptClass.h"

// LayerMask's registration, with its members, is in UtilityTypes.cpp;
// PropertyName's in PropertyName.cpp.
