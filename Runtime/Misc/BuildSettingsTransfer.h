#pragma once
// The serialized form of BuildSettings, version 2: the GlobalGameManager
// part (no fields), then
//   "scenes", "preloadedPlugins", "enabledVRDevices", "buildTags": "vector"
//       of "string" (int32 count, per string an int32 length, the bytes and
//       padding to 4), each followed by alignment;
//   "buildGUID": "GUID", four "unsigned int" "data[0]" to "data[3]";
//   "hasShadows", "hasSoftShadows", "hasLocalLightShadows",
//       "enableDynamicBatching", "isDebugBuild", "usesOnMouseEvents",
//       "hasClusterRendering": one byte each, then alignment;
//   "m_Version", "m_AuthToken": strings;
//   "runtimeClassHashes": "map" of "pair": int32 count, per entry "first"
//       ("Type*", the int32 persistent type ID, -1 for none) and "second"
//       ("Hash128", sixteen "UInt8");
//   "scriptHashes": "map" of "pair": int32 count, per entry two "Hash128";
//   "m_GraphicsAPIs": "vector" of "int".
// A type ID no registered class has reads as the registry's stand-in for
// that ID, so no entry is lost and it writes back unchanged. Remapping
// visits nothing: the class holds no references.
#include <type_traits>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/SettingsTransferFields.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

namespace buildsettings_transfer
{
// The type of a stored persistent type ID: none for -1, the registered
// class, else the registry's stand-in for the ID.
inline const NativeTypeRecord* TypeFromStoredID(int32_t id)
{
    if (id == -1)
        return nullptr;
    if (const NativeTypeRecord* type = FindTypeByPersistentTypeID(id))
        return type;
    return GetDeserializationStub(id);
}

inline int32_t StoredIDOfType(const NativeTypeRecord* type)
{
    return type != nullptr ? type->persistentTypeID : -1;
}

// A sorted array stored as a "map": the bytes of an array (count, then the
// elements), described as "map" holding "Array" ("size", "data" elements).
template<typename Element>
struct MapView
{
    dynamic_array<Element>& entries;

    static const char* GetTypeString() { return CommonString::kMap; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        if constexpr (std::is_same_v<TransferFunction, TypeTreeBuildTransfer>)
        {
            transfer.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, kNoTransferFlags);
            Element element{};
            transfer.Transfer(element, CommonString::kData);
            transfer.EndArrayTransfer();
        }
        else
        {
            static_assert(std::is_same_v<TransferFunction, TypeTreeReadTransfer>, "the other backends move the array itself");
            int32_t count = 0;
            // 0 also when the count cannot fit the bytes left (the read has
            // failed then and nothing is allocated).
            if (transfer.BeginArrayTransfer(CommonString::kArray, CommonString::kArray, count) == 0)
                return;
            entries.clear();
            entries.resize_initialized(static_cast<size_t>(count));
            for (Element& element : entries)
                transfer.Transfer(element, CommonString::kData);
            transfer.EndArrayTransfer();
        }
    }
};

template<typename TransferFunction, typename Element>
void TransferMap(TransferFunction& transfer, dynamic_array<Element>& entries, const char* name)
{
    if constexpr (std::is_same_v<TransferFunction, TypeTreeBuildTransfer> ||
                  std::is_same_v<TransferFunction, TypeTreeReadTransfer>)
    {
        MapView<Element> view{entries};
        transfer.Transfer(view, name);
    }
    else
    {
        // Sequentially a map is exactly an array of its pairs.
        transfer.Transfer(entries, name);
    }
}
} // namespace buildsettings_transfer

template<typename TransferFunction>
void RuntimeClassHashEntry::Transfer(TransferFunction& transfer)
{
    using namespace buildsettings_transfer;
    if constexpr (std::is_same_v<TransferFunction, TypeTreeBuildTransfer>)
    {
        transfer.BeginTransfer("first", "Type*", &type, kNoTransferFlags);
        transfer.SetByteSize(4);
        transfer.EndTransfer();
    }
    else if constexpr (std::is_same_v<TransferFunction, TypeTreeReadTransfer>)
    {
        ConversionFunction conversion = nullptr;
        const int result = transfer.BeginTransfer("first", "Type*", &conversion, 0);
        if (result > 0)
            type = TypeFromStoredID(transfer.template ReadActiveValue<int32_t>());
        else if (result < 0 && conversion != nullptr)
            conversion(&type, transfer);
        if (result != 0)
            transfer.EndTransfer();
    }
    else
    {
        int32_t id = StoredIDOfType(type);
        transfer.Transfer(id, "first");
        if (transfer.IsReading())
            type = TypeFromStoredID(id);
    }
    transfer.Transfer(hash, "second");
}

template<typename TransferFunction>
void ScriptHashEntry::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(key, "first");
    transfer.Transfer(value, "second");
}

template<typename TransferFunction>
void BuildSettingsData::TransferFields(TransferFunction& transfer)
{
    transfer.Transfer(scenes, "scenes");
    transfer.Align();
    transfer.Transfer(preloadedPlugins, "preloadedPlugins");
    transfer.Align();
    transfer.Transfer(enabledVRDevices, "enabledVRDevices");
    transfer.Align();
    transfer.Transfer(buildTags, "buildTags");
    transfer.Align();
    TransferGUID(transfer, buildGUID, "buildGUID");
    transfer.Transfer(hasShadows, "hasShadows");
    transfer.Transfer(hasSoftShadows, "hasSoftShadows");
    transfer.Transfer(hasLocalLightShadows, "hasLocalLightShadows");
    transfer.Transfer(enableDynamicBatching, "enableDynamicBatching");
    transfer.Transfer(isDebugBuild, "isDebugBuild");
    transfer.Transfer(usesOnMouseEvents, "usesOnMouseEvents");
    transfer.Transfer(hasClusterRendering, "hasClusterRendering");
    transfer.Align();
    transfer.Transfer(m_Version, "m_Version");
    transfer.Transfer(m_AuthToken, "m_AuthToken");
}

// The stored fields after the two strings (the version check of a read sits
// between the two halves).
template<typename TransferFunction>
void BuildSettingsTransferHashesAndAPIs(TransferFunction& transfer, BuildSettingsData& data)
{
    buildsettings_transfer::TransferMap(transfer, data.runtimeClassHashes, "runtimeClassHashes");
    buildsettings_transfer::TransferMap(transfer, data.scriptHashes, "scriptHashes");
    transfer.Transfer(data.m_GraphicsAPIs, "m_GraphicsAPIs");
}

template<typename TransferFunction>
void BuildSettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
        return;
    m_Data.TransferFields(transfer);
    BuildSettingsTransferHashesAndAPIs(transfer, m_Data);
}
