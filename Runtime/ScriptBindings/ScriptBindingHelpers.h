#pragma once
// Small native operations behind script calls and shared queries over game
// objects: object names for ToString, hierarchy paths for messages,
// component searches over a hierarchy, a message broadcast to every active
// game object and the main camera. Main thread only.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class Object;
class GameObject;
class Transform;
class ScriptMessageId;
struct MessageData;
struct NativeTypeRecord;
namespace Nuvex
{
class Component;
}
template<typename T, size_t Align>
class dynamic_array;
using ComponentPtrArray = dynamic_array<Nuvex::Component*, alignof(Nuvex::Component*)>;

// "null", or "<name> (<type>)": a script component's type is its script
// class's full name, any other object's "NuvexEngine." and its class name.
core::string ObjectToString(const Object* object);
// The names from the root down to the object's game object, joined by "/";
// empty for objects that are neither components nor game objects, and for a
// game object without a Transform.
core::string GetHierarchyPath(const Object* object);
// "Scene hierarchy path \"<path>\"", or empty for an empty path.
core::string GetSceneHierarchyPathText(const Object* object);
// A component's game object's Transform, a game object's Transform, else null.
Transform* GetTransformOf(const Object* object);

// Starting with the game object and going up through its parents, the
// first component (list order) of `type` or a derived class; null when none.
Nuvex::Component* FindComponentInParents(GameObject& gameObject, const NativeTypeRecord* type);
// Appends the components of `type` or a derived class of the game object
// (when it is active in the hierarchy or inactive ones are included) and of
// every descendant in child order; each child tests its own active state.
void CollectComponentsInChildren(GameObject& gameObject, bool includeInactive, const NativeTypeRecord* type,
                                 ComponentPtrArray& out);
// The same without the active test.
void CollectComponentsInHierarchy(GameObject& gameObject, const NativeTypeRecord* type, ComponentPtrArray& out);
// For script components: the first whose managed instance's class equals or
// derives from the script's class (null without a script); for any other
// type the first component of that type.
Nuvex::Component* FindComponentWithScript(GameObject& gameObject, const NativeTypeRecord* type, Object* script);

// Sends the message to every loaded game object that is active in the
// hierarchy when its turn comes (the list is taken first).
void BroadcastMessageToActiveGameObjects(const ScriptMessageId& message, MessageData& data);
// The first enabled Camera on the active game objects tagged "MainCamera",
// in the order of the active tagged list; null when none.
Nuvex::Component* FindMainCamera();
