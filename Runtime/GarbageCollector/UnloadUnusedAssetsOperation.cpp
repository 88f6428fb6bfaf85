#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"

namespace
{
PreloadOperationQueue s_Queue = nullptr;
}

void PreloadManagerOperation::Release()
{
    if (--m_ReferenceCount == 0)
        NUVEX_DELETE(this, kMemManager);
}

void SetPreloadOperationQueue(PreloadOperationQueue queue)
{
    s_Queue = queue;
}

void UnloadUnusedAssetsOperation::IntegrateMainThread()
{
    CollectAndUnloadUnusedObjects(m_ScanManagedObjects != 0, m_NonPersistentObjectsAreRoots != 0);
    SetProgress(1.0f);
}

UnloadUnusedAssetsOperation* CreateUnloadUnusedAssetsOperation(bool scanManagedObjects,
                                                               bool nonPersistentObjectsAreRoots)
{
    UnloadUnusedAssetsOperation* operation =
        NUVEX_NEW(UnloadUnusedAssetsOperation, kMemManager)(scanManagedObjects, nonPersistentObjectsAreRoots);
    if (s_Queue != nullptr)
        s_Queue(*operation);
    else
        operation->IntegrateMainThread();
    return operation;
}
