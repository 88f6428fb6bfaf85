#pragma once
// A stored table of translated texts for one locale: the locale code and a
// map from text keys to texts. The engine creates, stores and keeps it;
// nothing looks texts up in it yet.
//
// Serialized form (class 2083778819, version 1), after "m_Name": "Locale ISO
// Code" (string, meta flags 0x4000000), "Editor Asset" (bool, aligned),
// "String Table" (map of pair {string, string}, the form of an asset
// bundle's "m_SceneHashes").
#include <unordered_map>
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Serialize/StringMapTransfer.h"
#include "Runtime/Threads/ReadWriteLock.h"
#include "Runtime/Utilities/CoreString.h"

class LocalizationAsset : public NamedObject
{
public:
    static constexpr int32_t kClassID = 2083778819; // 0x7C33F103
    // The meta flags of the stored locale code.
    static constexpr int32_t kLocaleCodeMetaFlags = 0x4000000;

    using StringTable = std::unordered_map<core::string, core::string, CoreStringHash>;

    LocalizationAsset(MemLabelId label, ObjectCreationMode mode);
    ~LocalizationAsset() override;
    const NativeTypeRecord* GetType() const override;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    core::string m_LocaleCode;
    // Guards nothing yet: kept for the look-ups the table will serve.
    ReadWriteLock m_Lock;
    StringTable m_StringTable;
    uint8_t m_IsEditorAsset = 1;
};

// The "Localization" module's classes: LocalizationAsset.
void RegisterLocalizationModuleTypes();
