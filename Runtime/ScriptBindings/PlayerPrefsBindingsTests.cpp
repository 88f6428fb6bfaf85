#include <gtest/gtest.h>
#include <map>
#include <string>
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/PlayerPrefsBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include "Runtime/Utilities/PreferenceStore.h"

using namespace lifecycletests;

namespace
{
// A store kept in memory, with the type codes the platform's numbers give.
class PlayerPrefsMemoryStore : public IPreferenceStore
{
public:
    void SetInteger(const char* key, int64_t value) override
    {
        PreferenceValue v;
        v.typeCode = 'q';
        v.integer = value;
        values[key] = v;
    }
    void SetFloat(const char* key, float value) override
    {
        PreferenceValue v;
        v.typeCode = 'f';
        v.real = value;
        values[key] = v;
    }
    void SetString(const char* key, const char* value) override
    {
        PreferenceValue v;
        v.kind = PreferenceValue::kText;
        v.text = value;
        values[key] = v;
    }
    bool Find(const char* key, PreferenceValue& out) const override
    {
        auto it = values.find(key);
        if (it == values.end())
            return false;
        out = it->second;
        return true;
    }
    void Remove(const char* key) override { values.erase(key); }

    std::map<std::string, PreferenceValue> values;
};

class PlayerPrefsShell : public shelltest::FakePlatformShell
{
public:
    IPreferenceStore* GetPreferenceStore() override { return store; }
    IPreferenceStore* store = nullptr;
};

class PlayerPrefsBindings : public LifecycleTest
{
protected:
    PlayerPrefsMemoryStore m_Store;
    PlayerPrefsShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};

    void SetUp() override
    {
        LifecycleTest::SetUp();
        m_Shell.store = &m_Store;
    }
    PreferenceValue Stored(const char* key)
    {
        PreferenceValue value;
        EXPECT_TRUE(m_Store.Find(key, value)) << key;
        return value;
    }
};

TEST_F(PlayerPrefsBindings, AtSignsInKeysBecomeUnderscores)
{
    EXPECT_EQ(PlayerPrefs_Bindings::PreferenceKey("a@b@@c"), "a_b__c");
    EXPECT_EQ(PlayerPrefs_Bindings::PreferenceKey(nullptr), "");
    ASSERT_TRUE(PlayerPrefs_Bindings::TrySetInt("a@b", 1));
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("a_b", 0), 1);
    EXPECT_TRUE(PlayerPrefs_Bindings::HasKey("a@b"));
    EXPECT_EQ(m_Store.values.count("a@b"), 0u);
}

TEST_F(PlayerPrefsBindings, SettersAnswerTrueAndStoreTheirKind)
{
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetInt("count", 42));
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetFloat("volume", 0.75f));
    EXPECT_TRUE(PlayerPrefs_Bindings::TrySetSetString("name", "Hoshi \xe6\x98\x9f"));
    EXPECT_EQ(Stored("count").typeCode, 'q');
    EXPECT_EQ(Stored("volume").typeCode, 'f');
    EXPECT_EQ(Stored("name").kind, PreferenceValue::kText);
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("count", 0), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs_Bindings::GetFloat("volume", 0.0f), 0.75f);
    std::string text;
    ASSERT_TRUE(PlayerPrefs_Bindings::GetString("name", text));
    EXPECT_EQ(text, "Hoshi \xe6\x98\x9f");
    // The last setter decides the kind.
    PlayerPrefs_Bindings::TrySetSetString("count", "many");
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("count", -1), -1);
}

struct PlayerPrefsTypeCase
{
    PreferenceValue::Kind kind;
    char code;
    bool readsAsInt;
    bool readsAsFloat;
};

TEST_F(PlayerPrefsBindings, GettersAcceptOnlyTheirTypeCodes)
{
    const PlayerPrefsTypeCase cases[] = {
        {PreferenceValue::kNumber, 'c', true, false},  {PreferenceValue::kNumber, 'C', true, false},
        {PreferenceValue::kNumber, 'i', true, false},  {PreferenceValue::kNumber, 'I', true, false},
        {PreferenceValue::kNumber, 's', true, false},  {PreferenceValue::kNumber, 'S', true, false},
        {PreferenceValue::kNumber, 'l', true, false},  {PreferenceValue::kNumber, 'L', true, false},
        {PreferenceValue::kNumber, 'q', true, false},  {PreferenceValue::kNumber, 'Q', true, false},
        {PreferenceValue::kNumber, 'f', false, true},  {PreferenceValue::kNumber, 'd', false, true},
        {PreferenceValue::kNumber, 'B', false, false}, {PreferenceValue::kNumber, '\0', false, false},
        {PreferenceValue::kText, 'q', false, false},
    };
    for (const PlayerPrefsTypeCase& c : cases)
    {
        PreferenceValue value;
        value.kind = c.kind;
        value.typeCode = c.code;
        value.integer = 5;
        value.real = 5.5;
        value.text = "5";
        m_Store.values["v"] = value;
        EXPECT_EQ(PlayerPrefs_Bindings::GetInt("v", -7), c.readsAsInt ? 5 : -7) << "code " << c.code;
        EXPECT_FLOAT_EQ(PlayerPrefs_Bindings::GetFloat("v", -7.0f), c.readsAsFloat ? 5.5f : -7.0f) << "code " << c.code;
        std::string text;
        EXPECT_EQ(PlayerPrefs_Bindings::GetString("v", text), c.kind == PreferenceValue::kText) << "code " << c.code;
    }
}

TEST_F(PlayerPrefsBindings, AnIntegerIsNoFloatAndAFloatIsNoInteger)
{
    PlayerPrefs_Bindings::TrySetFloat("f", 2.5f);
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("f", 7), 7);
    PlayerPrefs_Bindings::TrySetInt("i", 3);
    EXPECT_FLOAT_EQ(PlayerPrefs_Bindings::GetFloat("i", 1.5f), 1.5f);
    std::string text;
    EXPECT_FALSE(PlayerPrefs_Bindings::GetString("i", text));
}

TEST_F(PlayerPrefsBindings, MissingKeysGiveTheDefaultAndDeleteKeyRemoves)
{
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("missing", 9), 9);
    EXPECT_FALSE(PlayerPrefs_Bindings::HasKey("missing"));
    PlayerPrefs_Bindings::TrySetInt("x@y", 1);
    EXPECT_TRUE(PlayerPrefs_Bindings::HasKey("x_y"));
    PlayerPrefs_Bindings::DeleteKey("x@y");
    EXPECT_FALSE(PlayerPrefs_Bindings::HasKey("x_y"));
    PlayerPrefs_Bindings::DeleteKey("never-stored");
}

TEST_F(PlayerPrefsBindings, WithoutAStoreSettersFailAndGettersGiveDefaults)
{
    m_Shell.store = nullptr;
    EXPECT_FALSE(PlayerPrefs_Bindings::TrySetInt("a", 1));
    EXPECT_FALSE(PlayerPrefs_Bindings::TrySetFloat("a", 1.0f));
    EXPECT_FALSE(PlayerPrefs_Bindings::TrySetSetString("a", "b"));
    EXPECT_EQ(PlayerPrefs_Bindings::GetInt("a", 3), 3);
    EXPECT_FALSE(PlayerPrefs_Bindings::HasKey("a"));
    PlayerPrefs_Bindings::DeleteKey("a");
}

TEST_F(PlayerPrefsBindings, ScriptCallsConvertNullStringsToEmptyTexts)
{
    RegisterScriptBindingInternalCalls();
    auto setString = reinterpret_cast<bool (*)(ScriptingStringPtr, ScriptingStringPtr)>(
        RuntimeResolveInternalCall("NuvexEngine.PlayerPrefs::TrySetSetString"));
    auto getString = reinterpret_cast<ScriptingStringPtr (*)(ScriptingStringPtr, ScriptingStringPtr)>(
        RuntimeResolveInternalCall("NuvexEngine.PlayerPrefs::GetString"));
    auto getInt = reinterpret_cast<int32_t (*)(ScriptingStringPtr, int32_t)>(
        RuntimeResolveInternalCall("NuvexEngine.PlayerPrefs::GetInt"));
    ASSERT_NE(setString, nullptr);
    ASSERT_NE(getString, nullptr);
    ASSERT_NE(getInt, nullptr);
    EXPECT_TRUE(setString(ScriptingStringNew("team@home"), nullptr));
    EXPECT_EQ(Stored("team_home").text, "");
    EXPECT_TRUE(setString(nullptr, ScriptingStringNew("unnamed")));
    EXPECT_EQ(Stored("").text, "unnamed");
    EXPECT_EQ(ScriptingStringToUtf8(getString(ScriptingStringNew("nothing"), ScriptingStringNew("fallback"))), "fallback");
    ScriptingStringPtr nullDefault = getString(ScriptingStringNew("nothing"), nullptr);
    ASSERT_NE(nullDefault, nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(nullDefault), "");
    EXPECT_EQ(ScriptingStringToUtf8(getString(nullptr, nullptr)), "unnamed");
    EXPECT_EQ(getInt(ScriptingStringNew("nothing"), 11), 11);
}
} // namespace
