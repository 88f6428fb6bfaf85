#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Behaviour/BehaviourTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

Behaviour::Behaviour(MemLabelId label, ObjectCreationMode mode)
    : Nuvex::Component(label, mode), m_Enabled(1), m_AddedToManager(0)
{
}

Behaviour::~Behaviour() = default;

namespace
{
bool IsGameObjectActive(const Behaviour& behaviour)
{
    const GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}
} // namespace

void Behaviour::PostLoadSetup(int32_t mode)
{
    Nuvex::Component::PostLoadSetup(mode);
    UpdateEnabledState(IsGameObjectActive(*this));
}

void Behaviour::Deactivate(int32_t operation)
{
    (void)operation;
    if (m_AddedToManager == 0)
        return;
    m_AddedToManager = 0;
    RemoveFromManager();
}

void Behaviour::SetEnabled(bool enabled)
{
    if (enabled == (m_Enabled != 0))
        return;
    m_Enabled = enabled ? 1 : 0;
    UpdateEnabledState(IsGameObjectActive(*this));
}

void Behaviour::UpdateEnabledState(bool active)
{
    const bool want = active && m_Enabled != 0;
    if (want == (m_AddedToManager != 0))
        return;
    // The flag is written first: the subclass's call may look at it, and a
    // hook it triggers must see the new state.
    if (want)
    {
        m_AddedToManager = 1;
        AddToManager();
    }
    else
    {
        m_AddedToManager = 0;
        RemoveFromManager();
    }
}

void Behaviour::InitializeClass()
{
    CreateBehaviourManagers();
}

void Behaviour::CleanupClass()
{
    DestroyBehaviourManagers();
}

void RegisterBehaviourClasses()
{
    RegisterNativeClass<Behaviour, Nuvex::Component>(
        {"Behaviour", "", "Core", 8, true, false, &Behaviour::InitializeClass, nullptr, &Behaviour::CleanupClass});
}

NUVEX_DEFINE_TRANSFER_ENTRIES(Behaviour)
