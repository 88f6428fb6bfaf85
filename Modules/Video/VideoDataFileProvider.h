#pragma once
// Reads a movie stored inside a data file: a region of `size` bytes at
// `offset` in one file of the engine's file layer, read by position. The
// video module's playback opens its data-file movies through it.
//
// Not synchronised: callers that share one provider between threads hold a
// lock around ReadAt.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class File;

class VideoDataFileProvider
{
public:
    // Empty: no file, size 0.
    VideoDataFileProvider();
    // Closes the file.
    virtual ~VideoDataFileProvider();
    VideoDataFileProvider(const VideoDataFileProvider&) = delete;
    VideoDataFileProvider& operator=(const VideoDataFileProvider&) = delete;

    // Opens the file at `path` and limits reads to `size` bytes from
    // `offset`, both clamped to the file; false when it cannot be opened.
    bool Init(core::string_ref path, uint64_t offset, uint64_t size);
    // Reads up to `count` bytes from the region's `position` into `buffer`;
    // answers the bytes read (0 at or past the region's end, or when closed).
    virtual uint64_t ReadAt(uint64_t position, uint64_t count, void* buffer);
    // The region's size in bytes.
    virtual uint64_t GetSize() const { return m_Size; }

private:
    File* m_File = nullptr;
    uint64_t m_Offset = 0;
    uint64_t m_Size = 0;
};
