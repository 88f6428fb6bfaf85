#pragma once
// Adding components to game objects and deciding whether one may be removed.
// Adding one component adds every missing component it requires first, in
// dependency order, or refuses the whole request; removal is refused while
// another component depends on the one removed. Refusals are written into
// the optional error string (assigned unless a function says it appends);
// with none the same decisions are made silently, and nothing is logged by
// the rule checks themselves. Main thread only: adding runs script code and
// sends engine messages, either of which may add or destroy objects.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class GameObject;
struct NativeTypeRecord;
struct ScriptingClass;
class ScriptingObject;
typedef ScriptingClass* ScriptingClassPtr;
typedef ScriptingObject* ScriptingObjectPtr;
typedef ScriptingObject* ScriptingSystemTypeObjectPtr;
class Object;
namespace Nuvex
{
class Component;
}
template<typename T, size_t Align>
class dynamic_array;

// One entry of an add request's working lists.
struct ComponentToAdd
{
    const NativeTypeRecord* type;
    ScriptingClassPtr scriptClass;
};
using ComponentToAddList = dynamic_array<ComponentToAdd, alignof(ComponentToAdd)>;

// Adds `type` (with the script class for a script component) and every
// missing requirement; answers the requested component, or null when the
// request is refused (nothing created) or its own add failed.
Nuvex::Component* AddComponentWithDependencies(GameObject& gameObject, const NativeTypeRecord* type,
                                               ScriptingClassPtr scriptClass, core::string* error);
// By class name: a leading "NuvexEngine." is ignored; a native component
// class of that name, else a script class of that name.
Nuvex::Component* AddComponentByName(GameObject& gameObject, const char* className, core::string* error);
// The script call AddComponent(Type): logs its refusals and answers the new
// component's managed wrapper, or null.
ScriptingObjectPtr CodeAddComponentWithType(GameObject& gameObject, ScriptingSystemTypeObjectPtr typeObject);

// The unchecked add of one component: produced, listed (a transform in
// front, replacing a transform there), reset, announced with
// "OnDidAddComponent" and set up (PostLoadSetup 4). `script` is the
// CodeScript for a script component, when there is one.
Nuvex::Component* AddComponentInternal(GameObject& gameObject, const NativeTypeRecord* type,
                                       ScriptingClassPtr scriptClass, Object* script, core::string* error);
// Created, appended, reset and set up without checks and without the
// message; null only when the class cannot be produced.
Nuvex::Component* AddComponentNoMessages(GameObject& gameObject, const NativeTypeRecord* type);

// Checks one request and fills `toAdd` in dependency order (requirements
// first, the request last); `pending` holds everything accepted so far.
bool CollectComponentsToAdd(GameObject& gameObject, const NativeTypeRecord* type, ScriptingClassPtr scriptClass,
                            ComponentToAddList& toAdd, ComponentToAddList& pending, core::string* error);

bool PassesUniquenessAndConflictRules(const GameObject& gameObject, const NativeTypeRecord* type);
// The first component (list order) that conflicts with `type`, or null.
Nuvex::Component* FindConflictingComponent(const GameObject& gameObject, const NativeTypeRecord* type);
// The number of components of `type` or a derived class.
int32_t CountComponentsDerivedFrom(const GameObject& gameObject, const NativeTypeRecord* type);

// True when nothing on the game object depends on the component (a second
// component of exactly the same kind also satisfies the dependents).
// Transforms are never removable.
bool CanRemoveComponent(const Nuvex::Component& component, core::string* error);
// The same, treating requirements that `ignore` satisfies as met.
bool CanRemoveComponentIgnoring(const Nuvex::Component& component, const NativeTypeRecord* ignore,
                                core::string* error);
