#include "Runtime/ScriptBindings/TransformBindings.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The live Transform a script object wraps, or null.
Transform* TransformBindingsNativeOf(ScriptingObject* wrapper)
{
    Object* object = wrapper != nullptr ? static_cast<Object*>(ScriptingObjectGetNativePtr(wrapper)) : nullptr;
    return object != nullptr && object->Is<Transform>() ? static_cast<Transform*>(object) : nullptr;
}

Transform& TransformBindingsSelf(ScriptingObject* self)
{
    Transform* transform = TransformBindingsNativeOf(self);
    if (transform == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    return *transform;
}
} // namespace

namespace Transform_Bindings
{
void Internal_LookAt_Injected(ScriptingObject* self, const Vector3f* worldPosition, const Vector3f* worldUp)
{
    Transform& transform = TransformBindingsSelf(self);
    const Vector3f target = *worldPosition;
    const Vector3f up = *worldUp;
    transform.LookAt(target, up);
}

ScriptingObject* GetChild(ScriptingObject* self, int32_t index)
{
    const char* error = nullptr;
    Transform* child = TransformBindingsSelf(self).GetChildChecked(index, &error);
    if (error != nullptr)
        ScriptingRaiseException(ScriptingCreateNuvexException("%s", error));
    return child != nullptr ? GetScriptComponentServices().GetOrCreateManagedWrapper(*child) : nullptr;
}

void SetParent(ScriptingObject* self, ScriptingObject* parent, uint8_t worldPositionStays)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetParentKeepWorld(TransformBindingsNativeOf(parent), worldPositionStays != 0);
}

bool IsChildOf(ScriptingObject* self, ScriptingObject* parent)
{
    Transform& transform = TransformBindingsSelf(self);
    Transform* parentTransform = TransformBindingsNativeOf(parent);
    if (parentTransform == nullptr)
        ScriptingRaiseArgumentNullException("parent");
    return transform.IsChildOfForward(*parentTransform);
}
} // namespace Transform_Bindings

void RegisterTransformInternalCalls()
{
    AddInternalCall("NuvexEngine.Transform::Internal_LookAt_Injected",
                    reinterpret_cast<const void*>(&Transform_Bindings::Internal_LookAt_Injected));
    AddInternalCall("NuvexEngine.Transform::GetChild", reinterpret_cast<const void*>(&Transform_Bindings::GetChild));
    AddInternalCall("NuvexEngine.Transform::SetParent", reinterpret_cast<const void*>(&Transform_Bindings::SetParent));
    AddInternalCall("NuvexEngine.Transform::IsChildOf", reinterpret_cast<const void*>(&Transform_Bindings::IsChildOf));
}
