#include "Platform/Host/iOS/HostDeviceFacts.h"
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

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

TEST(HostDeviceFacts, AnInterfaceUpWithAnAddressBesidesTheLoopbackIsLocalReachability)
{
    const struct
    {
        std::vector<HostNetworkInterface> interfaces;
        uint32_t flags;
    } cases[] = {
        {{}, 0u},
        {{{IFF_UP | IFF_LOOPBACK, AF_INET}, {IFF_UP | IFF_LOOPBACK, AF_INET6}}, 0u},
        {{{IFF_UP | IFF_LOOPBACK, AF_INET}, {IFF_UP | IFF_RUNNING, AF_INET}}, 2u},
        {{{IFF_UP, AF_INET6}}, 2u},
        {{{0, AF_INET}}, 0u},                // down
        {{{IFF_UP, AF_PACKET}}, 0u},         // a link without an address
        {{{IFF_UP, AF_UNSPEC}, {0, AF_INET6}}, 0u},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(HostReachabilityFlagsFromInterfaces(cases[i].interfaces), cases[i].flags) << i;
}

TEST(HostDeviceFacts, HostAnswersWhatItKnows)
{
    EXPECT_FALSE(HostDeviceModel().empty());
    EXPECT_GT(HostProcessorCount(), 0);
    EXPECT_GT(HostPhysicalMemoryBytes(), 0u);
    uint32_t flags = 123;
    ASSERT_TRUE(HostReachabilityFlags(flags)) << "this host lists its interfaces";
    EXPECT_EQ(flags, HostReachabilityFlagsFromInterfaces(HostNetworkInterfaces()));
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

TEST(HostDeviceFacts, TheLanguageFollowsTheProcessLocaleVariablesInOrder)
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = getenv(names[i]))
            saved[i] = value;
    const struct
    {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    } cases[] = {{"ja_JP.UTF-8", "fr_FR", "de_DE", "ja-JP"}, {"", "fr_FR", "de_DE", "fr-FR"},
                 {nullptr, nullptr, "de_DE.UTF-8", "de-DE"}, {nullptr, nullptr, "C", nullptr},
                 {nullptr, nullptr, nullptr, nullptr}};
    for (const auto& c : cases)
    {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i)
        {
            if (values[i] != nullptr)
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        const std::vector<std::string> languages = HostPreferredLanguages();
        if (c.expected == nullptr)
            EXPECT_TRUE(languages.empty());
        else
            EXPECT_EQ(languages, std::vector<std::string>{c.expected});
    }
    for (int i = 0; i < 3; ++i)
    {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(HostDeviceFacts, PreferredLanguagesCanBeSetForTestsAndThereIsNoCarrier)
{
    const std::vector<std::string> korean = {"ko-KR", "en-US"};
    SetHostPreferredLanguagesForTests(&korean);
    EXPECT_EQ(HostPreferredLanguages(), korean);
    SetHostPreferredLanguagesForTests(nullptr);
    EXPECT_LE(HostPreferredLanguages().size(), 1u) << "the process locale again";
    std::string carrier = "unchanged";
    EXPECT_FALSE(HostCellularCarrierName(carrier));
    EXPECT_EQ(carrier, "unchanged");
}
