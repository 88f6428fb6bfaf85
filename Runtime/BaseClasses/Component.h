#pragma once
// The base of everything that lives on a game object: transforms, renderers,
// colliders, behaviours and script components. A component knows its game
// object (null while detached); the game object tells it about message
// interest, destruction, deactivation and enabling through the virtual
// operations below. Main thread only.
#include "Runtime/BaseClasses/Object.h"

class GameObject;
class ScriptMessageId;
struct MessageData;

namespace Nuvex
{
class Component : public EditorExtension
{
public:
    Component(MemLabelId label, ObjectCreationMode mode);
    // Does not detach the component from its game object: the game object
    // removes it from its list before destroying it.
    ~Component() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<Component>(); }
    // Re-adds a component whose game object does not list it.
    void CheckConsistency() override;
    // The game object's name, or the class name while detached.
    const char* GetName() const override;
    // Names the game object; nothing while detached.
    void SetName(const char* name) override;

    // Bits (message IDs 0 to 31) of tracked messages this component wants
    // its game object to know about.
    virtual uint32_t GetSupportedMessages() { return 0; }
    // The game object's combined interest changed.
    virtual void SupportedMessagesDidChange(uint32_t supportedMessages) { (void)supportedMessages; }
    // The game object is marked for destruction.
    virtual void WillDestroyComponent() {}
    // The game object stopped being active in the hierarchy.
    virtual void Deactivate(int32_t operation) { (void)operation; }
    virtual bool HasEnabledFlag() const { return false; }
    virtual bool GetEnabled() const { return true; }
    // Without an enabled flag: warns and changes nothing.
    virtual void SetEnabled(bool enabled);

    GameObject* GetGameObjectPtr() const { return m_GameObject; }
    GameObject& GetGameObject() const { return *m_GameObject; }
    int32_t GetGameObjectInstanceID() const;
    // Sends the message to every component of the game object.
    void SendMessageAny(const ScriptMessageId& message, MessageData& data);

    // Serialized form: "m_GameObject" (ComponentTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    friend class ::GameObject;
    GameObject* m_GameObject;
};
} // namespace Nuvex
