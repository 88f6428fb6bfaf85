#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr uint16_t kMainCameraTag = 5;

GameObject* GameObjectOf(const Object* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->Is<Nuvex::Component>())
        return static_cast<const Nuvex::Component*>(object)->GetGameObjectPtr();
    if (object->Is<GameObject>())
        return const_cast<GameObject*>(static_cast<const GameObject*>(object));
    return nullptr;
}

Transform* TransformOfGameObject(const GameObject& gameObject)
{
    return static_cast<Transform*>(gameObject.FindComponentOfType(TypeOf<Transform>()));
}

void AppendDerived(const GameObject& gameObject, const NativeTypeRecord* type, ComponentPtrArray& out)
{
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        if (IsDerivedFromTypeIndex(gameObject.GetComponentPairAtIndex(i).typeIndex, type))
            out.push_back(&gameObject.GetComponentAtIndex(i));
}

// Pre-order over the hierarchy with an explicit stack (deep hierarchies).
template<typename Visit>
void ForEachInHierarchy(GameObject& root, Visit visit)
{
    std::vector<GameObject*> stack{&root};
    while (!stack.empty())
    {
        GameObject* gameObject = stack.back();
        stack.pop_back();
        visit(*gameObject);
        if (Transform* transform = TransformOfGameObject(*gameObject))
        {
            const Transform::TransformComList& children = transform->GetChildren();
            for (size_t i = children.size(); i-- > 0;)
                if (GameObject* child = children[i]->GetGameObjectPtr())
                    stack.push_back(child);
        }
    }
}
} // namespace

core::string ObjectToString(const Object* object)
{
    if (object == nullptr)
        return core::string("null");
    const NativeTypeRecord* type = object->GetType();
    if (type == TypeOf<CodeBehaviour>())
    {
        ScriptingClassPtr klass = GetScriptComponentServices().GetScriptClass(*static_cast<const Nuvex::Component*>(object));
        const char* ns = klass != nullptr ? ScriptingClassGetNamespace(klass) : "";
        const char* name = klass != nullptr ? ScriptingClassGetName(klass) : "";
        if (ns == nullptr || ns[0] == '\0')
            return FormatString("%s (%s)", object->GetName(), name);
        return FormatString("%s (%s.%s)", object->GetName(), ns, name);
    }
    return FormatString("%s (NuvexEngine.%s)", object->GetName(), type->className);
}

core::string GetHierarchyPath(const Object* object)
{
    GameObject* gameObject = GameObjectOf(object);
    Transform* transform = gameObject != nullptr ? TransformOfGameObject(*gameObject) : nullptr;
    if (transform == nullptr)
        return core::string();
    std::vector<const char*> names;
    for (Transform* t = transform; t != nullptr; t = t->GetParent())
        names.push_back(t->GetName());
    core::string path;
    for (size_t i = names.size(); i-- > 0;)
    {
        path += names[i];
        if (i > 0)
            path += "/";
    }
    return path;
}

core::string GetSceneHierarchyPathText(const Object* object)
{
    const core::string path = GetHierarchyPath(object);
    if (path.empty())
        return path;
    return FormatString("Scene hierarchy path \"%s\"", path.c_str());
}

Transform* GetTransformOf(const Object* object)
{
    GameObject* gameObject = GameObjectOf(object);
    return gameObject != nullptr ? TransformOfGameObject(*gameObject) : nullptr;
}

Nuvex::Component* FindComponentInParents(GameObject& gameObject, const NativeTypeRecord* type)
{
    for (GameObject* current = &gameObject; current != nullptr;)
    {
        if (Nuvex::Component* found = current->FindComponentOfType(type))
            return found;
        Transform* transform = TransformOfGameObject(*current);
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        current = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
    return nullptr;
}

void CollectComponentsInChildren(GameObject& gameObject, bool includeInactive, const NativeTypeRecord* type,
                                 ComponentPtrArray& out)
{
    ForEachInHierarchy(gameObject, [&](GameObject& current) {
        if (includeInactive || current.IsActiveInHierarchy())
            AppendDerived(current, type, out);
    });
}

void CollectComponentsInHierarchy(GameObject& gameObject, const NativeTypeRecord* type, ComponentPtrArray& out)
{
    ForEachInHierarchy(gameObject, [&](GameObject& current) { AppendDerived(current, type, out); });
}

Nuvex::Component* FindComponentWithScript(GameObject& gameObject, const NativeTypeRecord* type, Object* script)
{
    if (type != TypeOf<CodeBehaviour>())
        return gameObject.FindComponentOfType(type);
    IScriptComponentServices& services = GetScriptComponentServices();
    ScriptingClassPtr scriptClass = script != nullptr ? services.GetClassOfScript(script) : nullptr;
    if (scriptClass == nullptr)
        return nullptr;
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Nuvex::Component& component = gameObject.GetComponentAtIndex(i);
        if (!component.Is<CodeBehaviour>())
            continue;
        ScriptingClassPtr instanceClass = services.GetScriptClass(component);
        if (instanceClass != nullptr && ScriptingClassIsSubclassOf(instanceClass, scriptClass))
            return &component;
    }
    return nullptr;
}

void BroadcastMessageToActiveGameObjects(const ScriptMessageId& message, MessageData& data)
{
    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<GameObject>(), ids);
    for (int32_t id : ids)
    {
        Object* object = GetLoadedObjectByInstanceID(id);
        if (object == nullptr)
            continue;
        GameObject& gameObject = *static_cast<GameObject*>(object);
        if (gameObject.IsActiveInHierarchy())
            SendMessage(gameObject, message, data);
    }
}

Nuvex::Component* FindMainCamera()
{
    dynamic_array<GameObject*> tagged(kMemTempAlloc);
    GetActiveGameObjects(kTaggedActiveGameObjects, tagged);
    for (GameObject* gameObject : tagged)
    {
        if (gameObject->GetTag() != kMainCameraTag)
            continue;
        Nuvex::Component* camera = gameObject->FindComponentOfType(TypeOf<Camera>());
        if (camera != nullptr && camera->GetEnabled())
            return camera;
    }
    return nullptr;
}
