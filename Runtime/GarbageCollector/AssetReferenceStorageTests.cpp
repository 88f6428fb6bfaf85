#include <gtest/gtest.h>
#include <memory>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/GarbageCollector/AssetReferenceStorage.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
void AssetReferenceTestFiller(const void*, GenericSlowGarbageCollector&) {}

class AssetReferenceStorageTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CallbackArrayBase& roots = GetGlobalCallbacks().collectUnloadRoots;
        while (roots.GetCount() > 0)
            roots.RemoveAt(0);
    }
};
} // namespace

TEST_F(AssetReferenceStorageTest, CountsAddAndReleaseRemovingTheEntryOnce)
{
    AssetReferenceStorage storage;
    storage.AddAssetReference(42);
    storage.AddAssetReference(42);
    storage.AddAssetReference(7);
    storage.AddAssetReference(0); // ignored
    EXPECT_EQ(2, storage.GetReferenceCount(42));
    EXPECT_EQ(2u, storage.GetStoredCount());

    storage.ReleaseAssetReference(7);
    EXPECT_EQ(0, storage.GetReferenceCount(7));
    storage.ReleaseAssetReference(7); // no longer stored: ignored
    storage.ReleaseAssetReference(0);
    storage.ReleaseAssetReference(99);
    EXPECT_EQ(1u, storage.GetStoredCount());
    EXPECT_EQ(2, storage.GetReferenceCount(42));
}

TEST_F(AssetReferenceStorageTest, JoinsTheUnloadRootListAndLeavesItOnDestruction)
{
    CallbackArrayBase& roots = GetGlobalCallbacks().collectUnloadRoots;
    const uint32_t before = roots.GetCount();
    {
        AssetReferenceStorage storage;
        EXPECT_TRUE(storage.IsMarkingRegistered());
        EXPECT_EQ(before + 1, roots.GetCount());
    }
    roots.CleanupAfterInvoke();
    uint32_t live = 0;
    for (uint32_t i = 0; i < roots.GetCount(); ++i)
        live += roots.GetEntry(i).function != nullptr ? 1 : 0;
    EXPECT_EQ(before, live);
}

TEST_F(AssetReferenceStorageTest, FullRootListRefusesTheStorageWithTheError)
{
    auto& roots = GetGlobalCallbacks().collectUnloadRoots;
    for (intptr_t i = 0; roots.GetCount() < kMaxCallback; ++i)
        ASSERT_TRUE(roots.Register(&AssetReferenceTestFiller, reinterpret_cast<const void*>(i + 1)));
    ::LogCapture log;
    {
        AssetReferenceStorage storage;
        EXPECT_FALSE(storage.IsMarkingRegistered());
        storage.AddAssetReference(5); // still counts
        EXPECT_EQ(1, storage.GetReferenceCount(5));
    }
    EXPECT_EQ(1, log.Count("Callback registration failed. Increase kMaxCallback."));
    EXPECT_EQ(kMaxCallback, roots.GetCount());
}

TEST_F(AssetReferenceStorageTest, GlobalInstanceIsCreatedOnceOnFirstUse)
{
    AssetReferenceStorage& first = GetAssetReferenceStorage();
    EXPECT_EQ(&first, &GetAssetReferenceStorage());
}
