#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/BaseClasses/TagManagerTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include <map>

struct TagManager::Maps
{
    std::map<core::string, int32_t> tagNameToID;
    std::map<int32_t, core::string> tagIDToName;
    std::map<core::string, int32_t> layerNameToIndex;
};

namespace
{
const core::string& EmptyName()
{
    static const core::string s_Empty;
    return s_Empty;
}

struct DefaultTag
{
    int32_t id;
    const char* name;
};
const DefaultTag kDefaultTags[] = {
    {0, "Untagged"}, {1, "Respawn"}, {2, "Finish"}, {3, "EditorOnly"}, {5, "MainCamera"}, {7, "GameController"}, {6, "Player"},
};
const DefaultTag kDefaultLayers[] = {
    {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"},
};
} // namespace

TagManager::TagManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Maps(NUVEX_NEW(Maps, kMemResource)()), m_SortingLayers(label),
      m_DefaultSortingLayerIndex(0)
{
    ResetDefaults();
}

TagManager::~TagManager()
{
    NUVEX_DELETE(m_Maps, kMemResource);
}

void TagManager::LogError(const core::string& text) const
{
    DebugStringToFile(text.c_str(), kLogModeError, GetInstanceID());
}

void TagManager::ResetDefaults()
{
    m_Maps->tagNameToID.clear();
    m_Maps->tagIDToName.clear();
    m_Maps->layerNameToIndex.clear();
    for (core::string& name : m_LayerNames)
        name.clear();
    m_SortingLayers.clear();

    for (const DefaultTag& tag : kDefaultTags)
        RegisterDefaultTag(tag.id, core::string(tag.name));
    for (const DefaultTag& layer : kDefaultLayers)
        RegisterDefaultLayer(layer.id, core::string(layer.name));
    SortingLayerEntry defaultLayer;
    defaultLayer.name = "Default";
    defaultLayer.uniqueID = 0;
    m_SortingLayers.push_back(defaultLayer);
    m_DefaultSortingLayerIndex = 0;
}

void TagManager::RegisterDefaultTag(int32_t tagID, const core::string& name)
{
    if (!m_Maps->tagNameToID.emplace(name, tagID).second && !name.empty())
        LogError(core::string("Default GameObject Tag: ") + name + " already registered");
    if (!m_Maps->tagIDToName.emplace(tagID, name).second)
        LogError(core::string("Default GameObject Tag for name: ") + name + " already registered");
}

void TagManager::RegisterDefaultLayer(int32_t layer, const core::string& name)
{
    if (!m_Maps->layerNameToIndex.emplace(name, layer).second && !name.empty())
        LogError(core::string("Default GameObject BitMask: ") + name + " already registered");
    if (layer < 0 || layer >= static_cast<int32_t>(kLayerCount))
        return;
    if (!m_LayerNames[layer].empty())
    {
        LogError(core::string("Default GameObject BitMask for name: ") + name + " already registered");
        return;
    }
    m_LayerNames[layer] = name;
}

int32_t TagManager::TagNameToID(const core::string& name) const
{
    auto it = m_Maps->tagNameToID.find(name);
    return it != m_Maps->tagNameToID.end() ? it->second : -1;
}

const core::string& TagManager::TagIDToName(int32_t tagID) const
{
    auto it = m_Maps->tagIDToName.find(tagID);
    return it != m_Maps->tagIDToName.end() ? it->second : EmptyName();
}

int32_t TagManager::NameToLayer(const core::string& name) const
{
    auto it = m_Maps->layerNameToIndex.find(name);
    return it != m_Maps->layerNameToIndex.end() ? it->second : -1;
}

const core::string& TagManager::LayerToName(uint32_t layer) const
{
    if (layer >= kLayerCount)
    {
        ErrorString("Layer index out of bounds");
        return EmptyName();
    }
    return m_LayerNames[layer];
}

uint32_t TagManager::GetSortingLayerUniqueIDFromValue(int32_t value) const
{
    const int64_t index = static_cast<int64_t>(value) + m_DefaultSortingLayerIndex;
    if (index < 0 || index >= static_cast<int64_t>(m_SortingLayers.size()))
        return 0;
    return m_SortingLayers[static_cast<size_t>(index)].uniqueID;
}

uint32_t TagManager::GetSortingLayerIDFromName(const core::string& name) const
{
    if (name.empty())
        return 0;
    for (const SortingLayerEntry& entry : m_SortingLayers)
        if (entry.name == name)
            return entry.uniqueID;
    return 0;
}

int32_t TagManager::GetSortingLayerValueFromUniqueID(uint32_t uniqueID) const
{
    if (uniqueID == 0)
        return 0;
    for (size_t i = 0; i < m_SortingLayers.size(); ++i)
        if (m_SortingLayers[i].uniqueID == uniqueID)
            return static_cast<int32_t>(i) - m_DefaultSortingLayerIndex;
    return 0;
}

bool TagManager::IsSortingLayerUniqueIDValid(uint32_t uniqueID) const
{
    if (uniqueID == 0)
        return true;
    for (const SortingLayerEntry& entry : m_SortingLayers)
        if (entry.uniqueID == uniqueID)
            return true;
    return false;
}

void TagManager::EnsureDefaultSortingLayer()
{
    for (const SortingLayerEntry& entry : m_SortingLayers)
        if (entry.uniqueID == 0)
            return;
    SortingLayerEntry defaultLayer;
    defaultLayer.name = "Default";
    defaultLayer.uniqueID = 0;
    m_SortingLayers.insert(m_SortingLayers.begin(), defaultLayer);
    m_DefaultSortingLayerIndex = 0;
}

void TagManager::CollectProjectTags(dynamic_array<core::string>& out, bool skipEmpty) const
{
    auto it = m_Maps->tagIDToName.lower_bound(kFirstProjectTagID);
    for (; it != m_Maps->tagIDToName.end() && it->first <= kLastProjectTagID; ++it)
        if (!skipEmpty || !it->second.empty())
            out.push_back(it->second);
}

void TagManager::ApplyReadTags(const dynamic_array<core::string>& tags)
{
    for (size_t i = 0; i < tags.size(); ++i)
        RegisterDefaultTag(kFirstProjectTagID + static_cast<int32_t>(i), tags[i]);
}

void TagManager::ApplyReadLayers(const core::string* names, uint32_t count, const bool* present)
{
    // Project layers only: the built-in ones are already registered.
    for (uint32_t i = 8; i < count && i < kLayerCount; ++i)
        if (present == nullptr || present[i])
            RegisterDefaultLayer(static_cast<int32_t>(i), names[i]);
}

void TagManager::FinishReadSortingLayers()
{
    EnsureDefaultSortingLayer();
    m_DefaultSortingLayerIndex = 0;
    for (size_t i = 0; i < m_SortingLayers.size(); ++i)
    {
        if (m_SortingLayers[i].uniqueID == 0)
        {
            m_DefaultSortingLayerIndex = static_cast<int32_t>(i);
            break;
        }
    }
}

TagManager* GetTagManager()
{
    Object* manager = GetManagerBySlot(kTagManagerSlot);
    return manager != nullptr && manager->Is<TagManager>() ? static_cast<TagManager*>(manager) : nullptr;
}

NUVEX_DEFINE_TRANSFER_ENTRIES(TagManager)
