#include "ScriptApi/Core/Object.h"
#include <cstring>
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
std::atomic<int32_t> Object::s_OffsetOfInstanceIdInNativeObject{-1};

namespace
{
// Whether the object is a NuvexEngine.ScriptableObject. The class belongs to
// the resources part of the module and is looked up by name: without it no
// object is one.
bool ObjectIsScriptableObject(Object* object)
{
    static ScriptingClassPtr s_ScriptableObject = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "ScriptableObject");
    return s_ScriptableObject != nullptr && ScriptingClassHasParent(ScriptingObjectGetClass(object), s_ScriptableObject);
}

// A clone that is gone (none made, or destroyed while it was created, by an
// awake hook for instance) is the engine's error.
Object* ObjectCheckedClone(ScriptingObjectPtr clone)
{
    Object* result = static_cast<Object*>(clone);
    if (Object::CompareEngineObjects(result, nullptr))
        ScriptingRaiseNuvexException("Instantiate failed because the clone was destroyed during creation. This can happen if DestroyImmediate is called in a CodeBehaviour's Awake.");
    return result;
}

void ObjectRequireSource(Object* original)
{
    if (original == nullptr)
        ScriptingRaiseArgumentException("The Object you want to instantiate is null.");
}
}  // namespace

bool Object::HasLiveNativeObject(Object* object)
{
    return ScriptNotNull(object)->m_CachedPtr != nullptr;
}

bool Object::Equals(ScriptingObjectPtr other)
{
    static ScriptingClassPtr s_ObjectClass = ScriptingClassOf<Object>();
    Object* engineObject = nullptr;
    if (other != nullptr)
    {
        if (!ScriptingClassHasParent(ScriptingObjectGetClass(other), s_ObjectClass))
            return false;
        engineObject = static_cast<Object*>(other);
    }
    return CompareEngineObjects(this, engineObject);
}

int32_t Object::GetHashCode()
{
    // The collector never moves objects: the address is a stable identity.
    const uint64_t address = reinterpret_cast<uintptr_t>(this);
    return static_cast<int32_t>(static_cast<uint32_t>(address >> 4) ^ static_cast<uint32_t>(address >> 36));
}

int32_t Object::GetInstanceID()
{
    if (m_CachedPtr == nullptr)
        return 0;
    int32_t offset = s_OffsetOfInstanceIdInNativeObject.load(std::memory_order_acquire);
    if (offset == -1)
    {
        static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Object::GetOffsetOfInstanceIDInCPlusPlusObject()"};
        offset = s_Native();
        s_OffsetOfInstanceIdInNativeObject.store(offset, std::memory_order_release);
    }
    int32_t instanceID;
    std::memcpy(&instanceID, static_cast<const char*>(m_CachedPtr) + offset, sizeof(instanceID));
    return instanceID;
}

ScriptingStringPtr Object::GetName(Object* obj)
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Object::GetName(NuvexEngine.Object)"};
    return s_Native(obj);
}

void Object::set_name(ScriptingStringPtr value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, ScriptingStringPtr)> s_Native{"NuvexEngine.Object::SetName(NuvexEngine.Object,System.String)"};
    s_Native(this, value);
}

void Object::set_hideFlags(HideFlags value)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{"NuvexEngine.Object::set_hideFlags(NuvexEngine.HideFlags)"};
    s_Native(this, static_cast<int32_t>(value));
}

ScriptingStringPtr Object::ToString()
{
    static constinit BindingWrapper<ScriptingStringPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Object::ToString(NuvexEngine.Object)"};
    return s_Native(this);
}

Object* Object::Instantiate(Object* original)
{
    ObjectRequireSource(original);
    return ObjectCheckedClone(Internal_CloneSingle(original));
}

Object* Object::Internal_CloneSingle(Object* data)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Object::Internal_CloneSingle(NuvexEngine.Object)"};
    return static_cast<Object*>(s_Native(data));
}

void Object::RaiseNullInstantiateSource()
{
    ObjectRequireSource(nullptr);
    __builtin_unreachable();
}

void Object::RaiseCloneDestroyed()
{
    ObjectCheckedClone(nullptr);
    __builtin_unreachable();
}

Object* Object::Instantiate(Object* original, const Vector3& position, const Quaternion& rotation)
{
    ObjectRequireSource(original);
    if (ObjectIsScriptableObject(original))
        ScriptingRaiseArgumentException("Cannot instantiate a ScriptableObject with a position and rotation");
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, Vector3*, Quaternion*)> s_Native{
        "NuvexEngine.Object::Internal_InstantiateSingle_Injected(NuvexEngine.Object,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)"};
    Vector3 positionCopy = position;
    Quaternion rotationCopy = rotation;
    return ObjectCheckedClone(s_Native(original, &positionCopy, &rotationCopy));
}

Object* Object::Instantiate(Object* original, Transform* parent, bool instantiateInWorldSpace)
{
    Object* parentObject = reinterpret_cast<Object*>(parent);
    if (CompareEngineObjects(parentObject, nullptr))
        return Instantiate(original);
    ObjectRequireSource(original);
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingObjectPtr, ScriptingObjectPtr, int32_t)> s_Native{
        "NuvexEngine.Object::Internal_CloneSingleWithParent(NuvexEngine.Object,NuvexEngine.Transform,System.Boolean)"};
    return ObjectCheckedClone(s_Native(original, parentObject, instantiateInWorldSpace ? 1 : 0));
}

void Object::Destroy(Object* obj, float t)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, float)> s_Native{"NuvexEngine.Object::Destroy(NuvexEngine.Object,System.Single)"};
    s_Native(obj, t);
}

void Object::DestroyImmediate(Object* obj, bool allowDestroyingAssets)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr, int32_t)> s_Native{"NuvexEngine.Object::DestroyImmediate(NuvexEngine.Object,System.Boolean)"};
    s_Native(obj, allowDestroyingAssets ? 1 : 0);
}

void Object::DontDestroyOnLoad(Object* target)
{
    static constinit BindingWrapper<void(ScriptingObjectPtr)> s_Native{"NuvexEngine.Object::DontDestroyOnLoad(NuvexEngine.Object)"};
    s_Native(target);
}

ScriptingArrayOf<Object*>* Object::FindObjectsOfType(ScriptingSystemType* type)
{
    static constinit BindingWrapper<ScriptingArrayPtr(ScriptingObjectPtr)> s_Native{"NuvexEngine.Object::FindObjectsOfType(System.Type)"};
    return ScriptingArrayOf<Object*>::From(s_Native(type));
}

Object* Object::FindObjectOfType(ScriptingSystemType* type)
{
    ScriptingArrayOf<Object*>* objects = ScriptNotNull(FindObjectsOfType(type));
    if (objects->Length() == 0)
        return nullptr;
    return (*objects)[0];
}

Object* Object::FindObjectFromInstanceID(int32_t instanceID)
{
    static constinit BindingWrapper<ScriptingObjectPtr(int32_t)> s_Native{"NuvexEngine.Object::FindObjectFromInstanceID(System.Int32)"};
    return static_cast<Object*>(s_Native(instanceID));
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_ENUM(NuvexEngine::HideFlags, "NuvexEngine.CoreModule.dll", "NuvexEngine", "HideFlags");
NUVEX_SCRIPT_CLASS(NuvexEngine::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Object, m_CachedPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, CompareEngineObjects);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Equality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Inequality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Implicit);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, HasLiveNativeObject);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, GetNativePointer);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, Equals);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, GetInstanceID);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, get_name);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, set_name);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, set_hideFlags);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, ToString);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "Instantiate", static_cast<NuvexEngine::Object* (*)(NuvexEngine::Object*)>(&NuvexEngine::Object::Instantiate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "Instantiate",
                       static_cast<NuvexEngine::Object* (*)(NuvexEngine::Object*, const NuvexEngine::Vector3&, const NuvexEngine::Quaternion&)>(&NuvexEngine::Object::Instantiate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "Destroy", static_cast<void (*)(NuvexEngine::Object*, float)>(&NuvexEngine::Object::Destroy));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "Destroy", static_cast<void (*)(NuvexEngine::Object*)>(&NuvexEngine::Object::Destroy));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "DestroyImmediate", static_cast<void (*)(NuvexEngine::Object*, bool)>(&NuvexEngine::Object::DestroyImmediate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "DestroyImmediate", static_cast<void (*)(NuvexEngine::Object*)>(&NuvexEngine::Object::DestroyImmediate));
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, DontDestroyOnLoad);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "FindObjectsOfType",
                       static_cast<ScriptingArrayOf<NuvexEngine::Object*>* (*)(ScriptingSystemType*)>(&NuvexEngine::Object::FindObjectsOfType));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "FindObjectOfType",
                       static_cast<NuvexEngine::Object* (*)(ScriptingSystemType*)>(&NuvexEngine::Object::FindObjectOfType));
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, Internal_CloneSingle);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, FindObjectFromInstanceID);
