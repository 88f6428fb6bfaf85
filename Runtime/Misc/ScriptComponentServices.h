#pragma once
// What the component rules, the destruction path and the script-binding
// helpers ask of the scripting bridge about script components (the native
// class CodeBehaviour), their scripts (CodeScript objects) and the managed
// side. The scripting bridge installs its implementation when it starts;
// until then the stand-in answers "no scripts": no script classes, no
// scripts, no managed wrappers. Main thread only.
#include <cstddef>
#include <cstdint>

class Object;
struct NativeTypeRecord;
struct ScriptingClass;
class ScriptingObject;
typedef ScriptingClass* ScriptingClassPtr;
typedef ScriptingObject* ScriptingObjectPtr;
typedef ScriptingObject* ScriptingExceptionPtr;
template<typename T, size_t Align>
class dynamic_array;
namespace Nuvex
{
class Component;
}

// The compiled state of a script's class.
enum CodeScriptClassStatus : int32_t
{
    kScriptClassUsable = 0,
    kScriptClassNotCompiled = -1,
    kScriptClassNameMismatch = -3,
    kScriptClassAbstract = -4,
    kScriptClassInterface = -5,
    kScriptClassGeneric = -6
};

class IScriptComponentServices
{
public:
    virtual ~IScriptComponentServices() = default;

    // The managed class of a script component's instance; null for other
    // components and for a script component without one.
    virtual ScriptingClassPtr GetScriptClass(const Nuvex::Component& component);
    // The managed class the scripting manager maps to a native type, or null
    // (the stand-in asks the script manager).
    virtual ScriptingClassPtr GetManagedClassForNativeType(const NativeTypeRecord* type);
    // Non-zero while a script component is being destroyed.
    virtual bool IsScriptComponentBeingDestroyed(const Nuvex::Component& component);

    // The registered CodeScript of a class, or of a class name (a name with a
    // "." is namespace and class name); null when there is none.
    virtual Object* FindScriptForClass(ScriptingClassPtr klass);
    virtual Object* FindScriptByClassName(const char* name);
    // Makes, registers and sets up a runtime CodeScript for the class.
    virtual Object* CreateScriptForClass(ScriptingClassPtr klass);
    // A script's class (null without a compiled class), the status of its
    // compiled class and its name.
    virtual ScriptingClassPtr GetClassOfScript(Object* script);
    virtual int32_t GetScriptClassStatus(Object* script);
    virtual const char* GetScriptName(Object* script);

    // The script side's attribute answers (AttributeHelperEngine): the class
    // (the given one or an ancestor) allowed only once per game object, or
    // null; and the classes the class declares as required, appended in
    // declaration order (an entry may be null).
    virtual ScriptingClassPtr GetParentTypeDisallowingMultipleInclusion(ScriptingClassPtr klass);
    virtual void GetRequiredComponents(ScriptingClassPtr klass,
                                       dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)>& out);

    // Binds a new script component to a script (when given) or else to a
    // class. Runs script code: the component may be destroyed meanwhile.
    virtual void AssignScript(Nuvex::Component& component, Object* script, ScriptingClassPtr klass);

    // The managed CodeBehaviour class itself, or null.
    virtual ScriptingClassPtr GetCodeBehaviourClass();
    // The object's managed wrapper, made on first use; null without a script
    // manager (the stand-in makes it as Object::GetOrCreateManagedWrapper does).
    virtual ScriptingObjectPtr GetOrCreateManagedWrapper(Object& object);
    // The managed wrapper of the first component of the game object matching
    // the class, the way the script GetComponent does; an exception of the
    // search lands in `exception`.
    virtual ScriptingObjectPtr GetComponentForScripting(Object& gameObject, ScriptingClassPtr klass,
                                                        ScriptingExceptionPtr* exception);
    // Gives a script object about to be deleted its managed pre-deletion
    // calls.
    virtual void NotifyScriptObjectBeforeUnload(Nuvex::Component& component);
};

IScriptComponentServices& GetScriptComponentServices();
// Installs the bridge's implementation (null restores the stand-in). The
// caller keeps it alive.
void SetScriptComponentServices(IScriptComponentServices* services);

// The script class name of a script component (the class's own name), or
// null when it has none.
const char* GetScriptClassNameOf(const Nuvex::Component& component);
// True when the managed class of `component` (its script class, or the
// managed class mapped to its native type) equals or derives from `klass`.
bool ComponentMatchesScriptClass(const Nuvex::Component& component, ScriptingClassPtr klass);
