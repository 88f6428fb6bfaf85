#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/TransformHierarchyHooks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"
#include "Runtime/BaseClasses/GameObjectTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

class Transform;
class RectTransform;

ScriptMessageId kOnLayersChanged("OnLayersChanged", kMessageOptionNone);
ScriptMessageId kOnCullSceneChanged("OnCullSceneChanged", kMessageOptionNone);
ScriptMessageId kOnDidAddComponent("OnDidAddComponent", kMessageOptionNone, TypeOf<Nuvex::Component>());
ScriptMessageId kOnDidRemoveComponent("OnDidRemoveComponent", kMessageOptionNone, TypeOf<Nuvex::Component>());

namespace
{
constexpr uint8_t kActiveCacheNotComputed = 255;
constexpr uint64_t kInitialMask = 0x8000000000000000ull;
// Hide flags given to a component that belongs to another game object
// before it is dropped from this one's list.
constexpr int32_t kDroppedComponentHideFlags = 61;

// Two circular lists with sentinel heads: 0 tagged, 1 untagged.
struct ActiveGameObjectLists
{
    GameObject::ActiveListNode heads[2];
};
ActiveGameObjectLists* s_ActiveLists = nullptr;

TransformHierarchyHooks s_TransformHooks;

void LogGameObjectError(const core::string& text, const GameObject& gameObject)
{
    DebugStringToFile(text.c_str(), kLogModeError, gameObject.GetInstanceID());
}

const char* ClassNameOfTypeIndex(RuntimeTypeIndex index)
{
    const NativeTypeRecord* type = GetTypeByRuntimeTypeIndex(index);
    return type != nullptr ? type->className : "";
}

bool IsTransform(const Nuvex::Component* component)
{
    return component != nullptr && component->Is<Transform>();
}

bool IsRectTransform(const Nuvex::Component* component)
{
    return component != nullptr && component->Is<RectTransform>();
}

void MergeTransform(Nuvex::Component& from, Nuvex::Component& into, bool copyPose)
{
    if (s_TransformHooks.merge != nullptr)
        s_TransformHooks.merge(from, into, copyPose);
}
} // namespace

const TransformHierarchyHooks& GetTransformHierarchyHooks()
{
    return s_TransformHooks;
}

void SetTransformHierarchyHooks(const TransformHierarchyHooks& hooks)
{
    s_TransformHooks = hooks;
}

GameObject::ComponentPair GameObject::ComponentPair::FromComponent(Nuvex::Component* component)
{
    return ComponentPair{component != nullptr ? component->GetType()->runtimeTypeIndex : kUndefinedRuntimeTypeIndex,
                         component};
}

GameObject::GameObject(MemLabelId label, ObjectCreationMode mode)
    : EditorExtension(label, mode),
      m_Component(label),
      m_Mask(kInitialMask),
      m_Layer(0),
      m_Tag(0),
      m_IsActive(0),
      m_ActiveCache(kActiveCacheNotComputed),
      m_ActivationState(kGameObjectIdle),
      m_SupportedMessages(0)
{
    m_ActiveListNode.owner = this;
}

GameObject::~GameObject()
{
    // The engine deactivates before destroying; a node still linked would
    // leave a dangling entry in the active list.
    UnlinkFromActiveList();
}

void GameObject::InitializeClass()
{
    s_ActiveLists = NUVEX_NEW(ActiveGameObjectLists, kMemBaseObject)();
    for (ActiveListNode& head : s_ActiveLists->heads)
    {
        head.next = &head;
        head.previous = &head;
    }
}

void GameObject::CleanupClass()
{
    if (s_ActiveLists == nullptr)
        return;
    for (ActiveListNode& head : s_ActiveLists->heads)
    {
        ActiveListNode* node = head.next;
        while (node != &head)
        {
            ActiveListNode* next = node->next;
            node->next = nullptr;
            node->previous = nullptr;
            node = next;
        }
    }
    NUVEX_DELETE(s_ActiveLists, kMemBaseObject);
    s_ActiveLists = nullptr;
}

void GetActiveGameObjects(int32_t list, dynamic_array<GameObject*>& out)
{
    if (s_ActiveLists == nullptr || list < 0 || list > 1)
        return;
    // Linked at the head's next side: the previous side holds the oldest.
    const GameObject::ActiveListNode& head = s_ActiveLists->heads[list];
    for (const GameObject::ActiveListNode* node = head.previous; node != &head; node = node->previous)
        out.push_back(node->owner);
}

void GameObject::LinkIntoActiveList()
{
    if (s_ActiveLists == nullptr)
        return;
    ActiveListNode& head = s_ActiveLists->heads[m_Tag != 0 ? kTaggedActiveGameObjects : kUntaggedActiveGameObjects];
    m_ActiveListNode.next = head.next;
    m_ActiveListNode.previous = &head;
    head.next->previous = &m_ActiveListNode;
    head.next = &m_ActiveListNode;
}

void GameObject::UnlinkFromActiveList()
{
    if (m_ActiveListNode.next == nullptr)
        return;
    m_ActiveListNode.next->previous = m_ActiveListNode.previous;
    m_ActiveListNode.previous->next = m_ActiveListNode.next;
    m_ActiveListNode.next = nullptr;
    m_ActiveListNode.previous = nullptr;
}

void GameObject::UpdateActiveListMembership()
{
    UnlinkFromActiveList();
    if (IsActiveInHierarchy())
        LinkIntoActiveList();
}

void GameObject::SetName(const char* name)
{
    m_Name.Assign(name, GetMemoryLabel());
}

void GameObject::SetHideFlags(int32_t flags)
{
    Object::SetHideFlags(flags);
    for (ComponentPair& pair : m_Component)
        if (pair.component != nullptr)
            pair.component->SetHideFlags(flags);
}

void GameObject::Reset()
{
    EditorExtension::Reset();
    m_Layer = 0;
    m_Tag = 0;
    m_Mask = kInitialMask;
}

// Components

int32_t GameObject::GetComponentIndex(const Nuvex::Component* component) const
{
    for (size_t i = 0; i < m_Component.size(); ++i)
        if (m_Component[i].component == component)
            return static_cast<int32_t>(i);
    return -1;
}

Nuvex::Component* GameObject::FindComponentOfType(const NativeTypeRecord* type) const
{
    const RuntimeTypeIndex first = type->runtimeTypeIndex;
    const uint32_t count = type->descendantCount;
    for (const ComponentPair& pair : m_Component)
        if (pair.typeIndex - first < count)
            return pair.component;
    return nullptr;
}

Nuvex::Component* GameObject::FindComponentOfExactType(const NativeTypeRecord* type) const
{
    for (const ComponentPair& pair : m_Component)
        if (pair.typeIndex == type->runtimeTypeIndex)
            return pair.component;
    return nullptr;
}

Nuvex::Component* GameObject::FindTransform() const
{
    return FindComponentOfType(TypeOf<Transform>());
}

void GameObject::AppendComponentPair(Nuvex::Component* component)
{
    m_Component.push_back(ComponentPair::FromComponent(component));
    if (component != nullptr)
        component->m_GameObject = this;
}

void GameObject::AddComponentAtEnd(Nuvex::Component* component)
{
    m_Component.push_back(ComponentPair::FromComponent(component));
    FinishAddComponent(component);
}

void GameObject::AddComponentAtFront(Nuvex::Component* component)
{
    m_Component.insert(m_Component.begin(), ComponentPair::FromComponent(component));
    FinishAddComponent(component);
}

void GameObject::FinishAddComponent(Nuvex::Component* component)
{
    if (component == nullptr)
        return;
    component->m_GameObject = this;
    component->SetHideFlags(GetHideFlags());
    UpdateSupportedMessages();
    component->PostLoadSetup(IsActiveInHierarchy() ? kActivateFromHierarchy : kDefaultPostLoadSetup);
}

void GameObject::RemoveComponentPairAt(int32_t index)
{
    m_Component.erase(m_Component.begin() + index);
}

void GameObject::RemoveComponentAtIndex(int32_t index)
{
    if (index < 0 || index >= GetComponentCount())
        return;
    Nuvex::Component* component = m_Component[index].component;
    RemoveComponentPairAt(index);
    if (component != nullptr)
        component->m_GameObject = nullptr;
    MessageData data(component, TypeOf<Nuvex::Component>());
    SendMessage(*this, kOnDidRemoveComponent, data);
    UpdateSupportedMessages();
}

bool GameObject::ReplaceTransformComponent(Nuvex::Component* transform)
{
    if (transform == nullptr || m_Component.empty() || !IsTransform(m_Component[0].component))
        return false;
    Nuvex::Component* current = m_Component[0].component;
    if (s_TransformHooks.replace != nullptr)
        s_TransformHooks.replace(*current, *transform);
    m_Component[0] = ComponentPair::FromComponent(transform);
    current->m_GameObject = nullptr;
    FinishAddComponent(transform);
    DestroyObjectImmediateInternal(current);
    if (s_TransformHooks.didReplace != nullptr)
        s_TransformHooks.didReplace(*transform);
    return true;
}

// Activity

bool GameObject::IsActiveInHierarchy() const
{
    if (m_ActiveCache <= 1)
        return m_ActiveCache != 0;
    bool active = m_IsActive != 0 && !IsPersistent();
    m_ActiveCache = active ? 1 : 0;
    Nuvex::Component* transform = FindTransform();
    if (transform == nullptr || s_TransformHooks.getParent == nullptr)
        return active;
    Nuvex::Component* parent = s_TransformHooks.getParent(*transform);
    if (parent == nullptr || parent->GetGameObjectPtr() == nullptr)
        return active;
    if (!active)
        return false;
    active = parent->GetGameObject().IsActiveInHierarchy();
    m_ActiveCache = active ? 1 : 0;
    return active;
}

bool GameObject::IsSelfAndParentsActive() const
{
    for (const GameObject* go = this; go != nullptr;)
    {
        if (go->m_IsActive == 0)
            return false;
        Nuvex::Component* transform = go->FindTransform();
        if (transform == nullptr || s_TransformHooks.getParent == nullptr)
            return true;
        Nuvex::Component* parent = s_TransformHooks.getParent(*transform);
        go = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (active)
        Activate();
    else
        Deactivate(0);
}

void GameObject::Activate()
{
    if (IsActiveInHierarchy())
        return;
    if ((m_ActivationState & kGameObjectBeingDestroyed) != 0)
    {
        LogGameObjectError(core::string("GameObjects can not be made active when they are being destroyed."), *this);
        return;
    }
    m_IsActive = 1;
    ActivateAwakeRecursively(0);
}

void GameObject::Deactivate(int32_t operation)
{
    if (IsActiveInHierarchy())
    {
        m_IsActive = 0;
        ActivateAwakeRecursively(operation);
    }
    else
    {
        m_IsActive = 0;
    }
}

void GameObject::ActivateAwakeRecursively(int32_t operation)
{
    AwakeFromLoadQueue queue(kMemTempAlloc);
    ActivateAwakeRecursivelyInternal(operation, queue);
    queue.AwakeFromLoad(kActivateFromHierarchy);
}

void GameObject::ActivateAwakeRecursivelyInternal(int32_t operation, AwakeFromLoadQueue& queue)
{
    if (IsActivating())
    {
        LogGameObjectError(core::string("GameObject is already being activated or deactivated."), *this);
        return;
    }
    const uint8_t oldCache = m_ActiveCache;
    m_ActiveCache = kActiveCacheNotComputed;
    const bool active = IsActiveInHierarchy();
    const bool changed = oldCache == kActiveCacheNotComputed || (oldCache != 0) != active;

    // The being-destroyed mark survives the pass: a game object marked for
    // destruction stays unable to activate.
    const int32_t kept = m_ActivationState & kGameObjectBeingDestroyed;
    m_ActivationState = kept | (active ? kGameObjectActivating : kGameObjectDeactivating);

    // Children before this game object's own components: deactivation
    // reaches the deepest components first.
    if (Nuvex::Component* transform = FindTransform())
    {
        if (s_TransformHooks.getChildCount != nullptr && s_TransformHooks.getChild != nullptr)
        {
            for (int32_t i = 0; i < s_TransformHooks.getChildCount(*transform); ++i)
            {
                Nuvex::Component* child = s_TransformHooks.getChild(*transform, i);
                if (child != nullptr && child->GetGameObjectPtr() != nullptr)
                    child->GetGameObject().ActivateAwakeRecursivelyInternal(operation, queue);
            }
        }
    }

    if (changed)
    {
        m_ActivationState = kept | (active ? kGameObjectActivatingComponents : kGameObjectDeactivatingComponents);
        for (size_t i = 0; i < m_Component.size(); ++i)
        {
            Nuvex::Component* component = m_Component[i].component;
            if (component == nullptr)
                continue;
            if (active)
            {
                component->m_GameObject = this;
                queue.Add(*component);
            }
            else
            {
                component->Deactivate(operation);
            }
        }
        if (active)
            UpdateActiveListMembership();
        else
            UnlinkFromActiveList();
    }
    m_ActivationState = kept;
}

void GameObject::UpdateActivationAfterReparent()
{
    if (m_ActiveCache == kActiveCacheNotComputed)
        return;
    ActivateAwakeRecursively(0);
}

void GameObject::WillDestroyGameObject()
{
    m_ActivationState = kGameObjectBeingDestroyed;
    for (size_t i = 0; i < m_Component.size(); ++i)
        if (m_Component[i].component != nullptr)
            m_Component[i].component->WillDestroyComponent();
}

void GameObject::CopyStateFrom(const GameObject& source)
{
    m_Layer = source.m_Layer;
    m_Tag = source.m_Tag;
    m_IsActive = source.m_IsActive;
    m_ActiveCache = kActiveCacheNotComputed;
    m_Name.AssignCopy(source.m_Name);
}

// Layer, tag, scene

void GameObject::SetLayer(uint32_t layer)
{
    if (layer >= 32)
    {
        LogGameObjectError(
            core::string("A game object can only be in one layer. The layer needs to be in the range [0...31]"), *this);
        return;
    }
    m_Layer = layer;
    MessageData data;
    SendMessage(*this, kOnLayersChanged, data);
}

void GameObject::SetTag(uint16_t tag)
{
    m_Tag = tag;
    if (IsInActiveList())
    {
        UnlinkFromActiveList();
        LinkIntoActiveList();
    }
}

int32_t GameObject::GetCullSceneMask() const
{
    if (s_TransformHooks.getCullSceneMask == nullptr)
        return -1;
    return s_TransformHooks.getCullSceneMask(FindTransform());
}

// Messages

void GameObject::UpdateSupportedMessages()
{
    const uint32_t old = m_SupportedMessages;
    m_SupportedMessages = 0;
    if ((m_ActivationState & kGameObjectBeingDestroyed) != 0)
        return;
    for (const ComponentPair& pair : m_Component)
        if (pair.component != nullptr)
            m_SupportedMessages |= pair.component->GetSupportedMessages();
    if (m_SupportedMessages == old)
        return;
    for (size_t i = 0; i < m_Component.size(); ++i)
        if (m_Component[i].component != nullptr)
            m_Component[i].component->SupportedMessagesDidChange(m_SupportedMessages);
}

bool GameObject::WillHandleMessage(const ScriptMessageId& message) const
{
    const MessageHandler& handler = GetMessageHandler();
    for (const ComponentPair& pair : m_Component)
    {
        if (handler.HasMessageBit(pair.typeIndex, message.GetMessageID()) &&
            handler.WillHandleMessage(pair.typeIndex, pair.component, message))
            return true;
    }
    return false;
}

// Loading

void GameObject::PostLoadSetup(int32_t mode)
{
    EditorExtension::PostLoadSetup(mode);
    if (mode == kDidLoadFromDisk)
        m_ActiveCache = kActiveCacheNotComputed;
    UpdateSupportedMessages();
    UpdateActiveListMembership();
}

void GameObject::CheckConsistency()
{
    EditorExtension::CheckConsistency();

    // 1. The same component listed twice.
    for (size_t i = 0; i < m_Component.size(); ++i)
    {
        const int32_t id = m_Component[i].component != nullptr ? m_Component[i].component->GetInstanceID() : 0;
        for (size_t j = i + 1; j < m_Component.size();)
        {
            const int32_t other = m_Component[j].component != nullptr ? m_Component[j].component->GetInstanceID() : 0;
            if (other != id)
            {
                ++j;
                continue;
            }
            LogGameObjectError(FormatString("Object %s (named '%s') has multiple entries of the same %s component. Removing it!",
                                            GetType()->className, GetName(), ClassNameOfTypeIndex(m_Component[j].typeIndex)),
                               *this);
            RemoveComponentPairAt(static_cast<int32_t>(j));
        }
    }

    // 2. Components that could not be loaded.
    for (size_t i = 0; i < m_Component.size();)
    {
        Nuvex::Component* component = m_Component[i].component;
        if (component != nullptr && IsObjectAvailable(component->GetInstanceID()))
        {
            ++i;
            continue;
        }
        LogGameObjectError(core::string("Component could not be loaded when loading game object. Cleaning up!"), *this);
        RemoveComponentPairAt(static_cast<int32_t>(i));
    }

    // 3. The cached classes.
    for (ComponentPair& pair : m_Component)
        pair.typeIndex = pair.component->GetType()->runtimeTypeIndex;

    // 4. Back references.
    for (size_t i = 0; i < m_Component.size();)
    {
        Nuvex::Component* component = m_Component[i].component;
        if (component->m_GameObject == this)
        {
            ++i;
            continue;
        }
        if (component->m_GameObject == nullptr)
        {
            component->m_GameObject = this;
            LogGameObjectError(FormatString("Component (%s) has a broken GameObject reference. Fixing!",
                                            component->GetType()->className),
                               *this);
            ++i;
            continue;
        }
        component->SetHideFlags(kDroppedComponentHideFlags);
        LogGameObjectError(FormatString("Failed to load component (%s)! Removing it!", component->GetType()->className),
                           *this);
        RemoveComponentPairAt(static_cast<int32_t>(i));
    }

    // 5 and 6. Exactly one transform, at the front.
    EnsureSingleTransformAtFront();
}

void GameObject::EnsureSingleTransformAtFront()
{
    int32_t found = 0;
    int32_t kept = -1;
    bool mixedPairMet = false;
    bool refused = false;
    for (int32_t i = 0; i < GetComponentCount();)
    {
        Nuvex::Component* component = m_Component[i].component;
        if (!IsTransform(component))
        {
            ++i;
            continue;
        }
        ++found;
        if (kept < 0)
        {
            kept = i++;
            continue;
        }
        if (IsPersistent())
        {
            // Merging a prefab's transforms would change stored data.
            refused = true;
            break;
        }
        Nuvex::Component* keptTransform = m_Component[kept].component;
        const bool sameClass = component->GetType() == keptTransform->GetType();
        if (mixedPairMet || sameClass)
        {
            MergeTransform(*component, *keptTransform, false);
            RemoveComponentPairAt(i);
            component->m_GameObject = nullptr;
            DestroyObjectImmediateInternal(component);
            continue;
        }
        // The first mixed pair: the RectTransform survives, with the plain
        // transform's pose.
        mixedPairMet = true;
        if (IsRectTransform(keptTransform))
        {
            MergeTransform(*component, *keptTransform, true);
            RemoveComponentPairAt(i);
            component->m_GameObject = nullptr;
            DestroyObjectImmediateInternal(component);
        }
        else
        {
            MergeTransform(*keptTransform, *component, true);
            RemoveComponentPairAt(kept);
            keptTransform->m_GameObject = nullptr;
            DestroyObjectImmediateInternal(keptTransform);
            kept = i - 1;
        }
    }

    if (!refused)
    {
        if (kept < 0)
        {
            LogGameObjectError(core::string("Transform component could not be found on game object. Adding one!"), *this);
            Object* made = ProduceObject(TypeOf<Transform>(), TypeOf<Transform>(), 0, GetMemoryLabel(), kCreateObjectDefault);
            if (made != nullptr)
                AddComponentAtFront(static_cast<Nuvex::Component*>(made));
        }
        else if (kept != 0)
        {
            const ComponentPair pair = m_Component[kept];
            RemoveComponentPairAt(kept);
            m_Component.insert(m_Component.begin(), pair);
        }
    }

    if (found > 1)
    {
        if (IsPersistent())
            LogGameObjectError(core::string("Prefab has multiple Transform components! Removing them automatically would not be safe."),
                               *this);
        else
            LogGameObjectError(core::string("GameObject has multiple Transform components! Merged into single one."), *this);
    }
}

NUVEX_DEFINE_TRANSFER_ENTRIES(GameObject)
