#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Runtime/Threads/ProcessorCount.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

TEST(IPhoneDeviceInfo, GenerationFromModelFollowsTheTableFirstMatchWins)
{
    const struct
    {
        const char* model;
        int32_t generation;
    } cases[] = {
        {"iPhone2,1", 3},    {"iPhone2,2", 10001}, {"iPhone3,3", 8},    {"iPhone4,1", 11},  {"iPhone5,2", 13},
        {"iPhone5,4", 17},   {"iPhone6,2", 18},    {"iPhone7,2", 21},   {"iPhone7,1", 22},  {"iPhone8,1", 25},
        {"iPhone8,2", 26},   {"iPhone8,4", 29},    {"iPhone9,3", 31},   {"iPhone9,4", 32},  {"iPhone10,4", 37},
        {"iPhone10,5", 38},  {"iPhone10,6", 39},   {"iPhone11,8", 42},  {"iPhone11,2", 40}, {"iPhone11,6", 41},
        {"iPod4,1", 9},      {"iPod5,1", 14},      {"iPod7,1", 33},     {"iPod9,1", 10003}, {"iPad2,4", 10},
        {"iPad2,5", 15},     {"iPad3,3", 12},      {"iPad3,4", 16},     {"iPad4,3", 19},    {"iPad4,6", 20},
        {"iPad4,7", 23},     {"iPad5,2", 28},      {"iPad5,3", 24},     {"iPad6,8", 27},    {"iPad6,4", 30},
        {"iPad6,11", 34},    {"iPad7,2", 35},      {"iPad7,5", 36},     {"iPad8,1", 10002}, {"iPhone12,1", 10001},
        {"AppleTV5,3", 0},   {"x86_64", 0},        {"", 0},             {nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NuvexDeviceGenerationFromModel(c.model), c.generation) << (c.model ? c.model : "(null)");
}

TEST(IPhoneDeviceInfo, ScreenDensityByGeneration)
{
    const struct
    {
        int32_t generation, dpi;
    } cases[] = {{3, 163},   {15, 163}, {10, 132},  {12, 264},    {36, 264},    {10002, 264}, {22, 401},
                 {38, 401},  {39, 458}, {41, 458},  {8, 326},     {42, 326},    {29, 326},    {10001, 326},
                 {10003, 326}, {5, 0},  {0, 0},     {7, 0},       {43, 0},      {99999, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NuvexScreenDpiForGeneration(c.generation), c.dpi) << c.generation;
}

TEST(IPhoneDeviceInfo, SystemLanguageMatchesFullPrefixesThenTwoLetterLanguages)
{
    const struct
    {
        const char* language;
        int32_t number;
    } cases[] = {{"zh-Hant-TW", 41}, {"zh-Hans-CN", 40}, {"zh-HK", 41}, {"zh-TW", 41}, {"zh", 6},
                 {"pt-BR", 28},      {"en", 10},         {"en-GB", 10}, {"iw", 17},    {"in-ID", 20},
                 {"nb-NO", 26},      {"hr", 31},         {"sr", 31},    {"xx", 42},    {nullptr, 42},
                 // Only a language subtag of exactly two letters names a
                 // language of the list: Filipino is not Finnish.
                 {"fil", 42},        {"fil-PH", 42},     {"fi-FI", 13}, {"e", 42},     {"", 42}};
    for (const auto& c : cases)
        EXPECT_EQ(SystemLanguageFromPreferredLanguage(c.language), c.number) << (c.language ? c.language : "(null)");
}

TEST(IPhoneDeviceInfo, VersionNumbersMemoryAndReachability)
{
    EXPECT_EQ(OperatingSystemVersionNumberFromText("12.1"), 120100);
    EXPECT_EQ(OperatingSystemVersionNumberFromText("9.3.5"), 90305);
    EXPECT_EQ(OperatingSystemVersionNumberFromText("6.1.0-18-amd64"), 60100);
    EXPECT_EQ(OperatingSystemVersionNumberFromText("junk"), 0);
    EXPECT_EQ(OperatingSystemVersionNumberFromText(nullptr), 0);

    EXPECT_EQ(GraphicsMemoryMBFromPhysical(3072), 1024);
    EXPECT_EQ(GraphicsMemoryMBFromPhysical(4096), 1024);
    EXPECT_EQ(GraphicsMemoryMBFromPhysical(1000), 256);

    const struct
    {
        bool read;
        uint32_t flags;
        int32_t reachability;
    } cases[] = {{false, 2, 0},          {true, 0, 0},          {true, 2, 2},          {true, 2 | 4, 0},
                 {true, 2 | 262144, 1},  {true, 2 | 4 | 262144, 1}, {true, 262144, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(InternetReachabilityFromFlags(c.read, c.flags), c.reachability) << c.flags;
    uint32_t flags = 0;
    const bool read = HostReachabilityFlags(flags);
    const int32_t hostAnswer = InternetReachabilityFromFlags(read, flags);
    EXPECT_EQ(NuvexInternetReachability(), hostAnswer);
    EXPECT_NE(hostAnswer, 1) << "the host has no carrier network";
}

TEST(IPhoneDeviceInfo, HostQueriesAreAnsweredAndCached)
{
    ResetDeviceInfoCachesForTests();
    const char* model = NuvexDeviceModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, NuvexDeviceModel()) << "one copy for the run";
    EXPECT_EQ(NuvexDeviceGeneration(), NuvexDeviceGenerationFromModel(model));
    EXPECT_EQ(NuvexScreenDpi(), NuvexScreenDpiForGeneration(NuvexDeviceGeneration()));
    EXPECT_FALSE(NuvexDeviceSupportsStylus());
    EXPECT_FALSE(NuvexIsIPhone());
    EXPECT_GT(GetProcessorCount(), 0);
    EXPECT_GT(NuvexPhysicalMemoryMB(), 0);
    EXPECT_EQ(NuvexGraphicsMemoryMB(), GraphicsMemoryMBFromPhysical(NuvexPhysicalMemoryMB()));
    EXPECT_STREQ(NuvexDeviceUniqueIdentifier(), NuvexVendorIdentifier());
    EXPECT_EQ(NuvexProcessorFrequency(), 0);
    EXPECT_FALSE(NuvexIsARKitAvailable());
    EXPECT_NE(NuvexProcessorArchitecture(), core::string(""));
    std::string text(NuvexOperatingSystemText().c_str());
    EXPECT_EQ(text, std::string(NuvexSystemName()) + " " + NuvexSystemVersion());
    EXPECT_EQ(NuvexOperatingSystemVersionNumber(), OperatingSystemVersionNumberFromText(NuvexSystemVersion()));
}

TEST(IPhoneDeviceInfo, PreferredLanguageComesFromTheLocale)
{
    const char* saved = getenv("LANG");
    std::string previous = saved ? saved : "";
    setenv("LANG", "pt_BR.UTF-8", 1);
    ResetDeviceInfoCachesForTests();
    EXPECT_STREQ(NuvexPreferredLanguage(), "pt-BR");
    EXPECT_EQ(NuvexSystemLanguage(), 28);
    setenv("LANG", "C", 1);
    ResetDeviceInfoCachesForTests();
    EXPECT_EQ(NuvexPreferredLanguage(), nullptr);
    EXPECT_EQ(NuvexSystemLanguage(), 42);
    if (saved)
        setenv("LANG", previous.c_str(), 1);
    else
        unsetenv("LANG");
    ResetDeviceInfoCachesForTests();
}

TEST(IPhoneDeviceInfo, ColorGamutsAndAdvertisingInfo)
{
    UIScreenState& screen = GetMainScreenState();
    screen.displayGamut = 0;
    EXPECT_TRUE(IsColorGamutSupported(0, false));
    EXPECT_FALSE(IsColorGamutSupported(3, true));
    screen.displayGamut = 1;
    EXPECT_TRUE(NuvexIsWideColorDisplay());
    EXPECT_TRUE(IsColorGamutSupported(3, true));
    EXPECT_FALSE(IsColorGamutSupported(3, false));
    EXPECT_FALSE(IsColorGamutSupported(1, true));
    screen.displayGamut = 0;

    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell installed(shell);
    NuvexAdvertisingInfoRecord info;
    EXPECT_TRUE(NuvexAdvertisingInfo(info));
    EXPECT_EQ(info.identifier, core::string(""));
    EXPECT_FALSE(info.trackingEnabled);
    shell.advertisingIdentifier = "ID";
    shell.trackingEnabled = true;
    EXPECT_TRUE(NuvexAdvertisingInfo(info));
    EXPECT_EQ(info.identifier, core::string("ID"));
    EXPECT_TRUE(info.trackingEnabled);
}
