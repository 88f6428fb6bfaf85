#pragma once
// The base of loading operations on the preload queue. The preload thread
// reads objects; the ones the main thread must integrate one by one reach
// it through two single-producer, single-consumer queues (BlockQueue.h):
// the upload-wait queue (textures whose data upload to the graphics device
// is still in flight) and the integration queue (instance IDs in
// integration order). The main thread integrates both in time slices while
// the read goes on.
#include <atomic>
#include <cstdint>
#include "Runtime/Misc/AsyncOperation.h"

template<typename T>
class BlockQueue;
struct NativeTypeRecord;

// A texture whose upload must complete before it is integrated.
struct UploadWaitEntry
{
    void* uploadFence;
    uint32_t uploadID;
    int32_t instanceID;
};

// Services of other subsystems that loading reaches through hooks; null
// hooks mean the service is absent (no upload is ever pending).
struct LoadOperationHooks
{
    // Preload thread: true (with the fence and id) when the object's data
    // upload to the graphics device is still in flight.
    bool (*getPendingTextureUpload)(Object& object, void*& outFence, uint32_t& outUploadID) = nullptr;
    // Main thread: whether the upload has completed.
    bool (*isTextureUploadComplete)(void* fence, uint32_t uploadID) = nullptr;
    // Milliseconds of a monotonic clock; null reads the platform ticks.
    // Tests install a clock they advance themselves.
    double (*nowMs)() = nullptr;
};
LoadOperationHooks& GetLoadOperationHooks();

class LoadOperation : public PreloadManagerOperation
{
public:
    // Allocates both queues (label "Serialization").
    explicit LoadOperation(MemLabelId label);
    ~LoadOperation() override;

    // Main thread: integrates the upload-wait queue, then the integration
    // queue, while fewer whole milliseconds than `budgetMs` have elapsed
    // (checked before each object). False when an upload is still in
    // flight, the persistent manager's integration lock is taken (the read
    // holds it), time ran out or entries remain.
    bool IntegrateInSlices(int32_t budgetMs) override;
    void FinishOnMainThread() override { FreeQueues(); }
    float GetProgress() const override { return m_LoadProgress.load(std::memory_order_relaxed); }

    // The persistent manager's per-object callback (user data: the
    // operation), preload thread: a texture still uploading goes to the
    // upload-wait queue; an animation clip, texture, audio clip or mesh (or
    // a type derived from one) to the integration queue; anything else
    // waits for MoveIntegrationObjectsToQueue.
    static void ObjectLoadedForIntegration(Object& object, void* operation);
    // Preload thread: appends to the integration queue.
    void PushForIntegration(int32_t instanceID);

    // Any thread: the progress scripts see.
    void SetLoadProgress(float progress) { m_LoadProgress.store(progress, std::memory_order_relaxed); }

protected:
    // Both queues freed (main thread, after the read).
    void FreeQueues();
    bool IsIntegratedType(const NativeTypeRecord* type) const;

    BlockQueue<UploadWaitEntry>* m_UploadWaitQueue = nullptr;
    BlockQueue<int32_t>* m_IntegrationQueue = nullptr;
    // AnimationClip, Texture, AudioClip, Mesh: looked up once by name (the
    // classes live in modules this library does not link).
    const NativeTypeRecord* m_IntegratedTypes[4] = {};
    // The read's progress record writes here (preload thread); each object
    // read publishes it.
    float m_ReadProgress = 0.0f;

private:
    std::atomic<float> m_LoadProgress{0.0f};
};
