#pragma once
// The native implementations behind the script class NuvexEngine.Transform:
// positions, rotations and scales (struct values by address, the
// "_Injected" forms), matrices, spatial conversions, looking at a point,
// the parent and children, sibling order and the relative path search.
// Every instance binding raises System.NullReferenceException (empty
// message) for a null or destroyed transform before anything else; IsChildOf
// raises System.ArgumentNullException for "parent"; GetChild raises
// NuvexEngine.NuvexException "Transform child out of bounds" outside the
// children. Registered by RegisterTransformInternalCalls under
// "NuvexEngine.Transform::<name>".
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

struct Vector3f;
struct Quaternionf;
struct Matrix4x4f;

namespace Transform_Bindings
{
void get_position_Injected(ScriptingObjectPtr self, Vector3f* out);
void set_position_Injected(ScriptingObjectPtr self, const Vector3f* value);
void get_localPosition_Injected(ScriptingObjectPtr self, Vector3f* out);
void set_localPosition_Injected(ScriptingObjectPtr self, const Vector3f* value);
void get_rotation_Injected(ScriptingObjectPtr self, Quaternionf* out);
void set_rotation_Injected(ScriptingObjectPtr self, const Quaternionf* value);
void get_localRotation_Injected(ScriptingObjectPtr self, Quaternionf* out);
void set_localRotation_Injected(ScriptingObjectPtr self, const Quaternionf* value);
void get_localScale_Injected(ScriptingObjectPtr self, Vector3f* out);
void set_localScale_Injected(ScriptingObjectPtr self, const Vector3f* value);
void get_lossyScale_Injected(ScriptingObjectPtr self, Vector3f* out);
void get_worldToLocalMatrix_Injected(ScriptingObjectPtr self, Matrix4x4f* out);
void get_localToWorldMatrix_Injected(ScriptingObjectPtr self, Matrix4x4f* out);
void Internal_LookAt_Injected(ScriptingObjectPtr self, const Vector3f* worldPosition, const Vector3f* worldUp);
void TransformDirection_Injected(ScriptingObjectPtr self, const Vector3f* direction, Vector3f* out);
void TransformPoint_Injected(ScriptingObjectPtr self, const Vector3f* point, Vector3f* out);
void InverseTransformPoint_Injected(ScriptingObjectPtr self, const Vector3f* point, Vector3f* out);
ScriptingObjectPtr GetParent(ScriptingObjectPtr self);
// Any non-zero flag keeps the world pose, zero the local values; a null
// parent makes the transform a root.
void SetParent(ScriptingObjectPtr self, ScriptingObjectPtr parent, int32_t worldPositionStays);
ScriptingObjectPtr GetRoot(ScriptingObjectPtr self);
int32_t get_childCount(ScriptingObjectPtr self);
ScriptingObjectPtr GetChild(ScriptingObjectPtr self, int32_t index);
void SetAsFirstSibling(ScriptingObjectPtr self);
void SetAsLastSibling(ScriptingObjectPtr self);
// The index is compared unsigned with the last place: negative means last.
void SetSiblingIndex(ScriptingObjectPtr self, int32_t index);
int32_t GetSiblingIndex(ScriptingObjectPtr self);
bool IsChildOf(ScriptingObjectPtr self, ScriptingObjectPtr parent);
// Static: the transform the path names from `transform` (".." steps up, a
// leading "/" searches from the roots); only the first segment is limited
// to active children when `activeOnly` is set.
ScriptingObjectPtr FindRelativeTransformWithPath(ScriptingObjectPtr transform, ScriptingStringPtr path, int32_t activeOnly);
} // namespace Transform_Bindings

void RegisterTransformInternalCalls();
