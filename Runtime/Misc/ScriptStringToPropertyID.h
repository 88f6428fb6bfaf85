#pragma once
// The shader property identifier that a script string names, as the
// bindings that take a property by name need it. Main thread (any thread
// attached to the script runtime).
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

// The interned identifier (GetShaderPropertyNameID) of the string's UTF-8
// text; -1 for a null string.
int32_t ScriptStringToPropertyID(ScriptingStringPtr name);
