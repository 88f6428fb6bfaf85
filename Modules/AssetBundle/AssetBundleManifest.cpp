#include "Modules/AssetBundle/AssetBundleManifest.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
// A bundle number and its name as the "AssetBundleNames" map stores them.
struct AssetBundleManifestNamePair
{
    int32_t first = 0;
    core::string second;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};
} // namespace

AssetBundleManifest::AssetBundleManifest(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_AssetBundlesWithVariant(label), m_AssetBundleInfos(label)
{
    SetHideFlags(kHideFlags);
}

AssetBundleManifest::~AssetBundleManifest() = default;

const NativeTypeRecord* AssetBundleManifest::GetType() const
{
    return TypeOf<AssetBundleManifest>();
}

// The backends check every stored count against the bytes left before a
// table is resized, so a corrupt count allocates nothing.
template<typename TransferFunction>
void AssetBundleManifest::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    if (transfer.IsRemapPPtrTransfer())
        return; // the manifest holds no object references

    serialize_traits::StoredMapArray<AssetBundleManifestNamePair> names(kMemTempAlloc);
    if (transfer.IsWriting())
        for (const auto& entry : m_AssetBundleNames)
            names.push_back(AssetBundleManifestNamePair{entry.first, core::string(entry.second.c_str())});
    transfer.Transfer(names, "AssetBundleNames");
    if (transfer.IsReading() && transfer.DidReadLastProperty())
    {
        m_AssetBundleNames.resize(names.size());
        for (size_t i = 0; i < names.size(); ++i)
        {
            m_AssetBundleNames[i].first = names[i].first;
            m_AssetBundleNames[i].second.Assign(names[i].second.c_str(), GetMemoryLabel());
        }
    }

    transfer.Transfer(m_AssetBundlesWithVariant, "AssetBundlesWithVariant");
    transfer.Transfer(m_AssetBundleInfos, "AssetBundleInfos");
}

NUVEX_DEFINE_TRANSFER_ENTRIES(AssetBundleManifest)

void RegisterAssetBundleManifestClass()
{
    RegisterNativeClass<AssetBundleManifest, NamedObject>(
        {"AssetBundleManifest", "", "AssetBundle", AssetBundleManifest::kClassID});
}
