#pragma once
// Process-wide reference counts of assets by instance ID. While an ID is
// stored, the collector of unused assets keeps its object (the storage marks
// every stored ID from the `collectUnloadRoots` callbacks).
#include <cstddef>
#include <cstdint>

class AssetReferenceStorage
{
public:
    // Registers the root-marking callback; a full callback list refuses it
    // (logging "Callback registration failed. Increase kMaxCallback.").
    AssetReferenceStorage();
    ~AssetReferenceStorage();
    AssetReferenceStorage(const AssetReferenceStorage&) = delete;
    AssetReferenceStorage& operator=(const AssetReferenceStorage&) = delete;

    // Count + 1 (the ID is stored with 1 when new); 0 is ignored.
    void AddAssetReference(int32_t instanceID);
    // Count - 1, the entry removed at 0; 0 and IDs not stored are ignored.
    void ReleaseAssetReference(int32_t instanceID);
    // 0 when not stored.
    int32_t GetReferenceCount(int32_t instanceID) const;
    size_t GetStoredCount() const;
    bool IsMarkingRegistered() const { return m_Registered; }

private:
    struct Map;
    Map* m_Map;
    bool m_Registered;
};

// The instance, created on first use (any thread) and destroyed at clean-up.
AssetReferenceStorage& GetAssetReferenceStorage();
