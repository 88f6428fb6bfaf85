#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostAVFoundation.h"

TEST(HostAVFoundation, URLSchemeIsTheTextBeforeTheFirstColon)
{
    const struct
    {
        const char* url;
        const char* scheme;
    } cases[] = {
        {"nuvexvideo://data/x", "nuvexvideo"}, {"file:///a.mp4", "file"}, {"a+b.c-d:rest", "a+b.c-d"},
        {"/no/scheme", ""},                    {":empty", ""},            {"1http://x", ""},
        {"path/with:colon", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLScheme(c.url), c.scheme) << c.url;
}

TEST(HostAVFoundation, DataRequestKeepsItsResponsesUntilReleased)
{
    const int32_t live = GetLiveObjectCount();
    AVAssetResourceLoadingDataRequest request(10, 100);
    NSData* piece = NSData::dataWithBytes("abcd", 4);
    request.respondWithData(piece);
    piece->Release();
    request.respondWithData(nullptr);
    EXPECT_EQ(request.responses().size(), 1u);
    EXPECT_EQ(request.respondedLength(), 4);
    request.ReleaseResponses();
    EXPECT_EQ(GetLiveObjectCount(), live);
}
