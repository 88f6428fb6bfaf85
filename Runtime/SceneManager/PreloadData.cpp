#include "Runtime/SceneManager/PreloadData.h"
#include <algorithm>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/CoreString.h"

namespace
{
// One "PPtr<Object>" element of m_Assets; the element's node is already open.
struct PreloadDataAssetEntry
{
    int32_t instanceID = 0;
    static const char* GetTypeString() { return "PPtr<Object>"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferInstanceIDAsReferenceElement(transfer, instanceID, GetTypeString());
    }
};

void PreloadDataReadAssets(Object& preloadData, dynamic_array<int32_t, alignof(int32_t)>& out)
{
    const PreloadData& data = static_cast<const PreloadData&>(preloadData);
    for (int32_t id : data.m_Assets)
        out.push_back(id);
}

struct PreloadOrderRecord
{
    int32_t instanceID;
    int32_t mapped; // 0 mapped, 1 without a file: after every mapped ID
    int32_t scriptKey; // -1 scripts, else 0
    int32_t fileIndex;
    int64_t localIdentifier;
};
} // namespace

PreloadData::PreloadData(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Assets(kMemDynamicArray)
{
}

PreloadData::~PreloadData() = default;

const NativeTypeRecord* PreloadData::GetType() const
{
    return TypeOf<PreloadData>();
}

template<typename TransferFunction>
void PreloadData::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    if (transfer.IsRemapPPtrTransfer())
    {
        for (int32_t& id : m_Assets)
        {
            PreloadDataAssetEntry entry{id};
            entry.Transfer(transfer);
            id = entry.instanceID;
        }
        return;
    }
    const bool reading = transfer.IsReading();
    const bool writing = transfer.IsWriting();

    dynamic_array<PreloadDataAssetEntry> assets(kMemTempAlloc);
    if (writing)
        for (int32_t id : m_Assets)
            assets.push_back(PreloadDataAssetEntry{id});
    transfer.Transfer(assets, "m_Assets");
    if (reading && transfer.DidReadLastProperty())
    {
        m_Assets.clear();
        for (const PreloadDataAssetEntry& entry : assets)
            m_Assets.push_back(entry.instanceID);
    }
    transfer.Align();

    dynamic_array<core::string> dependencies(kMemTempAlloc);
    if (writing)
        for (const ConstantString& dependency : m_Dependencies)
            dependencies.push_back(core::string(dependency.c_str()));
    transfer.Transfer(dependencies, "m_Dependencies");
    if (reading && transfer.DidReadLastProperty())
    {
        m_Dependencies.clear();
        for (const core::string& dependency : dependencies)
            m_Dependencies.emplace_back(dependency.c_str(), kMemString);
    }
    transfer.Align();

    transfer.Transfer(m_ExplicitDataLayout, "m_ExplicitDataLayout");
}

NUVEX_DEFINE_TRANSFER_ENTRIES(PreloadData)

void RegisterPreloadDataClass()
{
    RegisterNativeClass<PreloadData, NamedObject>({"PreloadData", "", "Core", PreloadData::kClassID});
}

void InstallPreloadDataAssetReader()
{
    SetPreloadDataAssetReader(&PreloadDataReadAssets);
}

void OrderPreloadList(dynamic_array<int32_t>& instanceIDs, bool scriptsOnly)
{
    if (instanceIDs.empty())
        return;
    const size_t count = instanceIDs.size();
    dynamic_array<SerializedObjectLocation> locations(kMemTempAlloc);
    locations.resize_initialized(count);
    GetPersistentManager().LookUpSerializedLocations(instanceIDs.data(), count, locations.data());

    const NativeTypeRecord* scriptType = TypeOf<CodeScript>();
    dynamic_array<PreloadOrderRecord> records(kMemTempAlloc);
    records.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const SerializedObjectLocation& location = locations[i];
        const bool isScript = location.type != nullptr && location.type->IsDerivedFrom(scriptType);
        if (scriptsOnly && !isScript)
            continue;
        records.push_back(PreloadOrderRecord{instanceIDs[i], location.found ? 0 : 1, isScript ? -1 : 0,
                                             location.fileIndex, location.localIdentifier});
    }
    // Stable, so IDs without a file keep their given order behind the others.
    std::stable_sort(records.begin(), records.end(), [](const PreloadOrderRecord& a, const PreloadOrderRecord& b) {
        if (a.scriptKey != b.scriptKey)
            return a.scriptKey < b.scriptKey;
        if (a.mapped != b.mapped)
            return a.mapped < b.mapped;
        if (a.mapped != 0)
            return false;
        if (a.fileIndex != b.fileIndex)
            return a.fileIndex < b.fileIndex;
        return a.localIdentifier < b.localIdentifier;
    });
    instanceIDs.resize_uninitialized(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        instanceIDs[i] = records[i].instanceID;
}
