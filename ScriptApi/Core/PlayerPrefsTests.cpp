#include <gtest/gtest.h>
#include "Platform/Host/iOS/HostUserDefaults.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/PlayerPrefs.h"

using NuvexEngine::PlayerPrefs;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
// The script class over the engine's own natives and a store in memory.
class PlayerPrefsScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Previous = SetStandardUserDefaults(&m_Defaults);
        // The engine's reads (registered one by one: the phone player's whole
        // registration brings natives other tests here expect missing).
        AddInternalCall("NuvexEngine.PlayerPrefs::GetInt", reinterpret_cast<const void*>(&PlayerPrefs_Bindings::GetInt));
        AddInternalCall("NuvexEngine.PlayerPrefs::GetFloat", reinterpret_cast<const void*>(&PlayerPrefs_Bindings::GetFloat));
        AddInternalCall("NuvexEngine.PlayerPrefs::GetString", reinterpret_cast<const void*>(&PlayerPrefs_Bindings::GetString));
        AddInternalCall("NuvexEngine.PlayerPrefs::HasKey", reinterpret_cast<const void*>(&PlayerPrefs_Bindings::HasKey));
        AddInternalCall("NuvexEngine.PlayerPrefs::DeleteKey", reinterpret_cast<const void*>(&PlayerPrefs_Bindings::DeleteKey));
        // The writes go through natives that can refuse: a wrapper keeps the
        // native it found first, so these stand in from the first call on.
        AddInternalCall("NuvexEngine.PlayerPrefs::TrySetInt", reinterpret_cast<const void*>(&RefusableSetInt));
        AddInternalCall("NuvexEngine.PlayerPrefs::TrySetFloat", reinterpret_cast<const void*>(&RefusableSetFloat));
        AddInternalCall("NuvexEngine.PlayerPrefs::TrySetSetString", reinterpret_cast<const void*>(&RefusableSetString));
        s_Refuse = false;
    }
    void TearDown() override { SetStandardUserDefaults(m_Previous); }

    static ScriptingStringPtr S(const char* text) { return ScriptingStringNew(text); }

    static inline bool s_Refuse = false;
    static bool RefusableSetInt(ScriptingStringPtr key, int32_t value) { return !s_Refuse && PlayerPrefs_Bindings::TrySetInt(key, value); }
    static bool RefusableSetFloat(ScriptingStringPtr key, float value) { return !s_Refuse && PlayerPrefs_Bindings::TrySetFloat(key, value); }
    static bool RefusableSetString(ScriptingStringPtr key, ScriptingStringPtr value)
    {
        return !s_Refuse && PlayerPrefs_Bindings::TrySetSetString(key, value);
    }

    HostUserDefaults m_Defaults{""};
    HostUserDefaults* m_Previous = nullptr;
};

}  // namespace

TEST_F(PlayerPrefsScriptTest, EachKindIsReadOnlyByItsOwnGetter)
{
    PlayerPrefs::SetInt(S("volume"), 7);
    PlayerPrefs::SetFloat(S("speed"), 1.5f);
    PlayerPrefs::SetString(S("team"), S("Reds"));

    EXPECT_EQ(PlayerPrefs::GetInt(S("volume")), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat(S("volume"), -1.0f), -1.0f) << "an integer is no float";
    EXPECT_EQ(Utf8(PlayerPrefs::GetString(S("volume"), S("none"))), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat(S("speed")), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(S("speed"), -2), -2) << "a float is no integer";
    EXPECT_EQ(Utf8(PlayerPrefs::GetString(S("team"))), "Reds");
    EXPECT_EQ(PlayerPrefs::GetInt(S("team"), -3), -3);
    for (const char* key : {"volume", "speed", "team"})
        EXPECT_TRUE(PlayerPrefs::HasKey(S(key))) << key;

    EXPECT_EQ(PlayerPrefs::GetInt(S("missing")), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat(S("missing")), 0.0f);
    EXPECT_EQ(Utf8(PlayerPrefs::GetString(S("missing"))), "");
    EXPECT_FALSE(PlayerPrefs::HasKey(S("missing")));
}

TEST_F(PlayerPrefsScriptTest, NumbersStoredByOtherCodeAnswerByTheirTypeCode)
{
    const struct
    {
        char typeCode;
        bool isInteger;
    } cases[] = {{'c', true}, {'C', true}, {'i', true}, {'I', true}, {'s', true}, {'S', true}, {'l', true},
                 {'L', true}, {'q', true}, {'Q', true}, {'f', false}, {'d', false}, {'B', false}};
    for (const auto& c : cases)
    {
        m_Defaults.SetNumber("n", c.typeCode, 3, 2.5);
        EXPECT_EQ(PlayerPrefs::GetInt(S("n"), -1), c.isInteger ? 3 : -1) << c.typeCode;
        const bool isReal = c.typeCode == 'f' || c.typeCode == 'd';
        EXPECT_EQ(PlayerPrefs::GetFloat(S("n"), -1.0f), isReal ? 2.5f : -1.0f) << c.typeCode;
        EXPECT_TRUE(PlayerPrefs::HasKey(S("n"))) << c.typeCode;
    }
}

TEST_F(PlayerPrefsScriptTest, AnAtSignAndAnUnderscoreNameOneEntry)
{
    PlayerPrefs::SetInt(S("tutorial@done"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(S("tutorial_done")), 1);
    PlayerPrefs::SetString(S("a_b@c"), S("x"));
    EXPECT_EQ(Utf8(PlayerPrefs::GetString(S("a@b_c"))), "x");
    PlayerPrefs::DeleteKey(S("tutorial_done"));
    EXPECT_FALSE(PlayerPrefs::HasKey(S("tutorial@done")));
    EXPECT_EQ(m_Defaults.Find("a_b_c")->text, "x");
}

TEST_F(PlayerPrefsScriptTest, DeleteKeyRemovesAndIgnoresAbsentKeys)
{
    PlayerPrefs::SetFloat(S("f"), 0.25f);
    PlayerPrefs::DeleteKey(S("f"));
    EXPECT_FALSE(PlayerPrefs::HasKey(S("f")));
    EXPECT_EQ(PlayerPrefs::GetFloat(S("f"), 9.0f), 9.0f);
    PlayerPrefs::DeleteKey(S("f"));
    EXPECT_EQ(RaisedBy([] { PlayerPrefs::DeleteKey(ScriptingStringNew("never")); }), "nothing raised");
}

TEST_F(PlayerPrefsScriptTest, ARefusedWriteRaisesAndKeepsThePreviousValue)
{
    PlayerPrefs::SetInt(S("k"), 1);
    PlayerPrefs::SetFloat(S("f"), 1.0f);
    PlayerPrefs::SetString(S("s"), S("old"));
    s_Refuse = true;
    const std::string refused = std::string("PreferenceStoreException: ") + NuvexEngine::PreferenceStoreException::kMessage;
    EXPECT_EQ(RaisedBy([] { PlayerPrefs::SetInt(ScriptingStringNew("k"), 2); }), refused);
    EXPECT_EQ(RaisedBy([] { PlayerPrefs::SetFloat(ScriptingStringNew("f"), 2.0f); }), refused);
    EXPECT_EQ(RaisedBy([] { PlayerPrefs::SetString(ScriptingStringNew("s"), ScriptingStringNew("new")); }), refused);
    EXPECT_EQ(PlayerPrefs::GetInt(S("k")), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat(S("f")), 1.0f);
    EXPECT_EQ(Utf8(PlayerPrefs::GetString(S("s"))), "old");
}

TEST(PreferenceStoreExceptionTest, IsAnExceptionOfTheScriptLibrary)
{
    auto* exception = ScriptNew<NuvexEngine::PreferenceStoreException>();
    EXPECT_TRUE(ScriptingClassHasParent(ScriptingObjectGetClass(exception), ScriptingClassFromName("mscorlib.dll", "System", "Exception")));
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), NuvexEngine::PreferenceStoreException::kMessage);
}
