#pragma once
// The component with an enabled flag: the base of script components and of
// the built-in components that need a per-frame call.
//
// A behaviour that is enabled and whose game object is active in the
// hierarchy is "added": its subclass has linked its nodes into the phase
// managers it uses (BehaviourManager.h), choosing the managers and the
// execution order in AddToManager, and unlinks them in RemoveFromManager.
// The managers then call Update, FixedUpdate or LateUpdate once per pass.
// Main thread only.
#include <cstdint>
#include "Runtime/BaseClasses/Component.h"

class Behaviour : public Nuvex::Component
{
public:
    Behaviour(MemLabelId label, ObjectCreationMode mode);
    ~Behaviour() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<Behaviour>(); }

    // The component's set-up, then membership brought up to date: added when
    // enabled and the game object is active in the hierarchy.
    void PostLoadSetup(int32_t mode) override;
    // The game object stopped being active (the operation is ignored): leaves
    // the managers if added.
    void Deactivate(int32_t operation) override;
    bool HasEnabledFlag() const override { return true; }
    bool GetEnabled() const override { return m_Enabled != 0; }
    // Stores the flag and joins or leaves the managers; nothing when the flag
    // does not change. Without a game object the behaviour counts as
    // inactive: disabling still leaves the managers.
    void SetEnabled(bool enabled) override;

    // The per-phase hooks; subclasses override the ones their managers call.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    // Makes the added state equal to (active and enabled): writes the flag,
    // then calls AddToManager or RemoveFromManager; nothing when it already
    // holds.
    void UpdateEnabledState(bool active);
    // True exactly while the subclass's nodes are in their managers (the
    // script property isActiveAndEnabled).
    bool IsAddedToManager() const { return m_AddedToManager != 0; }
    bool IsActiveAndEnabled() const { return m_AddedToManager != 0; }

    // Serialized form: the component's fields, then "m_Enabled"
    // (BehaviourTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // The class's start-up and shutdown callbacks: create and delete the
    // phase managers.
    static void InitializeClass();
    static void CleanupClass();

protected:
    // Link or unlink the subclass's own nodes.
    virtual void AddToManager() = 0;
    virtual void RemoveFromManager() = 0;

private:
    uint8_t m_Enabled;
    uint8_t m_AddedToManager;
};

// Registers the abstract class "Behaviour" (persistent type ID 8, module
// "Core") under Nuvex::Component, with the callbacks above. Run with the
// Core module's registrations, after RegisterObjectModelClasses.
void RegisterBehaviourClasses();
