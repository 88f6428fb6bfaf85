#include "Runtime/ScriptBindings/TransformBindings.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The receiver's native object must be a transform: one of another type
// (a wrapper handed in through an untyped path) counts as missing.
Transform& TransformBindingsSelf(ScriptingObjectPtr self)
{
    Object* native = BindingNativeOf(self);
    // The type index cached in the flags word: no virtual call per binding.
    if (native == nullptr || !IsDerivedFromTypeIndex(native->GetRuntimeTypeIndex(), TypeOf<Transform>()))
        ScriptingRaiseEmptyNullReferenceException();
    return *static_cast<Transform*>(native);
}
} // namespace

namespace Transform_Bindings
{
void get_position_Injected(ScriptingObjectPtr self, Vector3f* out)
{
    *out = TransformBindingsSelf(self).GetPosition();
}
void set_position_Injected(ScriptingObjectPtr self, const Vector3f* value)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetPosition(*value);
}
void get_localPosition_Injected(ScriptingObjectPtr self, Vector3f* out)
{
    *out = TransformBindingsSelf(self).GetLocalPosition();
}
void set_localPosition_Injected(ScriptingObjectPtr self, const Vector3f* value)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetLocalPosition(*value);
}
void get_rotation_Injected(ScriptingObjectPtr self, Quaternionf* out)
{
    *out = TransformBindingsSelf(self).GetRotation();
}
void set_rotation_Injected(ScriptingObjectPtr self, const Quaternionf* value)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetRotation(*value);
}
void get_localRotation_Injected(ScriptingObjectPtr self, Quaternionf* out)
{
    *out = TransformBindingsSelf(self).GetLocalRotation();
}
void set_localRotation_Injected(ScriptingObjectPtr self, const Quaternionf* value)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetLocalRotation(*value);
}
void get_localScale_Injected(ScriptingObjectPtr self, Vector3f* out)
{
    *out = TransformBindingsSelf(self).GetLocalScale();
}
void set_localScale_Injected(ScriptingObjectPtr self, const Vector3f* value)
{
    Transform& transform = TransformBindingsSelf(self);
    transform.SetLocalScale(*value);
}
void get_lossyScale_Injected(ScriptingObjectPtr self, Vector3f* out)
{
    *out = TransformBindingsSelf(self).GetWorldScaleLossy();
}
void get_worldToLocalMatrix_Injected(ScriptingObjectPtr self, Matrix4x4f* out)
{
    *out = TransformBindingsSelf(self).GetWorldToLocalMatrix();
}
void get_localToWorldMatrix_Injected(ScriptingObjectPtr self, Matrix4x4f* out)
{
    *out = TransformBindingsSelf(self).GetLocalToWorldMatrix();
}

void Internal_LookAt_Injected(ScriptingObjectPtr self, const Vector3f* worldPosition, const Vector3f* worldUp)
{
    Transform& transform = TransformBindingsSelf(self);
    const Vector3f target = *worldPosition;
    const Vector3f up = *worldUp;
    transform.LookAt(target, up);
}

void TransformDirection_Injected(ScriptingObjectPtr self, const Vector3f* direction, Vector3f* out)
{
    Transform& transform = TransformBindingsSelf(self);
    *out = transform.TransformDirection(*direction);
}
void TransformPoint_Injected(ScriptingObjectPtr self, const Vector3f* point, Vector3f* out)
{
    Transform& transform = TransformBindingsSelf(self);
    *out = transform.TransformPoint(*point);
}
void InverseTransformPoint_Injected(ScriptingObjectPtr self, const Vector3f* point, Vector3f* out)
{
    Transform& transform = TransformBindingsSelf(self);
    *out = transform.InverseTransformPoint(*point);
}

ScriptingObjectPtr GetParent(ScriptingObjectPtr self)
{
    return BindingWrapperOf(TransformBindingsSelf(self).GetParent());
}

void SetParent(ScriptingObjectPtr self, ScriptingObjectPtr parent, int32_t worldPositionStays)
{
    Transform& transform = TransformBindingsSelf(self);
    // The answer (refused or not) is not the script's: refusals are logged.
    Object* parentObject = BindingObjectArgument<Object>(parent);
    Transform* parentTransform = parentObject != nullptr && parentObject->Is<Transform>() ? static_cast<Transform*>(parentObject) : nullptr;
    transform.SetParent(parentTransform, BindingBool(worldPositionStays) ? kWorldPositionStays : kLocalPositionStays);
}

ScriptingObjectPtr GetRoot(ScriptingObjectPtr self)
{
    return BindingWrapperOf(&TransformBindingsSelf(self).GetRoot());
}

int32_t get_childCount(ScriptingObjectPtr self)
{
    return TransformBindingsSelf(self).GetChildrenCount();
}

ScriptingObjectPtr GetChild(ScriptingObjectPtr self, int32_t index)
{
    const char* error = nullptr;
    Transform* child = TransformBindingsSelf(self).GetChildChecked(index, &error);
    if (error != nullptr)
        ScriptingRaiseException(ScriptingCreateNuvexException("%s", error));
    return BindingWrapperOf(child);
}

void SetAsFirstSibling(ScriptingObjectPtr self)
{
    TransformBindingsSelf(self).SetSiblingIndex(0, true);
}
void SetAsLastSibling(ScriptingObjectPtr self)
{
    TransformBindingsSelf(self).SetSiblingIndex(2147483647, true);
}
void SetSiblingIndex(ScriptingObjectPtr self, int32_t index)
{
    TransformBindingsSelf(self).SetSiblingIndex(index, true);
}
int32_t GetSiblingIndex(ScriptingObjectPtr self)
{
    return TransformBindingsSelf(self).GetSiblingIndex();
}

bool IsChildOf(ScriptingObjectPtr self, ScriptingObjectPtr parent)
{
    Transform& transform = TransformBindingsSelf(self);
    Object* parentObject = BindingObjectArgument<Object>(parent);
    if (parentObject == nullptr || !parentObject->Is<Transform>())
        ScriptingRaiseArgumentNullException("parent");
    return transform.IsChildOf(*static_cast<Transform*>(parentObject));
}

ScriptingObjectPtr FindRelativeTransformWithPath(ScriptingObjectPtr transform, ScriptingStringPtr path, int32_t activeOnly)
{
    Transform& from = TransformBindingsSelf(transform);
    ManagedStringArgument text(path);
    return BindingWrapperOf(from.FindRelativeTransformWithPath(text.Utf8(), BindingBool(activeOnly)));
}
} // namespace Transform_Bindings

void RegisterTransformInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
#define TRANSFORM_BINDING_ENTRY(NAME) {"NuvexEngine.Transform::" #NAME, reinterpret_cast<const void*>(&Transform_Bindings::NAME)}
    static const Entry kTransformBindingEntries[] = {
        TRANSFORM_BINDING_ENTRY(get_position_Injected),
        TRANSFORM_BINDING_ENTRY(set_position_Injected),
        TRANSFORM_BINDING_ENTRY(get_localPosition_Injected),
        TRANSFORM_BINDING_ENTRY(set_localPosition_Injected),
        TRANSFORM_BINDING_ENTRY(get_rotation_Injected),
        TRANSFORM_BINDING_ENTRY(set_rotation_Injected),
        TRANSFORM_BINDING_ENTRY(get_localRotation_Injected),
        TRANSFORM_BINDING_ENTRY(set_localRotation_Injected),
        TRANSFORM_BINDING_ENTRY(get_localScale_Injected),
        TRANSFORM_BINDING_ENTRY(set_localScale_Injected),
        TRANSFORM_BINDING_ENTRY(get_lossyScale_Injected),
        TRANSFORM_BINDING_ENTRY(get_worldToLocalMatrix_Injected),
        TRANSFORM_BINDING_ENTRY(get_localToWorldMatrix_Injected),
        TRANSFORM_BINDING_ENTRY(Internal_LookAt_Injected),
        TRANSFORM_BINDING_ENTRY(TransformDirection_Injected),
        TRANSFORM_BINDING_ENTRY(TransformPoint_Injected),
        TRANSFORM_BINDING_ENTRY(InverseTransformPoint_Injected),
        TRANSFORM_BINDING_ENTRY(GetParent),
        TRANSFORM_BINDING_ENTRY(SetParent),
        TRANSFORM_BINDING_ENTRY(GetRoot),
        TRANSFORM_BINDING_ENTRY(get_childCount),
        TRANSFORM_BINDING_ENTRY(GetChild),
        TRANSFORM_BINDING_ENTRY(SetAsFirstSibling),
        TRANSFORM_BINDING_ENTRY(SetAsLastSibling),
        TRANSFORM_BINDING_ENTRY(SetSiblingIndex),
        TRANSFORM_BINDING_ENTRY(GetSiblingIndex),
        TRANSFORM_BINDING_ENTRY(IsChildOf),
        TRANSFORM_BINDING_ENTRY(FindRelativeTransformWithPath),
    };
#undef TRANSFORM_BINDING_ENTRY
    for (const Entry& entry : kTransformBindingEntries)
        AddInternalCall(entry.name, entry.function);
}
