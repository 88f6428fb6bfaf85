#include "Runtime/SceneManager/LoadOperation.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Threads/BlockQueue.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
LoadOperationHooks s_LoadOperationHooks;

const char* const kLoadOperationIntegratedClassNames[4] = {"AnimationClip", "Texture", "AudioClip", "Mesh"};

double LoadOperationNowMs()
{
    if (s_LoadOperationHooks.nowMs != nullptr)
        return s_LoadOperationHooks.nowMs();
    return static_cast<double>(TicksToNanoseconds(GetPlatformTicks())) / 1000000.0;
}

// Whole milliseconds elapsed since `start` are below the budget.
bool LoadOperationHasTimeLeft(double start, int32_t budgetMs)
{
    const double elapsed = LoadOperationNowMs() - start;
    return static_cast<int64_t>(elapsed) < budgetMs;
}
} // namespace

LoadOperationHooks& GetLoadOperationHooks()
{
    return s_LoadOperationHooks;
}

LoadOperation::LoadOperation(MemLabelId label) : PreloadManagerOperation(label)
{
    m_UploadWaitQueue = NUVEX_NEW(BlockQueue<UploadWaitEntry>, kMemSerialization)(kMemSerialization);
    m_IntegrationQueue = NUVEX_NEW(BlockQueue<int32_t>, kMemSerialization)(kMemSerialization);
    for (int i = 0; i < 4; ++i)
        m_IntegratedTypes[i] = FindTypeByName(kLoadOperationIntegratedClassNames[i]);
}

LoadOperation::~LoadOperation()
{
    FreeQueues();
}

void LoadOperation::FreeQueues()
{
    if (m_UploadWaitQueue != nullptr)
        NUVEX_DELETE(m_UploadWaitQueue, kMemSerialization);
    if (m_IntegrationQueue != nullptr)
        NUVEX_DELETE(m_IntegrationQueue, kMemSerialization);
    m_UploadWaitQueue = nullptr;
    m_IntegrationQueue = nullptr;
}

bool LoadOperation::IsIntegratedType(const NativeTypeRecord* type) const
{
    if (type == nullptr)
        return false;
    for (const NativeTypeRecord* integrated : m_IntegratedTypes)
        if (integrated != nullptr && type->IsDerivedFrom(integrated))
            return true;
    return false;
}

void LoadOperation::PushForIntegration(int32_t instanceID)
{
    if (m_IntegrationQueue != nullptr)
        m_IntegrationQueue->Push(instanceID);
}

void LoadOperation::ObjectLoadedForIntegration(Object& object, void* userData)
{
    LoadOperation& self = *static_cast<LoadOperation*>(userData);
    self.SetLoadProgress(self.m_ReadProgress);
    void* fence = nullptr;
    uint32_t uploadID = 0;
    if (s_LoadOperationHooks.getPendingTextureUpload != nullptr &&
        s_LoadOperationHooks.getPendingTextureUpload(object, fence, uploadID))
    {
        if (self.m_UploadWaitQueue != nullptr)
            self.m_UploadWaitQueue->Push(UploadWaitEntry{fence, uploadID, object.GetInstanceID()});
        return;
    }
    if (self.IsIntegratedType(object.GetType()))
        self.PushForIntegration(object.GetInstanceID());
}

bool LoadOperation::IntegrateInSlices(int32_t budgetMs)
{
    if (m_UploadWaitQueue == nullptr || m_IntegrationQueue == nullptr)
        return true;
    IPersistentManager& persistent = GetPersistentManager();
    const double start = LoadOperationNowMs();
    while (LoadOperationHasTimeLeft(start, budgetMs))
    {
        UploadWaitEntry* entry = m_UploadWaitQueue->Front();
        if (entry == nullptr)
            break;
        if (s_LoadOperationHooks.isTextureUploadComplete != nullptr &&
            !s_LoadOperationHooks.isTextureUploadComplete(entry->uploadFence, entry->uploadID))
            return false;
        if (!persistent.TryLockIntegration())
            return false;
        const int32_t instanceID = entry->instanceID;
        m_UploadWaitQueue->PopFront();
        persistent.IntegrateLoadedObject(instanceID);
    }
    while (LoadOperationHasTimeLeft(start, budgetMs))
    {
        int32_t* entry = m_IntegrationQueue->Front();
        if (entry == nullptr)
            break;
        if (!persistent.TryLockIntegration())
            return false;
        const int32_t instanceID = *entry;
        m_IntegrationQueue->PopFront();
        persistent.IntegrateLoadedObject(instanceID);
    }
    return m_UploadWaitQueue->IsEmpty() && m_IntegrationQueue->IsEmpty();
}
