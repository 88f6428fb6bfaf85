#pragma once
// NuvexEngine.ScriptableObject: a script-defined data object. Made with its
// constructor, it asks the engine for its native object; CreateInstance asks
// the engine to make one of a given class.
#include "ScriptApi/Core/Object.h"

namespace NuvexEngine
{
class ScriptableObject : public Object
{
public:
    // The engine-object constructor, then the engine's native object.
    void Construct();

    static void CreateScriptableObject(ScriptableObject* self);
    // A new instance of the class the type names (null when it names no
    // script class).
    static ScriptableObject* CreateScriptableObjectInstanceFromType(ScriptingSystemType* type);
    static ScriptableObject* CreateInstance(ScriptingSystemType* type) { return CreateScriptableObjectInstanceFromType(type); }
    // CreateInstance<T>(): an instance of T cast to T.
    template<class T>
    static T* CreateInstance()
    {
        auto* type = static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<T>()));
        return ScriptCast<T>(CreateInstance(type));
    }
};
}  // namespace NuvexEngine
