// Loading stored objects: producing and reading (any thread), the activation
// queue between the two halves, and integration (main thread).
#include <algorithm>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
PersistentScriptBinder s_PersistentScriptBinder = nullptr;

// Takes the locks that `wanted` names and `lockFlags` does not say are held.
class PersistentLoadLockScope
{
public:
    PersistentLoadLockScope(PersistentManager& manager, int32_t lockFlags, int32_t wanted)
        : m_Manager(manager), m_Taken(wanted & ~lockFlags)
    {
        m_Manager.Lock(~m_Taken);
    }
    ~PersistentLoadLockScope() { m_Manager.Unlock(~m_Taken); }
    PersistentLoadLockScope(const PersistentLoadLockScope&) = delete;
    PersistentLoadLockScope& operator=(const PersistentLoadLockScope&) = delete;

private:
    PersistentManager& m_Manager;
    int32_t m_Taken;
};

// Runs an object's main-thread post-load step with the per-thread
// constructing object cleared.
void PersistentPostLoadSetup(Object& object)
{
    Object* constructing = GetConstructingScriptObject();
    SetConstructingScriptObject(nullptr);
    object.PostLoadSetup(kAwakeFromLoadPersistentMode);
    SetConstructingScriptObject(constructing);
}

const char kPersistentRecursionMessage[] =
    "Recursive Serialization is not supported. You can't dereference a PPtr while loading. (Constructors of script "
    "classes may not load objects either; see the stack trace for the object being loaded.)";
} // namespace

void SetPersistentScriptBinder(PersistentScriptBinder binder)
{
    s_PersistentScriptBinder = binder;
}

// Entry points

Object* PersistentManager::LoadObject(int32_t instanceID)
{
    Object* integrated = nullptr;
    {
        Mutex::AutoLock integration(m_IntegrationLock);
        integrated = TakeCompletedEntry(instanceID);
    }
    if (integrated != nullptr)
    {
        PersistentPostLoadSetup(*integrated);
        return integrated;
    }

    Mutex::AutoLock main(m_MainLock);
    if (m_LoadingFileIndex != -1)
    {
        ErrorString(kPersistentRecursionMessage);
        return nullptr;
    }
    Object* object = LoadObjectWithoutIntegration(instanceID, kPersistentMainLockHeld);
    if (object != nullptr)
        LoadAndIntegrateAll(kPersistentMainLockHeld);
    return object;
}

Object* PersistentManager::LoadObjectThreaded(int32_t instanceID)
{
    if (Object* loaded = GetLoadedObjectByInstanceID(instanceID))
        return loaded;
    Mutex::AutoLock main(m_MainLock);
    if (m_LoadingFileIndex != -1)
        return FindOrProduceObject(instanceID, kPersistentMainLockHeld);
    return LoadObjectWithoutIntegration(instanceID, kPersistentMainLockHeld);
}

Object* PersistentManager::FindObjectLoadedOnThread(int32_t instanceID)
{
    return FindInActivationQueue(instanceID, kPersistentLockNone);
}

void PersistentManager::LoadObjects(const int32_t* instanceIDs, size_t count)
{
    LoadProgress progress;
    LoadObjectsThreaded(instanceIDs, count, progress, true);
    IntegrateAllThreadedObjects();
}

int32_t PersistentManager::LoadFileCompletely(const char* path)
{
    Mutex::AutoLock main(m_MainLock);
    LoadProgress progress;
    const bool failed = LoadFileCompletely(path, nullptr, nullptr, -1, 0, progress, kPersistentMainLockHeld);
    IntegrateAllThreadedObjects();
    return failed ? 1 : 0;
}

// Producing and reading

Object* PersistentManager::LoadObjectWithoutIntegration(int32_t instanceID, int32_t lockFlags)
{
    {
        PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
        auto it = m_ActivationQueue.find(instanceID);
        if (it != m_ActivationQueue.end() && it->second.readRequested)
            return it->second.object;
    }
    PersistentLoadLockScope main(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    SerializedObjectIdentifier identifier;
    if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    return ReadObjectIntoQueue(instanceID, identifier, nullptr, true, lockFlags | kPersistentMainLockHeld);
}

Object* PersistentManager::FindOrProduceObject(int32_t instanceID, int32_t lockFlags)
{
    {
        ObjectLockScope objectLock;
        if (Object* loaded = GetLoadedObjectByInstanceID(instanceID))
            return loaded;
    }
    if (Object* queued = FindInActivationQueue(instanceID, lockFlags))
        return queued;
    PersistentLoadLockScope main(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    const int32_t flags = lockFlags | kPersistentMainLockHeld;
    SerializedObjectIdentifier identifier;
    if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    SerializedAssetFile* file =
        GetSerializedFileForObject(identifier.serializedFileIndex, identifier.localIdentifierInFile, flags);
    if (file == nullptr)
        return nullptr;
    ActivationEntry* entry = GetOrProduceActivationEntry(*file, identifier.serializedFileIndex,
                                                         identifier.localIdentifierInFile, instanceID, false, flags);
    return entry != nullptr ? entry->object : nullptr;
}

Object* PersistentManager::ReadObjectIntoQueue(int32_t instanceID, const SerializedObjectIdentifier& identifier,
                                               SerializedAssetFile* file, bool persistent, int32_t lockFlags)
{
    PersistentLoadLockScope main(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    const int32_t flags = lockFlags | kPersistentMainLockHeld;
    if (file == nullptr)
        file = GetSerializedFileForObject(identifier.serializedFileIndex, identifier.localIdentifierInFile, flags);
    if (file == nullptr)
        return nullptr;
    {
        // An object whose read was asked for already is read only once.
        PersistentLoadLockScope integration(*this, flags, kPersistentIntegrationLockHeld);
        auto it = m_ActivationQueue.find(instanceID);
        if (it != m_ActivationQueue.end() && it->second.readRequested)
            return it->second.object;
    }
    ActivationEntry* entry = GetOrProduceActivationEntry(*file, identifier.serializedFileIndex,
                                                         identifier.localIdentifierInFile, instanceID, true, flags);
    if (entry == nullptr)
        return nullptr;
    Object* object = entry->object;
    ReadIntoEntry(instanceID, identifier, *file, *object, persistent, flags);
    return object;
}

void PersistentManager::ReadIntoEntry(int32_t instanceID, const SerializedObjectIdentifier& identifier,
                                      SerializedAssetFile& file, Object& object, bool persistent, int32_t lockFlags)
{
    const TypeTree* tree = nullptr;
    bool readThroughTree = false;
    const int32_t previousLoading = m_LoadingFileIndex;
    m_LoadingFileIndex = identifier.serializedFileIndex;
    file.ReadObject(identifier.localIdentifierInFile, 1, persistent, &tree, &readThroughTree, object);
    m_LoadingFileIndex = previousLoading;
    CompleteActivationEntry(instanceID, tree, readThroughTree, lockFlags);
}

ActivationEntry* PersistentManager::GetOrProduceActivationEntry(SerializedAssetFile& file, int32_t fileIndex,
                                                                int64_t localIdentifier, int32_t instanceID,
                                                                bool requestRead, int32_t lockFlags)
{
    PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
    auto it = m_ActivationQueue.find(instanceID);
    if (it != m_ActivationQueue.end())
    {
        if (requestRead)
            it->second.readRequested = true;
        return &it->second;
    }
    Object* object = ProduceObject(file, fileIndex, localIdentifier, instanceID,
                                   lockFlags | kPersistentIntegrationLockHeld);
    if (object == nullptr)
        return nullptr;
    ActivationEntry entry;
    entry.instanceID = instanceID;
    entry.object = object;
    entry.readRequested = requestRead;
    return &m_ActivationQueue.insert(instanceID, entry).first->second;
}

Object* PersistentManager::ProduceObject(SerializedAssetFile& file, int32_t fileIndex, int64_t localIdentifier,
                                         int32_t instanceID, int32_t lockFlags)
{
    const NativeTypeRecord* type = nullptr;
    SerializedFileScriptType script;
    MemLabelId label = kMemBaseObject;
    if (!file.GetObjectInfo(localIdentifier, type, script, label))
        return nullptr;
    Object* object = type != nullptr
                         ? ::ProduceObject(TypeOf<Object>(), type, instanceID, label, kCreateObjectFromNonMainThread)
                         : nullptr;
    if (object == nullptr)
    {
        if (type != nullptr)
            ErrorString(FormatString("Could not produce class with ID %d.\nThis could be caused by a class being "
                                     "stripped from the build even though it is needed. Try disabling 'Strip Engine "
                                     "Code' in Player Settings.",
                                     type->persistentTypeID)
                            .c_str());
        else
            ErrorString("Could not produce class with NULL type.");
        return nullptr;
    }

    if (script.localIdentifier == 0)
    {
        if (m_ScriptObjectCreation != nullptr)
        {
            ScriptingObjectPtr managed = m_ScriptObjectCreation(m_ScriptObjectCreationData, instanceID, type, *object);
            if (managed != nullptr)
                ConnectManagedWrapper(managed, object);
        }
        return object;
    }

    // The object names a script: find it (queued or loaded) and bind.
    if (s_PersistentScriptBinder == nullptr)
        return object;
    FileLocalReference reference;
    reference.fileID = script.fileIndex;
    reference.pathID = script.localIdentifier;
    int32_t scriptInstanceID = 0;
    {
        // Producing referenced objects is not wanted for the script itself.
        const bool produce = m_ProduceReferencedObjects;
        m_ProduceReferencedObjects = false;
        LocalFileIDToInstanceID(fileIndex, reference, scriptInstanceID, lockFlags);
        m_ProduceReferencedObjects = produce;
    }
    Object* scriptObject = nullptr;
    auto queued = m_ActivationQueue.find(scriptInstanceID);
    if (queued != m_ActivationQueue.end())
        scriptObject = queued->second.object;
    if (scriptObject == nullptr && scriptInstanceID != 0)
    {
        ObjectLockScope objectLock;
        scriptObject = GetLoadedObjectByInstanceID(scriptInstanceID);
    }
    if (scriptObject != nullptr && !scriptObject->Is<CodeScript>())
        scriptObject = nullptr;
    ScriptingObjectPtr managed = m_ScriptObjectCreation != nullptr
                                     ? m_ScriptObjectCreation(m_ScriptObjectCreationData, instanceID, type, *object)
                                     : nullptr;
    s_PersistentScriptBinder(*object, scriptInstanceID, scriptObject, managed);
    return object;
}

void PersistentManager::CompleteActivationEntry(int32_t instanceID, const TypeTree* tree, bool usedTypeTree,
                                                int32_t lockFlags)
{
    PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
    auto it = m_ActivationQueue.find(instanceID);
    if (it == m_ActivationQueue.end())
        return;
    it->second.object->PostLoadSetupThreaded();
    it->second.typeTree = tree;
    it->second.usedTypeTree = usedTypeTree;
    it->second.readCompleted = true;
}

void PersistentManager::SortByFileOrder(dynamic_array<LoadItem>& items, bool sort)
{
    for (LoadItem& item : items)
        if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(item.instanceID, item.identifier))
            item.instanceID = 0;
    if (sort)
        std::stable_sort(items.begin(), items.end(),
                         [](const LoadItem& a, const LoadItem& b) { return a.identifier < b.identifier; });
}

void PersistentManager::LoadRemainingObjects(int32_t lockFlags)
{
    PersistentLoadLockScope main(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    const int32_t flags = lockFlags | kPersistentMainLockHeld;
    dynamic_array<LoadItem> items(kMemTempAlloc);
    while (!m_Abort.load(std::memory_order_relaxed))
    {
        items.clear();
        items.reserve(100);
        {
            PersistentLoadLockScope integration(*this, flags, kPersistentIntegrationLockHeld);
            for (auto entry : m_ActivationQueue)
            {
                if (entry.second.readRequested)
                    continue;
                SerializedObjectIdentifier identifier;
                if (m_Remapper->InstanceIDToSerializedObjectIdentifier(entry.first, identifier))
                    items.push_back(LoadItem{identifier, entry.first});
                else
                    entry.second.readRequested = true; // its mapping is gone: it can never be read
            }
        }
        if (items.empty())
            break;
        SortByFileOrder(items, true);
        for (const LoadItem& item : items)
        {
            if (m_Abort.load(std::memory_order_relaxed))
                break;
            if (item.instanceID != 0 && ReadObjectIntoQueue(item.instanceID, item.identifier, nullptr, true, flags) == nullptr)
            {
                // Its file or object is gone: it is not asked for again.
                PersistentLoadLockScope integration(*this, flags, kPersistentIntegrationLockHeld);
                auto it = m_ActivationQueue.find(item.instanceID);
                if (it != m_ActivationQueue.end())
                    it->second.readRequested = true;
            }
        }
    }
}

void PersistentManager::IntegrateAllThreadedObjects()
{
    AwakeFromLoadQueue queue(kMemTempAlloc);
    {
        Mutex::AutoLock integration(m_IntegrationLock);
        ExtractAwakeQueue(queue);
    }
    queue.RegisterObjectInstanceIDs();
    queue.PersistentManagerAwakeFromLoad();
}

void PersistentManager::LoadAndIntegrateAll(int32_t lockFlags)
{
    PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
    while (GetActivationQueueCount() != 0)
    {
        LoadRemainingObjects(lockFlags | kPersistentIntegrationLockHeld);
        IntegrateAllThreadedObjects();
        if (m_Abort.load(std::memory_order_relaxed))
            break;
    }
}

void PersistentManager::LoadObjectsThreaded(const int32_t* instanceIDs, size_t count, LoadProgress& progress, bool sort)
{
    if (count == 0)
        return;
    Mutex::AutoLock main(m_MainLock);
    dynamic_array<int32_t> ids(kMemTempAlloc);
    ids.assign(instanceIDs, instanceIDs + count);
    FilterAlreadyLoaded(ids.data(), ids.size(), kPersistentMainLockHeld);
    dynamic_array<LoadItem> items(kMemTempAlloc);
    items.reserve(count);
    for (int32_t id : ids)
        items.push_back(LoadItem{SerializedObjectIdentifier(), id});
    SortByFileOrder(items, sort);
    for (const LoadItem& item : items)
    {
        if (m_Abort.load(std::memory_order_relaxed))
            break;
        progress.Step();
        if (item.instanceID == 0)
            continue;
        if (Object* object = ReadObjectIntoQueue(item.instanceID, item.identifier, nullptr, true, kPersistentMainLockHeld))
            progress.Report(*object);
    }
    LoadRemainingObjects(kPersistentMainLockHeld);
}

bool PersistentManager::LoadFileCompletely(const char* path, const int64_t* identifiers, int32_t* outInstanceIDs,
                                           int32_t count, int32_t options, LoadProgress& progress, int32_t lockFlags)
{
    PersistentLoadLockScope main(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    const int32_t flags = lockFlags | kPersistentMainLockHeld;
    const bool savedProduce = m_ProduceReferencedObjects;
    if ((options & kLoadFileProduceReferencedObjects) != 0)
        m_ProduceReferencedObjects = true;

    const int32_t fileIndex = InsertPathNameInternal(path, true);
    SerializedAssetFile* file = GetSerializedFile(fileIndex, flags);
    if (file == nullptr)
    {
        m_ProduceReferencedObjects = savedProduce;
        return true;
    }

    dynamic_array<int64_t> allIdentifiers(kMemTempAlloc);
    dynamic_array<int32_t> allInstanceIDs(kMemTempAlloc);
    if (count == -1)
    {
        GetAllFileIDs(path, allIdentifiers);
        identifiers = allIdentifiers.data();
        count = static_cast<int32_t>(allIdentifiers.size());
        progress.total += static_cast<float>(count);
        allInstanceIDs.resize_initialized(count, 0);
        outInstanceIDs = allInstanceIDs.data();
    }

    // Preallocated IDs are computed, not mapped; a file whose identifiers
    // would leave the positive even IDs (negative ones, or ones so large
    // that the range overflows) is mapped object by object instead.
    bool preallocated = false;
    if ((options & kLoadFilePreallocateIDs) != 0 && count > 0)
    {
        int64_t largest = 0;
        bool negative = false;
        for (int32_t i = 0; i < count; ++i)
        {
            largest = std::max(largest, identifiers[i]);
            negative |= identifiers[i] < 0;
        }
        preallocated = !negative && m_Remapper->SetPreallocatedRange(fileIndex, largest);
    }
    if (preallocated)
    {
        for (int32_t i = 0; i < count; ++i)
            outInstanceIDs[i] = m_Remapper->GetPreallocatedStart() + static_cast<int32_t>(2 * identifiers[i]);
    }
    else
    {
        m_Remapper->Reserve(fileIndex, static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            SerializedObjectIdentifier identifier;
            identifier.serializedFileIndex = fileIndex;
            identifier.localIdentifierInFile = identifiers[i];
            outInstanceIDs[i] = m_Remapper->SerializedObjectIdentifierToInstanceID(identifier);
        }
        FilterAlreadyLoaded(outInstanceIDs, count, flags);
    }

    {
        PersistentLoadLockScope integration(*this, flags, kPersistentIntegrationLockHeld);
        m_ActivationQueue.resize_buckets((m_ActivationQueue.size() + static_cast<size_t>(count)) * 3 / 2 + 1);
    }
    for (int32_t i = 0; i < count; ++i)
    {
        if (m_Abort.load(std::memory_order_relaxed))
            break;
        progress.Step();
        if (outInstanceIDs[i] == 0)
            continue;
        SerializedObjectIdentifier identifier;
        identifier.serializedFileIndex = fileIndex;
        identifier.localIdentifierInFile = identifiers[i];
        if (Object* object = ReadObjectIntoQueue(outInstanceIDs[i], identifier, file, !preallocated, flags))
            progress.Report(*object);
    }
    LoadRemainingObjects(flags);
    if (preallocated)
        m_Remapper->ClearPreallocatedRange();
    m_ProduceReferencedObjects = savedProduce;
    return false;
}

bool PersistentManager::ReloadFromDisk(Object& object)
{
    Mutex::AutoLock main(m_MainLock);
    const int32_t instanceID = object.GetInstanceID();
    SerializedObjectIdentifier identifier;
    if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
    {
        DebugStringToFile("Trying to reload asset from disk that is not stored on disk", kLogModeError, instanceID);
        return false;
    }
    SerializedAssetFile* file = GetSerializedFileForObject(identifier.serializedFileIndex,
                                                           identifier.localIdentifierInFile, kPersistentMainLockHeld);
    if (file == nullptr)
    {
        DebugStringToFile("Trying to reload asset but can't find object on disk", kLogModeError, instanceID);
        return false;
    }
    const int32_t previousLoading = m_LoadingFileIndex;
    m_LoadingFileIndex = identifier.serializedFileIndex;
    file->ReadObject(identifier.localIdentifierInFile, 1, true, nullptr, nullptr, object);
    object.PostLoadSetupThreaded();
    m_LoadingFileIndex = previousLoading;
    PersistentPostLoadSetup(object);
    LoadAndIntegrateAll(kPersistentMainLockHeld);
    return true;
}

// The activation queue

Object* PersistentManager::TakeCompletedEntry(int32_t instanceID)
{
    auto it = m_ActivationQueue.find(instanceID);
    if (it == m_ActivationQueue.end() || !it->second.readCompleted)
        return nullptr;
    Object* object = it->second.object;
    m_ActivationQueue.erase(it);
    ObjectLockScope objectLock;
    Object::RegisterLoadedObject(object);
    return object;
}

void PersistentManager::ActivateObject(int32_t instanceID)
{
    Object* object = TakeCompletedEntry(instanceID);
    m_IntegrationLock.Unlock();
    if (object != nullptr)
        PersistentPostLoadSetup(*object);
}

Object* PersistentManager::FindInActivationQueue(int32_t instanceID, int32_t lockFlags)
{
    PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
    auto it = m_ActivationQueue.find(instanceID);
    return it != m_ActivationQueue.end() ? it->second.object : nullptr;
}

Object* PersistentManager::FindCompletedInActivationQueue(int32_t instanceID)
{
    Mutex::AutoLock integration(m_IntegrationLock);
    auto it = m_ActivationQueue.find(instanceID);
    return it != m_ActivationQueue.end() && it->second.readCompleted ? it->second.object : nullptr;
}

void PersistentManager::ExtractAwakeQueue(AwakeFromLoadQueue& queue)
{
    Mutex::AutoLock integration(m_IntegrationLock);
    queue.Reserve(m_ActivationQueue.size());
    for (const auto& entry : m_ActivationQueue)
        if (entry.second.object != nullptr)
            queue.Add(*entry.second.object);
    m_ActivationQueue.clear();
}

void PersistentManager::ExtractAwakeQueue(const int32_t* instanceIDs, size_t count, AwakeFromLoadQueue& queue)
{
    Mutex::AutoLock integration(m_IntegrationLock);
    for (size_t i = 0; i < count; ++i)
    {
        auto it = m_ActivationQueue.find(instanceIDs[i]);
        if (it == m_ActivationQueue.end())
            continue;
        if (it->second.object != nullptr)
            queue.Add(*it->second.object);
        m_ActivationQueue.erase(it);
    }
}

void PersistentManager::CopyActivationQueueIDs(dynamic_array<int32_t>& out, int32_t lockFlags)
{
    PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (const auto& entry : m_ActivationQueue)
        if (entry.second.object != nullptr)
            queue.Add(*entry.second.object);
    queue.CollectInstanceIDs(out);
}

void PersistentManager::MoveIntegrationObjectsToQueue(dynamic_array<int32_t>& out)
{
    Mutex::AutoLock integration(m_IntegrationLock);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (auto entry : m_ActivationQueue)
    {
        if (entry.second.object == nullptr || !entry.second.readCompleted || entry.second.handedOut)
            continue;
        entry.second.handedOut = true;
        queue.Add(*entry.second.object);
    }
    // The wake order: queue by queue, each by instance ID (as the queue
    // runs them).
    dynamic_array<Object*> objects(kMemTempAlloc);
    for (int32_t index = 0; index < kAwakeFromLoadQueueCount; ++index)
    {
        objects.clear();
        queue.CollectQueueObjects(index, objects);
        const size_t first = out.size();
        for (Object* object : objects)
            out.push_back(object->GetInstanceID());
        std::sort(out.begin() + first, out.end());
    }
}

void PersistentManager::FilterAlreadyLoaded(int32_t* instanceIDs, size_t count, int32_t lockFlags)
{
    {
        PersistentLoadLockScope integration(*this, lockFlags, kPersistentIntegrationLockHeld);
        for (size_t i = 0; i < count; ++i)
            if (instanceIDs[i] != 0 && m_ActivationQueue.contains(instanceIDs[i]))
                instanceIDs[i] = 0;
    }
    ObjectLockScope objectLock;
    FilterLoadedInstanceIDs(instanceIDs, count);
}

size_t PersistentManager::GetActivationQueueCount()
{
    Mutex::AutoLock integration(m_IntegrationLock);
    return m_ActivationQueue.size();
}

void PersistentManager::CollectCompletedInstanceIDs(dynamic_array<int32_t>& out)
{
    Mutex::AutoLock integration(m_IntegrationLock);
    for (const auto& entry : m_ActivationQueue)
        if (entry.second.readCompleted)
            out.push_back(entry.first);
}
