#include "Runtime/NuvexConnect/NuvexConnectClient.h"

NuvexConnectClient::NuvexConnectClient(AdvertisingIdentifierRequest& request)
    : m_Request(request)
{
}

bool NuvexConnectClient::RequestAdvertisingIdentifier()
{
    if (!m_AnalyticsEnabled || m_ShuttingDown)
        return false;
    return m_Request.Request(this);
}

void NuvexConnectClient::OnAdvertisingIdentifier(const AdvertisingIdentifierRequest& request,
                                                 bool trackingEnabled, const std::string&)
{
    m_AdvertisingIdentifier = request.GetIdentifier();
    m_AdvertisingTrackingEnabled = trackingEnabled;
    m_HasAdvertisingIdentifier = true;
}
