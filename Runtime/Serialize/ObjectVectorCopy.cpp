#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"

void WriteObjectToVector(Object& object, dynamic_array<uint8_t>& bytes, uint32_t options)
{
    bytes.clear_dealloc();
    MemoryCacheWriter writer(bytes);
    SequentialWriteTransfer transfer(options);
    CachedBlockWriter& cursor = transfer.GetCachedWriter();
    cursor.InitWrite(writer);
    object.VirtualTransfer(transfer);
    const uint64_t position = cursor.GetPosition();
    const bool completed = cursor.CompleteWriting();
    if (!completed || position != bytes.size())
        ErrorString("Error while writing serialized data.");
}

uint64_t ReadObjectFromVector(Object& object, const dynamic_array<uint8_t>& bytes, uint32_t options)
{
    MemoryCacheReader reader(bytes);
    SequentialReadTransfer transfer;
    transfer.SetFlags(options);
    transfer.SetMemoryLabel(object.GetMemoryLabel());
    CachedBlockReader& cursor = transfer.GetCachedReader();
    cursor.InitRead(reader, 0, bytes.size());
    object.VirtualTransfer(transfer);
    // Compared in full: an array of 4 GiB or more must not wrap the test.
    const uint64_t end = cursor.End();
    if (end > bytes.size())
        ErrorString("Error while reading serialized data.");
    return end;
}
