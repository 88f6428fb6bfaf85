#include "Runtime/ScriptBindings/RectTransformBindings.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Transform/RectTransform.h"

namespace
{
// The receiver must be a RectTransform: a plain transform counts as missing.
RectTransform& RectTransformBindingsSelf(ScriptingObjectPtr self)
{
    Object* native = BindingNativeOf(self);
    if (native == nullptr || !IsDerivedFromTypeIndex(native->GetRuntimeTypeIndex(), TypeOf<RectTransform>()))
        ScriptingRaiseEmptyNullReferenceException();
    return *static_cast<RectTransform*>(native);
}
} // namespace

namespace RectTransform_Bindings
{
void get_rect_Injected(ScriptingObjectPtr self, TransformRect* out)
{
    *out = RectTransformBindingsSelf(self).GetRect();
}
void get_anchorMin_Injected(ScriptingObjectPtr self, Vector2f* out)
{
    *out = RectTransformBindingsSelf(self).GetAnchorMin();
}
void set_anchorMin_Injected(ScriptingObjectPtr self, const Vector2f* value)
{
    RectTransformBindingsSelf(self).SetAnchorMin(*value);
}
void get_anchorMax_Injected(ScriptingObjectPtr self, Vector2f* out)
{
    *out = RectTransformBindingsSelf(self).GetAnchorMax();
}
void set_anchorMax_Injected(ScriptingObjectPtr self, const Vector2f* value)
{
    RectTransformBindingsSelf(self).SetAnchorMax(*value);
}
void get_anchoredPosition_Injected(ScriptingObjectPtr self, Vector2f* out)
{
    *out = RectTransformBindingsSelf(self).GetAnchoredPosition();
}
void set_anchoredPosition_Injected(ScriptingObjectPtr self, const Vector2f* value)
{
    RectTransformBindingsSelf(self).SetAnchoredPosition(*value);
}
void get_sizeDelta_Injected(ScriptingObjectPtr self, Vector2f* out)
{
    *out = RectTransformBindingsSelf(self).GetSizeDelta();
}
void set_sizeDelta_Injected(ScriptingObjectPtr self, const Vector2f* value)
{
    RectTransformBindingsSelf(self).SetSizeDelta(*value);
}
void get_pivot_Injected(ScriptingObjectPtr self, Vector2f* out)
{
    *out = RectTransformBindingsSelf(self).GetPivot();
}
void set_pivot_Injected(ScriptingObjectPtr self, const Vector2f* value)
{
    RectTransformBindingsSelf(self).SetPivot(*value);
}
} // namespace RectTransform_Bindings

void RegisterRectTransformInternalCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
#define RECT_TRANSFORM_BINDING_ENTRY(NAME) {"NuvexEngine.RectTransform::" #NAME, reinterpret_cast<const void*>(&RectTransform_Bindings::NAME)}
    static const Entry kRectTransformBindingEntries[] = {
        RECT_TRANSFORM_BINDING_ENTRY(get_rect_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(get_anchorMin_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(set_anchorMin_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(get_anchorMax_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(set_anchorMax_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(get_anchoredPosition_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(set_anchoredPosition_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(get_sizeDelta_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(set_sizeDelta_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(get_pivot_Injected),
        RECT_TRANSFORM_BINDING_ENTRY(set_pivot_Injected),
    };
#undef RECT_TRANSFORM_BINDING_ENTRY
    for (const Entry& entry : kRectTransformBindingEntries)
        AddInternalCall(entry.name, entry.function);
}
