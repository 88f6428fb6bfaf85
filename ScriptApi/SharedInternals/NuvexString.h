#pragma once
// The shared string-format routine of the script API's modules, and the
// boxing helper their ToString members use.
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace NuvexEngine
{
class NuvexString : public ScriptingObject
{
public:
    // The class library's composite formatting of `format` with `args` and
    // no format provider (ScriptStringFormat); raises what it raises.
    static ScriptingStringPtr Format(ScriptingStringPtr format, ScriptingObjectArray* args);
};

namespace NuvexStringDetail
{
template<class T>
inline ScriptingObjectPtr Argument(const T& value)
{
    if constexpr (std::is_convertible_v<T, ScriptingObjectPtr>)
        return value;  // strings and other references as they are
    else
        return ScriptBox(value);
}
}  // namespace NuvexStringDetail

// NuvexString::Format with each value boxed (references passed as they are)
// into a new argument array, in order.
template<class... T>
inline ScriptingStringPtr FormatBoxed(const char* format, const T&... values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(sizeof...(T)));
    [[maybe_unused]] int index = 0;
    (((*args)[index++] = NuvexStringDetail::Argument(values)), ...);
    return NuvexString::Format(ScriptingStringNew(format), args);
}
}  // namespace NuvexEngine
