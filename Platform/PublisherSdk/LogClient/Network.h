#pragma once
// Network: the usage-logging client's HTTP requests. The same six forms as
// the SDK's QMNetwork, with its time-out, cache rule, request log lines,
// main-queue completions and failure behaviour, except one thing: no
// "Accept" or "Content-Type" field is added, so a request carries only the
// header fields given to it (none when none are given).
//
// Called on the main thread; handlers run there, from the main run loop.
#include <string>

#include "Platform/PublisherSdk/Sdk/QMNetwork.h"

class Network
{
public:
    // "GET".
    static void sendAsyncRequest(const std::string& url, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, QMNetworkHandler handler);
    // `headerValues:` (null: no fields).
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSData* body, QMNetworkHandler handler);
    static void sendAsyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body,
                                 QMNetworkHandler handler);
    // Sends on the calling thread and waits; false when no response came.
    static bool sendSyncRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, QMNetworkHandler handler);

    // The request the forms send (+1; null for an address that is not a
    // URL): only the given fields.
    static NSMutableURLRequest* makeRequest(const std::string& url, const std::string& method, NSDictionary* headerValues, NSData* body);
};
