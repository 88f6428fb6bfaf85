#pragma once
// The internal calls of the script Transform class that reach the
// transform operations behind script calls (Transform::LookAt,
// GetChildChecked, SetParentKeepWorld, IsChildOfForward). Each checks that
// its script object wraps a live Transform (else System.NullReferenceException);
// IsChildOf raises System.ArgumentNullException naming "parent" for a null
// or dead parent; GetChild raises the engine's exception for an index
// outside the children and answers a child as its script wrapper.
#include <cstdint>

class ScriptingObject;
struct Vector3f;

namespace Transform_Bindings
{
void Internal_LookAt_Injected(ScriptingObject* self, const Vector3f* worldPosition, const Vector3f* worldUp);
ScriptingObject* GetChild(ScriptingObject* self, int32_t index);
// Any non-zero script boolean keeps the world pose.
void SetParent(ScriptingObject* self, ScriptingObject* parent, uint8_t worldPositionStays);
bool IsChildOf(ScriptingObject* self, ScriptingObject* parent);
} // namespace Transform_Bindings

// Registers the four under "NuvexEngine.Transform::<name>".
void RegisterTransformInternalCalls();
