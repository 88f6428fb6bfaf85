// One banner as the server describes it: its kind from the three kind
// keys, the placeholders of missing keys, blanks in addresses and the
// orientation filter.
#include "Platform/PublisherSdk/Sdk/QMBanner.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
NSRef<NSMutableDictionary> BannerTestObject(const std::map<std::string, std::string>& members)
{
    NSRef<NSMutableDictionary> object(NSMutableDictionary::dictionary());
    for (const auto& [key, value] : members)
    {
        NSRef<NSString> text(NSString::stringWithUTF8String(value.c_str()));
        object->setObject(text.Get(), key);
    }
    return object;
}
} // namespace

TEST(QMBanner, EveryKindComesFromTypeDirectionAndLocation)
{
    struct Case
    {
        const char* type;
        const char* direction;
        const char* location;
        int32_t kind;
    };
    const Case cases[] = {
        {"1", "V", "T", 1},  {"1", "V", "B", 2},  {"1", "H", "T", 3},  {"1", "H", "B", 4},  {"1", "V", "C", 0},  {"1", "H", "F", 0},
        {"2", "V", "C", 5},  {"2", "V", "F", 6},  {"2", "H", "C", 7},  {"2", "H", "F", 8},  {"2", "V", "T", 0},  {"2", "H", "B", 0},
        {"4", "V", "C", 9},  {"4", "V", "F", 11}, {"4", "H", "C", 10}, {"4", "H", "F", 12}, {"4", "V", "B", 0},
        {"3", "V", "C", 0},  {"", "V", "T", 0},   {"1", "X", "T", 0},  {"1", "v", "t", 0},  {"2", "", "C", 0},  {"01", "V", "T", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QMBanner::bannerTypeFor(c.type, c.direction, c.location), c.kind) << c.type << c.direction << c.location;
}

TEST(QMBanner, SetDataReadsTheServerKeys)
{
    UIApplicationSetStatusBarOrientation(1);
    QMBanner banner;
    NSRef<NSMutableDictionary> object = BannerTestObject({{"cPMIdx", "b-7"},
                                                          {"cType", "4"},
                                                          {"cDirection", "V"},
                                                          {"cLocation", "F"},
                                                          {"cShowSec", "3"},
                                                          {"cLinkType", "1"},
                                                          {"cLinkUrl", " game://shop/ item "},
                                                          {"cAccessUrl", "https://host/ page?a=B "},
                                                          {"cOneday", "0"}});
    banner.setData(object.Get());
    EXPECT_EQ(banner.bannerID, "b-7");
    EXPECT_EQ(banner.bannerType, 11) << "the upright full panel of the last row";
    EXPECT_FLOAT_EQ(banner.showTime, 3.0f);
    EXPECT_EQ(banner.linkType, "1");
    EXPECT_EQ(banner.linkURL, "game://shop/item") << "every blank removed";
    EXPECT_EQ(banner.bannerURL, "https://host/page?a=B");
    EXPECT_FALSE(banner.showToday);
    EXPECT_TRUE(banner.isSameBannerType);
}

TEST(QMBanner, MissingKeysReadAsPlaceholdersAndNumbersAsText)
{
    UIApplicationSetStatusBarOrientation(1);
    QMBanner banner;
    NSRef<NSMutableDictionary> object = BannerTestObject({{"cDirection", "V"}, {"cLocation", "T"}});
    NSRef<NSNumber> one(NSNumber::numberWithInt(1));
    object->setObject(one.Get(), "cType");
    banner.setData(object.Get());
    EXPECT_EQ(banner.bannerType, 1) << "a number is read as its text";
    EXPECT_TRUE(banner.showToday) << "a missing \"cOneday\" offers the box";
    EXPECT_FLOAT_EQ(banner.showTime, 0.0f) << "a missing display time stays until closed";
    EXPECT_EQ(banner.bannerID, "(null)");
    EXPECT_EQ(banner.bannerURL, "(null)");

    QMBanner untouched;
    untouched.bannerID = "kept";
    NSRef<NSString> notAnObject(NSString::stringWithUTF8String("x"));
    untouched.setData(notAnObject.Get());
    untouched.setData(nullptr);
    EXPECT_EQ(untouched.bannerID, "kept");
}

TEST(QMBanner, OnlyKindsOfTheScreensOrientationAreListed)
{
    struct Case
    {
        int32_t statusBar;
        const char* direction;
        const char* location;
        bool listed;
    };
    const Case cases[] = {
        {1, "V", "T", true}, {2, "V", "B", true}, {1, "H", "T", false}, {3, "H", "T", true},
        {4, "H", "B", true}, {3, "V", "T", false}, {1, "V", "X", false}, {3, "H", "X", false},
    };
    for (const Case& c : cases)
    {
        UIApplicationSetStatusBarOrientation(c.statusBar);
        QMBanner banner;
        NSRef<NSMutableDictionary> object = BannerTestObject({{"cType", "1"}, {"cDirection", c.direction}, {"cLocation", c.location}});
        banner.setData(object.Get());
        EXPECT_EQ(banner.isSameBannerType, c.listed) << c.statusBar << c.direction << c.location;
    }
    UIApplicationSetStatusBarOrientation(1);
    QMBanner banner;
    banner.bannerType = 1;
    EXPECT_FALSE(banner.isEqualBannerType("", "T"));
    EXPECT_FALSE(banner.isEqualBannerType("V", ""));
}

TEST(QMBanner, ToStringWritesTheRecord)
{
    QMBanner banner;
    banner.bannerID = "b-1";
    banner.bannerType = 5;
    banner.showTime = 2.5f;
    const std::string text = banner.toString();
    EXPECT_NE(text.find("\"bannerID\" : \"b-1\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"bannerType\" : \"5\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"showTime\" : \"2.500000\""), std::string::npos) << text;
    EXPECT_EQ(text.find("linkURL"), std::string::npos) << "empty members are left out";
}
