#pragma once
// The bridge to another platform's native code. Packages call it only after
// testing Application.platform; on this platform there is no such code, so
// every look-up answers a zero handle, the string call a constant text, and
// the remaining members do nothing.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class PlatformBridge : public ScriptingObject
{
public:
    // The text StaticStringCall answers.
    static constexpr const char* kNoPlatformString = "";

    // A class of the other platform by name: zero.
    static void* FindClass(ScriptingStringPtr name);
    // A static method of a class by name and signature: zero.
    static void* GetStaticMethod(void* classHandle, ScriptingStringPtr name, ScriptingStringPtr signature);
    // Calls a static method returning text: the constant text.
    static ScriptingStringPtr StaticStringCall(void* classHandle, void* methodHandle, ScriptingArrayOf<ScriptingObject*>* args);
};

// An object of the other platform, made by class name and arguments.
class PlatformBridgeObject : public ScriptingObject
{
public:
    using ScriptingObject::Construct;
    void Construct(ScriptingStringPtr className, ScriptingArrayOf<ScriptingObject*>* args);
    void Call(ScriptingStringPtr methodName, ScriptingArrayOf<ScriptingObject*>* args);
    void Dispose();
};
}  // namespace NuvexEngine
