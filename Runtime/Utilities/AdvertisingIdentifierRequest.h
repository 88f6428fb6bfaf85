#pragma once
// The device's advertising identifier and tracking-enabled flag, fetched from
// the platform for the callers that ask. One process-wide request object
// (GetAdvertisingIdentifierRequest) serves every caller.
#include <mutex>
#include <string>
#include <vector>

class AdvertisingIdentifierRequest;

// Told the identifier once per request it was registered with.
class AdvertisingIdentifierCallback
{
public:
    // `request` holds the identifier (GetIdentifier, "" when the platform
    // gives none); `message` is the platform's explanation of a failure and
    // empty otherwise. Called under the request's lock.
    virtual void OnAdvertisingIdentifier(const AdvertisingIdentifierRequest& request,
                                         bool trackingEnabled, const std::string& message) = 0;

protected:
    ~AdvertisingIdentifierCallback() = default;
};

class AdvertisingIdentifierRequest
{
public:
    enum State
    {
        kStateReady = 0,
        kStateUnavailable = 1
    };

    // Seconds during which a blocked platform is not asked again.
    static constexpr float kBlockedRetrySeconds = 120.0f;

    // Registers `callback` (not owned; it must stay alive until called) and
    // calls every registered callback with the identifier, fetching it from
    // the platform unless the platform is blocked. False when the request is
    // unavailable.
    //
    // Callbacks run on the calling thread under the request's lock. A
    // callback may call Request again on the same thread; it must not wait
    // for another thread that does.
    bool Request(AdvertisingIdentifierCallback* callback);

    // Records that the platform refused an attempt at `timeSinceStartup`
    // seconds: requests in the next kBlockedRetrySeconds answer with the
    // values fetched before, without asking the platform.
    void SetBlocked(float timeSinceStartup);
    bool IsBlocked() const;

    const std::string& GetIdentifier() const { return m_Identifier; }
    bool IsTrackingEnabled() const { return m_TrackingEnabled; }

private:
    bool Fetch();

    std::string m_Identifier;
    bool m_TrackingEnabled = false;
    std::string m_Message;
    float m_LastBlockedTime = 0.0f;
    bool m_Blocked = false;
    // No platform of this program reports the request unavailable; the
    // state stays ready unless one does.
    int m_State = kStateReady;
    std::vector<AdvertisingIdentifierCallback*> m_Pending;
    mutable std::recursive_mutex m_Mutex;
};

// The process-wide request, created on first use.
AdvertisingIdentifierRequest& GetAdvertisingIdentifierRequest();
