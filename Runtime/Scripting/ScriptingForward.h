#pragma once
// The script runtime's opaque handle types and the GC handle number, for
// headers that hold or pass them without calling the runtime (an engine
// object keeps its wrapper's handle; see ManagedObjectHandle.h). Code that
// calls the runtime includes ScriptingApi.h.
#include <cstdint>

struct ScriptingClass;
struct ScriptingMethod;
struct ScriptingField;
struct ScriptingType;
struct ScriptingImage;
struct ScriptingDomain;
struct ScriptingThread;
class ScriptingObject;
class ScriptingString;
class ScriptingArray;

typedef ScriptingClass* ScriptingClassPtr;
typedef ScriptingMethod* ScriptingMethodPtr;
typedef ScriptingField* ScriptingFieldPtr;
typedef ScriptingType* ScriptingTypePtr;
typedef ScriptingImage* ScriptingImagePtr;
typedef ScriptingDomain* ScriptingDomainPtr;
typedef ScriptingThread* ScriptingThreadPtr;
typedef ScriptingObject* ScriptingObjectPtr;
typedef ScriptingString* ScriptingStringPtr;
typedef ScriptingArray* ScriptingArrayPtr;
typedef ScriptingObject* ScriptingExceptionPtr;
typedef ScriptingObject* ScriptingSystemTypeObjectPtr;

// A GC handle number; the engine stores "no handle" as all ones.
typedef uint32_t ScriptingGCHandle;
inline constexpr ScriptingGCHandle kScriptingGCHandleNone = 0xFFFFFFFFu;
