#pragma once
// Unloading unused assets as an operation of the preload queue: queued
// behind scene and asset loads, it closes the serialized files that hold no
// loaded objects (preload thread), then frees every asset that nothing uses
// on the main thread (CollectAndUnloadUnusedObjects) and sets its progress
// to 1.
// The preload thread waits for it before starting the next operation.
#include <cstdint>
#include "Runtime/Misc/AsyncOperation.h"

// Where operations are queued: engine initialisation installs the preload
// manager's Enqueue, which takes a reference of its own. Without one an
// operation runs at once, on the calling (main) thread.
using PreloadOperationQueue = void (*)(PreloadManagerOperation& operation);
void SetPreloadOperationQueue(PreloadOperationQueue queue);
PreloadOperationQueue GetPreloadOperationQueue();

class UnloadUnusedAssetsOperation : public PreloadManagerOperation
{
public:
    UnloadUnusedAssetsOperation(MemLabelId label, bool scanManagedObjects, bool nonPersistentObjectsAreRoots)
        : PreloadManagerOperation(label), m_ScanManagedObjects(scanManagedObjects),
          m_NonPersistentObjectsAreRoots(nonPersistentObjectsAreRoots)
    {
    }
    void RunOnPreloadThread() override;
    void FinishOnMainThread() override;
    bool CanContinueWithoutIntegration() override { return false; }

private:
    uint8_t m_ScanManagedObjects;
    uint8_t m_NonPersistentObjectsAreRoots;
};

// A new operation (one reference, the caller's, label Default), already queued.
UnloadUnusedAssetsOperation* CreateUnloadUnusedAssetsOperation(bool scanManagedObjects,
                                                               bool nonPersistentObjectsAreRoots);
