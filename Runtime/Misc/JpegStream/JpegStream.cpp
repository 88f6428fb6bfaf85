#include "Runtime/Misc/JpegStream/JpegStream.h"
#include <cstdio>
#include <jpeglib.h>

namespace
{
struct JpegStreamDestination
{
    jpeg_destination_mgr manager;
    JOCTET* buffer;
    int32_t bufferSize;
    uint64_t finalByteCount;
    void* flushUserData;
    JpegStreamFlushFunction flushFunction;
};

struct JpegStreamSource
{
    jpeg_source_mgr manager;
    JpegStreamReader reader;
    // A chunk and room for the appended end-of-image marker.
    JOCTET readBuffer[kJpegStreamReadChunk + 2];
};

void JpegStreamInitDestination(j_compress_ptr cinfo)
{
    JpegStreamDestination* destination = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = static_cast<size_t>(destination->bufferSize);
    destination->finalByteCount = 0;
}

boolean JpegStreamEmptyOutputBuffer(j_compress_ptr cinfo)
{
    // Called only when the buffer is full: the whole buffer goes out.
    JpegStreamDestination* destination = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    destination->flushFunction(destination->flushUserData, destination->buffer,
                               static_cast<size_t>(destination->bufferSize));
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = static_cast<size_t>(destination->bufferSize);
    return TRUE;
}

void JpegStreamTermDestination(j_compress_ptr cinfo)
{
    JpegStreamDestination* destination = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    destination->finalByteCount =
        static_cast<uint64_t>(destination->bufferSize) - static_cast<uint64_t>(destination->manager.free_in_buffer);
}

void JpegStreamInitSource(j_decompress_ptr)
{
}

boolean JpegStreamFillInputBuffer(j_decompress_ptr cinfo)
{
    JpegStreamSource* source = reinterpret_cast<JpegStreamSource*>(cinfo->src);
    // A pipe or a network stream answers in pieces smaller than asked for:
    // only a read of nothing is the end of the data.
    size_t count = 0;
    bool ended = false;
    while (count < kJpegStreamReadChunk)
    {
        const size_t room = kJpegStreamReadChunk - count;
        size_t read = source->reader.read(source->reader.userData, source->readBuffer + count, room);
        if (read > room)
            read = room; // a reader that claims more than it was given room for
        if (read == 0)
        {
            ended = true;
            break;
        }
        count += read;
    }
    if (ended)
    {
        // The decompressor finds an end-of-image marker whatever the stream
        // held.
        source->readBuffer[count] = 0xFF;
        source->readBuffer[count + 1] = JPEG_EOI;
        count += 2;
    }
    source->manager.next_input_byte = source->readBuffer;
    source->manager.bytes_in_buffer = count;
    return TRUE;
}

void JpegStreamSkipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* manager = cinfo->src;
    size_t remaining = static_cast<size_t>(count);
    while (remaining > manager->bytes_in_buffer)
    {
        remaining -= manager->bytes_in_buffer;
        JpegStreamFillInputBuffer(cinfo);
    }
    manager->next_input_byte += remaining;
    manager->bytes_in_buffer -= remaining;
}

void JpegStreamTermSource(j_decompress_ptr)
{
}
} // namespace

void SetJpegStreamDestination(jpeg_compress_struct* cinfo, void* buffer, int32_t bufferSize, void* flushUserData,
                              JpegStreamFlushFunction flush)
{
    // Reused only when the installed destination is this adapter's: another
    // manager's record is smaller and laid out differently.
    if (cinfo->dest == nullptr || cinfo->dest->init_destination != &JpegStreamInitDestination)
        cinfo->dest = static_cast<jpeg_destination_mgr*>((*cinfo->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(JpegStreamDestination)));
    JpegStreamDestination* destination = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    destination->manager.init_destination = &JpegStreamInitDestination;
    destination->manager.empty_output_buffer = &JpegStreamEmptyOutputBuffer;
    destination->manager.term_destination = &JpegStreamTermDestination;
    destination->buffer = static_cast<JOCTET*>(buffer);
    destination->bufferSize = bufferSize;
    destination->finalByteCount = 0;
    destination->flushUserData = flushUserData;
    destination->flushFunction = flush;
}

uint64_t GetJpegStreamFinalByteCount(const jpeg_compress_struct* cinfo)
{
    if (cinfo->dest == nullptr || cinfo->dest->init_destination != &JpegStreamInitDestination)
        return 0;
    return reinterpret_cast<const JpegStreamDestination*>(cinfo->dest)->finalByteCount;
}

void SetJpegStreamSource(jpeg_decompress_struct* cinfo, const JpegStreamReader& reader)
{
    if (cinfo->src == nullptr || cinfo->src->init_source != &JpegStreamInitSource)
        cinfo->src = static_cast<jpeg_source_mgr*>((*cinfo->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(JpegStreamSource)));
    JpegStreamSource* source = reinterpret_cast<JpegStreamSource*>(cinfo->src);
    source->manager.init_source = &JpegStreamInitSource;
    source->manager.fill_input_buffer = &JpegStreamFillInputBuffer;
    source->manager.skip_input_data = &JpegStreamSkipInputData;
    source->manager.resync_to_restart = &jpeg_resync_to_restart;
    source->manager.term_source = &JpegStreamTermSource;
    source->reader = reader;
    JpegStreamFillInputBuffer(cinfo);
}
