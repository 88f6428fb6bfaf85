#pragma once
// The serialized form of TagManager (version 2): "tags" (vector of string:
// the project tags in ascending ID order, empty names left out when the
// data belongs to a serialized file), "layers" (vector of the 32 layer
// names), "m_SortingLayers" (vector of SortingLayerEntry: "name", "uniqueID");
// each vector followed by alignment to 4.
//
// Reading starts from the defaults and registers the stored project tags
// and layers on top. Version 1 data holds 32 separate layer fields named
// "Builtin Layer %d" (0 to 7) and "User Layer %d" (8 to 31) instead of
// "layers".
#include <cstdio>
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/BaseClasses/TagManager.h"

template<typename TransferFunction>
void TagManager::SortingLayerEntry::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(name, "name");
    transfer.Transfer(uniqueID, "uniqueID");
}

template<typename TransferFunction>
void TagManager::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
        return;

    if (transfer.IsReading())
    {
        ResetDefaults();

        dynamic_array<core::string> tags(kMemTempAlloc);
        transfer.Transfer(tags, "tags");
        if (transfer.DidReadLastProperty())
            ApplyReadTags(tags);
        transfer.Align();

        if (transfer.IsVersionSmallerOrEqual(1))
        {
            core::string names[kLayerCount];
            bool present[kLayerCount] = {};
            for (uint32_t i = 0; i < kLayerCount; ++i)
            {
                names[i] = m_LayerNames[i];
                char field[64];
                std::snprintf(field, sizeof(field), i < 8 ? "Builtin Layer %d" : "User Layer %d", static_cast<int>(i));
                transfer.Transfer(names[i], field);
                present[i] = transfer.DidReadLastProperty();
            }
            ApplyReadLayers(names, kLayerCount, present);
        }
        else
        {
            dynamic_array<core::string> layers(kMemTempAlloc);
            transfer.Transfer(layers, "layers");
            if (transfer.DidReadLastProperty())
                ApplyReadLayers(layers.data(), static_cast<uint32_t>(layers.size() < kLayerCount ? layers.size() : kLayerCount),
                                nullptr);
            transfer.Align();
        }

        transfer.Transfer(m_SortingLayers, "m_SortingLayers");
        transfer.Align();
        FinishReadSortingLayers();
        return;
    }

    dynamic_array<core::string> tags(kMemTempAlloc);
    CollectProjectTags(tags, (transfer.GetFlags() & kTransferFromSerializedFile) != 0);
    transfer.Transfer(tags, "tags");
    transfer.Align();
    dynamic_array<core::string> layers(kMemTempAlloc);
    layers.assign(m_LayerNames, m_LayerNames + kLayerCount);
    transfer.Transfer(layers, "layers");
    transfer.Align();
    transfer.Transfer(m_SortingLayers, "m_SortingLayers");
    transfer.Align();
}
