#pragma once
// The reference-remap backend's script-field table: how the object
// references held in script fields are offered to the functor of
// PPtrRemapTransfer, and what is written back into the managed objects.
//
// The remap list of a class keeps only fields that can hold references
// (engine objects, GUI styles, nested classes whose own list is not empty),
// fixed buffers (which offer nothing) and the serialization callbacks.
// Every reference is offered as its instance ID (0 for null and for an
// object whose native object is gone), with the field's meta flags pushed
// while it is offered. The answer is kept only under write-back, but the
// field is always rewritten from the ID it ends with: after any pass a
// reference to a destroyed object is null. Under write-back a null array or
// list field becomes an empty one; a null class-typed nested field gets a
// default instance in every pass. "OnBeforeSerialize" runs unless
// kTransferNoScriptSerializationCallbacks is set; "OnAfterDeserialize" only
// under write-back.
struct ScriptFieldCallbackTable;
struct GUIStyle;
class PPtrRemapTransfer;

// Empties the table and fills it with the remap operations (the GUI style
// row only when the immediate-mode GUI module answers its class).
void RegisterPPtrRemapScriptCallbacks(ScriptFieldCallbackTable& table);

// Offers the style's nine references in this order: the backgrounds of
// normal, hover, active, focused, on-normal, on-hover, on-active and
// on-focused, then the font; each answer is stored under write-back.
void RemapGUIStyleReferences(PPtrRemapTransfer& transfer, GUIStyle& style);
