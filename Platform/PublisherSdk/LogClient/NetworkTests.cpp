// The client's request copy: only the header fields given to it.
#include "Platform/PublisherSdk/LogClient/Network.h"

#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/URLLoading/FoundationURL.h"
#include "Platform/PublisherSdk/LogClient/testing/LogClientTestFixture.h"

#include <gtest/gtest.h>

TEST(LogClientNetwork, ARequestCarriesOnlyTheFieldsGivenToIt)
{
    NSRef<NSMutableURLRequest> plain(Network::makeRequest("https://log.example.com/api/log.aspx", "POST", nullptr, nullptr));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->allHTTPHeaderFields().empty());
    EXPECT_EQ(plain->timeoutInterval(), kQMNetworkTimeout);
    EXPECT_EQ(plain->cachePolicy(), NSURLRequestReloadIgnoringLocalCacheData);

    NSRef<NSDictionary> fields(NSDictionary::dictionaryWithEntries({{"x-field", "1"}}));
    NSRef<NSMutableURLRequest> given(Network::makeRequest("https://log.example.com/api/log.aspx", "POST", fields.Get(), nullptr));
    ASSERT_TRUE(given);
    EXPECT_EQ(given->allHTTPHeaderFields(), NSDictionary::Entries({{"x-field", "1"}}));

    NSRef<NSMutableURLRequest> sdk(QMNetwork::makeRequest("https://log.example.com/api/log.aspx", "POST", nullptr, nullptr));
    EXPECT_FALSE(sdk->allHTTPHeaderFields().empty()) << "the SDK's own requests keep their JSON fields";
    EXPECT_FALSE(Network::makeRequest("not a url", "GET", nullptr, nullptr));
}

class LogClientNetworkTest : public LogClientTest
{
};

TEST_F(LogClientNetworkTest, EveryFormSendsAndAnswersOnTheMainQueue)
{
    int answered = 0;
    const std::string url = m_Service->LogBetaBaseUrl() + "/api/log.aspx";
    NSRef<NSData> body(NSData::dataWithBytes("{}", 2));
    auto count = [&answered](NSURLResponse*, NSData*, NSObject* json, NSError*) { answered += json != nullptr ? 1 : 0; };
    Network::sendAsyncRequest(url, "POST", body.Get(), count);
    Network::sendAsyncRequest(url, "POST", nullptr, body.Get(), count);
    EXPECT_EQ(answered, 0) << "never inside the call";
    ASSERT_TRUE(RunUntil([&] { return answered == 2; }));
    const auto records = m_Service->LogRecords();
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records)
    {
        EXPECT_EQ(record.body, "{}");
        for (const auto& [name, value] : record.headers)
            EXPECT_EQ(value.find("application/json"), std::string::npos) << name;
    }
}
