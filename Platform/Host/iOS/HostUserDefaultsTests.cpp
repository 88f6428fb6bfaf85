#include "Platform/Host/iOS/HostUserDefaults.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
class HostUserDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuvex-defaults-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(m_Folder, error);
    }
    std::string m_Folder;
};
}

TEST_F(HostUserDefaultsTest, ValuesSurviveSaveAndReloadWithTheirTypes)
{
    std::string path = m_Folder + "/Preferences/defaults.txt";
    {
        HostUserDefaults defaults(path);
        defaults.SetInteger("lives", -3);
        defaults.SetFloat("volume", 0.25f);
        defaults.SetDouble("ratio", 1.0 / 3.0);
        defaults.SetString("name with spaces\nand a line", "two\nlines and \xC3\xA9");
        ASSERT_TRUE(defaults.Synchronize());
    }
    HostUserDefaults reloaded(path);
    ASSERT_NE(reloaded.Find("lives"), nullptr);
    EXPECT_EQ(reloaded.Find("lives")->typeCode, 'q');
    EXPECT_EQ(reloaded.Find("lives")->integer, -3);
    EXPECT_EQ(reloaded.Find("volume")->typeCode, 'f');
    EXPECT_FLOAT_EQ(float(reloaded.Find("volume")->real), 0.25f);
    EXPECT_EQ(reloaded.Find("ratio")->typeCode, 'd');
    EXPECT_DOUBLE_EQ(reloaded.Find("ratio")->real, 1.0 / 3.0);
    const HostDefaultsValue* text = reloaded.Find("name with spaces\nand a line");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, HostDefaultsValue::kString);
    EXPECT_EQ(text->text, "two\nlines and \xC3\xA9");
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

TEST_F(HostUserDefaultsTest, DamagedEntriesAreSkippedAndTheRestIsKept)
{
    HostUserDefaults defaults("");
    const char* text =
        "q 1 a 5\n"
        "x 1 b 6\n"            // unknown type
        "q 99 c 7\n"           // key longer than the file
        "q 1 d 12abc\n"        // not a number
        "s 1 e 400 short\n"    // text longer than the file
        "f 1 g 2.5\n";
    EXPECT_EQ(defaults.LoadFromText(text), 2u);
    EXPECT_EQ(defaults.Find("a")->integer, 5);
    EXPECT_EQ(defaults.Find("g")->real, 2.5);
    EXPECT_EQ(defaults.Find("b"), nullptr);
    EXPECT_EQ(defaults.Find("e"), nullptr);
}

TEST_F(HostUserDefaultsTest, FailedSaveKeepsThePreviousFile)
{
    std::string path = m_Folder + "/defaults.txt";
    HostUserDefaults defaults(path);
    defaults.SetInteger("kept", 1);
    ASSERT_TRUE(defaults.Synchronize());
    defaults.SetInteger("kept", 2);
    // A folder where the save writes its new copy makes the write fail.
    std::filesystem::create_directory(path + ".saving");
    EXPECT_FALSE(defaults.Synchronize());
    HostUserDefaults reloaded(path);
    EXPECT_EQ(reloaded.Find("kept")->integer, 1);
}

TEST_F(HostUserDefaultsTest, StoreWithoutFileCannotSave)
{
    HostUserDefaults defaults("");
    defaults.SetInteger("a", 1);
    EXPECT_FALSE(defaults.Synchronize());
    defaults.Remove("a");
    EXPECT_EQ(defaults.Find("a"), nullptr);
}
