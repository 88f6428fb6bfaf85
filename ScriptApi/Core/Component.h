#pragma once
// NuvexEngine.Component, the base of everything attached to a game object:
// the walk to its game object and transform, and the component queries,
// which forward to the game object's. Components are made by the engine,
// never by script constructors. A null or destroyed receiver raises
// System.NullReferenceException (empty message) from the native it reaches;
// a forwarder on a component without game object raises it too. Main thread
// only.
#include "ScriptApi/Core/Object.h"

namespace NuvexEngine
{
class GameObject;
class Transform;

class Component : public Object
{
public:
    // The game object's transform; NuvexException without a game object.
    Transform* get_transform();
    // The owning game object, or null.
    GameObject* get_gameObject();

    // The first component of the type on the game object (inactive ones
    // included), or null.
    Component* GetComponent(ScriptingSystemType* type);
    // Writes the first component of the type (or null) into the
    // pointer-sized slot that ends at `slotEnd`.
    void GetComponentFastPath(ScriptingSystemType* type, void* slotEnd);
    Component* GetComponentInChildren(ScriptingSystemType* type, bool includeInactive);
    Component* GetComponentInParent(ScriptingSystemType* type);
    // Fills `resultList` with every component of the type on the component's
    // own game object.
    void GetComponentsForListInternal(ScriptingSystemType* type, ScriptingObjectPtr resultList);
    void GetComponents(ScriptingSystemType* type, ScriptingListOf<Component*>* results);

    // The generic forms: T's type, the result cast to T (InvalidCastException
    // for a component of another class; null stays null).
    template<class T>
    T* GetComponent()
    {
        // The engine writes only a component of T's type (or null) into
        // the slot, so it is returned as it is: no second class test on the
        // hot path.
        ScriptingObjectPtr slot[1] = {nullptr};
        GetComponentFastPath(TypeObjectOf<T>(), &slot[1]);
        return static_cast<T*>(slot[0]);
    }
    template<class T>
    ScriptingArrayOf<T*>* GetComponents();
    template<class T>
    T* GetComponentInChildren() { return ScriptCast<T>(GetComponentInChildren(TypeObjectOf<T>(), false)); }
    template<class T>
    T* GetComponentInParent() { return ScriptCast<T>(GetComponentInParent(TypeObjectOf<T>())); }
    template<class T>
    void GetComponents(ScriptingListOf<T*>* results) { GetComponentsForListInternal(TypeObjectOf<T>(), results); }
    template<class T>
    ScriptingArrayOf<T*>* GetComponentsInChildren() { return GetComponentsInChildren<T>(false); }
    template<class T>
    ScriptingArrayOf<T*>* GetComponentsInChildren(bool includeInactive);
    template<class T>
    void GetComponentsInChildren(ScriptingListOf<T*>* results) { GetComponentsInChildren<T>(false, results); }
    template<class T>
    void GetComponentsInChildren(bool includeInactive, ScriptingListOf<T*>* results);
    template<class T>
    void GetComponentsInParent(bool includeInactive, ScriptingListOf<T*>* results);

    // The System.Type of a script class.
    template<class T>
    static ScriptingSystemType* TypeObjectOf() { return static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<T>())); }
    // An array the engine made, as an array of T (InvalidCastException when
    // its elements are not all T by class; null stays null).
    template<class T>
    static ScriptingArrayOf<T*>* CastComponentArray(ScriptingObjectPtr array)
    {
        return ScriptingArrayOf<T*>::From(CastArrayToElementClass(array, ScriptingClassOf<T>()));
    }
    // The array when its element class is `elementClass` or derives from it.
    static ScriptingArrayPtr CastArrayToElementClass(ScriptingObjectPtr array, ScriptingClassPtr elementClass);
};
}  // namespace NuvexEngine
