#pragma once
// The node of the scene: a named, tagged, layered container of components,
// one of which is always its transform (index 0), through which game objects
// form a hierarchy. The game object owns the order of its components, its
// active state and the propagation of activation down the hierarchy, the
// lists of active game objects and the load-time repair of broken component
// lists. Main thread only.
#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace Nuvex
{
class Component;
}
class AwakeFromLoadQueue;
class ScriptMessageId;

// Activation state bits.
enum GameObjectActivationState : int32_t
{
    kGameObjectIdle = 0,
    kGameObjectActivating = 1,
    kGameObjectActivatingComponents = 2,
    kGameObjectDeactivating = 4,
    kGameObjectDeactivatingComponents = 8,
    kGameObjectBeingDestroyed = 16,
    kGameObjectActivationPassMask = 15
};

// PostLoadSetup modes used here.
enum PostLoadSetupMode : int32_t
{
    kDefaultPostLoadSetup = 0,
    kDidLoadFromDisk = 3,
    kActivateFromHierarchy = 8
};

class GameObject : public EditorExtension
{
public:
    // A component and its class's runtime type index, cached so that
    // searches by type do not touch the component.
    struct ComponentPair
    {
        RuntimeTypeIndex typeIndex;
        Nuvex::Component* component;

        static ComponentPair FromComponent(Nuvex::Component* component);
        template<typename TransferFunction>
        void Transfer(TransferFunction& transfer);
        static const char* GetTypeString() { return "ComponentPair"; }
    };
    using Container = dynamic_array<ComponentPair>;

    // Links of the active lists.
    struct ActiveListNode
    {
        ActiveListNode* next = nullptr;
        ActiveListNode* previous = nullptr;
        GameObject* owner = nullptr;
    };

    GameObject(MemLabelId label, ObjectCreationMode mode);
    ~GameObject() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<GameObject>(); }
    void PostLoadSetup(int32_t mode) override;
    void CheckConsistency() override;
    // Layer 0, tag 0; the active flag and the name stay.
    void Reset() override;
    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    // Also on every component, in list order.
    void SetHideFlags(int32_t flags) override;

    // Components
    int32_t GetComponentCount() const { return static_cast<int32_t>(m_Component.size()); }
    Nuvex::Component& GetComponentAtIndex(int32_t index) const { return *m_Component[index].component; }
    const ComponentPair& GetComponentPairAtIndex(int32_t index) const { return m_Component[index]; }
    // -1 when the component is not in the list.
    int32_t GetComponentIndex(const Nuvex::Component* component) const;
    // The first component, in list order, of the class or a derived one.
    Nuvex::Component* FindComponentOfType(const NativeTypeRecord* type) const;
    Nuvex::Component* FindComponentOfExactType(const NativeTypeRecord* type) const;
    template<typename T>
    T* QueryComponent() const { return static_cast<T*>(FindComponentOfType(TypeOf<T>())); }
    // Appends the pair and sets the component's game object; nothing else.
    void AppendComponentPair(Nuvex::Component* component);
    void AddComponentAtEnd(Nuvex::Component* component);
    // Inserts at index 0, the transform's place.
    void AddComponentAtFront(Nuvex::Component* component);
    // Game object, hide flags, message interest, then PostLoadSetup (mode 8
    // when active in the hierarchy, else 0).
    void FinishAddComponent(Nuvex::Component* component);
    // Removes the pair, detaches the component and tells the remaining
    // components with "OnDidRemoveComponent".
    void RemoveComponentAtIndex(int32_t index);
    // Puts `transform` in the place of the current transform (index 0), which
    // is destroyed. False when there is no transform to replace.
    bool ReplaceTransformComponent(Nuvex::Component* transform);

    // Activity
    bool IsSelfActive() const { return m_IsActive != 0; }
    // Cached: active, not persistent, and the parent active in the hierarchy.
    bool IsActiveInHierarchy() const;
    // Forgets the cached state (loading: parents may not be set up yet).
    void ResetActiveInHierarchyCache() { m_ActiveCache = 255; }
    // The same walk without the cache and without the persistent test.
    bool IsSelfAndParentsActive() const;
    void SetActive(bool active);
    void Activate();
    void Deactivate(int32_t operation);
    // One activation pass over this game object and its children; activated
    // components get PostLoadSetup (mode 8) from a queue afterwards.
    void ActivateAwakeRecursively(int32_t operation);
    // The transform's parent changed.
    void UpdateActivationAfterReparent();
    // Marks the game object as being destroyed and tells every component.
    void WillDestroyGameObject();
    int32_t GetActivationState() const { return m_ActivationState; }
    bool IsActivating() const { return (m_ActivationState & kGameObjectActivationPassMask) != 0; }
    // Layer, tag and active flag, and a share of the source's name.
    void CopyStateFrom(const GameObject& source);
    // Unlinks, then links into its active list when active in the hierarchy.
    void UpdateActiveListMembership();
    bool IsInActiveList() const { return m_ActiveListNode.next != nullptr; }

    // Layer and tag
    uint32_t GetLayer() const { return m_Layer; }
    // Layers 0 to 31; tells the components with "OnLayersChanged".
    void SetLayer(uint32_t layer);
    uint16_t GetTag() const { return m_Tag; }
    // Stores the tag index and moves the game object to the matching active list.
    void SetTag(uint16_t tag);
    // The culling mask of the game object's scene; -1 without one.
    int32_t GetCullSceneMask() const;

    // Messages
    uint32_t GetSupportedMessages() const { return m_SupportedMessages; }
    void UpdateSupportedMessages();
    // True when some component handles the message.
    bool WillHandleMessage(const ScriptMessageId& message) const;

    // Serialized form (GameObjectTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES
    static constexpr int32_t kSerializedVersion = 6;

    static void InitializeClass();
    static void CleanupClass();

private:
    void ActivateAwakeRecursivelyInternal(int32_t operation, AwakeFromLoadQueue& queue);
    void EnsureSingleTransformAtFront();
    Nuvex::Component* FindTransform() const;
    void LinkIntoActiveList();
    void UnlinkFromActiveList();
    void RemoveComponentPairAt(int32_t index);

    Container m_Component;
    uint64_t m_Mask;
    uint32_t m_Layer;
    uint16_t m_Tag;
    uint8_t m_IsActive;
    mutable uint8_t m_ActiveCache; // 255 = not computed
    int32_t m_ActivationState;
    uint32_t m_SupportedMessages;
    ConstantString m_Name;
    ActiveListNode m_ActiveListNode;
};

// The active game objects of one list, oldest first: list 0 holds those with
// a tag, list 1 the untagged ones.
enum ActiveGameObjectList : int32_t
{
    kTaggedActiveGameObjects = 0,
    kUntaggedActiveGameObjects = 1
};
void GetActiveGameObjects(int32_t list, dynamic_array<GameObject*>& out);
