#include "Runtime/Misc/ResourceManager.h"

#include <algorithm>
#include <unordered_set>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Misc/BuildSettingsTransfer.h"
#include "Runtime/Misc/SettingsTransferFields.h"
#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include "Runtime/Serialize/TransferEntries.h"

class CodeScript;

template<typename TransferFunction>
void ResourceContainerEntry::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(first, "first");
    transfer.Transfer(second, "second");
}

template<typename TransferFunction>
void ResourceManager_Dependency::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Object, "m_Object");
    transfer.Transfer(m_Dependencies, "m_Dependencies");
    transfer.Align();
}

namespace
{
ResourceStoredTypeQuery s_ResourceStoredTypeQuery = nullptr;

bool ResourceEntryKeyLess(const ResourceContainerEntry& a, const ResourceContainerEntry& b)
{
    return a.first < b.first;
}

bool ResourceRecordLess(const ResourceManager_Dependency& a, const ResourceManager_Dependency& b)
{
    return a.m_Object.instanceID < b.m_Object.instanceID;
}

core::string ResourceLowerAscii(core::string_ref path)
{
    core::string lowered(path.data(), path.size());
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

bool ResourceIsScript(int32_t instanceID)
{
    if (Object* loaded = GetLoadedObjectByInstanceID(instanceID))
        return loaded->Is<CodeScript>();
    if (s_ResourceStoredTypeQuery == nullptr)
        return false;
    const NativeTypeRecord* type = s_ResourceStoredTypeQuery(instanceID);
    return type != nullptr && type->IsDerivedFrom(TypeOf<CodeScript>());
}

void ResourceLoad(int32_t instanceID)
{
    // The loaded object, else loaded from its file; failures are skipped.
    ResolvePPtr(&instanceID);
}
} // namespace

// The manager as the script bindings see it.
class ResourceManager::Table : public IResourceTable
{
public:
    explicit Table(ResourceManager& owner) : m_Owner(owner) {}
    int32_t GetEntryCount() override { return static_cast<int32_t>(m_Owner.m_Container.size()); }
    const char* GetEntryPath(int32_t index) override
    {
        return InRange(index) ? m_Owner.m_Container[static_cast<size_t>(index)].first.c_str() : "";
    }
    int32_t GetEntryInstanceID(int32_t index) override
    {
        return InRange(index) ? m_Owner.m_Container[static_cast<size_t>(index)].second.instanceID : 0;
    }
    void LoadDependencies(int32_t instanceID) override { m_Owner.PreloadDependencies(instanceID); }

private:
    bool InRange(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < m_Owner.m_Container.size(); }
    ResourceManager& m_Owner;
};

ResourceManager::ResourceManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Container(label), m_DependentAssets(label), m_Table(NUVEX_NEW(Table, label)(*this))
{
    SetResourceTable(m_Table);
}

ResourceManager::~ResourceManager()
{
    if (&GetResourceTable() == m_Table)
        SetResourceTable(nullptr);
    NUVEX_DELETE(m_Table, GetMemoryLabel());
}

ResourceManager::Range ResourceManager::GetAll() const
{
    return {m_Container.begin(), m_Container.end()};
}

ResourceManager::Range ResourceManager::GetPathRange(core::string_ref path) const
{
    ResourceContainerEntry key;
    key.first = ResourceLowerAscii(path);
    const auto range = std::equal_range(m_Container.begin(), m_Container.end(), key, &ResourceEntryKeyLess);
    return {range.first, range.second};
}

const ResourceManager_Dependency* ResourceManager::FindRecord(int32_t instanceID) const
{
    ResourceManager_Dependency key;
    key.m_Object.instanceID = instanceID;
    const auto it = std::lower_bound(m_DependentAssets.begin(), m_DependentAssets.end(), key, &ResourceRecordLess);
    if (it == m_DependentAssets.end() || it->m_Object.instanceID != instanceID)
        return nullptr;
    return &*it;
}

void ResourceManager::PreloadDependencies(int32_t instanceID)
{
    struct Frame
    {
        const ResourceManager_Dependency* record;
        size_t next;
    };
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool scriptsOnly = pass == 0;
        std::unordered_set<int32_t> visited;
        std::vector<Frame> stack;
        // Visit: a record not visited in this pass is marked and walked.
        auto visit = [&](int32_t id) {
            if (visited.count(id) != 0)
                return;
            const ResourceManager_Dependency* record = FindRecord(id);
            if (record == nullptr)
                return;
            visited.insert(id);
            stack.push_back(Frame{record, 0});
        };
        visit(instanceID);
        while (!stack.empty())
        {
            Frame& top = stack.back();
            if (top.next == top.record->m_Dependencies.size())
            {
                stack.pop_back();
                continue;
            }
            const int32_t dependency = top.record->m_Dependencies[top.next++].instanceID;
            if (!scriptsOnly || ResourceIsScript(dependency))
                ResourceLoad(dependency);
            // May grow the stack: `top` is not used past this point.
            visit(dependency);
        }
    }
}

void ResourceManager::SetContainer(dynamic_array<Entry> entries)
{
    m_Container = std::move(entries);
    std::stable_sort(m_Container.begin(), m_Container.end(), &ResourceEntryKeyLess);
}

void ResourceManager::SetDependentAssets(dynamic_array<ResourceManager_Dependency> records)
{
    m_DependentAssets = std::move(records);
    std::sort(m_DependentAssets.begin(), m_DependentAssets.end(), &ResourceRecordLess);
}

void ResourceManager::SortAfterRead()
{
    // The container is a multimap: key order, equal keys as read.
    std::stable_sort(m_Container.begin(), m_Container.end(), &ResourceEntryKeyLess);
    std::sort(m_DependentAssets.begin(), m_DependentAssets.end(), &ResourceRecordLess);
}

template<typename TransferFunction>
void ResourceManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    buildsettings_transfer::TransferMap(transfer, m_Container, "m_Container");
    transfer.Transfer(m_DependentAssets, "m_DependentAssets");
    if (transfer.IsReading())
        SortAfterRead();
}

NUVEX_DEFINE_TRANSFER_ENTRIES(ResourceManager)

ResourceManager* GetResourceManagerPtr()
{
    Object* manager = GetManagerBySlot(kResourceManagerSlot);
    if (manager == nullptr || !manager->Is<ResourceManager>())
        return nullptr;
    return static_cast<ResourceManager*>(manager);
}

ResourceManager& GetResourceManager()
{
    return *GetResourceManagerPtr();
}

void SetResourceStoredTypeQuery(ResourceStoredTypeQuery query)
{
    s_ResourceStoredTypeQuery = query;
}

void RegisterResourceManagerClass()
{
    RegisterNativeClass<ResourceManager, GlobalGameManager>(NativeClassInfo{"ResourceManager", "", "Core", 147});
}
