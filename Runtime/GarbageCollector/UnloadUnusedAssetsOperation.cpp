#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"

namespace
{
PreloadOperationQueue s_PreloadOperationQueue = nullptr;
}

void SetPreloadOperationQueue(PreloadOperationQueue queue)
{
    s_PreloadOperationQueue = queue;
}

PreloadOperationQueue GetPreloadOperationQueue()
{
    return s_PreloadOperationQueue;
}

void UnloadUnusedAssetsOperation::RunOnPreloadThread()
{
    GetPersistentManager().UnloadUnusedSerializedFiles();
}

void UnloadUnusedAssetsOperation::FinishOnMainThread()
{
    CollectAndUnloadUnusedObjects(m_ScanManagedObjects != 0, m_NonPersistentObjectsAreRoots != 0);
    SetProgress(1.0f);
}

UnloadUnusedAssetsOperation* CreateUnloadUnusedAssetsOperation(bool scanManagedObjects,
                                                               bool nonPersistentObjectsAreRoots)
{
    UnloadUnusedAssetsOperation* operation =
        NewAsyncOperation<UnloadUnusedAssetsOperation>(kMemDefault, scanManagedObjects, nonPersistentObjectsAreRoots);
    if (operation == nullptr)
        return nullptr;
    if (s_PreloadOperationQueue != nullptr)
    {
        s_PreloadOperationQueue(*operation);
        return operation;
    }
    operation->RunOnPreloadThread();
    operation->SetState(kPreloadOperationPerformed);
    operation->FinishOnMainThread();
    operation->SetState(kPreloadOperationDone);
    operation->InvokeCompletionEvent();
    return operation;
}
