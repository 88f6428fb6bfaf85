#include "PlatformDependent/iPhonePlayer/VideoDataFileLoader.h"
#include "Modules/Video/VideoDataFileProvider.h"
#include "Platform/Host/iOS/HostAVFoundation.h"
#include "PlatformDependent/iPhonePlayer/VideoReadBufferPool.h"

namespace
{
constexpr int64_t kVideoDataFileDefaultChunk = 0x400000;
constexpr int64_t kVideoDataFileDefaultLimit = 0x800000;
constexpr int64_t kVideoDataFileChunksPerRequest = 8;
}  // namespace

VideoDataFileLoader::~VideoDataFileLoader()
{
    delete m_DataProvider;
}

void VideoDataFileLoader::SetDataProvider(VideoDataFileProvider* provider)
{
    if (provider == m_DataProvider)
        return;
    delete m_DataProvider;
    m_DataProvider = provider;
}

bool VideoDataFileLoader::ShouldWaitForLoadingOfRequestedResource(AVAssetResourceLoadingRequest& request)
{
    if (URLScheme(request.URL()) != kVideoDataFileScheme || m_DataProvider == nullptr)
        return false;

    if (AVAssetResourceLoadingContentInformationRequest* information = request.contentInformationRequest())
    {
        information->contentType = kVideoDataFileContentType;
        information->contentLength = static_cast<int64_t>(m_DataProvider->GetSize());
        information->byteRangeAccessSupported = true;
    }

    if (AVAssetResourceLoadingDataRequest* data = request.dataRequest())
    {
        const int64_t requested = data->requestedLength() > 0 ? data->requestedLength() : 0;
        int64_t remaining = requested;
        int64_t position = data->requestedOffset() > 0 ? data->requestedOffset() : 0;
        int64_t chunk = m_ReadChunkSize != 0 ? m_ReadChunkSize : kVideoDataFileDefaultChunk;
        // A pooled buffer holds at most 16 MiB; a larger configured chunk is
        // read in pieces of that size.
        if (chunk > static_cast<int64_t>(kVideoReadBufferMaxSize))
            chunk = static_cast<int64_t>(kVideoReadBufferMaxSize);
        const int64_t limit = m_ReadChunkSize != 0 ? kVideoDataFileChunksPerRequest * m_ReadChunkSize : kVideoDataFileDefaultLimit;
        do
        {
            const int64_t n = chunk < remaining ? chunk : remaining;
            void* buffer = TakeVideoReadBuffer(static_cast<size_t>(n));
            uint64_t read;
            {
                SimpleLockScope scope(m_DataProviderLock);
                read = m_DataProvider->ReadAt(static_cast<uint64_t>(position), static_cast<uint64_t>(n), buffer);
            }
            const size_t takenFor = static_cast<size_t>(n);
            NSData* bytes = NSData::dataWithBytesNoCopy(buffer, static_cast<size_t>(read),
                                                        [takenFor](void* b, size_t) { GiveBackVideoReadBuffer(b, takenFor); });
            if (n > 0 && read == 0)
            {
                bytes->Release();
                return false;
            }
            data->respondWithData(bytes);
            bytes->Release();
            if (static_cast<int64_t>(read) >= remaining || request.isCancelled())
                break;
            remaining -= static_cast<int64_t>(read);
            position += static_cast<int64_t>(read);
        }
        while (requested - remaining < limit);
    }

    request.finishLoading();
    return true;
}
