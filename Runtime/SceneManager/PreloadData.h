#pragma once
// PreloadData: the object with local identifier 1 of a scene's shared-assets
// file (and of the global managers' asset file). It lists the assets that must
// be read before the scene's own objects, and the asset bundles those assets
// come from. Scene loads read it on the preload thread and load its assets
// first.
//
// Serialized form (persistent type ID 150), after the NamedObject part:
// "m_Assets" (vector of PPtr<Object>, aligned after), "m_Dependencies"
// (vector of string, aligned after), "m_ExplicitDataLayout" (bool).
#include <vector>
#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Utilities/DynamicArray.h"

class PreloadData : public NamedObject
{
public:
    static constexpr int32_t kClassID = 150;

    PreloadData(MemLabelId label, ObjectCreationMode mode);
    ~PreloadData() override;
    const NativeTypeRecord* GetType() const override;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // Assets to load before the scene, in stored order (instance IDs).
    dynamic_array<int32_t> m_Assets;
    // Names of the asset bundles the assets depend on.
    std::vector<ConstantString> m_Dependencies;
    // True when m_Assets is complete and the dependencies need no expansion.
    bool m_ExplicitDataLayout = false;
};

// Registers the class with the type registry.
void RegisterPreloadDataClass();
// Installs the reader the global managers' load uses to take a PreloadData's
// assets (ManagerContext.h).
void InstallPreloadDataAssetReader();

// Reorders a preload list so that it can be read file by file in storage
// order: scripts (CodeScript) first, then by serialized file index, then by
// local identifier. With `scriptsOnly` only the scripts are kept. IDs the
// persistent manager has no file for go after every mapped ID, in the order
// they were given (scripts among them still go first when they can be told).
void OrderPreloadList(dynamic_array<int32_t>& instanceIDs, bool scriptsOnly);
