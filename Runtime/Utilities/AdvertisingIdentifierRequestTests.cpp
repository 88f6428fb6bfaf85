#include "Runtime/Utilities/AdvertisingIdentifierRequest.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using shelltest::FakePlatformShell;
using shelltest::ScopedPlatformShell;

struct Call
{
    std::string identifier;
    bool trackingEnabled;
    std::string message;
};

class RecordingCallback : public AdvertisingIdentifierCallback
{
public:
    std::vector<Call> calls;

    void OnAdvertisingIdentifier(const AdvertisingIdentifierRequest& request, bool trackingEnabled,
                                 const std::string& message) override
    {
        calls.push_back({request.GetIdentifier(), trackingEnabled, message});
    }
};

class AdvertisingIdentifierRequestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Shell.advertisingIdentifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
        m_Shell.trackingEnabled = true;
        m_Shell.timeSinceStartup = 100.0;
    }

    FakePlatformShell m_Shell;
    ScopedPlatformShell m_Installed{m_Shell};
    AdvertisingIdentifierRequest m_Request;
};

TEST_F(AdvertisingIdentifierRequestTest, TwoRequestsEachCallTheirOwnCallbackOnce)
{
    RecordingCallback first, second;
    EXPECT_TRUE(m_Request.Request(&first));
    EXPECT_TRUE(m_Request.Request(&second));

    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].identifier, "6D92078A-8246-4BA4-AE5B-76104861E7DC");
    EXPECT_EQ(second.calls[0].identifier, first.calls[0].identifier);
    EXPECT_TRUE(first.calls[0].trackingEnabled);
    EXPECT_EQ(first.calls[0].message, "");
    EXPECT_EQ(m_Shell.identifierFetches, 2);
}

TEST_F(AdvertisingIdentifierRequestTest, PlatformWithoutIdentifierGivesEmptyIdentifier)
{
    m_Shell.advertisingIdentifier.reset();
    m_Shell.trackingEnabled = false;
    RecordingCallback callback;
    EXPECT_TRUE(m_Request.Request(&callback));
    ASSERT_EQ(callback.calls.size(), 1u);
    EXPECT_EQ(callback.calls[0].identifier, "");
    EXPECT_FALSE(callback.calls[0].trackingEnabled);
}

TEST_F(AdvertisingIdentifierRequestTest, BlockedRequestAnswersWithoutFetchingAgain)
{
    struct Case
    {
        double blockedSecondsAgo;
        bool fetches;
    };
    const Case cases[] = {{10.0, false}, {120.0, false}, {121.0, true}};
    for (const Case& c : cases)
    {
        AdvertisingIdentifierRequest request;
        RecordingCallback before, after;
        m_Shell.advertisingIdentifier = "old";
        request.Request(&before);
        m_Shell.advertisingIdentifier = "new";
        const int fetches = m_Shell.identifierFetches;

        request.SetBlocked(static_cast<float>(m_Shell.timeSinceStartup - c.blockedSecondsAgo));
        EXPECT_TRUE(request.Request(&after));

        ASSERT_EQ(after.calls.size(), 1u) << "blocked " << c.blockedSecondsAgo << " s ago";
        EXPECT_EQ(after.calls[0].identifier, c.fetches ? "new" : "old") << "blocked " << c.blockedSecondsAgo << " s ago";
        EXPECT_EQ(m_Shell.identifierFetches, fetches + (c.fetches ? 1 : 0)) << "blocked " << c.blockedSecondsAgo << " s ago";
        EXPECT_EQ(request.IsBlocked(), !c.fetches);
        EXPECT_EQ(before.calls.size(), 1u);
    }
}

TEST_F(AdvertisingIdentifierRequestTest, CallbackMayRequestAgainOnTheSameThread)
{
    struct Reentrant : RecordingCallback
    {
        AdvertisingIdentifierRequest* request = nullptr;
        RecordingCallback* inner = nullptr;
        void OnAdvertisingIdentifier(const AdvertisingIdentifierRequest& r, bool tracking, const std::string& m) override
        {
            RecordingCallback::OnAdvertisingIdentifier(r, tracking, m);
            if (calls.size() == 1)
                request->Request(inner);
        }
    };
    RecordingCallback inner, other;
    Reentrant outer;
    outer.request = &m_Request;
    outer.inner = &inner;

    m_Request.Request(&outer);
    m_Request.Request(&other);

    EXPECT_EQ(outer.calls.size(), 1u);
    EXPECT_EQ(inner.calls.size(), 1u);
    EXPECT_EQ(other.calls.size(), 1u);
}

TEST(AdvertisingIdentifierRequest, ProcessHasOneRequest)
{
    EXPECT_EQ(&GetAdvertisingIdentifierRequest(), &GetAdvertisingIdentifierRequest());
}
}
