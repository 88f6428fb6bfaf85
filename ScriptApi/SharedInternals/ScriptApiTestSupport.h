#pragma once
// Test helpers of the script API libraries: what a managed exception says.
#include <functional>
#include <string>
#include "Runtime/Scripting/ScriptClass.h"

namespace ScriptApiTestSupport
{
// "<class>: <message>" of the managed exception `body` raises, followed by
// " (<parameter>)" for argument errors that name one; "nothing raised" when
// it returns.
inline std::string RaisedBy(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        auto* exception = static_cast<ScriptingExceptionObject*>(e.GetException());
        std::string text = std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))) + ": " + ScriptingExceptionGetMessage(exception);
        if (ScriptingClassGetField(ScriptingObjectGetClass(exception), "_paramName") != nullptr && exception->m_ParamName != nullptr)
            text += " (" + ScriptingStringToUtf8(exception->m_ParamName) + ")";
        return text;
    }
    return "nothing raised";
}

inline std::string Utf8(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)");
}
}  // namespace ScriptApiTestSupport
