#pragma once
// The native implementations behind the script class NuvexEngine.Object:
// destruction (delayed and immediate), the search of loaded objects by type,
// keeping an object across scene loads, hide flags, names, the text form,
// cloning and the lookup by instance ID. All are static except set_hideFlags;
// the object worked on is the first argument. A missing object is ignored
// by the destroy bindings, ToString and FindObjectFromInstanceID and raises
// System.NullReferenceException (empty message) in the others. Registered by
// RegisterObjectInternalCalls under "NuvexEngine.Object::<name>".
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

struct Vector3f;
struct Quaternionf;

namespace Object_Bindings
{
void Destroy(ScriptingObjectPtr obj, float t);
// The assets flag is accepted and not used: assets are never destroyed here.
void DestroyImmediate(ScriptingObjectPtr obj, int32_t allowDestroyingAssets);
ScriptingArrayPtr FindObjectsOfType(ScriptingSystemTypeObjectPtr type);
void DontDestroyOnLoad(ScriptingObjectPtr obj);
void set_hideFlags(ScriptingObjectPtr self, int32_t flags);
// The byte position of the instance ID inside every engine object.
int32_t GetOffsetOfInstanceIDInCPlusPlusObject();
ScriptingObjectPtr Internal_CloneSingle(ScriptingObjectPtr data);
ScriptingObjectPtr Internal_CloneSingleWithParent(ScriptingObjectPtr data, ScriptingObjectPtr parent, int32_t keepWorldPose);
ScriptingObjectPtr Internal_InstantiateSingle_Injected(ScriptingObjectPtr data, const Vector3f* position, const Quaternionf* rotation);
ScriptingStringPtr ToString(ScriptingObjectPtr obj);
ScriptingStringPtr GetName(ScriptingObjectPtr obj);
void SetName(ScriptingObjectPtr obj, ScriptingStringPtr name);
ScriptingObjectPtr FindObjectFromInstanceID(int32_t instanceID);
} // namespace Object_Bindings

void RegisterObjectInternalCalls();
