#pragma once
// Managed wrappers of engine objects. Every engine object that script code
// sees is seen through exactly one wrapper: a managed object of the script
// class that stands for the object's type, whose first field m_CachedPtr
// holds the native object's address. The native object keeps the wrapper
// alive through the strong handle of its ManagedObjectHandle; destroying the
// native object clears m_CachedPtr and frees the handle (Object.cpp), after
// which the wrapper reads as destroyed.
//
// Native bindings hand engine objects to script code only through
// Object::GetOrCreateManagedWrapper and read their receiver only through
// ScriptingObjectGetNativePtr. Wrappers are made on whichever thread asks
// (attached to the runtime); binding runs under the object lock.
#include <cstddef>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

class Object;
class GameObject;
class Behaviour;
struct NativeTypeRecord;

// Binds `wrapper` to `object` unless the object already has a live wrapper:
// then that one is answered and `wrapper` stays unbound (its m_CachedPtr
// null). Answers the wrapper bound afterwards.
ScriptingObjectPtr ConnectManagedWrapper(ScriptingObjectPtr wrapper, Object* object);

// A zero-filled object of the class (no constructor) bound to `native`;
// null when the runtime cannot allocate it. The Construct form runs the
// default constructor after binding; a raised exception comes back in
// `exception`.
ScriptingObjectPtr ScriptingObjectNewWithWrapper(ScriptingClassPtr klass, Object* native);
ScriptingObjectPtr ScriptingObjectNewWithWrapperAndConstruct(ScriptingClassPtr klass, Object* native,
                                                             ScriptingExceptionPtr* exception);

// The instance ID of the native object behind a wrapper; 0 for a null
// wrapper or one without a native object.
int32_t ScriptingObjectGetInstanceID(ScriptingObjectPtr wrapper);
// 0 gives null; otherwise the object of the ID (loaded on demand) and its
// wrapper.
ScriptingObjectPtr GetManagedWrapperForInstanceID(int32_t instanceID);

// For native records outside the object tree that script code sees: they
// begin with their own ManagedObjectHandle. Answers the record's live
// wrapper, else (releasing a dead handle first) a new object of the class,
// held by a kind-2 handle, whose m_CachedPtr is `native`.
ScriptingObjectPtr GetOrCreateWrapperWithOwnHandle(void* native, ScriptingClassPtr klass);

// The engine type a script class stands for: walking up from the class
// while it derives from NuvexEngine.Object, the engine type of the class's
// simple name ("ScriptableObject" of NuvexEngine reads as "CodeBehaviour"),
// accepted only when the type derives from CodeBehaviour exactly when the
// class derives from the script classes CodeBehaviour or ScriptableObject.
// Null when the walk finds none.
const NativeTypeRecord* FindNativeTypeForScriptClass(ScriptingClassPtr klass);

// Every loaded object of the engine type of the System.Type's class (and
// derived types) whose wrapper derives from the class, as a new array of
// that class. Mode 0 and 1 leave out objects hidden with hide-flag bit 4;
// mode 1 also persistent objects, inactive game objects and components of
// missing or inactive game objects (data objects excepted); mode 2 keeps
// everything. Logs "FindAllObjectsOfType: Invalid Type" or "FindAllObjectsOfType:
// The type has to be derived from NuvexEngine.Object. Type is <name>." and
// answers null when the type cannot be searched.
ScriptingArrayPtr FindAllObjectsOfType(ScriptingSystemTypeObjectPtr typeObject, int32_t mode);

// A new array of the class holding the objects in order.
ScriptingArrayPtr ScriptingArrayFromObjects(const ScriptingObjectPtr* objects, size_t count, ScriptingClassPtr klass);

// The object of the ID when it exists and is of that type, else null.
Behaviour* ResolveBehaviourPPtr(int32_t instanceID);
GameObject* ResolveGameObjectPPtr(int32_t instanceID);
// Disables every Behaviour component of the game object.
void DisableBehavioursOfGameObject(GameObject& gameObject);

// Data objects (script classes derived from ScriptableObject) are engine
// CodeBehaviour objects without a game object whose script instance is the
// wrapper. What their creation needs of the script component code, which
// installs it: binding a script class to a new CodeBehaviour (with the
// instance script code made, or a new one when null; false when the class
// cannot be bound), and whether a CodeBehaviour's script cache marks it as a
// data object. Without it no data object is made and none is recognised.
struct ScriptBehaviourBinding
{
    bool (*bindScriptClass)(Object& behaviour, ScriptingClassPtr klass, ScriptingObjectPtr instance) = nullptr;
    bool (*isDataObject)(const Object& behaviour) = nullptr;
};
void SetScriptBehaviourBinding(const ScriptBehaviourBinding& binding);
const ScriptBehaviourBinding& GetScriptBehaviourBinding();

// A new data object of the System.Type's class: a CodeBehaviour with a new
// instance ID and the class bound; with `awake` its reset and post-load
// set-up run as for an object made at run time. Answers its script instance,
// or null (no class, no binding, no CodeBehaviour type).
namespace Scripting
{
ScriptingObjectPtr CreateScriptableObjectWithType(ScriptingSystemTypeObjectPtr typeObject, bool awake);
}
// The native side of a data object that script code made with `new`: a
// wrapper that has a native object is left alone; otherwise the warning
// "<ns>.<Name> must be instantiated using the ScriptableObject.CreateInstance
// method instead of new <Name>." is logged and a CodeBehaviour is made with
// the wrapper as its instance, reset and set up.
void CreateScriptableObject(ScriptingObjectPtr wrapper);
