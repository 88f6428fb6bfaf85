#pragma once
// Test helpers: byte vectors to script arrays and back, and the class name
// of the managed exception a call raises.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"

namespace NetTesting
{
inline ScriptingArrayOf<uint8_t>* ToArray(const std::vector<uint8_t>& bytes)
{
    ScriptingArrayOf<uint8_t>* array = ScriptNewArray<uint8_t>(static_cast<int>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(array->Begin(), bytes.data(), bytes.size());
    return array;
}

inline std::vector<uint8_t> ToVector(ScriptingArrayOf<uint8_t>* array)
{
    if (array == nullptr)
        return {};
    return std::vector<uint8_t>(array->Begin(), array->Begin() + array->Length());
}

inline std::string Raised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "nothing raised";
}

inline std::string RaisedMessage(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingExceptionGetMessage(e.GetException());
    }
    return "nothing raised";
}
}  // namespace NetTesting
