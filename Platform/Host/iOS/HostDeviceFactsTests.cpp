#include "Platform/Host/iOS/HostDeviceFacts.h"
#include <gtest/gtest.h>

TEST(HostDeviceFacts, LocaleNamesBecomeLanguageTags)
{
    const struct
    {
        const char* locale;
        const char* tag;
    } cases[] = {{"en_US.UTF-8", "en-US"}, {"pt_BR", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"fil", "fil"},
                 {"C", ""},            {"POSIX", ""},       {"", ""},                 {nullptr, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(HostLanguageTagFromLocale(c.locale), c.tag) << (c.locale ? c.locale : "(null)");
}

TEST(HostDeviceFacts, HostAnswersWhatItKnowsAndNoReachability)
{
    EXPECT_FALSE(HostDeviceModel().empty());
    EXPECT_GT(HostProcessorCount(), 0);
    EXPECT_GT(HostPhysicalMemoryBytes(), 0u);
    uint32_t flags = 123;
    EXPECT_FALSE(HostReachabilityFlags(flags));
    EXPECT_EQ(flags, 0u);
    std::vector<std::string> images = HostLoadedImagePaths();
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front(), HostExecutablePath());
    double a = HostSystemUptime();
    EXPECT_GT(a, 0.0);
    EXPECT_GE(HostSystemUptime(), a);
}

TEST(HostDeviceFacts, VendorIdentifierIsAnUpperCaseUuidOrEmpty)
{
    std::string id = HostVendorIdentifier();
    if (id.empty())
        GTEST_SKIP() << "this machine has no machine id";
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_EQ(id[23], '-');
    for (char c : id)
        EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
}
