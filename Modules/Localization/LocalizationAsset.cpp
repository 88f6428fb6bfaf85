#include "Modules/Localization/LocalizationAsset.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/TransferEntries.h"

LocalizationAsset::LocalizationAsset(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_LocaleCode(label)
{
}

LocalizationAsset::~LocalizationAsset() = default;

const NativeTypeRecord* LocalizationAsset::GetType() const
{
    return TypeOf<LocalizationAsset>();
}

template<typename TransferFunction>
void LocalizationAsset::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    if (transfer.IsRemapPPtrTransfer())
        return; // no object references
    transfer.Transfer(m_LocaleCode, "Locale ISO Code", kLocaleCodeMetaFlags);
    bool editorAsset = m_IsEditorAsset != 0;
    transfer.Transfer(editorAsset, "Editor Asset");
    if (transfer.IsReading() && transfer.DidReadLastProperty())
        m_IsEditorAsset = editorAsset ? 1 : 0;
    transfer.Align();
    // Reading empties the table first; a repeated key keeps its first text.
    TransferStringMap(transfer, m_StringTable, "String Table");
}

NUVEX_DEFINE_TRANSFER_ENTRIES(LocalizationAsset)

void RegisterLocalizationModuleTypes()
{
    RegisterNativeClass<LocalizationAsset, NamedObject>({"LocalizationAsset", "", "Localization", LocalizationAsset::kClassID});
}
