#pragma once
// NuvexEngine.Resources: assets of the build's resources folder by path, the
// engine's built-in resources, and freeing the assets nothing references.
// Every member forwards to the engine; the generic forms pass T's type and
// cast what comes back. Main thread only.
#include "ScriptApi/Core/Object.h"

namespace NuvexEngine
{
class AsyncOperation;

class Resources : public ScriptingObject
{
public:
    // The asset of that type at the path, or null. A null type raises
    // System.ArgumentNullException ("systemTypeInstance") from the engine.
    static Object* Load(ScriptingStringPtr path, ScriptingSystemType* systemTypeInstance);
    // Any engine object at the path.
    static Object* Load(ScriptingStringPtr path);
    // Every matching asset under the path (possibly none). A null path
    // raises System.ArgumentNullException ("path").
    static ScriptingArrayOf<Object*>* LoadAll(ScriptingStringPtr path, ScriptingSystemType* systemTypeInstance);
    static Object* GetBuiltinResource(ScriptingSystemType* type, ScriptingStringPtr path);
    // The started unload's operation (null when none was started).
    static AsyncOperation* UnloadUnusedAssets();

    // A new array of T with each element cast (InvalidCastException for an
    // element of another class); null for null.
    template<class T>
    static ScriptingArrayOf<T*>* CastObjects(ScriptingArrayOf<Object*>* objects)
    {
        return CastObjectArray<T>(objects);
    }
    template<class T>
    static T* Load(ScriptingStringPtr path) { return ScriptCast<T>(Load(path, TypeObjectOfClass<T>())); }
    template<class T>
    static ScriptingArrayOf<T*>* LoadAll(ScriptingStringPtr path) { return CastObjects<T>(LoadAll(path, TypeObjectOfClass<T>())); }
    template<class T>
    static T* GetBuiltinResource(ScriptingStringPtr path) { return ScriptCast<T>(GetBuiltinResource(TypeObjectOfClass<T>(), path)); }

    template<class T>
    static ScriptingSystemType* TypeObjectOfClass()
    {
        return static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<T>()));
    }
};

// A text or byte data asset; the data lives in the engine object.
class TextAsset : public Object
{
public:
    // The bytes decoded as UTF-8, a new string on every call.
    ScriptingStringPtr get_text();
    // A new copy of the bytes on every call.
    ScriptingArrayOf<uint8_t>* get_bytes();
    ScriptingStringPtr ToString() { return get_text(); }
};
}  // namespace NuvexEngine
