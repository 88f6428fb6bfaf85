#include "ScriptApi/Core/Resources.h"
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <string>
#include "Runtime/Scripting/TextAsset.h"
#include "ScriptApi/Core/EngineObjectTestFixture.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/GraphicsSettings.h"
#include "ScriptApi/Core/PropertyAttributes.h"

using engineobjecttests::EngineObjectFixture;
using NuvexEngine::Resources;
using NuvexEngine::Rendering::SphericalHarmonicsL2;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
class ScriptResources : public EngineObjectFixture
{
};

TEST_F(ScriptResources, NullArgumentsAreNamedAndUnknownPathsFindNothing)
{
    EXPECT_EQ(RaisedBy([] { Resources::Load(ScriptingStringNew("tables/teams"), nullptr); }),
              "ArgumentNullException: Value cannot be null. (systemTypeInstance)")
        << "the message is the runtime's";
    EXPECT_NE(RaisedBy([] { Resources::LoadAll(nullptr, Resources::TypeObjectOfClass<NuvexEngine::Object>()); }).find("ArgumentNullException"), std::string::npos);
    EXPECT_NE(RaisedBy([] { Resources::LoadAll(nullptr, Resources::TypeObjectOfClass<NuvexEngine::Object>()); }).find("(path)"), std::string::npos);

    EXPECT_EQ(Resources::Load(ScriptingStringNew("nowhere")), nullptr);
    EXPECT_EQ(Resources::Load<NuvexEngine::TextAsset>(ScriptingStringNew("nowhere")), nullptr);
    ScriptingArrayOf<NuvexEngine::TextAsset*>* none = Resources::LoadAll<NuvexEngine::TextAsset>(ScriptingStringNew("nowhere"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Length(), 0);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), nullptr) << "the stand-in resource table starts no unload";
}

TEST_F(ScriptResources, CastObjectsCastsEachElementIntoANewTypedArray)
{
    EXPECT_EQ(Resources::CastObjects<NuvexEngine::GameObject>(nullptr), nullptr);
    auto* empty = ScriptNewArray<NuvexEngine::Object*>(0);
    ASSERT_NE(Resources::CastObjects<NuvexEngine::GameObject>(empty), nullptr);
    EXPECT_EQ(Resources::CastObjects<NuvexEngine::GameObject>(empty)->Length(), 0);

    auto* objects = ScriptNewArray<NuvexEngine::Object*>(2);
    objects->Begin()[0] = Wrap(MakeGameObject("Ball"));
    objects->Begin()[1] = nullptr;
    ScriptingArrayOf<NuvexEngine::GameObject*>* typed = Resources::CastObjects<NuvexEngine::GameObject>(objects);
    ASSERT_EQ(typed->Length(), 2);
    EXPECT_NE(static_cast<void*>(typed), static_cast<void*>(objects)) << "a new array";
    EXPECT_EQ(typed->Begin()[0], objects->Begin()[0]);
    EXPECT_EQ(typed->Begin()[1], nullptr);
    EXPECT_EQ(ScriptingClassOf<NuvexEngine::GameObject>(), ScriptingArrayGetElementClass(typed->AsArray()));
    objects->Begin()[1] = Wrap(&TransformOf(*MakeGameObject("Glove")));
    EXPECT_EQ(RaisedBy([&] { Resources::CastObjects<NuvexEngine::GameObject>(objects); }).rfind("InvalidCastException", 0), 0u);
}

TEST_F(ScriptResources, TextAssetTextIsANewDecodedStringAndBytesANewCopy)
{
    ::TextAsset* asset = Make<::TextAsset>();
    const std::string stored("\xef\xbb\xbfteam,\xe6\x98\x9f\n", 12);
    asset->SetScript(core::string(stored.data(), stored.size()));
    auto* script = ScriptCast<NuvexEngine::TextAsset>(Wrap(asset));
    ScriptingStringPtr first = script->get_text();
    ScriptingStringPtr second = script->get_text();
    EXPECT_NE(first, second) << "a new string on every read";
    EXPECT_EQ(Utf8(first), Utf8(second));
    EXPECT_EQ(Utf8(script->ToString()), Utf8(first));
    EXPECT_EQ(Utf8(first).substr(Utf8(first).size() - 4), "\xe6\x98\x9f\n") << "UTF-8 decoded";

    ScriptingArrayOf<uint8_t>* bytes = script->get_bytes();
    ASSERT_EQ(bytes->Length(), static_cast<int>(stored.size()));
    EXPECT_NE(static_cast<void*>(bytes), static_cast<void*>(script->get_bytes()));
    bytes->Begin()[3] = 'T';
    EXPECT_EQ(asset->GetScript()[3], 't') << "the bytes are a copy";
}

}  // namespace

// Value types and attribute records: no engine needed.
namespace
{
TEST(SphericalHarmonicsL2Script, TheIndexerChecksOnlyTheCombinedChannelMajorIndex)
{
    SphericalHarmonicsL2 sh{};
    sh.set_Item(1, 10, 4.0f);
    EXPECT_EQ(sh.m_Coefficients[19], 4.0f) << "green 10 is storage slot 19";
    sh.set_Item(0, 26, 7.0f);
    EXPECT_EQ(sh.m_Coefficients[26], 7.0f);
    EXPECT_EQ(sh.get_Item(2, 8), 7.0f);
    const SphericalHarmonicsL2 before = sh;
    for (auto [rgb, coefficient] : {std::pair{2, 9}, std::pair{0, -1}, std::pair{3, 0}, std::pair{-1, 8}})
    {
        EXPECT_EQ(RaisedBy([&] { sh.set_Item(rgb, coefficient, 1.0f); }).rfind("IndexOutOfRangeException", 0), 0u) << rgb << "," << coefficient;
        EXPECT_EQ(RaisedBy([&] { sh.get_Item(rgb, coefficient); }).rfind("IndexOutOfRangeException", 0), 0u);
    }
    EXPECT_TRUE(sh.Equals(before)) << "a refused store changes nothing";
}

TEST(SphericalHarmonicsL2Script, HashAndEquality)
{
    SphericalHarmonicsL2 zero{};
    uint32_t expected = 17;
    for (int i = 0; i < 27; ++i)
        expected *= 23u;
    EXPECT_EQ(zero.GetHashCode(), static_cast<int32_t>(expected));
    EXPECT_EQ(zero.GetHashCode(), -196692169);

    SphericalHarmonicsL2 negativeZero{};
    negativeZero.m_Coefficients[4] = -0.0f;
    EXPECT_TRUE(SphericalHarmonicsL2::op_Equality(zero, negativeZero)) << "+0 equals -0";
    EXPECT_NE(zero.GetHashCode(), negativeZero.GetHashCode()) << "but hashes apart";

    SphericalHarmonicsL2 withNaN{};
    withNaN.m_Coefficients[0] = std::nanf("");
    EXPECT_FALSE(withNaN.Equals(withNaN));
    EXPECT_TRUE(SphericalHarmonicsL2::op_Inequality(withNaN, withNaN));

    SphericalHarmonicsL2 one{};
    one.m_Coefficients[0] = 1.0f;
    EXPECT_EQ(one.GetHashCode(), static_cast<int32_t>(expected + std::bit_cast<uint32_t>(1.0f) * [] {
                  uint32_t p = 1;
                  for (int i = 0; i < 26; ++i)
                      p *= 23u;
                  return p;
              }()));

    EXPECT_TRUE(zero.EqualsObject(ScriptingObjectBox(ScriptingClassOf<SphericalHarmonicsL2>(), &negativeZero)));
    EXPECT_FALSE(zero.EqualsObject(nullptr));
    EXPECT_FALSE(zero.EqualsObject(ScriptBox(0.0f)));
}

TEST(ResourceAttributes, DefaultsAndGivenValues)
{
    auto* spacing = ScriptNew<NuvexEngine::SpacingAttribute>();
    EXPECT_EQ(spacing->height, 8.0f);
    spacing->Construct(2.5f);
    EXPECT_EQ(spacing->height, 2.5f);
    auto* multiline = ScriptNew<NuvexEngine::MultilineTextAttribute>();
    EXPECT_EQ(multiline->minLines, 3);
    EXPECT_EQ(multiline->maxLines, 3);
    multiline->Construct(1, 9);
    EXPECT_EQ(multiline->minLines, 1);
    EXPECT_EQ(multiline->maxLines, 9);
    auto* former = static_cast<NuvexEngine::FormerlySerializedAsAttribute*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::FormerlySerializedAsAttribute>()));
    former->Construct(ScriptingStringNew("m_OldScore"));
    EXPECT_EQ(Utf8(former->get_oldName()), "m_OldScore");
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<NuvexEngine::SpacingAttribute>(), ScriptingClassOf<NuvexEngine::PropertyAttributeBase>()));
    EXPECT_NE(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializeField"), nullptr);
}

// The pipeline asset's native is registered by the render module; here a
// stand-in answers a plain script object, which fails the class test.
ScriptingObjectPtr GraphicsSettingsTestAsset()
{
    return ScriptNew<NuvexEngine::Resources>();
}

TEST(GraphicsSettingsScript, ThePipelineAssetPassesOnlyAsARenderPipelineAsset)
{
    AddInternalCall("NuvexEngine.Rendering.GraphicsSettings::get_INTERNAL_renderPipelineAsset",
                    reinterpret_cast<const void*>(&GraphicsSettingsTestAsset));
    EXPECT_NE(NuvexEngine::Rendering::GraphicsSettings::get_INTERNAL_renderPipelineAsset(), nullptr);
    EXPECT_EQ(NuvexEngine::Rendering::GraphicsSettings::get_renderPipelineAsset(), nullptr);
    EXPECT_EQ(RaisedBy([] { NuvexEngine::Rendering::GraphicsSettings::GetShaderMode(NuvexEngine::Rendering::BuiltinShaderType::LensFlare); }),
              "MissingMethodException: NuvexEngine.Rendering.GraphicsSettings::GetShaderMode(NuvexEngine.Rendering.BuiltinShaderType)");
}
}  // namespace
