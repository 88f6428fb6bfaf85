#include "Runtime/Misc/CreateGameObject.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AddComponent.h"

namespace
{
PrimitiveServices s_PrimitiveServices;

GameObject* MakeBareGameObject(const char* name, bool setHideFlags, int32_t hideFlags)
{
    void* memory = AllocateObjectMemory(sizeof(GameObject), alignof(GameObject) < 16 ? 16 : alignof(GameObject), kMemBaseObject);
    if (memory == nullptr)
        return nullptr;
    GameObject* gameObject = new (memory) GameObject(kMemBaseObject, kCreateObjectDefault);
    gameObject->AllocateInstanceID();
    if (setHideFlags)
        gameObject->SetHideFlags(hideFlags);
    gameObject->Reset();
    gameObject->SetName(name);
    gameObject->PostLoadSetup(4);
    return gameObject;
}

struct PrimitiveDescription
{
    const char* name;
    const char* collider;
    const char* mesh;
};

const PrimitiveDescription kPrimitives[] = {
    {"Sphere", "SphereCollider", "New-Sphere.fbx"},   {"Capsule", "CapsuleCollider", "New-Capsule.fbx"},
    {"Cylinder", "CapsuleCollider", "New-Cylinder.fbx"}, {"Cube", "BoxCollider", "Cube.fbx"},
    {"Plane", "MeshCollider", "New-Plane.fbx"},       {"Quad", "MeshCollider", "Quad.fbx"},
};
} // namespace

const PrimitiveServices& GetPrimitiveServices()
{
    return s_PrimitiveServices;
}

void SetPrimitiveServices(const PrimitiveServices& services)
{
    s_PrimitiveServices = services;
}

void AddComponentsByNameV(GameObject& gameObject, const char* firstComponent, va_list names)
{
    core::string error;
    for (const char* name = firstComponent; name != nullptr; name = va_arg(names, const char*))
        if (AddComponentByName(gameObject, name, &error) == nullptr)
            DebugStringToFile(error.c_str(), kLogModeError, gameObject.GetInstanceID());
}

void AddComponentsByName(GameObject& gameObject, const char* firstComponent, ...)
{
    va_list names;
    va_start(names, firstComponent);
    AddComponentsByNameV(gameObject, firstComponent, names);
    va_end(names);
}

GameObject* CreateGameObjectWithComponents(const char* name, const char* firstComponent, ...)
{
    GameObject* gameObject = MakeBareGameObject(name, false, 0);
    if (gameObject == nullptr)
        return nullptr;
    gameObject->Activate();
    va_list names;
    va_start(names, firstComponent);
    AddComponentsByNameV(*gameObject, firstComponent, names);
    va_end(names);
    return gameObject;
}

GameObject* CreateGameObjectWithComponentsEx(const char* name, bool activate, int32_t hideFlags,
                                             const char* firstComponent, ...)
{
    GameObject* gameObject = MakeBareGameObject(name, true, hideFlags);
    if (gameObject == nullptr)
        return nullptr;
    if (activate)
        gameObject->Activate();
    va_list names;
    va_start(names, firstComponent);
    AddComponentsByNameV(*gameObject, firstComponent, names);
    va_end(names);
    return gameObject;
}

GameObject* CreateGameObjectForScript(const char* name)
{
    return CreateGameObjectWithComponents(name != nullptr ? name : "New Game Object", "Transform", nullptr);
}

GameObject* CreatePrimitiveGameObject(int32_t type)
{
    if (type < kPrimitiveSphere || type > kPrimitiveQuad)
        return nullptr;
    const PrimitiveDescription& primitive = kPrimitives[type];
    GameObject* gameObject =
        CreateGameObjectWithComponents(primitive.name, "MeshFilter", primitive.collider, "MeshRenderer", nullptr);
    if (gameObject == nullptr)
        return nullptr;
    const PrimitiveServices& services = s_PrimitiveServices;

    if (Nuvex::Component* meshFilter = gameObject->FindComponentOfType(TypeOf<MeshFilter>()))
    {
        const int32_t mesh = services.getBuiltinMesh != nullptr ? services.getBuiltinMesh(primitive.mesh) : 0;
        if (services.setSharedMesh != nullptr)
            services.setSharedMesh(*meshFilter, mesh);
    }

    switch (type)
    {
        case kPrimitiveCapsule:
        case kPrimitiveCylinder:
            if (Nuvex::Component* capsule = gameObject->FindComponentOfType(TypeOf<CapsuleCollider>()))
                if (IPhysics* physics = GetPhysicsInterface())
                    physics->SetCapsuleColliderHeight(*capsule, 2.0f);
            break;
        case kPrimitiveCube:
        case kPrimitivePlane:
        case kPrimitiveQuad:
            // The collider adopts the mesh just assigned.
            if (Nuvex::Component* collider = gameObject->FindComponentOfType(TypeOf<Collider>()))
            {
                collider->Reset();
                collider->ResetToDefaults();
                collider->PostLoadSetup(0);
            }
            break;
        default:
            break;
    }

    if (Nuvex::Component* renderer = gameObject->FindComponentOfType(TypeOf<Renderer>()))
        if (services.setMaterial != nullptr)
            services.setMaterial(*renderer, 0, services.getDefaultMaterial != nullptr ? services.getDefaultMaterial() : 0);
    return gameObject;
}
