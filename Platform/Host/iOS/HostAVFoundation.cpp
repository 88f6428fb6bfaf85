#include "Platform/Host/iOS/HostAVFoundation.h"
#include <cctype>

void AVAssetResourceLoadingDataRequest::respondWithData(NSData* data)
{
    if (data == nullptr)
        return;
    data->Retain();
    m_Responses.push_back(data);
}

int64_t AVAssetResourceLoadingDataRequest::respondedLength() const
{
    int64_t total = 0;
    for (NSData* data : m_Responses)
        total += static_cast<int64_t>(data->length());
    return total;
}

void AVAssetResourceLoadingDataRequest::ReleaseResponses()
{
    for (NSData* data : m_Responses)
        data->Release();
    m_Responses.clear();
}

std::string URLScheme(const std::string& url)
{
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return std::string();
    // RFC 3986: a letter, then letters, digits, '+', '-' or '.'.
    if (!isalpha(static_cast<unsigned char>(url[0])))
        return std::string();
    for (size_t i = 1; i < colon; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!isalnum(c) && c != '+' && c != '-' && c != '.')
            return std::string();
    }
    return url.substr(0, colon);
}
