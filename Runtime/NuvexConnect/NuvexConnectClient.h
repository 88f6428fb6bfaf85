#pragma once
// The cloud-services client, as far as the advertising identifier goes: it
// asks for the identifier while analytics is enabled and keeps what it is
// told for its analytics sessions.
#include "Runtime/Utilities/AdvertisingIdentifierRequest.h"
#include <string>

class NuvexConnectClient : private AdvertisingIdentifierCallback
{
public:
    // `request` is the process's request unless a test passes its own; it
    // must outlive the client.
    explicit NuvexConnectClient(AdvertisingIdentifierRequest& request = GetAdvertisingIdentifierRequest());

    void SetAnalyticsEnabled(bool enabled) { m_AnalyticsEnabled = enabled; }
    bool IsAnalyticsEnabled() const { return m_AnalyticsEnabled; }
    // From here on the client asks for nothing new.
    void BeginShutdown() { m_ShuttingDown = true; }

    // Asks the request for the identifier when analytics is enabled and the
    // client is not shutting down; answers whether it asked and the request
    // was available.
    bool RequestAdvertisingIdentifier();

    bool HasAdvertisingIdentifier() const { return m_HasAdvertisingIdentifier; }
    const std::string& GetAdvertisingIdentifier() const { return m_AdvertisingIdentifier; }
    bool IsAdvertisingTrackingEnabled() const { return m_AdvertisingTrackingEnabled; }

private:
    void OnAdvertisingIdentifier(const AdvertisingIdentifierRequest& request,
                                 bool trackingEnabled, const std::string& message) override;

    AdvertisingIdentifierRequest& m_Request;
    bool m_AnalyticsEnabled = false;
    bool m_ShuttingDown = false;
    bool m_HasAdvertisingIdentifier = false;
    bool m_AdvertisingTrackingEnabled = false;
    std::string m_AdvertisingIdentifier;
};
