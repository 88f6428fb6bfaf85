#include "Runtime/GarbageCollector/AssetReferenceStorage.h"
#include <unordered_map>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include "Runtime/Utilities/RuntimeStatic.h"

struct AssetReferenceStorage::Map
{
    std::unordered_map<int32_t, int32_t> counts;
};

namespace
{
void AssetReferenceStorageMarkRoots(const void* userData, GenericSlowGarbageCollector& collector)
{
    const auto* map = static_cast<const std::unordered_map<int32_t, int32_t>*>(userData);
    for (const auto& entry : *map)
        collector.MarkInstanceID(entry.first);
}

RuntimeStatic<AssetReferenceStorage> s_AssetReferenceStorage("Managers", "AssetReferenceStorage", true,
                                                             kMemAssetReference);
} // namespace

AssetReferenceStorage::AssetReferenceStorage() : m_Map(NUVEX_NEW(Map, kMemAssetReference)()), m_Registered(false)
{
    m_Registered = GetGlobalCallbacks().collectUnloadRoots.Register(&AssetReferenceStorageMarkRoots, &m_Map->counts);
}

AssetReferenceStorage::~AssetReferenceStorage()
{
    if (m_Registered)
        GetGlobalCallbacks().collectUnloadRoots.Unregister(&AssetReferenceStorageMarkRoots, &m_Map->counts);
    NUVEX_DELETE(m_Map, kMemAssetReference);
}

void AssetReferenceStorage::AddAssetReference(int32_t instanceID)
{
    if (instanceID != 0)
        ++m_Map->counts[instanceID];
}

void AssetReferenceStorage::ReleaseAssetReference(int32_t instanceID)
{
    if (instanceID == 0)
        return;
    auto it = m_Map->counts.find(instanceID);
    if (it == m_Map->counts.end())
        return;
    if (--it->second <= 0)
        m_Map->counts.erase(it);
}

int32_t AssetReferenceStorage::GetReferenceCount(int32_t instanceID) const
{
    auto it = m_Map->counts.find(instanceID);
    return it == m_Map->counts.end() ? 0 : it->second;
}

size_t AssetReferenceStorage::GetStoredCount() const
{
    return m_Map->counts.size();
}

AssetReferenceStorage& GetAssetReferenceStorage()
{
    return *s_AssetReferenceStorage.Get();
}
