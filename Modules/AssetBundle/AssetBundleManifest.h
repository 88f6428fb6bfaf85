#pragma once
// A stored description of a set of asset bundles by number: each number's
// bundle name, the numbers of the bundles that are variants, and per number
// a 128-bit hash and the numbers of the bundles it depends on. The engine
// only creates, stores and keeps it; nothing queries it.
//
// Serialized form (class 290, version 1), after "m_Name":
// "AssetBundleNames" (map of pair {int, string}), "AssetBundlesWithVariant"
// (set of int), "AssetBundleInfos" (map of pair {int, AssetBundleInfo}).
// The tables keep their stored order: nothing sorts or de-duplicates them.
#include <utility>
#include <vector>
#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/Hash128.h"

// One bundle's hash and the numbers of the bundles it depends on.
struct AssetBundleInfo
{
    Hash128 hash;
    serialize_traits::StoredSetArray<int32_t> dependencies;

    static const char* GetTypeString() { return "AssetBundleInfo"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(hash, "AssetBundleHash");
        transfer.Transfer(dependencies, "AssetBundleDependencies");
    }
};

// A bundle number and its info, as the "AssetBundleInfos" map stores them.
struct AssetBundleInfoPair
{
    int32_t first = 0;
    AssetBundleInfo second;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};

class AssetBundleManifest : public NamedObject
{
public:
    static constexpr int32_t kClassID = 290;
    // The hide flags every manifest object gets.
    static constexpr int32_t kHideFlags = 0x3D;

    AssetBundleManifest(MemLabelId label, ObjectCreationMode mode);
    ~AssetBundleManifest() override;
    const NativeTypeRecord* GetType() const override;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // Stored fields, in stored order.
    std::vector<std::pair<int32_t, ConstantString>> m_AssetBundleNames;
    serialize_traits::StoredSetArray<int32_t> m_AssetBundlesWithVariant;
    serialize_traits::StoredMapArray<AssetBundleInfoPair> m_AssetBundleInfos;
};

// Registers AssetBundleManifest with the type registry ("AssetBundleManifest",
// module "AssetBundle", class 290).
void RegisterAssetBundleManifestClass();
