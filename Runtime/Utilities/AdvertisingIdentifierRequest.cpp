#include "Runtime/Utilities/AdvertisingIdentifierRequest.h"
#include "Runtime/Utilities/PlatformShell.h"

bool AdvertisingIdentifierRequest::Request(AdvertisingIdentifierCallback* callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (callback != nullptr)
        m_Pending.push_back(callback);

    bool fetch = !m_Blocked;
    if (m_Blocked)
    {
        const double now = GetPlatformShell().GetTimeSinceStartup();
        if (now - m_LastBlockedTime > kBlockedRetrySeconds)
        {
            m_Blocked = false;
            fetch = true;
        }
    }

    const bool fetched = fetch ? Fetch() : true;
    if (fetched)
    {
        // Taken out first so that a callback that requests again on this
        // thread registers into an empty list and is called exactly once.
        std::vector<AdvertisingIdentifierCallback*> callbacks;
        callbacks.swap(m_Pending);
        for (AdvertisingIdentifierCallback* pending : callbacks)
            pending->OnAdvertisingIdentifier(*this, m_TrackingEnabled, m_Message);
    }
    return m_State != kStateUnavailable;
}

bool AdvertisingIdentifierRequest::Fetch()
{
    // The platform always answers; a device without an identifier answers
    // null, which reads as the empty identifier.
    const char* identifier = NuvexAdvertisingIdentifier();
    m_Identifier = identifier != nullptr ? identifier : "";
    m_TrackingEnabled = AdvertisingTrackingEnabled();
    return true;
}

void AdvertisingIdentifierRequest::SetBlocked(float timeSinceStartup)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_Blocked = true;
    m_LastBlockedTime = timeSinceStartup;
}

bool AdvertisingIdentifierRequest::IsBlocked() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_Blocked;
}

AdvertisingIdentifierRequest& GetAdvertisingIdentifierRequest()
{
    static AdvertisingIdentifierRequest s_Request;
    return s_Request;
}
