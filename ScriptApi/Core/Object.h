#pragma once
// NuvexEngine.Object, the script side of every engine object: the native
// pointer that links a wrapper to its engine object, the identity rule
// behind every null test of game code (a destroyed engine object, its
// wrapper's native pointer cleared, compares equal to null, is false and
// has instance ID 0), names, and the functions that clone, keep and destroy
// engine objects. The natives do the work; this class makes the checks
// before and after each call. Main thread, like every engine-object member,
// except GetInstanceID, whose cached offset may be filled from any thread.
#include <atomic>
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
struct Vector3;
struct Quaternion;
class Transform;

// What the editor and the saving of scenes do with an object; passed to
// the engine unchanged.
enum class HideFlags : int32_t
{
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61
};

class Object : public ScriptingObject
{
public:
    // The engine object; null once it is destroyed (first field: the engine
    // reads and writes it at byte 16).
    void* m_CachedPtr;

    // Alive while the engine object exists.
    static bool IsNativeObjectAlive(const Object* object) { return object != nullptr && object->m_CachedPtr != nullptr; }
    // Both null: true; both set: the same reference; one null: true exactly
    // when the other's engine object no longer exists.
    static bool CompareEngineObjects(const Object* a, const Object* b)
    {
        if (a == nullptr && b == nullptr)
            return true;
        if (a == nullptr)
            return !IsNativeObjectAlive(b);
        if (b == nullptr)
            return !IsNativeObjectAlive(a);
        return a == b;
    }
    static bool op_Equality(Object* a, Object* b) { return CompareEngineObjects(a, b); }
    static bool op_Inequality(Object* a, Object* b) { return !CompareEngineObjects(a, b); }
    // The truth test: the negation of the equality with null.
    static bool op_Implicit(Object* object) { return !CompareEngineObjects(object, nullptr); }

    // Raises System.NullReferenceException for a null reference.
    static bool HasLiveNativeObject(Object* object);
    void* GetNativePointer() const { return m_CachedPtr; }

    // False for a non-null object that is no engine object; otherwise the
    // identity rule (a destroyed object equals null here as well).
    bool Equals(ScriptingObjectPtr other);
    // The script object's identity hash, not the instance ID.
    int32_t GetHashCode();
    // 0 for a destroyed object; otherwise read from the engine object's
    // memory at the offset the engine gives once per run.
    int32_t GetInstanceID();

    ScriptingStringPtr get_name() { return GetName(this); }
    // The engine object's name (the engine's binding; a null object raises
    // through it).
    static ScriptingStringPtr GetName(Object* obj);
    void set_name(ScriptingStringPtr value);
    void set_hideFlags(HideFlags value);
    // "<name> (<type>)", "null" for a destroyed object.
    ScriptingStringPtr ToString();

    // Clones; System.ArgumentException for a null source (no engine call),
    // NuvexException when the clone is gone before it is returned.
    static Object* Instantiate(Object* original);
    // A scriptable object has no pose: System.ArgumentException.
    static Object* Instantiate(Object* original, const Vector3& position, const Quaternion& rotation);
    // A null or destroyed parent is Instantiate(original).
    static Object* Instantiate(Object* original, Transform* parent, bool instantiateInWorldSpace);

    // After `t` seconds; 0: at the end of the frame.
    static void Destroy(Object* obj, float t);
    static void Destroy(Object* obj) { Destroy(obj, 0.0f); }
    static void DestroyImmediate(Object* obj, bool allowDestroyingAssets);
    static void DestroyImmediate(Object* obj) { DestroyImmediate(obj, false); }
    static void DontDestroyOnLoad(Object* target);
    static ScriptingArrayOf<Object*>* FindObjectsOfType(ScriptingSystemType* type);
    static Object* FindObjectOfType(ScriptingSystemType* type);
    static Object* FindObjectFromInstanceID(int32_t instanceID);

    // The generic forms: T's type, the result cast to T.
    template<class T>
    static T* Instantiate(T* original);
    template<class T>
    static T* Instantiate(T* original, Transform* parent) { return Instantiate<T>(original, parent, false); }
    template<class T>
    static T* Instantiate(T* original, Transform* parent, bool worldPositionStays)
    {
        return ScriptCast<T>(Instantiate(static_cast<Object*>(original), parent, worldPositionStays));
    }
    template<class T>
    static T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation)
    {
        return ScriptCast<T>(Instantiate(static_cast<Object*>(original), position, rotation));
    }
    template<class T>
    static T* FindObjectOfType() { return ScriptCast<T>(FindObjectOfType(TypeObjectOfScriptClass<T>())); }
    template<class T>
    static ScriptingArrayOf<T*>* FindObjectsOfType();
    template<class T>
    static ScriptingSystemType* TypeObjectOfScriptClass()
    {
        return static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<T>()));
    }

    // The engine's clone (no checks).
    static Object* Internal_CloneSingle(Object* data);
    [[noreturn]] static void RaiseNullInstantiateSource();
    [[noreturn]] static void RaiseCloneDestroyed();

    // The cached offset, -1 until the first GetInstanceID of a live object
    // (atomic: concurrent first reads would otherwise race on it).
    static std::atomic<int32_t> s_OffsetOfInstanceIdInNativeObject;
};

// ArgumentException for a null reference (the native object's life is not
// looked at); NuvexException when the clone is gone before it is returned.
template<class T>
T* Object::Instantiate(T* original)
{
    if (original == nullptr)
        RaiseNullInstantiateSource();
    T* clone = ScriptCast<T>(Internal_CloneSingle(original));
    if (CompareEngineObjects(clone, nullptr))
        RaiseCloneDestroyed();
    return clone;
}

// A new array of T with each element cast (InvalidCastException for an
// element of another class); null for null.
template<class T>
ScriptingArrayOf<T*>* CastObjectArray(ScriptingArrayOf<Object*>* objects)
{
    if (objects == nullptr)
        return nullptr;
    const int length = objects->Length();
    ScriptingArrayOf<T*>* typed = ScriptNewArray<T*>(length);
    for (int i = 0; i < length; ++i)
        typed->Begin()[i] = ScriptCast<T>(objects->Begin()[i]);
    return typed;
}

template<class T>
ScriptingArrayOf<T*>* Object::FindObjectsOfType()
{
    return CastObjectArray<T>(FindObjectsOfType(TypeObjectOfScriptClass<T>()));
}

// List<T>.Count, 0 for a null list.
template<class E>
int32_t ListLengthOrZero(ScriptingListOf<E>* list)
{
    return list != nullptr ? list->m_Size : 0;
}
}  // namespace NuvexEngine
