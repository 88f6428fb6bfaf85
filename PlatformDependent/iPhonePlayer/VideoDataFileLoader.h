#pragma once
// The resource-loader side of native movie playback for movies stored inside
// data files: the platform's media framework cannot open them, so the
// playback opens such a movie as a "nuvexvideo" URL and this loader, as the
// asset's resource-loader delegate, serves the byte ranges the framework
// asks for from the movie's data provider, in pooled buffers handed over
// without copying (VideoReadBufferPool.h).
//
// The delegate runs on a high-priority queue of the framework; reads of the
// provider are serialised by m_DataProviderLock.
#include <cstdint>
#include "PlatformDependent/iPhonePlayer/SimpleLock.h"

class AVAssetResourceLoadingRequest;
class VideoDataFileProvider;

inline constexpr const char* kVideoDataFileScheme = "nuvexvideo";
inline constexpr const char* kVideoDataFileContentType = "public.mpeg-4";

class VideoDataFileLoader
{
public:
    VideoDataFileLoader() = default;
    // Deletes the provider.
    ~VideoDataFileLoader();
    VideoDataFileLoader(const VideoDataFileLoader&) = delete;
    VideoDataFileLoader& operator=(const VideoDataFileLoader&) = delete;

    // Takes ownership of the provider of a movie inside a data file (null:
    // the movie is an ordinary file and no request is served).
    void SetDataProvider(VideoDataFileProvider* provider);
    // Bytes of one read; 0 lets the loader use 4 MiB chunks and 8 MiB per
    // request.
    void SetReadChunkSize(uint32_t bytes) { m_ReadChunkSize = bytes; }

    // `resourceLoader:shouldWaitForLoadingOfRequestedResource:`. False for a
    // URL of another scheme, without a provider, or when a read returns
    // nothing (the request stays unfinished); else the content information is
    // filled, at most eight chunks of the data request are answered, the
    // request is finished and the answer is true (the framework asks again
    // for any part not served).
    bool ShouldWaitForLoadingOfRequestedResource(AVAssetResourceLoadingRequest& request);
    // `resourceLoader:didCancelLoadingRequest:`: nothing to undo.
    void DidCancelLoadingRequest(AVAssetResourceLoadingRequest&) {}

private:
    VideoDataFileProvider* m_DataProvider = nullptr;
    SimpleLock m_DataProviderLock;
    uint32_t m_ReadChunkSize = 0;
};
