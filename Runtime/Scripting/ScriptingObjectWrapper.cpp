#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include <cstring>
#include <string>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/DynamicArray.h"

// Its type record is filled when the script component code registers the class.
class CodeBehaviour;

namespace
{
constinit ScriptBehaviourBinding s_ScriptBehaviourBinding;

// Hide-flag bit that keeps an object out of the object searches of modes 0 and 1.
constexpr int32_t kFindObjectsHiddenFlag = 4;
enum FindAllObjectsMode : int32_t
{
    kFindAllObjectsDefault = 0,
    kFindAllObjectsSceneOnly = 1,
    kFindAllObjectsEverything = 2
};

// A new CodeBehaviour with an instance ID, or null when the class is not
// registered or its factory fails.
Object* ProduceScriptableObjectBehaviour()
{
    const NativeTypeRecord* type = TypeOf<CodeBehaviour>();
    if (type->factory == nullptr)
        return nullptr;
    return ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
}

// Binds the class (and instance) to a new CodeBehaviour; null when nothing
// can bind it (the half-made object is destroyed again).
Object* MakeScriptableObject(ScriptingClassPtr klass, ScriptingObjectPtr instance)
{
    if (s_ScriptBehaviourBinding.bindScriptClass == nullptr)
        return nullptr;
    Object* behaviour = ProduceScriptableObjectBehaviour();
    if (behaviour == nullptr)
        return nullptr;
    if (!s_ScriptBehaviourBinding.bindScriptClass(*behaviour, klass, instance))
    {
        DestroyObjectImmediateInternal(behaviour);
        return nullptr;
    }
    return behaviour;
}

// The steps of an object made at run time.
void AwakeScriptableObject(Object& behaviour)
{
    behaviour.Reset();
    behaviour.PostLoadSetup(kDefaultPostLoadSetup);
}

bool IsDataObject(const Object& object)
{
    return object.Is<CodeBehaviour>() && s_ScriptBehaviourBinding.isDataObject != nullptr &&
           s_ScriptBehaviourBinding.isDataObject(object);
}

// Whether FindAllObjectsOfType keeps an object before its wrapper is asked for.
bool FindAllObjectsKeeps(Object& object, int32_t mode)
{
    if (mode != kFindAllObjectsEverything && (object.GetHideFlags() & kFindObjectsHiddenFlag) != 0)
        return false;
    if (mode != kFindAllObjectsSceneOnly)
        return true;
    if (object.IsPersistent())
        return false;
    if (object.Is<GameObject>())
        return static_cast<GameObject&>(object).IsActiveInHierarchy();
    if (object.Is<Nuvex::Component>())
    {
        GameObject* gameObject = static_cast<Nuvex::Component&>(object).GetGameObjectPtr();
        if (gameObject != nullptr && gameObject->IsActiveInHierarchy())
            return true;
        return IsDataObject(object);
    }
    return true;
}
} // namespace

ScriptingObjectPtr Object::FindOrCreateManagedWrapper()
{
    if (ScriptingObjectPtr wrapper = m_ManagedHandle.GetTarget())
        return wrapper;
    if (HasScriptInstance())
        return nullptr;
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager == nullptr)
        return nullptr;
    const NativeTypeRecord* own = GetType();
    const NativeTypeRecord* root = TypeOf<Object>();
    for (const NativeTypeRecord* type = own; type != nullptr; type = type->base)
    {
        // The root stands for nothing but itself.
        if (type == root && type != own)
            break;
        if (ScriptingClassPtr klass = manager->GetScriptClassForNativeTypeIndex(type->runtimeTypeIndex))
            return ScriptingObjectNewWithWrapper(klass, this);
    }
    return nullptr;
}

ScriptingObjectPtr ConnectManagedWrapper(ScriptingObjectPtr wrapper, Object* object)
{
    if (wrapper == nullptr || object == nullptr)
        return nullptr;
    ObjectLockScope lock;
    // A record with handle -1 has none; a weak handle whose target was
    // collected reads as none too and is replaced.
    const ManagedObjectHandle& record = object->GetManagedObjectHandle();
    if (record.HasHandle())
        if (ScriptingObjectPtr existing = record.GetTarget())
            return existing;
    ScriptingObjectSetNativePtr(wrapper, object);
    object->SetCachedScriptingObject(wrapper);
    return wrapper;
}

ScriptingObjectPtr ScriptingObjectNewWithWrapper(ScriptingClassPtr klass, Object* native)
{
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object == nullptr)
        return nullptr;
    return ConnectManagedWrapper(object, native);
}

ScriptingObjectPtr ScriptingObjectNewWithWrapperAndConstruct(ScriptingClassPtr klass, Object* native,
                                                             ScriptingExceptionPtr* exception)
{
    if (exception != nullptr)
        *exception = nullptr;
    ScriptingObjectPtr object = ScriptingObjectNewWithWrapper(klass, native);
    if (object != nullptr)
        ScriptingObjectRunDefaultConstructor(object, exception);
    return object;
}

int32_t ScriptingObjectGetInstanceID(ScriptingObjectPtr wrapper)
{
    const Object* native = static_cast<const Object*>(ScriptingObjectGetNativePtr(wrapper));
    return native != nullptr ? native->GetInstanceID() : 0;
}

ScriptingObjectPtr GetManagedWrapperForInstanceID(int32_t instanceID)
{
    if (instanceID == 0)
        return nullptr;
    Object* object = ResolvePPtr(&instanceID);
    return object != nullptr ? object->GetOrCreateManagedWrapper() : nullptr;
}

ScriptingObjectPtr GetOrCreateWrapperWithOwnHandle(void* native, ScriptingClassPtr klass)
{
    if (native == nullptr)
        return nullptr;
    ManagedObjectHandle& record = *static_cast<ManagedObjectHandle*>(native);
    if (ScriptingObjectPtr wrapper = record.GetTarget())
        return wrapper;
    if (record.HasHandle())
        record.Release();
    ScriptingObjectPtr wrapper = ScriptingObjectNew(klass);
    if (wrapper == nullptr)
        return nullptr;
    record.AcquireStrongCached(wrapper);
    ScriptingObjectSetNativePtr(wrapper, native);
    return wrapper;
}

const NativeTypeRecord* FindNativeTypeForScriptClass(ScriptingClassPtr klass)
{
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    if (klass == nullptr || core == nullptr || core->object == nullptr)
        return nullptr;
    const NativeTypeRecord* codeBehaviourType = TypeOf<CodeBehaviour>();
    for (ScriptingClassPtr c = klass; c != nullptr && ScriptingClassIsSubclassOf(c, core->object); c = ScriptingClassGetParent(c))
    {
        const char* name = ScriptingClassGetName(c);
        if (strcmp(name, "ScriptableObject") == 0 && strcmp(ScriptingClassGetNamespace(c), "NuvexEngine") == 0)
            name = "CodeBehaviour";
        const NativeTypeRecord* type = FindTypeByName(name);
        if (type == nullptr)
            continue;
        // A script class named like an engine type maps to it only when both
        // sides agree on being a script component; so does an engine script
        // base and an unrelated class of its name.
        const bool typeIsScript = type->IsDerivedFrom(codeBehaviourType);
        const bool classIsScript = (core->codeBehaviour != nullptr && ScriptingClassIsSubclassOf(c, core->codeBehaviour)) ||
                                   (core->scriptableObject != nullptr && ScriptingClassIsSubclassOf(c, core->scriptableObject));
        if (typeIsScript == classIsScript)
            return type;
    }
    return nullptr;
}

ScriptingArrayPtr FindAllObjectsOfType(ScriptingSystemTypeObjectPtr typeObject, int32_t mode)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(typeObject);
    if (klass == nullptr)
    {
        ErrorString("FindAllObjectsOfType: Invalid Type");
        return nullptr;
    }
    const NativeTypeRecord* type = FindNativeTypeForScriptClass(klass);
    if (type == nullptr)
    {
        std::string message = "FindAllObjectsOfType: The type has to be derived from NuvexEngine.Object. Type is ";
        message += ScriptingClassGetName(klass);
        message += ".";
        ErrorString(message.c_str());
        return nullptr;
    }

    ObjectPtrArray objects(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(type, objects);
    // Managed references on the stack are seen by the collector; this buffer
    // is not, so the wrappers stay reachable through their objects' handles
    // until they are copied into the managed array.
    dynamic_array<ScriptingObjectPtr> kept(kMemTempAlloc);
    kept.reserve(objects.size());
    for (Object* object : objects)
    {
        if (!FindAllObjectsKeeps(*object, mode))
            continue;
        ScriptingObjectPtr wrapper = object->GetOrCreateManagedWrapper();
        if (wrapper == nullptr || !ScriptingClassIsSubclassOf(ScriptingObjectGetClass(wrapper), klass))
            continue;
        kept.push_back(wrapper);
    }
    return ScriptingArrayFromObjects(kept.data(), kept.size(), klass);
}

ScriptingArrayPtr ScriptingArrayFromObjects(const ScriptingObjectPtr* objects, size_t count, ScriptingClassPtr klass)
{
    ScriptingArrayPtr array = ScriptingArrayNew(klass, sizeof(ScriptingObjectPtr), count);
    for (size_t i = 0; array != nullptr && i < count; ++i)
        ScriptingArraySetObject(array, static_cast<int>(i), objects[i]);
    return array;
}

Behaviour* ResolveBehaviourPPtr(int32_t instanceID)
{
    Object* object = ResolvePPtr(&instanceID);
    return object != nullptr && object->Is<Behaviour>() ? static_cast<Behaviour*>(object) : nullptr;
}

GameObject* ResolveGameObjectPPtr(int32_t instanceID)
{
    Object* object = ResolvePPtr(&instanceID);
    return object != nullptr && object->Is<GameObject>() ? static_cast<GameObject*>(object) : nullptr;
}

void DisableBehavioursOfGameObject(GameObject& gameObject)
{
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Nuvex::Component& component = gameObject.GetComponentAtIndex(i);
        if (component.Is<Behaviour>())
            static_cast<Behaviour&>(component).SetEnabled(false);
    }
}

void SetScriptBehaviourBinding(const ScriptBehaviourBinding& binding)
{
    s_ScriptBehaviourBinding = binding;
}

const ScriptBehaviourBinding& GetScriptBehaviourBinding()
{
    return s_ScriptBehaviourBinding;
}

ScriptingObjectPtr Scripting::CreateScriptableObjectWithType(ScriptingSystemTypeObjectPtr typeObject, bool awake)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(typeObject);
    if (klass == nullptr)
        return nullptr;
    Object* behaviour = MakeScriptableObject(klass, nullptr);
    if (behaviour == nullptr)
        return nullptr;
    if (awake)
        AwakeScriptableObject(*behaviour);
    return behaviour->GetManagedObjectHandle().GetTarget();
}

void CreateScriptableObject(ScriptingObjectPtr wrapper)
{
    if (wrapper == nullptr || ScriptingObjectGetNativePtr(wrapper) != nullptr)
        return;
    ScriptingClassPtr klass = ScriptingObjectGetClass(wrapper);
    const char* ns = ScriptingClassGetNamespace(klass);
    const char* name = ScriptingClassGetName(klass);
    std::string message = ns;
    if (ns[0] != '\0')
        message += ".";
    message += name;
    message += " must be instantiated using the ScriptableObject.CreateInstance method instead of new ";
    message += name;
    message += ".";
    DebugStringToFile(message.c_str(), kLogModeScriptingWarning);

    if (Object* behaviour = MakeScriptableObject(klass, wrapper))
        AwakeScriptableObject(*behaviour);
}
