#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace
{
// Stand-ins for the engine's natives: a scriptable object's native object
// is a marker; the resource table answers one object at one path.
int s_SettingsTestNatives;
ScriptingObjectPtr s_SettingsTestResource;
std::string s_SettingsTestAskedPath;

void SettingsTestCreate(NuvexEngine::ScriptableObject* self)
{
    self->m_CachedPtr = &s_SettingsTestNatives;
}
ScriptingObjectPtr SettingsTestCreateFromType(ScriptingSystemType* type)
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingTypeObjectGetClass(type));
    ScriptingInvokeMethod(ScriptingFindMethod(ScriptingObjectGetClass(object), ".ctor", 0), object, nullptr, nullptr);
    return object;
}
ScriptingObjectPtr SettingsTestLoad(ScriptingStringPtr path, ScriptingSystemType*)
{
    s_SettingsTestAskedPath = ScriptingStringToUtf8(path);
    return s_SettingsTestResource;
}

std::string SettingsTestText(ScriptingStringPtr text)
{
    EXPECT_NE(text, nullptr) << "texts are never absent";
    return text == nullptr ? std::string("<null>") : ScriptingStringToUtf8(text);
}

class QMSDKSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.ScriptableObject::CreateScriptableObject", reinterpret_cast<const void*>(&SettingsTestCreate));
        AddInternalCall("NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType",
                        reinterpret_cast<const void*>(&SettingsTestCreateFromType));
        AddInternalCall("NuvexEngine.Resources::Load(System.String,System.Type)", reinterpret_cast<const void*>(&SettingsTestLoad));
        QMSDKSettings::instance = nullptr;
        s_SettingsTestResource = nullptr;
        s_SettingsTestAskedPath.clear();
    }
    void TearDown() override
    {
        QMSDKSettings::instance = nullptr;
        s_SettingsTestResource = nullptr;
    }
    // An asset as a build would carry it, every field stored.
    static QMSDKSettings* StoredAsset()
    {
        auto* asset = ScriptNew<QMSDKSettings>();
        asset->gameKey = ScriptingStringNew("game-key");
        asset->androidValueA = ScriptingStringNew("A");
        asset->spareTextA = ScriptingStringNew("spare A");
        asset->spareTextB = ScriptingStringNew("spare B");
        asset->androidValueB = ScriptingStringNew("B");
        asset->spareTextC = ScriptingStringNew("spare C");
        asset->androidValueC = ScriptingStringNew("C");
        asset->serviceModeText = ScriptingStringNew("BETA");
        asset->landscapeOrientation = false;
        asset->bridgeFlag = false;
        return asset;
    }
};
}  // namespace

TEST_F(QMSDKSettingsTest, WithoutAResourceTheDefaultsAreMadeOnceInMemory)
{
    QMSDKSettings* settings = QMSDKSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(s_SettingsTestAskedPath, QMSDKSettings::kResourcePath);
    using Getter = ScriptingStringPtr (*)();
    for (Getter get : {&QMSDKSettings::GetGameKey, &QMSDKSettings::GetAndroidValueA, &QMSDKSettings::GetSpareTextA,
                       &QMSDKSettings::GetSpareTextB, &QMSDKSettings::GetAndroidValueB, &QMSDKSettings::GetSpareTextC,
                       &QMSDKSettings::GetAndroidValueC, &QMSDKSettings::GetServiceModeText})
        EXPECT_EQ(SettingsTestText(get()), "");
    EXPECT_TRUE(QMSDKSettings::IsLandscapeOrientation());
    EXPECT_TRUE(QMSDKSettings::GetBridgeFlag());
    EXPECT_EQ(QMSDKSettings::Instance(), settings) << "one shared instance";
    s_SettingsTestAskedPath.clear();
    EXPECT_EQ(QMSDKSettings::Instance(), settings);
    EXPECT_EQ(s_SettingsTestAskedPath, "") << "the resources are asked once";
}

TEST_F(QMSDKSettingsTest, AResourceOfAnotherClassAtThePathIsIgnored)
{
    s_SettingsTestResource = ScriptNew<NuvexEngine::ScriptableObject>();
    QMSDKSettings* settings = QMSDKSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(static_cast<ScriptingObjectPtr>(settings), s_SettingsTestResource);
    EXPECT_EQ(SettingsTestText(QMSDKSettings::GetGameKey()), "");
}

TEST_F(QMSDKSettingsTest, TheBuildsAssetIsReadFieldByFieldAndNothingIsWritten)
{
    QMSDKSettings* stored = StoredAsset();
    s_SettingsTestResource = stored;
    struct Case
    {
        ScriptingStringPtr (*get)();
        const char* expected;
    };
    const Case cases[] = {{&QMSDKSettings::GetGameKey, "game-key"},      {&QMSDKSettings::GetAndroidValueA, "A"},
                          {&QMSDKSettings::GetSpareTextA, "spare A"},    {&QMSDKSettings::GetSpareTextB, "spare B"},
                          {&QMSDKSettings::GetAndroidValueB, "B"},       {&QMSDKSettings::GetSpareTextC, "spare C"},
                          {&QMSDKSettings::GetAndroidValueC, "C"},       {&QMSDKSettings::GetServiceModeText, "BETA"}};
    for (const Case& c : cases)
        EXPECT_EQ(SettingsTestText(c.get()), c.expected);
    EXPECT_FALSE(QMSDKSettings::IsLandscapeOrientation());
    EXPECT_FALSE(QMSDKSettings::GetBridgeFlag());
    EXPECT_EQ(QMSDKSettings::Instance(), stored);
    for (const Case& c : cases)
        EXPECT_EQ(SettingsTestText(c.get()), c.expected) << "reading changes nothing";
}

TEST_F(QMSDKSettingsTest, ADestroyedInstanceIsReplacedOnTheNextCall)
{
    QMSDKSettings* first = QMSDKSettings::Instance();
    first->m_CachedPtr = nullptr;  // the engine destroyed it
    QMSDKSettings* second = QMSDKSettings::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(QMSDKSettings::Instance(), second);
}
