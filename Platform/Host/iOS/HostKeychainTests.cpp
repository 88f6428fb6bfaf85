#include "Platform/Host/iOS/HostKeychain.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// A keychain file of the test's own in a fresh folder.
class HostKeychainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder = testing::TempDir() + "hostkeychain-" + std::to_string(::getpid());
        std::filesystem::remove_all(m_Folder);
        m_File = m_Folder + "/Keychains/generic-passwords";
        SetHostKeychainFile(m_File);
    }
    void TearDown() override
    {
        SetHostKeychainFile("");
        std::filesystem::remove_all(m_Folder);
    }
    std::string FileText()
    {
        std::ifstream in(m_File);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string m_Folder;
    std::string m_File;
};

SecGenericPassword KeychainTestItem(const char* service, const char* account, const char* generic, const char* data)
{
    return {service, account, generic, std::vector<uint8_t>(data, data + std::char_traits<char>::length(data))};
}

TEST_F(HostKeychainTest, ItemsAreAddedFoundChangedAndDeletedByTheirAttributes)
{
    SecGenericPassword found;
    EXPECT_EQ(SecItemCopyMatchingGenericPassword({"s", std::nullopt, std::nullopt}, found), errSecItemNotFound) << "no file yet";
    EXPECT_EQ(SecItemAddGenericPassword(KeychainTestItem("accesstoken", "", "", "tok\n\t\x01")), errSecSuccess);
    EXPECT_EQ(SecItemAddGenericPassword(KeychainTestItem("kc", "installed", "app.id", "")), errSecSuccess);
    EXPECT_EQ(SecItemAddGenericPassword(KeychainTestItem("accesstoken", "", "", "again")), errSecDuplicateItem);

    ASSERT_EQ(SecItemCopyMatchingGenericPassword({"accesstoken", std::nullopt, std::nullopt}, found), errSecSuccess);
    EXPECT_EQ(std::string(found.data.begin(), found.data.end()), "tok\n\t\x01") << "secret bytes survive the file";
    ASSERT_EQ(SecItemCopyMatchingGenericPassword({std::nullopt, std::nullopt, "app.id"}, found), errSecSuccess);
    EXPECT_EQ(found.account, "installed");

    EXPECT_EQ(SecItemUpdateGenericPassword({std::nullopt, std::nullopt, "app.id"}, {"clear", std::nullopt, std::nullopt}), errSecSuccess);
    ASSERT_EQ(SecItemCopyMatchingGenericPassword({"kc", std::nullopt, std::nullopt}, found), errSecSuccess);
    EXPECT_EQ(found.account, "clear");
    EXPECT_EQ(SecItemUpdateGenericPassword({"none", std::nullopt, std::nullopt}, {"x", std::nullopt, std::nullopt}), errSecItemNotFound);
    EXPECT_EQ(SecItemUpdateGenericPassword({"kc", std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, std::nullopt}), errSecSuccess);

    EXPECT_EQ(SecItemDeleteGenericPassword({"accesstoken", std::nullopt, std::nullopt}), errSecSuccess);
    EXPECT_EQ(SecItemDeleteGenericPassword({"accesstoken", std::nullopt, std::nullopt}), errSecItemNotFound);
    EXPECT_EQ(SecItemCopyMatchingGenericPassword({"accesstoken", std::nullopt, std::nullopt}, found), errSecItemNotFound);
}

TEST_F(HostKeychainTest, TheFileIsTheOwnersOnlyAndReplacedWhole)
{
    ASSERT_EQ(SecItemAddGenericPassword(KeychainTestItem("refreshtoken", "", "", "secret-value")), errSecSuccess);
    struct stat info{};
    ASSERT_EQ(::stat(m_File.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((m_Folder + "/Keychains").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(std::filesystem::exists(m_File + ".saving")) << "the temporary file was renamed over";
    EXPECT_EQ(FileText().find("secret-value"), std::string::npos) << "kept as hex, not as readable text";

    // A file whose rights were widened is narrowed at the next write.
    ::chmod(m_File.c_str(), 0644);
    ASSERT_EQ(SecItemAddGenericPassword(KeychainTestItem("other", "", "", "v")), errSecSuccess);
    ASSERT_EQ(::stat(m_File.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(HostKeychainTest, ADamagedLineIsSkippedAndTheRestKept)
{
    ASSERT_EQ(SecItemAddGenericPassword(KeychainTestItem("good", "a", "g", "d")), errSecSuccess);
    {
        std::ofstream out(m_File, std::ios::app);
        out << "zz\tnot hex\n" << "6162\n";
    }
    SecGenericPassword found;
    EXPECT_EQ(SecItemCopyMatchingGenericPassword({"good", std::nullopt, std::nullopt}, found), errSecSuccess);
    EXPECT_EQ(SecItemAddGenericPassword(KeychainTestItem("next", "", "", "")), errSecSuccess);
    EXPECT_EQ(FileText().find("not hex"), std::string::npos) << "the next write leaves a sound file";

    SetHostKeychainFile("/proc/nuvex-no-such-folder/items");
    EXPECT_EQ(SecItemAddGenericPassword(KeychainTestItem("x", "", "", "")), errSecIO) << "a file that cannot be written";
}
} // namespace
