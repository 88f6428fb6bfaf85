#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/BuiltinResourceTestHelpers.h"
#include "Runtime/Misc/CreateGameObject.h"

// The engine classes of the resources; the test registers stand-ins under
// their records.
class Texture;
class Texture2D;
class Material;
class Font;
class Mesh;
class Shader;

namespace
{
// Stand-ins answering the engine classes' records.
#define BUILTIN_RESOURCE_TEST_CLASS(NAME, RECORD, BASE)                                   \
    class NAME : public BASE                                                             \
    {                                                                                    \
    public:                                                                              \
        NAME(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {}          \
        const NativeTypeRecord* GetType() const override { return TypeOf<RECORD>(); }    \
    };
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestTexture, Texture, EditorExtension)
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestTexture2D, Texture2D, BuiltinTestTexture)
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestMaterial, Material, EditorExtension)
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestFont, Font, EditorExtension)
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestMesh, Mesh, EditorExtension)
BUILTIN_RESOURCE_TEST_CLASS(BuiltinTestShader, Shader, EditorExtension)
#undef BUILTIN_RESOURCE_TEST_CLASS

constexpr const char* kBuiltinTestMissing = " could not be loaded from the resource file!";

class BuiltinResourceTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        SetPersistentManager(&m_File);
        m_File.classes = {{10001, TypeOf<Texture2D>()}, {10100, TypeOf<Material>()}, {10102, TypeOf<Font>()},
                          {10103, TypeOf<Texture2D>()}, {10202, TypeOf<Mesh>()},     {17, TypeOf<Shader>()},
                          {10207, TypeOf<Mesh>()}};
    }
    void TearDown() override
    {
        SetPrimitiveServices(PrimitiveServices());
        ObjectModelTest::TearDown();
    }
    void RegisterTypes() override
    {
        RegisterNativeClass<BuiltinTestTexture, EditorExtension>({"Texture", "", "Tests", 27, true},
                                                                &TypeContainer<Texture>::rtti);
        RegisterNativeClass<BuiltinTestTexture2D, BuiltinTestTexture>({"Texture2D", "", "Tests", 28},
                                                                     &TypeContainer<Texture2D>::rtti);
        TypeContainer<Texture2D>::rtti.base = TypeOf<Texture>();
        RegisterNativeClass<BuiltinTestMaterial, EditorExtension>({"Material", "", "Tests", 21}, &TypeContainer<Material>::rtti);
        RegisterNativeClass<BuiltinTestFont, EditorExtension>({"Font", "", "Tests", 128}, &TypeContainer<Font>::rtti);
        RegisterNativeClass<BuiltinTestMesh, EditorExtension>({"Mesh", "", "Tests", 43}, &TypeContainer<Mesh>::rtti);
        RegisterNativeClass<BuiltinTestShader, EditorExtension>({"Shader", "", "Tests", 48}, &TypeContainer<Shader>::rtti);
    }

    BuiltinResourceManager& Manager() { return GetBuiltinResourceManager(); }
    int Missing(const char* name) const { return m_Log.Count(std::string("The resource ") + name + kBuiltinTestMissing); }

    builtinresourcetests::FakeResourceFile m_File;
};
} // namespace

TEST_F(BuiltinResourceTest, TheManagerLivesBetweenStartUpAndShutDownAndStartsEmpty)
{
    BuiltinResourceManager& manager = Manager();
    EXPECT_TRUE(manager.GetEntries().empty());
    EXPECT_TRUE(manager.GetResourcePath().empty());
    EXPECT_FALSE(manager.IsAccessAllowed());
}

TEST_F(BuiltinResourceTest, RegistrationAsksForEveryRowInOrderAndSortsTheIndex)
{
    Manager().InitializeResources();
    EXPECT_EQ(Manager().GetResourcePath(), core::string("Library/nuvex default resources"));
    EXPECT_TRUE(Manager().IsAccessAllowed());
    const dynamic_array<BuiltinResourceEntry>& entries = Manager().GetEntries();
    ASSERT_EQ(entries.size(), 59u);

    // Instance IDs were handed out in the table's row order.
    const int64_t firstRows[] = {17, 68, 69, 10001, 10100, 10101, 10102, 10103, 10202, 10206};
    for (size_t i = 0; i < std::size(firstRows); ++i)
        EXPECT_EQ(m_File.IDOf(firstRows[i]), 1000 + 2 * static_cast<int32_t>(i)) << firstRows[i];
    EXPECT_EQ(m_File.IDOf(10200), 1000 + 2 * 17) << "the old sphere comes after the new primitives";
    EXPECT_EQ(m_File.IDOf(17000), 1000 + 2 * 58);
    for (const auto& id : m_File.ids)
        EXPECT_EQ(id.first.first, "Library/nuvex default resources");
    EXPECT_TRUE(m_File.loads.empty()) << "registration loads nothing";

    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_TRUE(entries[i - 1] < entries[i]) << entries[i - 1].name << " before " << entries[i].name;
    EXPECT_STREQ(entries[0].name, "Arial.ttf");
    EXPECT_EQ(entries[0].type, TypeOf<Material>());
    EXPECT_EQ(entries[1].type, TypeOf<Texture2D>());
    EXPECT_EQ(entries[2].type, TypeOf<Font>());
    EXPECT_EQ(entries[0].localIdentifier, 10100);
    // Byte order: capitals before lower case, '/' and '-' before letters.
    std::vector<std::string> names;
    for (const BuiltinResourceEntry& e : entries)
        names.push_back(e.name);
    EXPECT_LT(std::find(names.begin(), names.end(), "WarningSign.psd"), std::find(names.begin(), names.end(), "icosphere.fbx"));
    EXPECT_LT(std::find(names.begin(), names.end(), "GameSkin/GameSkin.guiskin"),
              std::find(names.begin(), names.end(), "GameSkin/box.png"))
        << "'G' (0x47) sorts before 'b' (0x62)";
}

TEST_F(BuiltinResourceTest, TheThreeArialObjectsAreKeyedByClass)
{
    Manager().InitializeResources();
    Object* font = Manager().GetResource(TypeOf<Font>(), "Arial.ttf");
    Object* material = Manager().GetResource(TypeOf<Material>(), "Arial.ttf");
    Object* texture = Manager().GetResource(TypeOf<Texture2D>(), "Arial.ttf");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(material, nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(font, material);
    EXPECT_NE(font, texture);
    EXPECT_EQ(font->GetInstanceID(), m_File.IDOf(10102));
    EXPECT_EQ(material->GetInstanceID(), m_File.IDOf(10100));
    EXPECT_EQ(texture->GetInstanceID(), m_File.IDOf(10103));
    EXPECT_EQ(Manager().GetResource(TypeOf<Font>(), "Arial.ttf"), font) << "loaded once";
    EXPECT_EQ(m_File.loads.size(), 3u);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(BuiltinResourceTest, TheTypeIsPartOfTheKeyAndNamesAreCaseSensitive)
{
    Manager().InitializeResources();
    struct Case
    {
        const NativeTypeRecord* type;
        const char* name;
    };
    const Case misses[] = {
        {TypeOf<Texture>(), "Soft.psd"},  // the base class of the entry's type is another key
        {TypeOf<Mesh>(), "Soft.psd"},
        {TypeOf<Mesh>(), "cube.fbx"},
        {TypeOf<Mesh>(), "Cube.FBX"},
        {nullptr, "Cube.fbx"},
        {TypeOf<Mesh>(), "Nothing.fbx"},
        {TypeOf<Mesh>(), ""},
    };
    for (const Case& c : misses)
    {
        m_Log.Clear();
        EXPECT_EQ(Manager().GetResource(c.type, c.name), nullptr) << c.name;
        EXPECT_EQ(Missing(c.name), 1) << c.name;
        EXPECT_EQ(Manager().GetResourceInstanceID(c.type, c.name), 0) << c.name;
    }
    EXPECT_TRUE(m_File.loads.empty());
    m_Log.Clear();
    EXPECT_NE(Manager().GetResource(TypeOf<Mesh>(), "Cube.fbx"), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(BuiltinResourceTest, AnObjectThatCannotLoadOrIsOfAnotherClassIsReported)
{
    Manager().InitializeResources();
    // Stored under the error shader's identifier: a mesh.
    m_File.classes[17] = TypeOf<Mesh>();
    EXPECT_EQ(Manager().GetResource(TypeOf<Shader>(), "Internal-ErrorShader.shader"), nullptr);
    EXPECT_EQ(Missing("Internal-ErrorShader.shader"), 1);
    // Nothing stored under the clear shader's identifier.
    EXPECT_EQ(Manager().GetResource(TypeOf<Shader>(), "Internal-Clear.shader"), nullptr);
    EXPECT_EQ(Missing("Internal-Clear.shader"), 1);
    EXPECT_EQ(m_File.loads.size(), 2u);
}

TEST_F(BuiltinResourceTest, BeforeRegistrationOnlySoftPsdIsLookedUp)
{
    EXPECT_EQ(Manager().GetResource(TypeOf<Mesh>(), "Cube.fbx"), nullptr);
    EXPECT_EQ(Manager().GetResource(TypeOf<Texture2D>(), "soft.psd"), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty()) << "closed access answers silently";
    EXPECT_EQ(Manager().GetResource(TypeOf<Texture2D>(), "Soft.psd"), nullptr);
    EXPECT_EQ(Missing("Soft.psd"), 1) << "looked up in the empty index";
    EXPECT_EQ(Manager().GetResourceInstanceID(TypeOf<Texture2D>(), "Soft.psd"), 0);
}

TEST_F(BuiltinResourceTest, GetResourceInstanceIDLoadsNothing)
{
    Manager().InitializeResources();
    const int32_t id = Manager().GetResourceInstanceID(TypeOf<Texture2D>(), "Soft.psd");
    EXPECT_EQ(id, m_File.IDOf(10001));
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), nullptr);
    EXPECT_TRUE(m_File.loads.empty());
    EXPECT_EQ(Manager().GetResourceInstanceID(TypeOf<Texture2D>(), "Missing.psd"), 0);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(BuiltinResourceTest, AnUnloadedResourceLoadsAgainUnderItsInstanceID)
{
    Manager().InitializeResources();
    Object* soft = Manager().GetResource(TypeOf<Texture2D>(), "Soft.psd");
    ASSERT_NE(soft, nullptr);
    const int32_t id = soft->GetInstanceID();
    Manager().UnloadResource(TypeOf<Texture2D>(), "Soft.psd");
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), nullptr);
    EXPECT_TRUE(m_File.unpersisted.empty()) << "the instance ID keeps its place in the file";
    Object* again = Manager().GetResource(TypeOf<Texture2D>(), "Soft.psd");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInstanceID(), id);
    EXPECT_EQ(m_File.loads, (std::vector<int32_t>{id, id}));
    Manager().UnloadResource(TypeOf<Mesh>(), "Soft.psd");     // no such entry
    Manager().UnloadResource(TypeOf<Mesh>(), "Cube.fbx");     // not loaded
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), again);
}

TEST_F(BuiltinResourceTest, DestroyAllResourcesDeletesWhatIsLoadedAndEmptiesTheIndex)
{
    Manager().InitializeResources();
    Object* cube = Manager().GetResource(TypeOf<Mesh>(), "Cube.fbx");
    Object* font = Manager().GetResource(TypeOf<Font>(), "Arial.ttf");
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(font, nullptr);
    const int32_t cubeID = cube->GetInstanceID();
    const int32_t fontID = font->GetInstanceID();
    Manager().DestroyAllResources();
    EXPECT_EQ(GetLoadedObjectByInstanceID(cubeID), nullptr);
    EXPECT_EQ(GetLoadedObjectByInstanceID(fontID), nullptr);
    std::vector<int32_t> unpersisted = m_File.unpersisted;
    std::sort(unpersisted.begin(), unpersisted.end());
    EXPECT_EQ(unpersisted, (std::vector<int32_t>{std::min(cubeID, fontID), std::max(cubeID, fontID)}));
    EXPECT_TRUE(Manager().GetEntries().empty());
    EXPECT_TRUE(Manager().IsAccessAllowed()) << "the path and the access flag stay";
    EXPECT_EQ(Manager().GetResourcePath(), core::string("Library/nuvex default resources"));
    m_Log.Clear();
    EXPECT_EQ(Manager().GetResource(TypeOf<Mesh>(), "Cube.fbx"), nullptr);
    EXPECT_EQ(Missing("Cube.fbx"), 1) << "access stays allowed: every lookup reports";
}

TEST_F(BuiltinResourceTest, ThePrimitiveFactoryFindsItsMeshesThroughTheIndex)
{
    EXPECT_EQ(GetPrimitiveServices().getBuiltinMesh, nullptr);
    Manager().InitializeResources();
    ASSERT_NE(GetPrimitiveServices().getBuiltinMesh, nullptr);
    EXPECT_EQ(GetPrimitiveServices().getBuiltinMesh("New-Sphere.fbx"), m_File.IDOf(10207));
    EXPECT_EQ(GetPrimitiveServices().getBuiltinMesh("Cube.fbx"), m_File.IDOf(10202));
    EXPECT_EQ(GetPrimitiveServices().getBuiltinMesh("Soft.psd"), 0) << "a texture is no mesh";
    EXPECT_TRUE(m_File.loads.empty());
}
