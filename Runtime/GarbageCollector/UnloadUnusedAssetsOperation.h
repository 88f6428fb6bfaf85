#pragma once
// Unloading unused assets as an asynchronous operation of the preload queue:
// queued behind scene and asset loads, its main-thread step runs one
// collection (CollectAndUnloadUnusedObjects) and sets its progress to 1.
#include <cstdint>

// The entries of the preload queue: reference counted, integrated on the
// main thread, with a progress from 0 to 1.
class PreloadManagerOperation
{
public:
    PreloadManagerOperation() = default;
    virtual ~PreloadManagerOperation() = default;
    PreloadManagerOperation(const PreloadManagerOperation&) = delete;
    PreloadManagerOperation& operator=(const PreloadManagerOperation&) = delete;

    void Retain() { ++m_ReferenceCount; }
    // Deletes the operation with its last reference.
    void Release();
    int32_t GetReferenceCount() const { return m_ReferenceCount; }
    float GetProgress() const { return m_Progress; }
    bool IsDone() const { return m_Progress >= 1.0f; }

    // The operation's work on the main thread.
    virtual void IntegrateMainThread() = 0;

protected:
    void SetProgress(float progress) { m_Progress = progress; }

private:
    int32_t m_ReferenceCount = 1;
    float m_Progress = 0.0f;
};

// Where operations are queued: the preload manager installs its queue, which
// takes a reference of its own. Without one an operation integrates at once,
// on the calling (main) thread.
using PreloadOperationQueue = void (*)(PreloadManagerOperation& operation);
void SetPreloadOperationQueue(PreloadOperationQueue queue);

class UnloadUnusedAssetsOperation : public PreloadManagerOperation
{
public:
    UnloadUnusedAssetsOperation(bool scanManagedObjects, bool nonPersistentObjectsAreRoots)
        : m_ScanManagedObjects(scanManagedObjects), m_NonPersistentObjectsAreRoots(nonPersistentObjectsAreRoots)
    {
    }
    void IntegrateMainThread() override;

private:
    uint8_t m_ScanManagedObjects;
    uint8_t m_NonPersistentObjectsAreRoots;
};

// A new operation (one reference, the caller's), already queued.
UnloadUnusedAssetsOperation* CreateUnloadUnusedAssetsOperation(bool scanManagedObjects,
                                                               bool nonPersistentObjectsAreRoots);
