#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include <gtest/gtest.h>

namespace
{
class PlayerPrefsBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Previous = SetStandardUserDefaults(&m_Defaults); }
    void TearDown() override { SetStandardUserDefaults(m_Previous); }
    HostUserDefaults m_Defaults{""};
    HostUserDefaults* m_Previous = nullptr;
};
}

TEST_F(PlayerPrefsBindingsTest, RegisteredBindingsReachTheStore)
{
    RegisterIPhonePlayerInternalCalls();
    for (const char* name : {"TrySetInt", "TrySetFloat", "TrySetSetString", "GetInt", "GetFloat", "GetString", "HasKey",
                             "DeleteKey"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.PlayerPrefs::") + name).c_str()), nullptr) << name;
    EXPECT_NE(RuntimeResolveInternalCall("NuvexEngine.Handheld::Vibrate"), nullptr);

    auto setInt = reinterpret_cast<bool (*)(ScriptingStringPtr, int32_t)>(
        const_cast<void*>(RuntimeResolveInternalCall("NuvexEngine.PlayerPrefs::TrySetInt")));
    EXPECT_TRUE(setInt(ScriptingStringNew("score@1"), 42));
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt(ScriptingStringNew("score_1"), 0), 42);
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetSetString(ScriptingStringNew("team"), ScriptingStringNew("R\xC3\xA9" "ds")));
    EXPECT_EQ(ScriptingStringToUtf8(PlayerPrefs_Bindings::GetString(ScriptingStringNew("team"), nullptr)), "R\xC3\xA9" "ds");
    EXPECT_EQ(ScriptingStringToUtf8(PlayerPrefs_Bindings::GetString(ScriptingStringNew("none"), ScriptingStringNew("d"))), "d");
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetFloat(ScriptingStringNew("f"), 0.5f));
    EXPECT_FLOAT_EQ(PlayerPrefs_Bindings::GetFloat(ScriptingStringNew("f"), 0.0f), 0.5f);
    EXPECT_TRUE(PlayerPrefs_Bindings::HasKey(ScriptingStringNew("f")));
    PlayerPrefs_Bindings::DeleteKey(ScriptingStringNew("f"));
    EXPECT_FALSE(PlayerPrefs_Bindings::HasKey(ScriptingStringNew("f")));
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetInt(nullptr, 1)) << "a null key reads as \"\"";
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt(ScriptingStringNew(""), 0), 1);
}
