#include "Runtime/Misc/BuiltinResourceManager.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/CreateGameObject.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

// The engine classes of the resources (their records are filled when their
// modules register).
class Shader;
class Texture2D;
class Material;
class Font;
class Mesh;
class CodeBehaviour;
class CodeScript;
class ComputeShader;

namespace
{
struct BuiltinResourceRow
{
    int64_t localIdentifier;
    const char* name;
    const NativeTypeRecord* (*type)();
};

// The file's contents in registration order.
const BuiltinResourceRow kBuiltinResourceRows[] = {
    {17, "Internal-ErrorShader.shader", &TypeOf<Shader>},
    {68, "Internal-Clear.shader", &TypeOf<Shader>},
    {69, "Internal-Colored.shader", &TypeOf<Shader>},
    {10001, "Soft.psd", &TypeOf<Texture2D>},
    {10100, "Arial.ttf", &TypeOf<Material>},
    {10101, "Font.shader", &TypeOf<Shader>},
    {10102, "Arial.ttf", &TypeOf<Font>},
    {10103, "Arial.ttf", &TypeOf<Texture2D>},
    {10202, "Cube.fbx", &TypeOf<Mesh>},
    {10206, "New-Cylinder.fbx", &TypeOf<Mesh>},
    {10207, "New-Sphere.fbx", &TypeOf<Mesh>},
    {10208, "New-Capsule.fbx", &TypeOf<Mesh>},
    {10209, "New-Plane.fbx", &TypeOf<Mesh>},
    {10210, "Quad.fbx", &TypeOf<Mesh>},
    {10211, "icosphere.fbx", &TypeOf<Mesh>},
    {10212, "icosahedron.fbx", &TypeOf<Mesh>},
    {10213, "pyramid.fbx", &TypeOf<Mesh>},
    {10200, "Sphere.fbx", &TypeOf<Mesh>},
    {10203, "Cylinder.fbx", &TypeOf<Mesh>},
    {10204, "Plane.fbx", &TypeOf<Mesh>},
    {10205, "Capsule.fbx", &TypeOf<Mesh>},
    {10401, "EscToExit_back.png", &TypeOf<Texture2D>},
    {10402, "EscToExit_text.png", &TypeOf<Texture2D>},
    {10411, "WarningSign.psd", &TypeOf<Texture2D>},
    {11000, "GameSkin/GameSkin.guiskin", &TypeOf<CodeBehaviour>},
    {11001, "GameSkin/box.png", &TypeOf<Texture2D>},
    {11002, "GameSkin/button active.png", &TypeOf<Texture2D>},
    {11003, "GameSkin/button hover.png", &TypeOf<Texture2D>},
    {11004, "GameSkin/button on hover.png", &TypeOf<Texture2D>},
    {11005, "GameSkin/button on.png", &TypeOf<Texture2D>},
    {11006, "GameSkin/button.png", &TypeOf<Texture2D>},
    {11007, "GameSkin/horizontal scrollbar thumb.png", &TypeOf<Texture2D>},
    {11008, "GameSkin/horizontal scrollbar.png", &TypeOf<Texture2D>},
    {11009, "GameSkin/horizontalslider.png", &TypeOf<Texture2D>},
    {11010, "GameSkin/slider thumb active.png", &TypeOf<Texture2D>},
    {11011, "GameSkin/slider thumb.png", &TypeOf<Texture2D>},
    {11012, "GameSkin/slidert humb hover.png", &TypeOf<Texture2D>},
    {11013, "GameSkin/toggle active.png", &TypeOf<Texture2D>},
    {11014, "GameSkin/toggle hover.png", &TypeOf<Texture2D>},
    {11015, "GameSkin/toggle on hover.png", &TypeOf<Texture2D>},
    {11016, "GameSkin/toggle on.png", &TypeOf<Texture2D>},
    {11017, "GameSkin/toggle on active.png", &TypeOf<Texture2D>},
    {11018, "GameSkin/toggle.png", &TypeOf<Texture2D>},
    {11019, "GameSkin/vertical scrollbar thumb.png", &TypeOf<Texture2D>},
    {11020, "GameSkin/vertical scrollbar.png", &TypeOf<Texture2D>},
    {11021, "GameSkin/verticalslider.png", &TypeOf<Texture2D>},
    {11022, "GameSkin/window on.png", &TypeOf<Texture2D>},
    {11023, "GameSkin/window.png", &TypeOf<Texture2D>},
    {11024, "GameSkin/textfield.png", &TypeOf<Texture2D>},
    {11025, "GameSkin/textfield on.png", &TypeOf<Texture2D>},
    {11026, "GameSkin/textfield hover.png", &TypeOf<Texture2D>},
    {11994, "TemplateAsset", &TypeOf<CodeScript>},
    {11996, "VisualTreeAsset", &TypeOf<CodeScript>},
    {11997, "StyleSheet", &TypeOf<CodeScript>},
    {12001, "GUISkin", &TypeOf<CodeScript>},
    {15000, "VR/NuvexSplash-HolographicTrackingLoss.png", &TypeOf<Texture2D>},
    {13312, "Tile", &TypeOf<CodeScript>},
    {13313, "TileBase", &TypeOf<CodeScript>},
    {17000, "internalskinning.compute", &TypeOf<ComputeShader>},
};

// The one resource render settings may ask for before registration.
constexpr const char* kBuiltinResourceEarlyName = "Soft.psd";

BuiltinResourceManager* s_BuiltinResourceManager = nullptr;

void BuiltinResourceManagerInit(void*)
{
    CreateBuiltinResourceManager();
}
void BuiltinResourceManagerCleanup(void*)
{
    DestroyBuiltinResourceManager();
}
StaticInitCleanup s_BuiltinResourceManagerNode(&BuiltinResourceManagerInit, &BuiltinResourceManagerCleanup, 0);

int32_t BuiltinResourceMeshInstanceID(const char* name)
{
    if (s_BuiltinResourceManager == nullptr)
        return 0;
    return s_BuiltinResourceManager->GetResourceInstanceID(TypeOf<Mesh>(), name);
}

void BuiltinResourceReportMissing(const char* name)
{
    const std::string message = std::string("The resource ") + name + " could not be loaded from the resource file!";
    ErrorString(message.c_str());
}
} // namespace

bool BuiltinResourceEntry::operator<(const BuiltinResourceEntry& other) const
{
    const int byName = std::strcmp(name, other.name);
    if (byName != 0)
        return byName < 0;
    if (type == other.type)
        return false;
    if (type == nullptr || other.type == nullptr)
        return type == nullptr;
    if (type->persistentTypeID != other.type->persistentTypeID)
        return type->persistentTypeID < other.type->persistentTypeID;
    // Two records without their classes registered: still two keys.
    return std::less<const NativeTypeRecord*>()(type, other.type);
}

BuiltinResourceManager::BuiltinResourceManager() : m_Entries(kMemResource), m_ResourcePath(kMemResource), m_AccessAllowed(false)
{
}

void BuiltinResourceManager::InitializeResources()
{
    m_ResourcePath = kResourcePath;
    m_AccessAllowed = true;
    IPersistentManager& persistent = GetPersistentManager();
    m_Entries.reserve(m_Entries.size() + std::size(kBuiltinResourceRows));
    for (const BuiltinResourceRow& row : kBuiltinResourceRows)
    {
        BuiltinResourceEntry entry;
        entry.name = row.name;
        entry.type = row.type();
        entry.localIdentifier = row.localIdentifier;
        entry.instanceID = persistent.GetInstanceIDFromPathAndLocalID(m_ResourcePath.c_str(), row.localIdentifier);
        m_Entries.push_back(entry);
    }
    std::sort(m_Entries.begin(), m_Entries.end());

    PrimitiveServices primitives = GetPrimitiveServices();
    primitives.getBuiltinMesh = &BuiltinResourceMeshInstanceID;
    SetPrimitiveServices(primitives);
}

const BuiltinResourceEntry* BuiltinResourceManager::Find(const NativeTypeRecord* type, const char* name) const
{
    if (name == nullptr)
        return nullptr;
    BuiltinResourceEntry key;
    key.name = name;
    key.type = type;
    auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), key);
    if (it == m_Entries.end() || key < *it)
        return nullptr;
    return &*it;
}

Object* BuiltinResourceManager::GetResource(const NativeTypeRecord* type, const char* name)
{
    if (name == nullptr)
        name = "";
    if (!m_AccessAllowed && std::strcmp(name, kBuiltinResourceEarlyName) != 0)
        return nullptr;
    const BuiltinResourceEntry* entry = Find(type, name);
    int32_t instanceID = entry != nullptr ? entry->instanceID : 0;
    Object* object = instanceID != 0 ? ResolvePPtr(&instanceID) : nullptr;
    if (object != nullptr && type != nullptr && IsDerivedFromTypeIndex(object->GetRuntimeTypeIndex(), type))
        return object;
    BuiltinResourceReportMissing(name);
    return nullptr;
}

int32_t BuiltinResourceManager::GetResourceInstanceID(const NativeTypeRecord* type, const char* name) const
{
    const BuiltinResourceEntry* entry = Find(type, name);
    return entry != nullptr ? entry->instanceID : 0;
}

void BuiltinResourceManager::UnloadResource(const NativeTypeRecord* type, const char* name)
{
    const BuiltinResourceEntry* entry = Find(type, name);
    if (entry == nullptr)
        return;
    // Deleted without the persistent step: the ID stays mapped to its place
    // in the file and loads again on request.
    DestroyObjectLocked(GetLoadedObjectByInstanceID(entry->instanceID));
}

void BuiltinResourceManager::DestroyAllResources()
{
    for (const BuiltinResourceEntry& entry : m_Entries)
        DestroyObjectImmediateInternal(GetLoadedObjectByInstanceID(entry.instanceID));
    m_Entries.clear();
}

BuiltinResourceManager& GetBuiltinResourceManager()
{
    return *s_BuiltinResourceManager;
}

void CreateBuiltinResourceManager()
{
    if (s_BuiltinResourceManager == nullptr)
        s_BuiltinResourceManager = NUVEX_NEW(BuiltinResourceManager, kMemResource)();
}

void DestroyBuiltinResourceManager()
{
    if (s_BuiltinResourceManager != nullptr && GetPrimitiveServices().getBuiltinMesh == &BuiltinResourceMeshInstanceID)
    {
        PrimitiveServices primitives = GetPrimitiveServices();
        primitives.getBuiltinMesh = nullptr;
        SetPrimitiveServices(primitives);
    }
    NUVEX_DELETE(s_BuiltinResourceManager, kMemResource);
    s_BuiltinResourceManager = nullptr;
}

ScriptingObjectPtr GetBuiltinResourceFromScript(ScriptingClassPtr klass, const char* name, ScriptingExceptionPtr* exception)
{
    if (name == nullptr || name[0] == '\0')
    {
        *exception = ScriptingCreateArgumentException("Invalid path");
        return nullptr;
    }
    const NativeTypeRecord* type = FindNativeTypeForScriptClass(klass);
    Object* object = GetBuiltinResourceManager().GetResource(type, name);
    if (object == nullptr)
        return nullptr;
    ScriptingObjectPtr wrapper = object->GetOrCreateManagedWrapper();
    if (wrapper == nullptr || !ScriptingClassIsSubclassOf(ScriptingObjectGetClass(wrapper), klass))
        return nullptr;
    return wrapper;
}
