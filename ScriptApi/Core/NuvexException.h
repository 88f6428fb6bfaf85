#pragma once
// NuvexException: the exception the engine raises for its own errors
// ("Transform child out of bounds") and script code may raise too. Its
// result code is -2147467261 (0x80004003).
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class NuvexException : public ScriptingExceptionObject
{
public:
    static constexpr int32_t kResultCode = -2147467261;
    static constexpr const char* kDefaultMessage = "A Nuvex Runtime error occurred!";

    // The default message.
    void Construct();
    void Construct(ScriptingStringPtr message);
};
}  // namespace NuvexEngine
