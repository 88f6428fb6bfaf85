#pragma once
// The managed classes and methods the script-binding helpers create or call,
// and the registration of their internal calls. The scripting bridge fills
// the classes once the script assemblies are loaded (from its core class
// table); until then they are null and the helpers that need them answer
// null.
struct ScriptingClass;
struct ScriptingMethod;

struct ScriptBindingClasses
{
    // NuvexEngine.AsyncOperation.
    ScriptingClass* asyncOperation = nullptr;
    // NuvexEngine.Application.CallLogCallback (message, stack trace, type, flag).
    ScriptingMethod* callLogCallback = nullptr;
};

const ScriptBindingClasses& GetScriptBindingClasses();
void SetScriptBindingClasses(const ScriptBindingClasses& classes);

// Registers every native implementation of the script API this engine
// links with AddInternalCall, each name once, always in the same order:
// objects, game objects, components and behaviours, script components and
// their coroutines, transforms, rect transforms, then scenes, gradients, animation
// curves, the application, operations, caches and hashes, the debug log,
// culling groups, cameras, resources, math, random
// numbers, rect offsets, the console log writer, the list helpers and the
// inert player connection, and the unhandled-exception handler.
void RegisterScriptBindingInternalCalls();
