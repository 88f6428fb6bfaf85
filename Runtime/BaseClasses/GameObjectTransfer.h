#pragma once
// The serialized form of GameObject (version 6): "m_Component" (a vector of
// ComponentPair, each a "component" PPtr<Component>; meta flags 65; left out
// when the options skip game object links) and alignment, "m_Layer" (unsigned
// int), "m_Name" (string), "m_Tag" (UInt16), "m_IsActive" (bool).
//
// Older data: version 4 or less stores "m_Component" as "pair" entries of a
// class ID (ignored) and the reference; version 3 or less of a persistent
// game object reads as active whatever was stored.
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Utilities/CoreString.h"

namespace gameobject_transfer_detail
{
// The "pair" element of version 4 and older.
struct ClassIDComponentPair
{
    int32_t first = 0;
    Nuvex::Component* second = nullptr;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        TransferObjectPointer(transfer, second, "second", "PPtr<Component>", kNoTransferFlags, TypeOf<Nuvex::Component>());
    }
};
} // namespace gameobject_transfer_detail

template<typename TransferFunction>
void GameObject::ComponentPair::Transfer(TransferFunction& transfer)
{
    TransferObjectPointer(transfer, component, "component", "PPtr<Component>", kNoTransferFlags, TypeOf<Nuvex::Component>());
    if (transfer.IsReading())
        typeIndex = component != nullptr ? component->GetType()->runtimeTypeIndex : kUndefinedRuntimeTypeIndex;
}

template<typename TransferFunction>
void GameObject::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    if ((transfer.GetFlags() & kTransferSkipGameObjectComponentLinks) == 0)
    {
        if (transfer.IsReading() && transfer.IsVersionSmallerOrEqual(4))
        {
            dynamic_array<gameobject_transfer_detail::ClassIDComponentPair> pairs(kMemTempAlloc);
            transfer.Transfer(pairs, "m_Component", kHideInEditorMask | kStrongPPtrMask);
            if (transfer.DidReadLastProperty())
            {
                m_Component.clear();
                for (const auto& pair : pairs)
                    if (pair.second != nullptr)
                        m_Component.push_back(ComponentPair::FromComponent(pair.second));
            }
        }
        else
        {
            transfer.Transfer(m_Component, "m_Component", kHideInEditorMask | kStrongPPtrMask);
        }
        transfer.Align();
    }
    transfer.Transfer(m_Layer, "m_Layer");

    core::string name(kMemString);
    if (transfer.IsWriting())
        name.assign_external(m_Name.c_str());
    transfer.Transfer(name, "m_Name");
    if (transfer.IsReading() && transfer.DidReadLastProperty())
        m_Name.Assign(name.c_str(), GetMemoryLabel());

    transfer.Transfer(m_Tag, "m_Tag");
    bool isActive = m_IsActive != 0;
    transfer.Transfer(isActive, "m_IsActive");
    if (transfer.IsReading())
    {
        m_IsActive = isActive ? 1 : 0;
        if (transfer.IsVersionSmallerOrEqual(3) && IsPersistent())
            m_IsActive = 1;
    }
}
