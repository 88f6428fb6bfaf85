#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>
#include "Modules/Video/VideoDataFileProvider.h"
#include "Platform/Host/iOS/HostAVFoundation.h"
#include "PlatformDependent/iPhonePlayer/VideoDataFileLoader.h"
#include "PlatformDependent/iPhonePlayer/VideoReadBufferPool.h"

namespace
{
// A provider over a virtual region whose byte i is (i mod 251); reads past
// `readable` return nothing, as a truncated file would.
class VideoLoaderPatternProvider final : public VideoDataFileProvider
{
public:
    VideoLoaderPatternProvider(uint64_t size, uint64_t readable) : m_Size(size), m_Readable(readable) {}
    uint64_t ReadAt(uint64_t position, uint64_t count, void* buffer) override
    {
        reads.push_back({position, count});
        if (position >= m_Readable)
            return 0;
        const uint64_t n = std::min(count, m_Readable - position);
        uint8_t* bytes = static_cast<uint8_t*>(buffer);
        for (uint64_t i = 0; i < n; ++i)
            bytes[i] = static_cast<uint8_t>((position + i) % 251);
        if (cancelAfterFirstRead && request != nullptr)
            request->Cancel();
        return n;
    }
    uint64_t GetSize() const override { return m_Size; }

    std::vector<std::pair<uint64_t, uint64_t>> reads;
    bool cancelAfterFirstRead = false;
    AVAssetResourceLoadingRequest* request = nullptr;

private:
    uint64_t m_Size;
    uint64_t m_Readable;
};

class VideoDataFileLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateVideoReadBufferPool(); }
    void TearDown() override { DestroyVideoReadBufferPool(); }

    VideoLoaderPatternProvider* Install(uint64_t size, uint64_t readable)
    {
        auto* provider = new VideoLoaderPatternProvider(size, readable);
        m_Loader.SetDataProvider(provider);
        return provider;
    }
    VideoDataFileLoader m_Loader;
};
}  // namespace

TEST_F(VideoDataFileLoaderTest, OtherSchemesAreNotServed)
{
    Install(1000, 1000);
    for (const char* url : {"file:///movie.mp4", "https://host/movie.mp4", "nuvexvideox://a", "movie.mp4"})
    {
        AVAssetResourceLoadingRequest request(url);
        EXPECT_FALSE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request)) << url;
        EXPECT_FALSE(request.IsFinished());
    }
}

TEST_F(VideoDataFileLoaderTest, ContentInformationNamesTheMovieTypeSizeAndRangeAccess)
{
    Install(123456789, 0);
    AVAssetResourceLoadingRequest request("nuvexvideo://data/sharedassets0.resource");
    AVAssetResourceLoadingContentInformationRequest information;
    request.SetContentInformationRequest(&information);
    EXPECT_TRUE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    EXPECT_EQ(information.contentType, "public.mpeg-4");
    EXPECT_EQ(information.contentLength, 123456789);
    EXPECT_TRUE(information.byteRangeAccessSupported);
    EXPECT_TRUE(request.IsFinished());
}

TEST_F(VideoDataFileLoaderTest, ARangeIsServedInChunksWithTheRightBytes)
{
    VideoLoaderPatternProvider* provider = Install(10000000, 10000000);
    m_Loader.SetReadChunkSize(300000);
    AVAssetResourceLoadingRequest request("nuvexvideo://m");
    AVAssetResourceLoadingDataRequest data(1000, 700000);
    request.SetDataRequest(&data);
    EXPECT_TRUE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    EXPECT_TRUE(request.IsFinished());
    ASSERT_EQ(data.responses().size(), 3u);
    EXPECT_EQ(data.responses()[0]->length(), 300000u);
    EXPECT_EQ(data.responses()[2]->length(), 100000u);
    const auto expected = std::vector<std::pair<uint64_t, uint64_t>>{{1000, 300000}, {301000, 300000}, {601000, 100000}};
    EXPECT_EQ(provider->reads, expected);
    const uint8_t* bytes = static_cast<const uint8_t*>(data.responses()[1]->bytes());
    EXPECT_EQ(bytes[0], 301000 % 251);
    EXPECT_EQ(bytes[299999], (301000 + 299999) % 251);
    data.ReleaseResponses();
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 3) << "released pieces give their buffers back without a copy";
}

TEST_F(VideoDataFileLoaderTest, AHugeRequestIsAnsweredWithEightChunksAndFinished)
{
    Install(200u << 20, 200u << 20);
    m_Loader.SetReadChunkSize(1u << 20);
    AVAssetResourceLoadingRequest request("nuvexvideo://m");
    AVAssetResourceLoadingDataRequest data(0, 100 << 20);
    request.SetDataRequest(&data);
    EXPECT_TRUE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    EXPECT_EQ(data.respondedLength(), 8 << 20);
    EXPECT_TRUE(request.IsFinished()) << "the framework asks again for the rest";
}

TEST_F(VideoDataFileLoaderTest, WithoutAChunkSizeReadsAre4MiBUpTo8MiB)
{
    VideoLoaderPatternProvider* provider = Install(64u << 20, 64u << 20);
    AVAssetResourceLoadingRequest request("nuvexvideo://m");
    AVAssetResourceLoadingDataRequest data(0, 20 << 20);
    request.SetDataRequest(&data);
    EXPECT_TRUE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    ASSERT_EQ(provider->reads.size(), 2u);
    EXPECT_EQ(provider->reads[0].second, 4u << 20);
    EXPECT_EQ(data.respondedLength(), 8 << 20);
}

TEST_F(VideoDataFileLoaderTest, ACancelledRequestIsFinishedAfterTheCurrentChunk)
{
    VideoLoaderPatternProvider* provider = Install(64u << 20, 64u << 20);
    m_Loader.SetReadChunkSize(1u << 20);
    AVAssetResourceLoadingRequest request("nuvexvideo://m");
    AVAssetResourceLoadingDataRequest data(0, 5 << 20);
    request.SetDataRequest(&data);
    provider->cancelAfterFirstRead = true;
    provider->request = &request;
    EXPECT_TRUE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    EXPECT_EQ(provider->reads.size(), 1u);
    EXPECT_EQ(data.respondedLength(), 1 << 20);
    EXPECT_TRUE(request.IsFinished());
}

TEST_F(VideoDataFileLoaderTest, AReadThatReturnsNothingAnswersNoAndLeavesTheRequestOpen)
{
    Install(10u << 20, 1u << 20);
    m_Loader.SetReadChunkSize(1u << 20);
    AVAssetResourceLoadingRequest request("nuvexvideo://m");
    AVAssetResourceLoadingDataRequest data(0, 3 << 20);
    request.SetDataRequest(&data);
    EXPECT_FALSE(m_Loader.ShouldWaitForLoadingOfRequestedResource(request));
    EXPECT_EQ(data.respondedLength(), 1 << 20) << "what was read before stays answered";
    EXPECT_FALSE(request.IsFinished());
    EXPECT_EQ(GetPooledVideoReadBufferCount(), 1) << "the empty read's buffer went back to the pool";
}
