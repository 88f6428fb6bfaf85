#pragma once
// What cloning and the unused-asset collector need of script components (the
// engine class CodeBehaviour, behind every script component) and of the
// script runtime's liveness scan. The scripting bridge installs them; until
// then no script component has a script or a managed instance, and no managed
// object is scanned. Main thread only.
#include <cstdint>

class Object;
class CodeBehaviour; // its type record is filled when the scripting bridge registers the class
class ScriptingObject;
using ScriptingObjectPtr = ScriptingObject*;

using ScriptingLivenessReportFunction = void (*)(ScriptingObjectPtr* objects, int32_t count, void* userData);

struct ScriptObjectServices
{
    // Gives a new clone of a script component the source's script, before
    // any data is copied into it.
    void (*copyScriptForClone)(Object& clone, Object& source) = nullptr;
    // The instance ID of a script component's script (CodeScript), 0 for none.
    int32_t (*getScriptInstanceID)(Object& behaviour) = nullptr;
    // The component's managed instance, or null.
    ScriptingObjectPtr (*getManagedInstance)(Object& behaviour) = nullptr;
    // Calls `visit` with the managed enumerator of each running coroutine.
    void (*forEachCoroutineEnumerator)(Object& behaviour, void (*visit)(ScriptingObjectPtr enumerator, void* userData),
                                       void* userData) = nullptr;
    // The managed pre-deletion calls of a script object about to be deleted.
    void (*notifyBeforeUnload)(Object& behaviour) = nullptr;

    // The liveness scan over managed objects that wrap native objects: begin
    // (null when the runtime cannot scan), report what is reachable from one
    // managed object or from the static fields, end. Reports come in arrays
    // of at most `maxObjectCount` objects.
    void* (*beginLivenessScan)(int32_t maxObjectCount, ScriptingLivenessReportFunction report, void* userData) = nullptr;
    void (*scanFromRoot)(void* scan, ScriptingObjectPtr root) = nullptr;
    void (*scanFromStatics)(void* scan) = nullptr;
    void (*endLivenessScan)(void* scan) = nullptr;
    // The instance ID of the native object a managed wrapper refers to, 0 for none.
    int32_t (*getNativeInstanceIDOfWrapper)(ScriptingObjectPtr wrapper) = nullptr;
};

const ScriptObjectServices& GetScriptObjectServices();
void SetScriptObjectServices(const ScriptObjectServices& services);
