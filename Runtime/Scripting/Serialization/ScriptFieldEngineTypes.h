#pragma once
// Script fields of the four engine types that reach scripts as managed
// classes wrapping a native value: AnimationCurve, Gradient, RectOffset and
// the immediate-mode GUI's GUIStyle. A managed object of these classes keeps
// a pointer to its native value (its peer, made by the class's constructor)
// in its first field. Backends move a temporary native value with the type's
// own transfer and copy it to or from the peer of the object in the field.
//
// The copies are defined for AnimationCurve, Gradient, RectOffset and
// GUIStyle (IMGUIModule.h). A slot that holds null gets a new object of
// `klass` (constructor run) stored into it; an object without a peer is left
// as it is.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

struct ScriptArrayRef;
class SequentialReadTransfer;
struct RectOffset;
struct GUIStyle;

// One value: the slot's object's peer into `value`.
template<class T>
void CopyScriptValueToNative(ScriptingObjectPtr& slot, ScriptingClassPtr klass, T& value);
// One value: `value` into the slot's object's peer.
template<class T>
void CopyScriptValueFromNative(ScriptingObjectPtr& slot, ScriptingClassPtr klass, const T& value);
// The native array gets the managed array's length; null elements stay at
// the native default and get no object.
template<class T>
void CopyScriptArrayToNative(ScriptingArrayPtr array, dynamic_array<T>& values);
// The managed array is kept when its count equals the native count, else
// replaced; element i gets value i (missing elements created).
template<class T>
void CopyScriptArrayFromNative(ScriptArrayRef& reference, ScriptingClassPtr elementClass, const dynamic_array<T>& values);

// String conversions: a null or empty managed string gives an empty engine
// string; engine strings become new managed strings.
core::string ScriptStringToEngineString(ScriptingStringPtr string);
void ScriptStringArrayToEngineStrings(ScriptingArrayPtr array, dynamic_array<core::string>& strings);
void EngineStringsToScriptStringArray(ScriptArrayRef& reference, ScriptingClassPtr stringClass,
                                      const dynamic_array<core::string>& strings);

// Sequential reads of the native values. A style reads into a default style;
// its object references are file-local identifiers mapped to instance IDs
// with transfer flag kTransferFromSerializedFile, else the file ID is the
// instance ID.
void ReadRectOffsetSequential(SequentialReadTransfer& transfer, RectOffset& value);
void ReadGUIStyleSequential(SequentialReadTransfer& transfer, GUIStyle& value);

// Calls "InternalOnAfterDeserialize" (looked up on the style's class and its
// bases) on a managed style; nothing for null or a class without it.
void InvokeGUIStyleInternalOnAfterDeserialize(ScriptingObjectPtr style);
