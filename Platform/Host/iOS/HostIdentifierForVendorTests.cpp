#include "Platform/Host/iOS/HostIdentifierForVendor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace
{
TEST(HostIdentifierForVendor, OneUuidIsKeptPerInstall)
{
    const std::string folder = testing::TempDir() + "identifier-for-vendor-test";
    std::filesystem::remove_all(folder);
    const std::string file = folder + "/Preferences/identifier-for-vendor";
    SetHostIdentifierForVendorFile(file);
    const std::string first = UIDeviceIdentifierForVendor();
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first[8], '-');
    for (char c : first)
        EXPECT_TRUE(c == '-' || std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << first;
    EXPECT_EQ(UIDeviceIdentifierForVendor(), first) << "the same for the install";

    std::ofstream(file) << "damaged\n";
    const std::string renewed = UIDeviceIdentifierForVendor();
    EXPECT_EQ(renewed.size(), 36u);
    EXPECT_NE(renewed, first);

    std::filesystem::remove_all(folder);
    EXPECT_NE(UIDeviceIdentifierForVendor(), renewed) << "a new install, a new identifier";
    SetHostIdentifierForVendorFile("");
    std::filesystem::remove_all(folder);
}
} // namespace
