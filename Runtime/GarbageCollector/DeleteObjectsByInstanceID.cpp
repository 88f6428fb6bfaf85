#include "Runtime/GarbageCollector/DeleteObjectsByInstanceID.h"
#include "Runtime/BaseClasses/Object.h"

namespace
{
constexpr size_t kDeletionBatchSize = 256;
}

void DeleteObjectsByInstanceID(const int32_t* instanceIDs, size_t count)
{
    Object* batch[kDeletionBatchSize];
    for (size_t start = 0; start < count; start += kDeletionBatchSize)
    {
        const size_t n = count - start < kDeletionBatchSize ? count - start : kDeletionBatchSize;
        for (size_t i = 0; i < n; ++i)
            batch[i] = GetLoadedObjectByInstanceID(instanceIDs[start + i]);
        ObjectLockScope lock;
        for (size_t i = 0; i < n; ++i)
        {
            // An object of the batch may have taken another with it.
            if (batch[i] != nullptr && GetLoadedObjectByInstanceID(instanceIDs[start + i]) == batch[i])
                DestroyObjectWithoutLock(batch[i]);
        }
    }
}
