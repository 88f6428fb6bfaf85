#pragma once
// The headless form of the resource-loading request that the platform's
// media framework hands to an asset's resource-loader delegate when it needs
// bytes of a URL it cannot open itself. Nothing on this host plays media, so
// only a test (or a host tool) creates requests; the records keep what the
// delegate answered so that it can be read back.
#include <cstdint>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostFoundation.h"

// What the delegate reports about the resource as a whole.
struct AVAssetResourceLoadingContentInformationRequest
{
    std::string contentType;
    int64_t contentLength = 0;
    bool byteRangeAccessSupported = false;
};

// A byte range the framework wants. `respondWithData` may be called several
// times with consecutive pieces; each piece is retained until the request
// goes away (the framework consumes it; here it stays readable).
class AVAssetResourceLoadingDataRequest
{
public:
    AVAssetResourceLoadingDataRequest(int64_t offset, int64_t length) : m_RequestedOffset(offset), m_RequestedLength(length) {}
    ~AVAssetResourceLoadingDataRequest() { ReleaseResponses(); }
    AVAssetResourceLoadingDataRequest(const AVAssetResourceLoadingDataRequest&) = delete;
    AVAssetResourceLoadingDataRequest& operator=(const AVAssetResourceLoadingDataRequest&) = delete;

    int64_t requestedOffset() const { return m_RequestedOffset; }
    int64_t requestedLength() const { return m_RequestedLength; }
    void respondWithData(NSData* data);

    const std::vector<NSData*>& responses() const { return m_Responses; }
    int64_t respondedLength() const;
    // Drops the pieces kept so far (the framework has consumed them).
    void ReleaseResponses();

private:
    int64_t m_RequestedOffset;
    int64_t m_RequestedLength;
    std::vector<NSData*> m_Responses;
};

// One request: its URL text, the optional content information and data
// parts, the cancellation flag the framework sets, and whether the delegate
// finished it.
class AVAssetResourceLoadingRequest
{
public:
    explicit AVAssetResourceLoadingRequest(std::string url) : m_Url(std::move(url)) {}

    const std::string& URL() const { return m_Url; }
    AVAssetResourceLoadingContentInformationRequest* contentInformationRequest() { return m_ContentInformation; }
    AVAssetResourceLoadingDataRequest* dataRequest() { return m_Data; }
    bool isCancelled() const { return m_Cancelled; }
    void finishLoading() { m_Finished = true; }

    // Set up by the creator.
    void SetContentInformationRequest(AVAssetResourceLoadingContentInformationRequest* request) { m_ContentInformation = request; }
    void SetDataRequest(AVAssetResourceLoadingDataRequest* request) { m_Data = request; }
    void Cancel() { m_Cancelled = true; }
    bool IsFinished() const { return m_Finished; }

private:
    std::string m_Url;
    AVAssetResourceLoadingContentInformationRequest* m_ContentInformation = nullptr;
    AVAssetResourceLoadingDataRequest* m_Data = nullptr;
    bool m_Cancelled = false;
    bool m_Finished = false;
};

// The scheme of a URL text: what precedes the first ':' (empty when there is
// none or the text before it is not a scheme).
std::string URLScheme(const std::string& url);
