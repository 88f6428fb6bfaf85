#pragma once
// Test support: a script class whose static methods call the script-binding
// internal calls the way script code does, so that tests invoke them through
// the script runtime and see the exceptions they raise as invocation results.
// Registered in ScriptBindingRegistrationTests.cpp.
#include <string>
#include "Runtime/ScriptBindings/NativeObjectBindings.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace BindingTests
{
class Calls : public ScriptingObject
{
public:
    static bool SetActiveScene(int32_t handle);
    static ScriptingObjectPtr UnloadScene(ScriptingStringPtr name, int32_t buildIndex, bool immediately);
    static void GetRootGameObjects(int32_t handle, ScriptingObjectPtr list);
    static bool CheckPlayable(bool allowNull);

    static inline bool s_UnloadSuccess = false;
    static inline PlayableHandle s_Playable;
};

// System.Collections.Generic.List<GameObject> as the bindings see it.
class GameObjectList : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingObject*>* _items;
    int32_t _size;
    int32_t _version;
};

// Invokes a static method of Calls; the managed exception it raised, or null.
inline ScriptingExceptionPtr Invoke(const char* method, void** args, ScriptingObjectPtr* result = nullptr)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr value =
        ScriptingInvokeMethod(ScriptingFindMethodByName(ScriptingClassOf<Calls>(), method), nullptr, args, &exception);
    if (result != nullptr)
        *result = value;
    return exception;
}

inline std::string ClassNameOf(ScriptingExceptionPtr exception)
{
    return exception != nullptr ? ScriptingClassGetName(ScriptingObjectGetClass(exception)) : "";
}
} // namespace BindingTests
