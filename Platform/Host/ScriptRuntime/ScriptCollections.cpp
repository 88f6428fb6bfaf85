// The non-generic parts of the class library's collections: their
// exceptions, with the class library's texts.
#include "Runtime/Scripting/ScriptCollections.h"

#include <string>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"

void ScriptCollectionsRaiseOutOfRange(const char* paramName)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentOutOfRangeException",
        "Index was out of range. Must be non-negative and less than the size of the collection.");
    if (e != nullptr)
        static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    ScriptingRaiseException(e);
}

void ScriptCollectionsRaiseDuplicateKey(ScriptingObjectPtr boxedKey)
{
    const std::string key = ScriptingStringToUtf8(ScriptObjectToString(boxedKey));
    ScriptingRaiseArgumentException("An item with the same key has already been added. Key: %s", key.c_str());
}
