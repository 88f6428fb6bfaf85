#include "Platform/Host/iOS/URLLoading/FoundationURL.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace
{
// One part of a parsed URL; none when the URL has no such part.
std::optional<std::string> FoundationURLPart(CURLU* handle, CURLUPart part, unsigned int flags)
{
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

bool FoundationURLSameField(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// URL texts hold no NUL byte; the parser would stop at one.
bool FoundationURLHasNul(std::string_view text)
{
    return text.find('\0') != std::string_view::npos;
}
} // namespace

struct BoundStreamBuffer
{
    std::mutex lock;
    std::vector<uint8_t> ring;
    size_t start = 0;
    size_t size = 0;
    bool writerOpen = false;
    bool writerClosed = false;
    std::function<void()> wake;
};

NSURL* NSURL::URLWithString(std::string_view text)
{
    if (text.empty() || FoundationURLHasNul(text))
        return nullptr;
    CURLU* handle = curl_url();
    if (handle == nullptr)
        return nullptr;
    std::string owned(text);
    NSURL* made = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK)
    {
        made = new NSURL();
        made->m_Absolute = FoundationURLPart(handle, CURLUPART_URL, 0).value_or(owned);
        made->m_Scheme = FoundationURLPart(handle, CURLUPART_SCHEME, 0).value_or("");
        made->m_Host = FoundationURLPart(handle, CURLUPART_HOST, 0).value_or("");
        made->m_User = FoundationURLPart(handle, CURLUPART_USER, CURLU_URLDECODE);
        made->m_Password = FoundationURLPart(handle, CURLUPART_PASSWORD, CURLU_URLDECODE);
        made->m_Port = FoundationURLPart(handle, CURLUPART_PORT, 0);
        made->m_Path = FoundationURLPart(handle, CURLUPART_PATH, 0).value_or("");
        made->m_Query = FoundationURLPart(handle, CURLUPART_QUERY, 0);
        made->m_Fragment = FoundationURLPart(handle, CURLUPART_FRAGMENT, 0);
    }
    curl_url_cleanup(handle);
    return made;
}

NSURL* NSURL::URLByResolving(std::string_view reference) const
{
    if (FoundationURLHasNul(reference))
        return nullptr;
    CURLU* handle = curl_url();
    if (handle == nullptr)
        return nullptr;
    std::optional<std::string> resolved;
    std::string owned(reference);
    if (curl_url_set(handle, CURLUPART_URL, m_Absolute.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_set(handle, CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK)
    {
        resolved = FoundationURLPart(handle, CURLUPART_URL, 0);
    }
    curl_url_cleanup(handle);
    return resolved ? URLWithString(*resolved) : nullptr;
}

NSDictionary* NSDictionary::dictionaryWithEntries(Entries entries)
{
    NSDictionary* made = new NSDictionary();
    for (auto& [key, value] : entries)
        made->setObjectForKey(std::move(value), key);
    return made;
}

void NSDictionary::setObjectForKey(std::string value, std::string_view key)
{
    for (auto& entry : m_Entries)
    {
        if (entry.first == key)
        {
            entry.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(std::string(key), std::move(value));
}

const std::string* NSDictionary::objectForKey(std::string_view key) const
{
    for (const auto& entry : m_Entries)
    {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

void CFStreamCreateBoundPair(NSInputStream** readStream, NSOutputStream** writeStream, size_t bufferSize)
{
    auto buffer = std::make_shared<BoundStreamBuffer>();
    buffer->ring.resize(std::max<size_t>(bufferSize, 1));
    *readStream = new NSInputStream(buffer);
    *writeStream = new NSOutputStream(buffer);
}

NSOutputStream::~NSOutputStream()
{
    close();
}

void NSOutputStream::open()
{
    std::lock_guard<std::mutex> guard(m_Buffer->lock);
    if (!m_Buffer->writerClosed)
        m_Buffer->writerOpen = true;
}

int64_t NSOutputStream::write(const uint8_t* bytes, size_t length)
{
    std::function<void()> wake;
    size_t taken = 0;
    {
        std::lock_guard<std::mutex> guard(m_Buffer->lock);
        BoundStreamBuffer& b = *m_Buffer;
        if (!b.writerOpen || b.writerClosed)
            return -1;
        taken = std::min(length, b.ring.size() - b.size);
        for (size_t i = 0; i < taken; ++i)
            b.ring[(b.start + b.size + i) % b.ring.size()] = bytes[i];
        b.size += taken;
        if (taken > 0)
            wake = b.wake;
    }
    if (wake)
        wake();
    return static_cast<int64_t>(taken);
}

void NSOutputStream::close()
{
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> guard(m_Buffer->lock);
        if (m_Buffer->writerClosed)
            return;
        m_Buffer->writerClosed = true;
        m_Buffer->writerOpen = false;
        wake = m_Buffer->wake;
    }
    if (wake)
        wake();
}

int64_t NSInputStream::read(uint8_t* buffer, size_t length)
{
    std::lock_guard<std::mutex> guard(m_Buffer->lock);
    BoundStreamBuffer& b = *m_Buffer;
    if (b.size == 0)
        return b.writerClosed ? 0 : -1;
    size_t taken = std::min(length, b.size);
    for (size_t i = 0; i < taken; ++i)
        buffer[i] = b.ring[(b.start + i) % b.ring.size()];
    b.start = (b.start + taken) % b.ring.size();
    b.size -= taken;
    return static_cast<int64_t>(taken);
}

void NSInputStream::setWakeHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> guard(m_Buffer->lock);
    m_Buffer->wake = std::move(handler);
}

NSMutableURLRequest* NSMutableURLRequest::requestWithURL(NSURL* url)
{
    NSMutableURLRequest* made = new NSMutableURLRequest();
    made->setURL(url);
    return made;
}

NSMutableURLRequest* NSMutableURLRequest::copy() const
{
    NSMutableURLRequest* made = new NSMutableURLRequest();
    made->m_URL = m_URL;
    made->m_Method = m_Method;
    made->m_Headers = m_Headers;
    made->m_Body = m_Body;
    made->m_BodyStream = m_BodyStream;
    made->m_TimeoutInterval = m_TimeoutInterval;
    made->m_CachePolicy = m_CachePolicy;
    return made;
}

void NSMutableURLRequest::setValueForHTTPHeaderField(std::string value, std::string_view field)
{
    for (auto& entry : m_Headers)
    {
        if (FoundationURLSameField(entry.first, field))
        {
            entry.second = std::move(value);
            return;
        }
    }
    m_Headers.emplace_back(std::string(field), std::move(value));
}

void NSMutableURLRequest::setAllHTTPHeaderFields(const NSDictionary::Entries& fields)
{
    m_Headers.clear();
    for (const auto& [name, value] : fields)
        setValueForHTTPHeaderField(value, name);
}

const std::string* NSMutableURLRequest::valueForHTTPHeaderField(std::string_view field) const
{
    for (const auto& entry : m_Headers)
    {
        if (FoundationURLSameField(entry.first, field))
            return &entry.second;
    }
    return nullptr;
}

NSURLResponse* NSURLResponse::HTTPResponse(NSURL* url, int64_t statusCode, std::optional<std::string> httpVersion,
                                           NSDictionary::Entries headerFields)
{
    NSURLResponse* made = new NSURLResponse();
    made->m_IsHTTP = true;
    made->m_URL = NSStrong<NSURL>::Retaining(url);
    made->m_StatusCode = statusCode;
    made->m_Version = std::move(httpVersion);
    made->m_Headers = std::move(headerFields);
    for (const auto& [name, value] : made->m_Headers)
    {
        if (FoundationURLSameField(name, "Content-Length"))
        {
            char* end = nullptr;
            long long parsed = std::strtoll(value.c_str(), &end, 10);
            if (end != value.c_str() && *end == '\0' && parsed >= 0)
                made->m_ExpectedLength = parsed;
        }
    }
    return made;
}

NSURLResponse* NSURLResponse::plainResponse(NSURL* url, int64_t expectedContentLength)
{
    NSURLResponse* made = new NSURLResponse();
    made->m_URL = NSStrong<NSURL>::Retaining(url);
    made->m_ExpectedLength = expectedContentLength;
    return made;
}

void AppendHTTPHeaderField(NSDictionary::Entries& fields, std::string_view name, std::string_view value)
{
    for (auto& entry : fields)
    {
        if (FoundationURLSameField(entry.first, name))
        {
            entry.second.append(", ");
            entry.second.append(value);
            return;
        }
    }
    fields.emplace_back(std::string(name), std::string(value));
}
