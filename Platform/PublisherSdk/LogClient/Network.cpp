#include "Platform/PublisherSdk/LogClient/Network.h"

#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"

#include <utility>

// QMNetwork replaces every default field by a dictionary it is given, so
// an empty one leaves a request with no fields at all: the one difference,
// kept in one place.
namespace
{
// The fields to send: the given ones, else an empty dictionary (+1 each
// time, so that every form releases what it got).
NSRef<NSDictionary> NetworkFields(NSDictionary* headerValues)
{
    if (headerValues != nullptr)
        return NSRef<NSDictionary>(NSDictionary::dictionaryWithEntries(headerValues->entries()));
    return NSRef<NSDictionary>(NSDictionary::dictionary());
}
} // namespace

void Network::sendAsyncRequest(const std::string& url, QMNetworkHandler handler)
{
    sendAsyncRequest(url, "GET", nullptr, nullptr, std::move(handler));
}

void Network::sendAsyncRequest(const std::string& url, const std::string& method, QMNetworkHandler handler)
{
    sendAsyncRequest(url, method, nullptr, nullptr, std::move(handler));
}

void Network::sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler)
{
    sendAsyncRequest(url, method, headerValues, nullptr, std::move(handler));
}

void Network::sendAsyncRequest(const std::string& url, const std::string& method, NSData* body, QMNetworkHandler handler)
{
    sendAsyncRequest(url, method, nullptr, body, std::move(handler));
}

void Network::sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body,
                               QMNetworkHandler handler)
{
    NSRef<NSDictionary> fields = NetworkFields(headerValues);
    QMNetwork::sendAsyncRequest(url, method, fields.Get(), body, std::move(handler));
}

bool Network::sendSyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler)
{
    NSRef<NSDictionary> fields = NetworkFields(headerValues);
    return QMNetwork::sendSyncRequest(url, method, fields.Get(), std::move(handler));
}

NSMutableURLRequest* Network::makeRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body)
{
    NSRef<NSDictionary> fields = NetworkFields(headerValues);
    return QMNetwork::makeRequest(url, method, fields.Get(), body);
}
