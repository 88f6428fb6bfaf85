#pragma once
// NuvexEngine.Object, the script side of every engine object, as far as the
// script API needs it so far: the native pointer that links a wrapper to
// its engine object and the engine-object comparisons. A destroyed engine
// object (its wrapper's native pointer cleared) compares equal to null.
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
// What the editor and the saving of scenes do with an object.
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
    static bool CompareBaseObjects(const Object* a, const Object* b)
    {
        if (a == nullptr && b == nullptr)
            return true;
        if (a == nullptr)
            return !IsNativeObjectAlive(b);
        if (b == nullptr)
            return !IsNativeObjectAlive(a);
        return a == b;
    }
    static bool op_Equality(Object* a, Object* b) { return CompareBaseObjects(a, b); }
    static bool op_Inequality(Object* a, Object* b) { return !CompareBaseObjects(a, b); }
    // The truth test: the negation of the equality with null.
    static bool op_Implicit(Object* object) { return !CompareBaseObjects(object, nullptr); }

    // The engine object's name (the engine's binding).
    static ScriptingStringPtr GetName(Object* obj);
    ScriptingStringPtr get_name() { return GetName(this); }
    void set_hideFlags(HideFlags value);
};
}  // namespace NuvexEngine
