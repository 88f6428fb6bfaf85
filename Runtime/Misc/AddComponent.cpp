#include "Runtime/Misc/AddComponent.h"
#include <cstring>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/ComponentRequirements.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr uint32_t kGeneratedPrefabFlags = 0x110000; // hide flag 8 (not editable) and persistent

void SetError(core::string* error, const core::string& text)
{
    if (error != nullptr)
        *error = text;
}

bool IsAlive(const Object* object, int32_t instanceID)
{
    return instanceID != 0 && GetLoadedObjectByInstanceID(instanceID) == object;
}

// The managed class a pending entry stands for.
ScriptingClassPtr ManagedClassOfEntry(const ComponentToAdd& entry)
{
    if (entry.scriptClass != nullptr)
        return entry.scriptClass;
    return GetScriptComponentServices().GetManagedClassForNativeType(entry.type);
}

bool AnyComponentDerivesFrom(const GameObject& gameObject, const NativeTypeRecord* type)
{
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        if (IsDerivedFromTypeIndex(gameObject.GetComponentPairAtIndex(i).typeIndex, type))
            return true;
    return false;
}

bool AnyPendingDerivesFrom(const ComponentToAddList& pending, const NativeTypeRecord* type)
{
    for (const ComponentToAdd& entry : pending)
        if (entry.type->IsDerivedFrom(type))
            return true;
    return false;
}

// Fails for an abstract requirement, naming the classes that could satisfy it.
bool CheckRequiredTypeAddable(const GameObject& gameObject, const NativeTypeRecord* required, core::string* error)
{
    if (!required->isAbstract)
        return true;
    if (error != nullptr)
    {
        NativeTypeRecordArray candidates(kMemTempAlloc);
        FindAllDerivedClasses(required, candidates, true);
        core::string list;
        for (size_t i = 0; i < candidates.size(); ++i)
        {
            if (i > 0)
                list += " or ";
            list += "'";
            list += candidates[i]->className;
            list += "'";
        }
        *error = FormatString("Adding component failed. Add required component of type %s to the game object '%s' first.",
                              list.c_str(), gameObject.GetName());
    }
    return false;
}

bool CheckScriptAddable(Object* script, core::string* error)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    if (script == nullptr)
    {
        SetError(error, core::string("Can't add script behaviour because the script couldn't be found."));
        return false;
    }
    const int32_t status = services.GetClassOfScript(script) != nullptr ? services.GetScriptClassStatus(script)
                                                                          : kScriptClassNotCompiled;
    const char* name = services.GetScriptName(script);
    const char* format = nullptr;
    switch (status)
    {
        case kScriptClassUsable:
            return true;
        case kScriptClassNameMismatch:
            format = "Can't add script behaviour %s. The scripts file name does not match the name of the class defined in the script!";
            break;
        case kScriptClassInterface:
            format = "Can't add script behaviour %s. The script can't be an interface!";
            break;
        case kScriptClassAbstract:
            format = "Can't add script behaviour %s. The script class can't be abstract!";
            break;
        case kScriptClassNotCompiled:
            format = "Script %s has not finished compilation yet. Please wait until compilation of the script has finished and try again.";
            break;
        case kScriptClassGeneric:
            format = "Can't add script behaviour %s. Generic CodeBehaviours are not supported!";
            break;
        default:
            format = "Can't add script behaviour %s. The script needs to derive from CodeBehaviour!";
            break;
    }
    if (error != nullptr)
        *error = FormatString(format, name);
    return false;
}

bool CollectScriptRules(GameObject& gameObject, ScriptingClassPtr scriptClass, ComponentToAddList& toAdd,
                        ComponentToAddList& pending, core::string* error)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    Object* script = services.FindScriptForClass(scriptClass);
    if (script != nullptr && !CheckScriptAddable(script, error))
        return false;

    // Single-instance rule.
    ScriptingClassPtr disallowing =
        scriptClass != nullptr ? services.GetParentTypeDisallowingMultipleInclusion(scriptClass) : nullptr;
    if (disallowing != nullptr)
    {
        for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            Nuvex::Component& existing = gameObject.GetComponentAtIndex(i);
            if (!existing.Is<CodeBehaviour>())
                continue;
            ScriptingClassPtr existingClass = services.GetScriptClass(existing);
            if (existingClass == nullptr || !ScriptingClassIsSubclassOf(existingClass, disallowing))
                continue;
            if (error != nullptr)
            {
                const char* name = script != nullptr ? services.GetScriptName(script) : ScriptingClassGetName(scriptClass);
                if (existingClass == disallowing)
                    *error = FormatString("Can't add '%s' to %s because a '%s' is already added to the game object!", name,
                                          gameObject.GetName(), ScriptingClassGetName(existingClass));
                else
                    *error = FormatString("Can't add '%s' to %s because a '%s' is already added to the game object!\n"
                                          "A GameObject can only contain one '%s' component.",
                                          name, gameObject.GetName(), ScriptingClassGetName(existingClass),
                                          ScriptingClassGetName(disallowing));
            }
            return false;
        }
    }

    // Script requirements.
    if (scriptClass == nullptr)
        return true;
    dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)> required(kMemTempAlloc);
    services.GetRequiredComponents(scriptClass, required);
    for (ScriptingClassPtr requiredClass : required)
    {
        if (requiredClass == nullptr)
            continue;
        bool satisfied = false;
        for (const ComponentToAdd& entry : pending)
        {
            ScriptingClassPtr entryClass = ManagedClassOfEntry(entry);
            if (entryClass != nullptr && ScriptingClassIsSubclassOf(entryClass, requiredClass))
            {
                satisfied = true;
                break;
            }
        }
        for (int32_t i = 0; !satisfied && i < gameObject.GetComponentCount(); ++i)
            satisfied = ComponentMatchesScriptClass(gameObject.GetComponentAtIndex(i), requiredClass);
        if (satisfied)
            continue;

        const char* ns = ScriptingClassGetNamespace(requiredClass);
        const bool engineNamespace =
            ns != nullptr && (strcasecmp(ns, "NuvexEngine") == 0 || strncmp(ns, "NuvexEngine.", 12) == 0);
        const NativeTypeRecord* nativeType = engineNamespace ? FindTypeByName(ScriptingClassGetName(requiredClass)) : nullptr;
        const NativeTypeRecord* addType = nullptr;
        ScriptingClassPtr addClass = nullptr;
        if (nativeType != nullptr && nativeType->IsDerivedFrom(TypeOf<Nuvex::Component>()))
        {
            addType = nativeType;
        }
        else
        {
            Object* requiredScript = services.FindScriptForClass(requiredClass);
            if (requiredScript == nullptr)
                continue; // nothing could satisfy it: treated as satisfied
            addType = TypeOf<CodeBehaviour>();
            addClass = services.GetClassOfScript(requiredScript);
        }
        if (!CheckRequiredTypeAddable(gameObject, addType, error) ||
            !CollectComponentsToAdd(gameObject, addType, addClass, toAdd, pending, error))
            return false;
    }
    return true;
}

Nuvex::Component* ProduceComponent(const NativeTypeRecord* type, core::string* error)
{
    Object* made = ProduceObject(TypeOf<Nuvex::Component>(), type, 0, kMemBaseObject, kCreateObjectDefault);
    if (made == nullptr)
    {
        if (error != nullptr)
            *error = FormatString("Failure to create component of type '%s' (0x%08X)", type->className,
                                  static_cast<uint32_t>(type->persistentTypeID));
        return nullptr;
    }
    made->Reset();
    return static_cast<Nuvex::Component*>(made);
}

const char* RemovalName(const Nuvex::Component& component, core::string& storage)
{
    if (component.Is<CodeBehaviour>())
    {
        if (const char* name = GetScriptClassNameOf(component))
        {
            storage = name;
            storage += " (Script)";
            return storage.c_str();
        }
    }
    return component.GetType()->className;
}
} // namespace

Nuvex::Component* AddComponentWithDependencies(GameObject& gameObject, const NativeTypeRecord* type,
                                               ScriptingClassPtr scriptClass, core::string* error)
{
    if (type == nullptr)
        return nullptr;
    ComponentToAddList pending(kMemTempAlloc);
    ComponentToAddList toAdd(kMemTempAlloc);
    if (!CollectComponentsToAdd(gameObject, type, scriptClass, toAdd, pending, error) || toAdd.empty())
        return nullptr;

    IScriptComponentServices& services = GetScriptComponentServices();
    Nuvex::Component* last = nullptr;
    for (const ComponentToAdd& entry : toAdd)
    {
        Object* script = entry.scriptClass != nullptr ? services.FindScriptForClass(entry.scriptClass) : nullptr;
        if (error != nullptr)
        {
            core::string entryError;
            last = AddComponentInternal(gameObject, entry.type, entry.scriptClass, script, &entryError);
            *error += entryError;
        }
        else
        {
            last = AddComponentInternal(gameObject, entry.type, entry.scriptClass, script, nullptr);
        }
    }
    return last;
}

bool CollectComponentsToAdd(GameObject& gameObject, const NativeTypeRecord* type, ScriptingClassPtr scriptClass,
                            ComponentToAddList& toAdd, ComponentToAddList& pending, core::string* error)
{
    if ((gameObject.GetActivationState() & kGameObjectBeingDestroyed) != 0)
    {
        SetError(error, core::string("Can't add component to object that is being destroyed."));
        return false;
    }
    if (!type->IsDerivedFrom(TypeOf<Nuvex::Component>()))
    {
        if (error != nullptr)
            *error = FormatString("Can't add component because '%s' is not derived from Component.", type->className);
        return false;
    }
    if (Nuvex::Component* existing = FindConflictingComponent(gameObject, type))
    {
        if (error != nullptr)
            *error = FormatString("Can't add component '%s' to %s because it conflicts with the existing '%s' derived component!",
                                  type->className, gameObject.GetName(), existing->GetType()->className);
        return false;
    }
    if (!pending.empty())
    {
        const NativeTypeRecordSet conflicts = FindConflictingComponentTypes(type);
        for (const ComponentToAdd& entry : pending)
        {
            for (const NativeTypeRecord* conflict : conflicts)
            {
                if (!entry.type->IsDerivedFrom(conflict))
                    continue;
                if (error != nullptr)
                    *error = FormatString("Can't add component '%s' to %s because it conflicts with the '%s' derived component!",
                                          type->className, gameObject.GetName(), conflict->className);
                return false;
            }
        }
    }
    if (!PassesUniquenessAndConflictRules(gameObject, type))
    {
        if (error != nullptr)
            *error = FormatString("Can't add component '%s' to %s because such a component is already added to the game object!",
                                  type->className, gameObject.GetName());
        return false;
    }
    if ((gameObject.GetFlagsWord() & kGeneratedPrefabFlags) == kGeneratedPrefabFlags)
    {
        if (error != nullptr)
            *error = FormatString("Can't add component '%s' to %s because the game object is a generated prefab and can only be "
                                  "modified through an AssetPostprocessor.",
                                  type->className, gameObject.GetName());
        return false;
    }
    if (type->isAbstract)
    {
        if (error != nullptr)
            *error = FormatString("Cannot add component of type '%s' because it is abstract. Add component of type that is "
                                  "derived from '%s' instead.",
                                  type->className, type->className);
        return false;
    }

    pending.push_back(ComponentToAdd{type, scriptClass});

    // Native requirements. The set is copied: collecting a requirement can
    // not change the tables, but the copy keeps the walk independent of them.
    const NativeTypeRecordSet required = FindRequiredComponentTypes(type);
    for (const NativeTypeRecord* requirement : required)
    {
        if (AnyComponentDerivesFrom(gameObject, requirement) || AnyPendingDerivesFrom(pending, requirement))
            continue;
        if (!CheckRequiredTypeAddable(gameObject, requirement, error) ||
            !CollectComponentsToAdd(gameObject, requirement, nullptr, toAdd, pending, error))
            return false;
    }

    if (type == TypeOf<CodeBehaviour>() && !CollectScriptRules(gameObject, scriptClass, toAdd, pending, error))
        return false;

    toAdd.push_back(ComponentToAdd{type, scriptClass});
    return true;
}

Nuvex::Component* FindConflictingComponent(const GameObject& gameObject, const NativeTypeRecord* type)
{
    const NativeTypeRecordSet conflicts = FindConflictingComponentTypes(type);
    if (conflicts.empty())
        return nullptr;
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
        for (const NativeTypeRecord* conflict : conflicts)
            if (IsDerivedFromTypeIndex(pair.typeIndex, conflict))
                return pair.component;
    }
    return nullptr;
}

int32_t CountComponentsDerivedFrom(const GameObject& gameObject, const NativeTypeRecord* type)
{
    int32_t count = 0;
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        count += IsDerivedFromTypeIndex(gameObject.GetComponentPairAtIndex(i).typeIndex, type) ? 1 : 0;
    return count;
}

bool PassesUniquenessAndConflictRules(const GameObject& gameObject, const NativeTypeRecord* type)
{
    if (type == nullptr)
        return false;
    if (CountComponentsDerivedFrom(gameObject, type) > 0 && !IsMultipleInstancesAllowed(type))
        return false;
    return FindConflictingComponent(gameObject, type) == nullptr;
}

Nuvex::Component* AddComponentInternal(GameObject& gameObject, const NativeTypeRecord* type,
                                       ScriptingClassPtr scriptClass, Object* script, core::string* error)
{
    if (type == nullptr)
        return nullptr;
    if (type == TypeOf<Transform>() && gameObject.FindComponentOfExactType(TypeOf<Transform>()) != nullptr)
    {
        if (error != nullptr)
            *error = FormatString("Can't add a %s component because one is already added.", "Transform");
        return nullptr;
    }
    Nuvex::Component* component = ProduceComponent(type, error);
    if (component == nullptr)
        return nullptr;
    const int32_t instanceID = component->GetInstanceID();

    if (type->IsDerivedFrom(TypeOf<Transform>()))
    {
        if (gameObject.FindComponentOfType(TypeOf<Transform>()) != nullptr)
        {
            gameObject.ReplaceTransformComponent(component);
            static_cast<Transform*>(component)->ResetAfterReplacement();
        }
        else
        {
            gameObject.AddComponentAtFront(component);
            component->Reset();
            component->ResetToDefaults();
        }
    }
    else
    {
        gameObject.AddComponentAtEnd(component);
        if (type->IsDerivedFrom(TypeOf<CodeBehaviour>()))
        {
            GetScriptComponentServices().AssignScript(*component, script, scriptClass);
            if (!IsAlive(component, instanceID))
                return nullptr;
        }
        component->Reset();
        component->ResetToDefaults();
        if (type->IsDerivedFrom(TypeOf<CodeBehaviour>()) && !IsAlive(component, instanceID))
            return nullptr;
    }

    MessageData data(component, TypeOf<Nuvex::Component>());
    SendMessage(gameObject, kOnDidAddComponent, data);
    if (!IsAlive(component, instanceID))
        return nullptr;
    component->PostLoadSetup(4);
    return IsAlive(component, instanceID) ? component : nullptr;
}

Nuvex::Component* AddComponentNoMessages(GameObject& gameObject, const NativeTypeRecord* type)
{
    Nuvex::Component* component = ProduceComponent(type, nullptr);
    if (component == nullptr)
        return nullptr;
    gameObject.AppendComponentPair(component);
    component->Reset();
    component->ResetToDefaults();
    component->PostLoadSetup(4);
    return component;
}

Nuvex::Component* AddComponentByName(GameObject& gameObject, const char* className, core::string* error)
{
    if (className == nullptr)
        return nullptr;
    if (strncmp(className, "NuvexEngine.", 12) == 0)
        className += 12;
    const NativeTypeRecord* type = FindTypeByName(className);
    if (type != nullptr && type->IsDerivedFrom(TypeOf<Nuvex::Component>()))
        return AddComponentWithDependencies(gameObject, type, nullptr, error);
    IScriptComponentServices& services = GetScriptComponentServices();
    if (Object* script = services.FindScriptByClassName(className))
        return AddComponentWithDependencies(gameObject, TypeOf<CodeBehaviour>(), services.GetClassOfScript(script), error);
    if (error != nullptr)
    {
        if (type != nullptr)
            *error = FormatString("Can't add component because '%s' is not derived from Component.", className);
        else
            *error = FormatString("Can't add component because class '%s' doesn't exist!", className);
    }
    return nullptr;
}

ScriptingObjectPtr CodeAddComponentWithType(GameObject& gameObject, ScriptingSystemTypeObjectPtr typeObject)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    const int32_t gameObjectID = gameObject.GetInstanceID();
    ScriptingClassPtr klass = typeObject != nullptr ? ScriptingTypeObjectGetClass(typeObject) : nullptr;
    if (klass == nullptr)
    {
        DebugStringToFile("AddComponent asking for invalid type", kLogModeScriptingWarning, gameObjectID);
        return nullptr;
    }
    ScriptingClassPtr codeBehaviour = services.GetCodeBehaviourClass();
    core::string error;
    Nuvex::Component* component = nullptr;
    if (codeBehaviour != nullptr && klass == codeBehaviour)
    {
        DebugStringToFile("AddComponent with CodeBehaviour is not allowed. Create a class that derives from CodeBehaviour and "
                          "add it instead.",
                          kLogModeError, gameObjectID);
        return nullptr;
    }
    if (codeBehaviour != nullptr && ScriptingClassIsSubclassOf(klass, codeBehaviour))
    {
        if (services.FindScriptForClass(klass) == nullptr)
            services.CreateScriptForClass(klass);
        component = AddComponentWithDependencies(gameObject, TypeOf<CodeBehaviour>(), klass, &error);
    }
    else
    {
        const NativeTypeRecord* type = FindTypeByName(ScriptingClassGetName(klass));
        if (type == nullptr)
        {
            const core::string text =
                FormatString("AddComponent asking for \"%s\" which is not a Nuvex engine type.", ScriptingClassGetName(klass));
            DebugStringToFile(text.c_str(), kLogModeScriptingWarning, gameObjectID);
            return nullptr;
        }
        component = AddComponentWithDependencies(gameObject, type, nullptr, &error);
    }
    if (component != nullptr)
        return services.GetOrCreateManagedWrapper(*component);
    if (!error.empty())
        DebugStringToFile(error.c_str(), kLogModeLog,
                          GetLoadedObjectByInstanceID(gameObjectID) != nullptr ? gameObjectID : 0);
    return nullptr;
}

bool CanRemoveComponent(const Nuvex::Component& component, core::string* error)
{
    const NativeTypeRecord* ignore = component.Is<Transform>() ? TypeOf<Transform>() : nullptr;
    return CanRemoveComponentIgnoring(component, ignore, error);
}

bool CanRemoveComponentIgnoring(const Nuvex::Component& component, const NativeTypeRecord* ignore, core::string* error)
{
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->GetComponentIndex(&component) < 0)
        return false;
    const NativeTypeRecord* type = component.GetType();
    if (type == TypeOf<Transform>())
    {
        if (error != nullptr)
            *error = FormatString("Can't destroy Transform component of '%s'. If you want to destroy the game object, please call "
                                  "'Destroy' on the game object instead. Destroying the transform component is not allowed.",
                                  gameObject->GetName());
        return false;
    }

    IScriptComponentServices& services = GetScriptComponentServices();
    const bool isScript = type == TypeOf<CodeBehaviour>();
    ScriptingClassPtr ownClass = isScript ? services.GetScriptClass(component) : nullptr;
    core::string dependents;
    int32_t dependentCount = 0;
    int32_t sameKind = 0;
    for (int32_t i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        const Nuvex::Component& other = gameObject->GetComponentAtIndex(i);
        const NativeTypeRecord* otherType = other.GetType();
        for (const NativeTypeRecord* requirement : FindRequiredComponentTypes(otherType))
        {
            if (!type->IsDerivedFrom(requirement) || (ignore != nullptr && ignore->IsDerivedFrom(requirement)))
                continue;
            if (dependentCount++ > 0)
                dependents += ", ";
            dependents += otherType->className;
            break;
        }
        if (otherType == TypeOf<CodeBehaviour>())
        {
            ScriptingClassPtr otherClass = services.GetScriptClass(other);
            sameKind += isScript && otherClass != nullptr && otherClass == ownClass ? 1 : 0;
        }
        else
        {
            sameKind += otherType == type ? 1 : 0;
        }
    }
    if (dependentCount > 0 && sameKind < 2)
    {
        if (error != nullptr)
        {
            core::string storage;
            *error = FormatString("Can't remove %s because %s depends on it", RemovalName(component, storage),
                                  dependents.c_str());
        }
        return false;
    }
    if (error != nullptr)
        error->clear();
    return true;
}
