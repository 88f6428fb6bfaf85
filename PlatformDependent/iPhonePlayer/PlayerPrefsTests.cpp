#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>

namespace
{
class PlayerPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Previous = SetStandardUserDefaults(&m_Defaults); }
    void TearDown() override { SetStandardUserDefaults(m_Previous); }
    shelltest::ScopedTemporaryFolder m_Folder;
    HostUserDefaults m_Defaults{m_Folder.Child("Preferences/defaults.txt")};
    HostUserDefaults* m_Previous = nullptr;
};
}

TEST_F(PlayerPrefsTest, AtSignsInKeysBecomeUnderscores)
{
    EXPECT_TRUE(PlayerPrefs::SetInt("a@b", 5));
    EXPECT_EQ(PlayerPrefs::GetInt("a_b", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("a@b", 0), 5);
    EXPECT_EQ(PlayerPrefs::StoredKey("@x@"), "_x_");
}

TEST_F(PlayerPrefsTest, GettersAnswerTheirDefaultForAnotherKind)
{
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetInt("i", 2);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("i", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "default"), core::string("default"));
    EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f", 0.0f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s", ""), core::string("text"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
}

TEST_F(PlayerPrefsTest, NumberTypeCodesDecideWhatReadsAsIntegerOrFloat)
{
    const struct
    {
        char code;
        bool readsAsInt;
        bool readsAsFloat;
    } cases[] = {{'c', true, false}, {'C', true, false}, {'i', true, false}, {'I', true, false},
                 {'s', true, false}, {'S', true, false}, {'l', true, false}, {'L', true, false},
                 {'q', true, false}, {'Q', true, false}, {'f', false, true}, {'d', false, true},
                 {'B', false, false}};
    for (const auto& c : cases)
    {
        m_Defaults.SetNumber("k", c.code, 4, 4.0);
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.readsAsInt ? 4 : -1) << c.code;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("k", -1.0f), c.readsAsFloat ? 4.0f : -1.0f) << c.code;
    }
}

TEST_F(PlayerPrefsTest, HasKeyAndDeleteKey)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetString("k", "v");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetInt("n@1", 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("n_1"));
}

TEST_F(PlayerPrefsTest, SaveWritesTheStoreToDisk)
{
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetString("name", "Nuvex");
    ASSERT_TRUE(PlayerPrefs::Save());
    HostUserDefaults reloaded(m_Folder.Child("Preferences/defaults.txt"));
    ASSERT_NE(reloaded.Find("level"), nullptr);
    EXPECT_EQ(reloaded.Find("level")->integer, 12);
    EXPECT_EQ(reloaded.Find("name")->text, "Nuvex");
}
