#pragma once
// The native implementations behind the script class
// NuvexEngine.RectTransform: the five stored quantities (anchors, anchored
// position, size delta, pivot) read and written by address, and the local
// rectangle computed from them. Every binding raises
// System.NullReferenceException (empty message) for a null or destroyed
// receiver, or one that is not a RectTransform. Registered by
// RegisterRectTransformInternalCalls under "NuvexEngine.RectTransform::<name>".
#include "Runtime/Scripting/ScriptingForward.h"

struct Vector2f;
struct TransformRect;

namespace RectTransform_Bindings
{
void get_rect_Injected(ScriptingObjectPtr self, TransformRect* out);
void get_anchorMin_Injected(ScriptingObjectPtr self, Vector2f* out);
void set_anchorMin_Injected(ScriptingObjectPtr self, const Vector2f* value);
void get_anchorMax_Injected(ScriptingObjectPtr self, Vector2f* out);
void set_anchorMax_Injected(ScriptingObjectPtr self, const Vector2f* value);
void get_anchoredPosition_Injected(ScriptingObjectPtr self, Vector2f* out);
void set_anchoredPosition_Injected(ScriptingObjectPtr self, const Vector2f* value);
void get_sizeDelta_Injected(ScriptingObjectPtr self, Vector2f* out);
void set_sizeDelta_Injected(ScriptingObjectPtr self, const Vector2f* value);
void get_pivot_Injected(ScriptingObjectPtr self, Vector2f* out);
void set_pivot_Injected(ScriptingObjectPtr self, const Vector2f* value);
} // namespace RectTransform_Bindings

void RegisterRectTransformInternalCalls();
