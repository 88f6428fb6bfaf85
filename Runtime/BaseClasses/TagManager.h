#pragma once
// The project's tags, its 32 layer names and its sorting layers: the global
// manager in slot 2. Game objects keep a 16-bit tag ID and a layer index;
// renderers, canvases and sprite masks keep a sorting layer's unique ID.
//
// Tag IDs 0 to 7 are the default tags; project tags get 20000 + their
// position in the stored list. Layers 0 to 7 are built in, 8 to 31 belong to
// the project. The defaults hold from construction and every read starts from
// them, so project data can add to them but never replace them. Main thread.
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class TagManager : public GlobalGameManager
{
public:
    struct SortingLayerEntry
    {
        core::string name;
        uint32_t uniqueID = 1; // 0 is reserved for the layer named "Default"

        static const char* GetTypeString() { return "SortingLayerEntry"; }
        template<typename TransferFunction>
        void Transfer(TransferFunction& transfer);
    };

    static constexpr int32_t kFirstProjectTagID = 20000;
    static constexpr int32_t kLastProjectTagID = 30000;
    static constexpr uint32_t kLayerCount = 32;
    static constexpr int32_t kSerializedVersion = 2;

    TagManager(MemLabelId label, ObjectCreationMode mode);
    ~TagManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<TagManager>(); }
    void Reset() override { ResetDefaults(); }
    bool HasNoObjectReferences() const override { return true; }

    // Empties everything, then registers the default tags, layers and
    // sorting layer.
    void ResetDefaults();
    // The first registration of a name and of an ID wins; a repeated one is
    // reported as an error.
    void RegisterDefaultTag(int32_t tagID, const core::string& name);
    void RegisterDefaultLayer(int32_t layer, const core::string& name);

    // The tag ID of a name, -1 when unknown; the name of a tag ID, empty when unknown.
    int32_t TagNameToID(const core::string& name) const;
    const core::string& TagIDToName(int32_t tagID) const;
    // The layer of a name, -1 when unknown.
    int32_t NameToLayer(const core::string& name) const;
    // The name of layers 0 to 31; above, "Layer index out of bounds" is
    // logged and the empty string answered.
    const core::string& LayerToName(uint32_t layer) const;

    // Sorting layers are ordered; a layer's value is its position relative
    // to the default sorting layer.
    uint32_t GetSortingLayerUniqueIDFromValue(int32_t value) const;
    uint32_t GetSortingLayerIDFromName(const core::string& name) const;
    int32_t GetSortingLayerValueFromUniqueID(uint32_t uniqueID) const;
    bool IsSortingLayerUniqueIDValid(uint32_t uniqueID) const;
    // Inserts {"Default", 0} at the front when no entry has unique ID 0.
    void EnsureDefaultSortingLayer();
    const dynamic_array<SortingLayerEntry>& GetSortingLayers() const { return m_SortingLayers; }
    int32_t GetDefaultSortingLayerIndex() const { return m_DefaultSortingLayerIndex; }

    // Serialized form (TagManagerTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    struct Maps;

    // The names of the project tags (IDs 20000 to 30000) in ID order.
    void CollectProjectTags(dynamic_array<core::string>& out, bool skipEmpty) const;
    void ApplyReadTags(const dynamic_array<core::string>& tags);
    void ApplyReadLayers(const core::string* names, uint32_t count, const bool* present);
    void FinishReadSortingLayers();
    void LogError(const core::string& text) const;

    Maps* m_Maps;
    core::string m_LayerNames[kLayerCount];
    dynamic_array<SortingLayerEntry> m_SortingLayers;
    int32_t m_DefaultSortingLayerIndex;
};

// The tag manager in slot 2, or null.
TagManager* GetTagManager();
