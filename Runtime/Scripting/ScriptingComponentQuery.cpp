#include "Runtime/Scripting/ScriptingComponentQuery.h"
#include <cstring>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Transform/Transform.h"

namespace
{
using ComponentQueryMatches = dynamic_array<Nuvex::Component*>;

// The script class of a script component (null without one).
ScriptingClassPtr ComponentQueryScriptClassOf(const Nuvex::Component& component)
{
    const CodeScriptCache* cache = static_cast<const CodeBehaviour&>(component).GetScriptCache();
    return cache != nullptr ? cache->GetClass() : nullptr;
}

// The wrapper a component holds, read in place; the bridge makes one only
// on first use.
inline ScriptingObjectPtr ComponentQueryWrapperOf(Nuvex::Component* component)
{
    if (component == nullptr)
        return nullptr;
    if (ScriptingObjectPtr kept = component->GetManagedObjectHandle().object)
        return kept;
    return BindingWrapperOf(component);
}

bool ComponentQueryIsScript(const GameObject::ComponentPair& pair)
{
    return IsDerivedFromTypeIndex(pair.typeIndex, TypeOf<CodeBehaviour>());
}

// The three ways a component matches; each is a small functor so that the
// searches below are compiled once per kind.
struct ComponentQueryEngineTypeMatch
{
    const NativeTypeRecord* type;
    bool operator()(const GameObject::ComponentPair& pair) const { return IsDerivedFromTypeIndex(pair.typeIndex, type); }
};

struct ComponentQueryInterfaceMatch
{
    ScriptingClassPtr klass;
    bool operator()(const GameObject::ComponentPair& pair) const
    {
        ScriptingClassPtr own = ComponentQueryIsScript(pair) ? ComponentQueryScriptClassOf(*pair.component)
                                                             : GetScriptClassForNativeType(pair.component->GetType());
        return own != nullptr && ScriptingClassIsSubclassOf(own, klass);
    }
};

struct ComponentQueryScriptClassMatch
{
    ScriptingClassPtr klass;
    bool operator()(const GameObject::ComponentPair& pair) const
    {
        if (!ComponentQueryIsScript(pair))
            return false;
        ScriptingClassPtr own = ComponentQueryScriptClassOf(*pair.component);
        return own != nullptr && ScriptingClassHasParent(own, klass);
    }
};

Transform* ComponentQueryTransformOf(const GameObject& gameObject)
{
    if (gameObject.GetComponentCount() == 0)
        return nullptr;
    const GameObject::ComponentPair& first = gameObject.GetComponentPairAtIndex(0);
    return IsDerivedFromTypeIndex(first.typeIndex, TypeOf<Transform>()) ? static_cast<Transform*>(first.component) : nullptr;
}

// Visits the matches of one game object in list order; true when `visit`
// asked to stop.
template<typename Match, typename Visit>
bool ComponentQueryVisitGameObject(const GameObject& gameObject, const Match& match, Visit& visit)
{
    const int32_t count = gameObject.GetComponentCount();
    for (int32_t i = 0; i < count; ++i)
    {
        const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
        if (match(pair) && visit(pair.component))
            return true;
    }
    return false;
}

// The game object, then its children in child order, depth first; a child
// is entered only when its own active flag is set or inactive objects count.
// An explicit stack: scene files can hold very deep hierarchies.
template<typename Match, typename Visit>
bool ComponentQueryVisitDownward(GameObject& gameObject, bool includeInactive, const Match& match, Visit& visit)
{
    dynamic_array<GameObject*> pending(kMemTempAlloc);
    pending.push_back(&gameObject);
    while (!pending.empty())
    {
        GameObject* current = pending.back();
        pending.pop_back();
        if (ComponentQueryVisitGameObject(*current, match, visit))
            return true;
        Transform* transform = ComponentQueryTransformOf(*current);
        if (transform == nullptr)
            continue;
        const Transform::TransformComList& children = transform->GetChildren();
        for (size_t i = children.size(); i-- > 0;)
        {
            GameObject* child = children[i]->GetGameObjectPtr();
            if (child != nullptr && (includeInactive || child->IsSelfActive()))
                pending.push_back(child);
        }
    }
    return false;
}

// The game object and its ancestors up to the root; one that is not active
// in the hierarchy is skipped unless inactive objects count, and the walk
// goes on above it.
template<typename Match, typename Visit>
bool ComponentQueryVisitUpward(GameObject& gameObject, bool includeInactive, const Match& match, Visit& visit)
{
    for (GameObject* current = &gameObject; current != nullptr;)
    {
        if ((includeInactive || current->IsActiveInHierarchy()) && ComponentQueryVisitGameObject(*current, match, visit))
            return true;
        Transform* transform = ComponentQueryTransformOf(*current);
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        current = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
    return false;
}

template<typename Match, typename Visit>
void ComponentQueryWalk(const ScriptingComponentQueryRecord& query, const Match& match, Visit& visit)
{
    GameObject& gameObject = *query.gameObject;
    if (!query.recursive)
        ComponentQueryVisitGameObject(gameObject, match, visit);
    else if (query.direction == 1)
        ComponentQueryVisitUpward(gameObject, query.includeInactive, match, visit);
    else if (query.direction == 0)
        ComponentQueryVisitDownward(gameObject, query.includeInactive, match, visit);
}

template<typename Match>
Nuvex::Component* ComponentQueryFindFirst(const ScriptingComponentQueryRecord& query, const Match& match)
{
    Nuvex::Component* found = nullptr;
    auto visit = [&found](Nuvex::Component* component) {
        found = component;
        return true;
    };
    ComponentQueryWalk(query, match, visit);
    return found;
}

template<typename Match>
void ComponentQueryCollect(const ScriptingComponentQueryRecord& query, const Match& match, ComponentQueryMatches& out)
{
    auto visit = [&out](Nuvex::Component* component) {
        if (out.empty())
            out.reserve(10);
        out.push_back(component);
        return false;
    };
    ComponentQueryWalk(query, match, visit);
}

template<typename Match>
ScriptingObjectPtr ComponentQueryRun(const ScriptingComponentQueryRecord& query, ScriptingClassPtr klass, const Match& match)
{
    if (query.firstOnly)
        return BindingWrapperOf(ComponentQueryFindFirst(query, match));

    // Native pointers first; wrappers only for the matches.
    ComponentQueryMatches matches(kMemTempAlloc);
    ComponentQueryCollect(query, match, matches);
    Object* const* objects = reinterpret_cast<Object* const*>(matches.data());
    if (query.resultList != nullptr)
    {
        BindingFillListWithObjects(query.resultList, objects, matches.size());
        return nullptr;
    }
    ScriptingClassPtr elementClass = klass;
    if (!query.typedArray)
    {
        const CoreScriptingClasses* core = GetCoreScriptingClasses();
        elementClass = core != nullptr ? core->component : nullptr;
    }
    return reinterpret_cast<ScriptingObjectPtr>(BindingObjectArrayResult(elementClass, objects, matches.size()));
}
} // namespace

ComponentQueryType ClassifyComponentQueryType(ScriptingClassPtr klass)
{
    ComponentQueryType result;
    result.klass = klass;
    const CodeManager* manager = GetCodeManagerIfExists();
    const NativeTypeRecord* engineType = manager != nullptr ? FindBuiltinClassPair(*manager, klass) : nullptr;
    if (engineType != nullptr)
    {
        result.kind = kComponentQueryEngineType;
        result.engineType = engineType;
    }
    else if (ScriptingClassIsInterface(klass))
    {
        result.kind = kComponentQueryInterface;
    }
    else
    {
        result.kind = kComponentQueryScriptClass;
    }
    return result;
}

namespace
{
// Scripts ask for the same few types over and over: the classification of
// a type object is kept in a small direct-mapped table, valid while the
// script manager's class maps stay the same (every script manager builds
// them anew). Type objects live as long as the process, and the table is a
// static, which the collector scans.
struct ComponentQueryTypeCacheEntry
{
    ScriptingSystemTypeObjectPtr typeObject;
    uint32_t generation;
    ComponentQueryType type;
};
constexpr size_t kComponentQueryTypeCacheSize = 64;
ComponentQueryTypeCacheEntry s_ComponentQueryTypeCache[kComponentQueryTypeCacheSize];

const ComponentQueryType& ClassifyComponentQueryTypeObject(ScriptingSystemTypeObjectPtr typeObject)
{
    const uint32_t generation = GetBuiltinScriptingClassesGeneration();
    ComponentQueryTypeCacheEntry& entry =
        s_ComponentQueryTypeCache[(reinterpret_cast<uintptr_t>(typeObject) >> 4) & (kComponentQueryTypeCacheSize - 1)];
    if (entry.typeObject != typeObject || entry.generation != generation)
    {
        entry.type = ClassifyComponentQueryType(ScriptingTypeObjectGetClass(typeObject));
        entry.typeObject = typeObject;
        entry.generation = generation;
    }
    return entry.type;
}
} // namespace

ScriptingObjectPtr ScriptingComponentQuery(const ScriptingComponentQueryRecord& query, ScriptingExceptionPtr* error)
{
    if (query.type == nullptr)
    {
        *error = ScriptingCreateArgumentException("Type cannot be null.");
        return nullptr;
    }
    const ComponentQueryType type = ClassifyComponentQueryTypeObject(query.type);
    switch (type.kind)
    {
        case kComponentQueryEngineType:
            // GetComponent's form: the game object's own list, first match.
            if (query.firstOnly && !query.recursive)
                return ComponentQueryWrapperOf(query.gameObject->FindComponentOfType(type.engineType));
            return ComponentQueryRun(query, type.klass, ComponentQueryEngineTypeMatch{type.engineType});
        case kComponentQueryInterface:
            return ComponentQueryRun(query, type.klass, ComponentQueryInterfaceMatch{type.klass});
        default:
            return ComponentQueryRun(query, type.klass, ComponentQueryScriptClassMatch{type.klass});
    }
}

ScriptingObjectPtr ScriptingComponentQueryOrRaise(const ScriptingComponentQueryRecord& query)
{
    ScriptingExceptionPtr error = nullptr;
    ScriptingObjectPtr result = ScriptingComponentQuery(query, &error);
    BindingRaiseIfSet(error);
    return result;
}

ScriptingObjectPtr ScriptingGetComponentFast(GameObject& gameObject, ScriptingSystemTypeObjectPtr type)
{
    if (type != nullptr)
    {
        const ComponentQueryType& kind = ClassifyComponentQueryTypeObject(type);
        if (kind.kind == kComponentQueryEngineType)
            return ComponentQueryWrapperOf(gameObject.FindComponentOfType(kind.engineType));
    }
    ScriptingComponentQueryRecord query;
    query.gameObject = &gameObject;
    query.type = type;
    query.firstOnly = true;
    query.includeInactive = true;
    query.typedArray = true;
    return ScriptingComponentQueryOrRaise(query);
}

namespace Scripting
{
ScriptingObjectPtr GetScriptingWrapperOfComponentOfGameObject(GameObject& gameObject, const char* name)
{
    const NativeTypeRecord* engineType = FindTypeByName(name);
    if (engineType != nullptr && engineType->IsDerivedFrom(TypeOf<Nuvex::Component>()))
        return BindingWrapperOf(gameObject.FindComponentOfType(engineType));

    ScriptingClassPtr klass = nullptr;
    if (CodeScript* script = FindCodeScriptByFullName(name))
        klass = script->GetClass();
    if (klass == nullptr && name[0] != '\0')
    {
        // The class of the last script component whose full class name is
        // the name.
        for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
            if (!ComponentQueryIsScript(pair))
                continue;
            const CodeBehaviour& behaviour = static_cast<const CodeBehaviour&>(*pair.component);
            if (strcmp(behaviour.GetScriptFullClassName().c_str(), name) == 0 && ComponentQueryScriptClassOf(behaviour) != nullptr)
                klass = ComponentQueryScriptClassOf(behaviour);
        }
    }
    if (klass == nullptr)
        return nullptr;

    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
        if (!ComponentQueryIsScript(pair))
            continue;
        const CodeBehaviour& behaviour = static_cast<const CodeBehaviour&>(*pair.component);
        ScriptingObjectPtr instance = behaviour.GetInstance();
        if (instance != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(instance), klass))
            return instance;
    }
    return nullptr;
}

bool SendScriptingMessage(GameObject& gameObject, const char* methodName, ScriptingObjectPtr value)
{
    if (!gameObject.IsActiveInHierarchy())
        return false;
    if ((GetExecutionRestrictions() & kForbidSendMessage) != 0)
        DebugStringToFile("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate.", kLogModeScriptingWarning,
                          gameObject.GetInstanceID());

    LazyScriptMethodCache* methods = GetLazyScriptMethodCache();
    const int32_t gameObjectID = gameObject.GetInstanceID();
    bool received = false;
    // The receivers run script code that may add or remove components: the
    // list is read afresh at every step.
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
        if (!ComponentQueryIsScript(pair))
            continue;
        CodeBehaviour& behaviour = static_cast<CodeBehaviour&>(*pair.component);
        ScriptingObjectPtr instance = behaviour.GetInstance();
        if (instance == nullptr)
            continue;
        ScriptingClassPtr klass = ScriptingObjectGetClass(instance);
        ScriptingMethodPtr method = methods != nullptr ? methods->Lookup(klass, methodName) : ScriptingFindMethodByName(klass, methodName);
        if (method == nullptr || !ScriptingMethodIsInstance(method))
            continue;
        behaviour.CallMethodMaybeCoroutine(method, value);
        received = true;
        if (GetLoadedObjectByInstanceID(gameObjectID) != &gameObject)
            return true;
    }
    return received;
}
} // namespace Scripting
