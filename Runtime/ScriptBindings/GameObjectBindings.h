#pragma once
// The native implementations behind the script classes GameObject,
// Component and Behaviour: creating game objects, walking from a component
// to its game object and transform, finding components by type or name,
// adding components, layers and activation, the enabled flag, messages to a
// game object's scripts and finding a game object by path. Each follows the
// binding conventions (BindingConventions.h): instance bindings raise
// System.NullReferenceException (empty message) for a null or destroyed
// receiver before doing anything; bool arguments are 32-bit integers.
// Registered by RegisterGameObjectInternalCalls under
// "NuvexEngine.GameObject::<name>", "NuvexEngine.Component::<name>" and
// "NuvexEngine.Behaviour::<name>".
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

namespace GameObject_Bindings
{
// The managed GameObject under construction is bound to a new game object
// with a Transform, named by the text ("New Game Object" for null).
void Internal_CreateGameObject(ScriptingObjectPtr self, ScriptingStringPtr name);
// Types 0 to 5; any other value (unsigned above 5) gives null.
ScriptingObjectPtr CreatePrimitive(int32_t type);
// The game object of the first active transform whose name or path of
// names matches; a leading "/" anchors the path at a root. "/" and "" give null.
ScriptingObjectPtr Find(ScriptingStringPtr name);
ScriptingObjectPtr get_transform(ScriptingObjectPtr self);
ScriptingObjectPtr GetComponent(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type);
ScriptingObjectPtr GetComponentInChildren(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, int32_t includeInactive);
ScriptingObjectPtr GetComponentInParent(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type);
// With a result list the matches go into it and the result is null.
ScriptingObjectPtr GetComponentsInternal(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, int32_t typedArray,
                                         int32_t recursive, int32_t includeInactive, int32_t searchUpward,
                                         ScriptingObjectPtr resultList);
// Writes the component (or null) into the pointer-sized slot that ends at
// `slotEnd`; a destroyed receiver writes null, then raises.
void GetComponentFastPath(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, void* slotEnd);
ScriptingObjectPtr GetComponentByName(ScriptingObjectPtr self, ScriptingStringPtr typeName);
ScriptingObjectPtr Internal_AddComponentWithType(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type);
int32_t get_layer(ScriptingObjectPtr self);
void set_layer(ScriptingObjectPtr self, int32_t layer);
bool get_active(ScriptingObjectPtr self);
bool get_activeInHierarchy(ScriptingObjectPtr self);
bool get_activeSelf(ScriptingObjectPtr self);
void SetActive(ScriptingObjectPtr self, int32_t value);
// The options argument is accepted and has no effect.
void SendMessage(ScriptingObjectPtr self, ScriptingStringPtr methodName, ScriptingObjectPtr value, int32_t options);
} // namespace GameObject_Bindings

namespace Component_Bindings
{
// A component without a game object raises NuvexEngine.NuvexException "The
// component is not attached to any game object!".
ScriptingObjectPtr get_transform(ScriptingObjectPtr self);
ScriptingObjectPtr get_gameObject(ScriptingObjectPtr self);
void GetComponentsForListInternal(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, ScriptingObjectPtr resultList);
void GetComponentFastPath(ScriptingObjectPtr self, ScriptingSystemTypeObjectPtr type, void* slotEnd);
} // namespace Component_Bindings

namespace Behaviour_Bindings
{
bool get_enabled(ScriptingObjectPtr self);
void set_enabled(ScriptingObjectPtr self, int32_t value);
bool get_isActiveAndEnabled(ScriptingObjectPtr self);
} // namespace Behaviour_Bindings

void RegisterGameObjectInternalCalls();
