#include "Runtime/Misc/ScriptStringToPropertyID.h"
#include <string>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Shaders/ShaderPropertyNameID.h"

int32_t ScriptStringToPropertyID(ScriptingStringPtr name)
{
    if (name == nullptr)
        return -1;
    const std::string text = ScriptingStringToUtf8(name);
    return GetShaderPropertyNameID(text.c_str()).index;
}
