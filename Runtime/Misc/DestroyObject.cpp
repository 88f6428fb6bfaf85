#include "Runtime/Misc/DestroyObject.h"
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/Interfaces/EngineComponentClasses.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AddComponent.h"
#include "Runtime/Misc/BatchDeleteObjects.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr int32_t kHideFlagDontDestroyFromScript = 64;
constexpr int32_t kDeactivateForDestroy = 1;
constexpr int32_t kDeactivateHierarchyForDestroy = 2;

const char* const kDestroyedMultipleTimes =
    "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
const char* const kGameObjectBeingActivated = "Cannot destroy GameObject while it is being activated or deactivated.";

GameObjectDestroyHook s_DestroyHook = nullptr;
DeletionBatchObserver s_BatchObserver = nullptr;

void LogError(const char* text, int32_t instanceID)
{
    DebugStringToFile(text, kLogModeError, instanceID);
}

bool StillResolvesTo(const Object* object, int32_t instanceID)
{
    return GetLoadedObjectByInstanceID(instanceID) == object;
}

Transform* TransformOf(const GameObject& gameObject)
{
    return static_cast<Transform*>(gameObject.FindComponentOfType(TypeOf<Transform>()));
}

void DestroyComponentChecked(Nuvex::Component& component, bool skipRemovalCheck)
{
    const int32_t instanceID = component.GetInstanceID();
    if (component.Is<CodeBehaviour>() && GetScriptComponentServices().IsScriptComponentBeingDestroyed(component))
    {
        LogError(kDestroyedMultipleTimes, 0);
        return;
    }
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr)
    {
        component.WillDestroyComponent();
        if (StillResolvesTo(&component, instanceID))
            DestroyObjectImmediateInternal(&component);
        return;
    }
    if ((GetExecutionRestrictions() & kForbidDestroyImmediate) != 0)
    {
        LogError("Destroying components immediately is not permitted during physics trigger/contact, animation event "
                 "callbacks or OnValidate. You must use Destroy instead.",
                 instanceID);
        return;
    }
    if ((gameObject->GetActivationState() & kGameObjectBeingDestroyed) != 0)
    {
        LogError(kDestroyedMultipleTimes, 0);
        return;
    }
    if ((gameObject->GetActivationState() & kGameObjectActivationPassMask) != 0)
    {
        LogError("Cannot destroy Component while GameObject is being activated or deactivated.", gameObject->GetInstanceID());
        return;
    }
    core::string error;
    if (!skipRemovalCheck && !CanRemoveComponent(component, &error))
    {
        LogError(error.c_str(), instanceID);
        return;
    }
    if (component.Is<Transform>())
    {
        const char* className = component.GetType()->className;
        error = FormatString("Can't destroy %s component of '%s'. If you want to destroy the game object, please call 'Destroy' "
                             "on the game object instead. Destroying the %s component is not allowed.",
                             className, gameObject->GetName(), className);
        LogError(error.c_str(), instanceID);
        return;
    }
    if (gameObject->IsActiveInHierarchy())
    {
        component.Deactivate(kDeactivateForDestroy);
        if (!StillResolvesTo(&component, instanceID))
            return;
    }
    component.WillDestroyComponent();
    if (!StillResolvesTo(&component, instanceID))
        return;
    // Script code may have moved or removed the component meanwhile: look
    // its game object up again.
    GameObject* owner = component.GetGameObjectPtr();
    const int32_t index = owner != nullptr ? owner->GetComponentIndex(&component) : -1;
    if (index < 0)
        LogError("Component Removing internal failure", 0);
    else
        owner->RemoveComponentAtIndex(index);
    DestroyObjectImmediateInternal(&component);
}

void DestroyGameObjectChecked(GameObject& gameObject)
{
    const int32_t instanceID = gameObject.GetInstanceID();
    if ((GetExecutionRestrictions() & kForbidDestroyImmediate) != 0)
    {
        LogError("Destroying GameObjects immediately is not permitted during physics trigger/contact, animation event "
                 "callbacks or OnValidate. You must use Destroy instead.",
                 instanceID);
        return;
    }
    if ((gameObject.GetActivationState() & kGameObjectBeingDestroyed) != 0)
    {
        LogError(kDestroyedMultipleTimes, 0);
        return;
    }
    if ((gameObject.GetActivationState() & kGameObjectActivationPassMask) != 0)
    {
        LogError(kGameObjectBeingActivated, instanceID);
        return;
    }
    if (Transform* transform = TransformOf(gameObject))
    {
        Transform* parent = transform->GetParent();
        GameObject* parentObject = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
        if (parentObject != nullptr &&
            (parentObject->GetActivationState() & (kGameObjectActivating | kGameObjectDeactivating)) != 0)
        {
            LogError("Cannot destroy GameObject while it's parent is being activated or deactivated.", instanceID);
            return;
        }
    }
    DestroyGameObjectHierarchy(gameObject);
}

void AppendToBatch(DeletionBatch& batch, Object* object)
{
    if (batch.count == batch.capacity)
    {
        FlushDeletionBatch(batch);
        BeginDeletionBatch(batch, kMaxDeletionBatchSize);
    }
    if (object->IsPersistent())
        GetPersistentManager().MakeObjectUnpersistent(object->GetInstanceID(), 1);
    batch.objects[batch.count++] = object;
}

bool IsMarked(const GameObject& gameObject)
{
    return (gameObject.GetActivationState() & kGameObjectBeingDestroyed) != 0;
}
} // namespace

void SetGameObjectDestroyHook(GameObjectDestroyHook hook)
{
    s_DestroyHook = hook;
}

void SetDeletionBatchObserver(DeletionBatchObserver observer)
{
    s_BatchObserver = observer;
}

void BeginDeletionBatch(DeletionBatch& batch, uint32_t requested)
{
    batch.capacity = requested < kMaxDeletionBatchSize ? requested : kMaxDeletionBatchSize;
    if (batch.capacity == 0)
        batch.capacity = 1;
    batch.objects = static_cast<Object**>(NUVEX_MALLOC(kMemTempAlloc, sizeof(Object*) * batch.capacity));
    batch.count = 0;
    if (batch.objects == nullptr)
        batch.capacity = 0;
}

namespace
{
// Destroys the batch's objects under the object lock. With `instanceIDs`, an
// entry is destroyed only while its ID still resolves to it: deleting one
// object of the batch may already have taken another with it.
void FlushDeletionBatchChecked(DeletionBatch& batch, const int32_t* instanceIDs)
{
    if (batch.objects == nullptr)
        return;
    if (s_BatchObserver != nullptr)
        s_BatchObserver(batch.count);
    // With the deletion thread running, only the pre-deletion (unregistering)
    // happens here, under the lock, so no thread can find a deleted object by
    // its ID any more; destructors and frees run on that thread.
    const bool deferred = IsBatchDeleteThreadRunning();
    {
        ObjectLockScope lock;
        for (uint32_t i = 0; i < batch.count; ++i)
        {
            Object* object = batch.objects[i];
            if (object == nullptr)
                continue;
            if (instanceIDs != nullptr && GetLoadedObjectByInstanceID(instanceIDs[i]) != object)
            {
                batch.objects[i] = nullptr;
                continue;
            }
            if (deferred)
                UnregisterObject(object);
            else
                DestroyObjectWithoutLock(object);
        }
    }
    if (deferred)
        SubmitBatchDeleteRecord(batch.objects, batch.count);
    NUVEX_FREE(kMemTempAlloc, batch.objects);
    batch.objects = nullptr;
    batch.count = 0;
    batch.capacity = 0;
}
}

void FlushDeletionBatch(DeletionBatch& batch)
{
    FlushDeletionBatchChecked(batch, nullptr);
}

void DeleteObjectsByInstanceID(const int32_t* instanceIDs, size_t count)
{
    for (size_t first = 0; first < count; first += kMaxDeletionBatchSize)
    {
        const size_t n = count - first < kMaxDeletionBatchSize ? count - first : kMaxDeletionBatchSize;
        DeletionBatch batch;
        BeginDeletionBatch(batch, static_cast<uint32_t>(n));
        for (size_t i = 0; i < n && batch.count < batch.capacity; ++i)
            batch.objects[batch.count++] = GetLoadedObjectByInstanceID(instanceIDs[first + i]);
        FlushDeletionBatchChecked(batch, instanceIDs + first);
    }
}

void DestroyObjectHighLevelChecked(Object* object, bool skipRemovalCheck)
{
    if (object == nullptr)
        return;
    if (object->Is<Nuvex::Component>())
    {
        DestroyComponentChecked(*static_cast<Nuvex::Component*>(object), skipRemovalCheck);
        return;
    }
    if (object->Is<GameObject>())
    {
        DestroyGameObjectChecked(*static_cast<GameObject*>(object));
        return;
    }
    IAssetBundle* assetBundles = GetAssetBundleInterface();
    if (assetBundles != nullptr && assetBundles->IsAssetBundleType(object->GetType()))
    {
        LogError("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an AssetBundle.",
                 object->GetInstanceID());
        return;
    }
    DestroyObjectImmediateInternal(object);
}

bool CheckDestroyAllowedFromScript(Object* object)
{
    if (object == nullptr || (object->GetHideFlags() & kHideFlagDontDestroyFromScript) == 0)
        return true;
    const core::string text = FormatString("Destroying object \"%s\" is not allowed at this time.", object->GetName());
    LogError(text.c_str(), object->GetInstanceID());
    return false;
}

void DestroyGameObjectHierarchy(GameObject& root)
{
    root.Deactivate(kDeactivateHierarchyForDestroy);

    // Marking pass, pre-order, children in child order; an explicit stack so
    // that deep hierarchies do not exhaust the thread's stack.
    uint32_t count = 0;
    std::vector<GameObject*> refused;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty())
    {
        GameObject* gameObject = stack.back();
        stack.pop_back();
        if (gameObject->IsActivating())
        {
            LogError(kGameObjectBeingActivated, gameObject->GetInstanceID());
            if (gameObject != &root)
                refused.push_back(gameObject);
            continue;
        }
        if (s_DestroyHook != nullptr)
            s_DestroyHook(*gameObject);
        gameObject->WillDestroyGameObject();
        count += static_cast<uint32_t>(gameObject->GetComponentCount()) + 1;
        if (Transform* transform = TransformOf(*gameObject))
        {
            const Transform::TransformComList& children = transform->GetChildren();
            for (size_t i = children.size(); i-- > 0;)
                if (GameObject* child = children[i]->GetGameObjectPtr())
                    stack.push_back(child);
        }
    }

    if (Transform* transform = TransformOf(root))
        transform->RemoveFromParent(1);

    // A descendant that refused stays alive: it must not keep a parent that
    // is about to be deleted, nor slots in its ancestors' storage, so it
    // becomes a root of its own (keeping its world pose).
    for (GameObject* gameObject : refused)
    {
        LogError(kGameObjectBeingActivated, gameObject->GetInstanceID());
        if (Transform* transform = TransformOf(*gameObject))
            transform->SetParent(nullptr, kWorldPositionStays);
    }

    if (count == 0)
        return;

    // Collection pass, post-order: children before their parent, each game
    // object's components (list order) before the game object.
    DeletionBatch batch;
    BeginDeletionBatch(batch, count);
    struct Visit
    {
        GameObject* gameObject;
        size_t nextChild;
    };
    std::vector<Visit> visits;
    if (IsMarked(root))
        visits.push_back({&root, 0});
    while (!visits.empty())
    {
        Visit& visit = visits.back();
        Transform* transform = TransformOf(*visit.gameObject);
        if (transform != nullptr && visit.nextChild < transform->GetChildren().size())
        {
            Transform* child = transform->GetChildren()[visit.nextChild++];
            GameObject* childObject = child->GetGameObjectPtr();
            if (childObject == nullptr)
                continue;
            if (!IsMarked(*childObject))
            {
                LogError(kGameObjectBeingActivated, childObject->GetInstanceID());
                continue;
            }
            visits.push_back({childObject, 0});
            continue;
        }
        GameObject* gameObject = visit.gameObject;
        visits.pop_back();
        for (int32_t i = 0; i < gameObject->GetComponentCount(); ++i)
            AppendToBatch(batch, &gameObject->GetComponentAtIndex(i));
        AppendToBatch(batch, gameObject);
    }
    FlushDeletionBatch(batch);
}

namespace Scripting
{
void DestroyObjectFromScriptingImmediate(Object* object, bool allowDestroyingAssets)
{
    if (object == nullptr || !CheckDestroyAllowedFromScript(object))
        return;
    // Deleting a stored asset loses data permanently: only on request.
    if (object->IsPersistent() && !allowDestroyingAssets)
    {
        LogError("Destroying assets is not permitted to avoid data loss.\nPass true for allowDestroyingAssets to "
                 "DestroyImmediate if you really want to remove an asset.",
                 object->GetInstanceID());
        return;
    }
    DestroyObjectHighLevelChecked(object, false);
}

namespace
{
void DisableIfBehaviour(Nuvex::Component& component)
{
    if (component.Is<Behaviour>())
        component.SetEnabled(false);
}

void DisableBehavioursOf(GameObject& gameObject)
{
    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
        DisableIfBehaviour(gameObject.GetComponentAtIndex(i));
}
} // namespace

void DestroyObjectFromScripting(int32_t instanceID, float delay)
{
    if (!IsInPlayMode())
    {
        LogError("Destroy may not be called from edit mode! Use DestroyImmediate instead.\nAlso think twice if you really "
                 "want to destroy something in edit mode. Since this will destroy objects permanently.",
                 0);
        return;
    }
    Object* object = FindObjectByInstanceID(instanceID);
    if (object == nullptr)
        return;
    if (delay <= 0.0f)
    {
        if (object->Is<Nuvex::Component>())
        {
            DisableIfBehaviour(*static_cast<Nuvex::Component*>(object));
        }
        else if (object->Is<GameObject>())
        {
            GameObject& gameObject = *static_cast<GameObject*>(object);
            DisableBehavioursOf(gameObject);
            if (Transform* transform = TransformOf(gameObject))
            {
                // Disabling runs script code: copy the children first.
                std::vector<int32_t> children;
                for (Transform* child : transform->GetChildren())
                    children.push_back(child->GetGameObjectInstanceID());
                for (int32_t childID : children)
                    if (Object* child = GetLoadedObjectByInstanceID(childID))
                        DisableBehavioursOf(*static_cast<GameObject*>(child));
            }
        }
        object = GetLoadedObjectByInstanceID(instanceID);
        if (object == nullptr)
            return;
    }
    if (CheckDestroyAllowedFromScript(object))
        DestroyObjectDelayed(object, delay);
}
} // namespace Scripting
