#pragma once
// NuvexEngine.GameObject, a scene object: a named holder of components.
// Script code creates one with its constructors (the engine object, with a
// Transform, is bound inside them), finds and adds components, reads and
// sets layer and activation, sends a named message to its scripts and finds
// game objects by name or path. Every member but the constructors, the
// component-adding and by-name forwarders and gameObject is a binding
// wrapper; a null or destroyed receiver raises System.NullReferenceException
// (empty message) from the native. Main thread only.
#include <cstdint>
#include "ScriptApi/Core/Component.h"

namespace NuvexEngine
{
// SendMessage's options: passed to the engine unchanged, without effect.
enum class SendMessageOptions : int32_t
{
    RequireReceiver = 0,
    DontRequireReceiver = 1
};

// The primitives CreatePrimitive makes.
enum class PrimitiveType : int32_t
{
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5
};

class GameObject : public Object
{
public:
    // A game object named `name` ("New Game Object" for null), bound to
    // this script object.
    void Construct(ScriptingStringPtr name);
    void Construct() { Construct(nullptr); }
    // Then adds each type in order; a type the engine cannot add is logged
    // and skipped. A null array raises System.NullReferenceException after
    // the game object exists.
    void Construct(ScriptingStringPtr name, ScriptingArrayOf<ScriptingSystemType*>* components);

    // A new primitive game object, or null for an unknown type.
    static GameObject* CreatePrimitive(PrimitiveType type);

    // The first component of the type (inactive ones included), or null.
    Component* GetComponent(ScriptingSystemType* type);
    void GetComponentFastPath(ScriptingSystemType* type, void* slotEnd);
    // The component whose script or engine class has this name, or null.
    Component* GetComponentByName(ScriptingStringPtr type);
    Component* GetComponent(ScriptingStringPtr type) { return GetComponentByName(type); }
    Component* GetComponentInChildren(ScriptingSystemType* type, bool includeInactive);
    // Active objects only, this one and its parents.
    Component* GetComponentInParent(ScriptingSystemType* type);
    // Every match (an array typed as `type` when asked); with `resultList`
    // the matches fill it and the result is null.
    ScriptingArrayPtr GetComponentsInternal(ScriptingSystemType* type, bool useSearchTypeAsArrayReturnType, bool recursive,
                                            bool includeInactive, bool reverse, ScriptingObjectPtr resultList);
    // The new component, or null (the engine logged why).
    Component* Internal_AddComponentWithType(ScriptingSystemType* componentType);
    Component* AddComponent(ScriptingSystemType* componentType) { return Internal_AddComponentWithType(componentType); }

    Transform* get_transform();
    int32_t get_layer();
    void set_layer(int32_t value);
    // The same as activeInHierarchy.
    bool get_active();
    void SetActive(bool value);
    bool get_activeSelf();
    bool get_activeInHierarchy();
    void SendMessage(ScriptingStringPtr methodName, ScriptingObjectPtr value, SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Creates the engine object of `self` (under construction) and binds it.
    static void Internal_CreateGameObject(GameObject* self, ScriptingStringPtr name);
    // An active game object by name or path, or null.
    static GameObject* Find(ScriptingStringPtr name);

    GameObject* get_gameObject() { return this; }

    // The generic forms.
    template<class T>
    T* GetComponent()
    {
        // The engine writes only a component of T's type (or null) into
        // the slot, so it is returned as it is: no second class test on the
        // hot path.
        ScriptingObjectPtr slot[1] = {nullptr};
        GetComponentFastPath(Component::TypeObjectOf<T>(), &slot[1]);
        return static_cast<T*>(slot[0]);
    }
    template<class T>
    ScriptingArrayOf<T*>* GetComponents()
    {
        return Component::CastComponentArray<T>(GetComponentsInternal(Component::TypeObjectOf<T>(), true, false, true, false, nullptr));
    }
    template<class T>
    void GetComponents(ScriptingListOf<T*>* results)
    {
        GetComponentsInternal(Component::TypeObjectOf<T>(), false, false, true, false, results);
    }
    template<class T>
    ScriptingArrayOf<T*>* GetComponentsInChildren() { return GetComponentsInChildren<T>(false); }
    template<class T>
    ScriptingArrayOf<T*>* GetComponentsInChildren(bool includeInactive)
    {
        return Component::CastComponentArray<T>(GetComponentsInternal(Component::TypeObjectOf<T>(), true, true, includeInactive, false, nullptr));
    }
    template<class T>
    void GetComponentsInChildren(bool includeInactive, ScriptingListOf<T*>* results)
    {
        GetComponentsInternal(Component::TypeObjectOf<T>(), true, true, includeInactive, false, results);
    }
    template<class T>
    void GetComponentsInParent(bool includeInactive, ScriptingListOf<T*>* results)
    {
        GetComponentsInternal(Component::TypeObjectOf<T>(), true, true, includeInactive, true, results);
    }
    template<class T>
    T* GetComponentInChildren(bool includeInactive = false) { return ScriptCast<T>(GetComponentInChildren(Component::TypeObjectOf<T>(), includeInactive)); }
    template<class T>
    T* GetComponentInParent() { return ScriptCast<T>(GetComponentInParent(Component::TypeObjectOf<T>())); }
    // The new component when it is a T, else null.
    template<class T>
    T* AddComponent() { return ScriptAs<T>(AddComponent(Component::TypeObjectOf<T>())); }
};

template<class T>
ScriptingArrayOf<T*>* Component::GetComponents()
{
    return ScriptNotNull(get_gameObject())->GetComponents<T>();
}
template<class T>
ScriptingArrayOf<T*>* Component::GetComponentsInChildren(bool includeInactive)
{
    return ScriptNotNull(get_gameObject())->GetComponentsInChildren<T>(includeInactive);
}
template<class T>
void Component::GetComponentsInChildren(bool includeInactive, ScriptingListOf<T*>* results)
{
    ScriptNotNull(get_gameObject())->GetComponentsInChildren<T>(includeInactive, results);
}
template<class T>
void Component::GetComponentsInParent(bool includeInactive, ScriptingListOf<T*>* results)
{
    ScriptNotNull(get_gameObject())->GetComponentsInParent<T>(includeInactive, results);
}
}  // namespace NuvexEngine
