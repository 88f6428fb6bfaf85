#include "Platform/PublisherSdk/Sdk/QMNetwork.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/Host/iOS/URLLoading/URLRequestSending.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"

#include <cstring>
#include <memory>

namespace
{
// Parses the reply and calls the handler: response, bytes, value, error.
void NetworkDeliver(const QMNetworkHandler& handler, const URLRequestOutcome& outcome, bool transportErrorWhenParsed)
{
    NSRef<NSData> data(NSData::dataWithBytes(outcome.data.data(), outcome.data.size()));
    NSError* parseError = nullptr;
    NSRef<NSObject> json(NSJSONSerializationJSONObjectWithData(outcome.data.data(), outcome.data.size(), &parseError));
    NSRef<NSError> error(parseError);
    if (!error && transportErrorWhenParsed && outcome.failed)
        error = NSRef<NSError>(NSError::errorWithDomain("NSURLErrorDomain", outcome.errorCode, outcome.errorDescription.c_str()));
    if (handler)
        handler(outcome.response.Get(), data.Get(), json.Get(), error.Get());
}

void NetworkFail(const QMNetworkHandler& handler)
{
    if (handler)
        handler(nullptr, nullptr, nullptr, nullptr);
    QMNetwork::showAlertNetworkError();
}

void NetworkSendAsync(const std::string& url, const std::string& method, NSDictionary* fields, NSData* body, QMNetworkHandler handler)
{
    NSRef<NSMutableURLRequest> request(QMNetwork::makeRequest(url, method, fields, body));
    if (!request)
    {
        // An address that is not a URL fails like a request without reply,
        // on the main queue as every completion does.
        QMLog::pushLog("[sendAsyncRequest] invalid url : %@", {QMNetworkMaskAddress(url)});
        QueueMainBlock([handler = std::move(handler)] { NetworkFail(handler); });
        return;
    }
    QMLog::pushLog("%@", {QMNetwork::describeRequestForLog(request.Get())});
    SendURLRequestToMainQueue(request.Get(), [handler = std::move(handler)](const URLRequestOutcome& outcome) {
        if (outcome.failed)
            NetworkFail(handler);
        else
            NetworkDeliver(handler, outcome, false);
    });
}
} // namespace

NSMutableURLRequest* QMNetwork::makeRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body)
{
    NSRef<NSURL> address(NSURL::URLWithString(url));
    if (!address)
        return nullptr;
    NSMutableURLRequest* request = NSMutableURLRequest::requestWithURL(address.Get());
    request->setCachePolicy(NSURLRequestReloadIgnoringLocalCacheData);
    request->setTimeoutInterval(kQMNetworkTimeout);
    request->setHTTPMethod(method);
    request->setValueForHTTPHeaderField("application/json", "Accept");
    request->setValueForHTTPHeaderField("application/json", "Content-Type");
    if (headerValues != nullptr)
        request->setAllHTTPHeaderFields(headerValues->entries());
    if (body != nullptr)
    {
        const auto* bytes = static_cast<const uint8_t*>(body->bytes());
        request->setHTTPBody(std::vector<uint8_t>(bytes, bytes + body->length()));
    }
    return request;
}

std::string QMNetwork::describeRequestForLog(NSMutableURLRequest* request)
{
    std::string address = request->URL() != nullptr ? request->URL()->absoluteString() : std::string();
    std::string description = "<NSMutableURLRequest: " + request->HTTPMethod() + "> { URL: " + QMNetworkMaskAddress(address) + " }";
    const auto& body = request->HTTPBody();
    if (!body)
        return QMLogFormat("[sendAsyncRequest] request : %@", {description});
    std::string text(body->begin(), body->end());
    return QMLogFormat("[sendAsyncRequest] request : %@\nbody : %@",
                       {description, QMNetworkMaskJSONMembers(text, {"accessToken", "refreshToken", "pLinkToken", "pushKey"})});
}

void QMNetwork::sendAsyncRequest(const std::string& url, QMNetworkHandler handler)
{
    NetworkSendAsync(url, "GET", nullptr, nullptr, std::move(handler));
}

void QMNetwork::sendAsyncRequest(const std::string& url, const std::string& method, QMNetworkHandler handler)
{
    NetworkSendAsync(url, method, nullptr, nullptr, std::move(handler));
}

void QMNetwork::sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler)
{
    NetworkSendAsync(url, method, headerValues, nullptr, std::move(handler));
}

void QMNetwork::sendAsyncRequest(const std::string& url, const std::string& method, NSData* body, QMNetworkHandler handler)
{
    NetworkSendAsync(url, method, nullptr, body, std::move(handler));
}

void QMNetwork::sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body,
                                 QMNetworkHandler handler)
{
    NetworkSendAsync(url, method, headerValues, body, std::move(handler));
}

bool QMNetwork::sendSyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler)
{
    NSRef<NSMutableURLRequest> request(makeRequest(url, method, headerValues, nullptr));
    if (!request)
    {
        QMLog::pushLog("[sendAsyncRequest] invalid url : %@", {QMNetworkMaskAddress(url)});
        NetworkFail(handler);
        return false;
    }
    QMLog::pushLog("%@", {describeRequestForLog(request.Get())});
    URLRequestOutcome outcome = SendURLRequestSynchronously(request.Get());
    // Decided by the response, not by the error.
    if (!outcome.response)
    {
        NetworkFail(handler);
        return false;
    }
    NetworkDeliver(handler, outcome, true);
    return true;
}

std::string QMNetworkMaskAddress(const std::string& address)
{
    const std::string name = "access_token=";
    size_t query = address.find('?');
    if (query == std::string::npos)
        return address;
    std::string out = address;
    size_t at = query + 1;
    while (at < out.size())
    {
        size_t end = out.find_first_of("&#", at);
        size_t stop = end == std::string::npos ? out.size() : end;
        if (out.compare(at, name.size(), name) == 0)
        {
            out.replace(at + name.size(), stop - at - name.size(), kQMLogTokenMask);
            stop = at + name.size() + std::strlen(kQMLogTokenMask);
        }
        if (stop >= out.size() || out[stop] == '#')
            break;
        at = stop + 1;
    }
    return out;
}

std::string QMNetworkMaskJSONMembers(const std::string& text, std::initializer_list<const char*> members)
{
    std::string out = text;
    for (const char* member : members)
    {
        const std::string quoted = std::string("\"") + member + "\"";
        size_t at = 0;
        while ((at = out.find(quoted, at)) != std::string::npos)
        {
            size_t p = at + quoted.size();
            while (p < out.size() && (out[p] == ' ' || out[p] == '\t' || out[p] == '\n' || out[p] == '\r'))
                ++p;
            if (p >= out.size() || out[p] != ':')
            {
                at += quoted.size();
                continue;
            }
            ++p;
            while (p < out.size() && (out[p] == ' ' || out[p] == '\t' || out[p] == '\n' || out[p] == '\r'))
                ++p;
            size_t valueStart = p;
            size_t valueEnd = p;
            if (p < out.size() && out[p] == '"')
            {
                // A text value: up to the closing quote, past escapes.
                valueStart = p + 1;
                valueEnd = valueStart;
                while (valueEnd < out.size() && out[valueEnd] != '"')
                    valueEnd += out[valueEnd] == '\\' ? 2 : 1;
                valueEnd = std::min(valueEnd, out.size());
            }
            else
            {
                while (valueEnd < out.size() && out[valueEnd] != ',' && out[valueEnd] != '}' && out[valueEnd] != ']' &&
                       out[valueEnd] != '\n')
                    ++valueEnd;
            }
            out.replace(valueStart, valueEnd - valueStart, kQMLogTokenMask);
            at = valueStart + std::strlen(kQMLogTokenMask);
        }
    }
    return out;
}
