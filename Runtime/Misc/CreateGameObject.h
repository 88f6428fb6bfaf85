#pragma once
// Creating game objects: factories that take a name and a list of component
// class names (added through the add-component rules, AddComponent.h), the
// native side of the script GameObject constructor, and the six built-in
// primitive shapes. Main thread only.
#include <cstdarg>
#include <cstdint>

class GameObject;
namespace Nuvex
{
class Component;
}

// A new, activated game object named `name` with the named components (a
// null name ends the list). Names that cannot be added log their error.
GameObject* CreateGameObjectWithComponents(const char* name, const char* firstComponent, ...);
// The same with the hide flags set before anything else; activated only when
// `activate` is set.
GameObject* CreateGameObjectWithComponentsEx(const char* name, bool activate, int32_t hideFlags,
                                             const char* firstComponent, ...);
// Adds each named component in order with AddComponentByName, sharing one
// error string; each failure logs the string's current text as an error.
void AddComponentsByName(GameObject& gameObject, const char* firstComponent, ...);
void AddComponentsByNameV(GameObject& gameObject, const char* firstComponent, va_list names);
// The script constructor: the name ("New Game Object" for null) and a Transform.
GameObject* CreateGameObjectForScript(const char* name);

enum PrimitiveType : int32_t
{
    kPrimitiveSphere = 0,
    kPrimitiveCapsule = 1,
    kPrimitiveCylinder = 2,
    kPrimitiveCube = 3,
    kPrimitivePlane = 4,
    kPrimitiveQuad = 5
};
// A game object named after the primitive with Transform, MeshFilter (the
// built-in mesh), the primitive's collider and MeshRenderer (the default
// material); null for a type outside 0-5.
GameObject* CreatePrimitiveGameObject(int32_t type);

// What the primitive factory asks of the mesh, renderer and material
// modules; each entry may be null (the step is then skipped). Installed by
// those modules at start-up.
struct PrimitiveServices
{
    // The instance ID of the built-in Mesh resource of that name; 0 when missing.
    int32_t (*getBuiltinMesh)(const char* resourceName) = nullptr;
    // MeshFilter::SetSharedMesh by instance ID.
    void (*setSharedMesh)(Nuvex::Component& meshFilter, int32_t meshInstanceID) = nullptr;
    // The default material (the render pipeline's, else the built-in one made
    // from "Standard"), by instance ID.
    int32_t (*getDefaultMaterial)() = nullptr;
    // Renderer::SetMaterial: element `index` of the renderer's materials.
    void (*setMaterial)(Nuvex::Component& renderer, int32_t index, int32_t materialInstanceID) = nullptr;
};
const PrimitiveServices& GetPrimitiveServices();
void SetPrimitiveServices(const PrimitiveServices& services);
