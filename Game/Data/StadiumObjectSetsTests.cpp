#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/StadiumObjectSets.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

// A stand-in for the match's stadium environment: scene objects by name, a
// light set, renderers and their materials, every call recorded.
namespace StadiumObjectSetsTest
{
struct Scene
{
    std::map<std::string, NuvexEngine::GameObject*> objects;
    std::map<NuvexEngine::Object*, NuvexEngine::Object*> renderers;  // object -> renderer
    std::map<NuvexEngine::Object*, ScriptingArrayOf<NuvexEngine::Object*>*> materials;  // renderer -> materials
    NuvexEngine::Object* lights = nullptr;
    std::vector<std::string> calls;
};

class FakeEnvironment : public ScriptingObject, public Game::IStadiumEnvironment
{
public:
    static inline Scene* s_Scene = nullptr;

    NuvexEngine::GameObject* FindObject(ScriptingStringPtr name) override
    {
        auto it = s_Scene->objects.find(ScriptingStringToUtf8(name));
        return it != s_Scene->objects.end() ? it->second : nullptr;
    }
    NuvexEngine::Object* get_Lights() override { return s_Scene->lights; }
    void SetShadows(NuvexEngine::Object* lights, int32_t group, int32_t mode) override
    {
        EXPECT_EQ(s_Scene->lights, lights);
        s_Scene->calls.push_back("shadows " + std::to_string(group) + " " + std::to_string(mode));
    }
    NuvexEngine::Object* GetRenderer(NuvexEngine::GameObject* object) override
    {
        auto it = s_Scene->renderers.find(object);
        return it != s_Scene->renderers.end() ? it->second : nullptr;
    }
    ScriptingArrayOf<NuvexEngine::Object*>* GetMaterialArray(NuvexEngine::Object* renderer) override
    {
        s_Scene->calls.push_back("get materials");
        return s_Scene->materials.at(renderer);
    }
    void SetMaterialArray(NuvexEngine::Object* renderer, ScriptingArrayOf<NuvexEngine::Object*>* materials) override
    {
        EXPECT_EQ(s_Scene->materials.at(renderer), materials) << "the same array is assigned back";
        s_Scene->calls.push_back("set materials");
    }
    void SetColor(NuvexEngine::Object* material, ScriptingStringPtr property, NuvexEngine::Color color) override
    {
        s_Scene->calls.push_back("color " + Index(material) + " " + ScriptingStringToUtf8(property) + " " +
                                 ScriptingStringToUtf8(color.ToString()));
    }
    void SetFloat(NuvexEngine::Object* material, ScriptingStringPtr property, float value) override
    {
        s_Scene->calls.push_back("float " + Index(material) + " " + ScriptingStringToUtf8(property) + " " + std::to_string(value));
    }

private:
    static std::string Index(NuvexEngine::Object* material)
    {
        for (const auto& [renderer, array] : s_Scene->materials)
            for (int32_t i = 0; i < array->Length(); ++i)
                if (array->Begin()[i] == material)
                    return std::to_string(i);
        return "?";
    }
};
}  // namespace StadiumObjectSetsTest

NUVEX_SCRIPT_CLASS(StadiumObjectSetsTest::FakeEnvironment, ScriptingObject, NUVEX_GAME_ASSEMBLY, "StadiumObjectSetsTest", "FakeEnvironment");
NUVEX_SCRIPT_IMPLEMENTS(StadiumObjectSetsTest::FakeEnvironment, Game::IStadiumEnvironment);

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;
using StadiumObjectSetsTest::FakeEnvironment;
using StadiumObjectSetsTest::Scene;

const char kStadiumIndexError[] = "IndexOutOfRangeException: Index was outside the bounds of the array.";
const char kStadiumShortRow[] =
    "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)";

// Every SetActive the applier makes, as "<name> on|off".
std::vector<std::string>& StadiumActivations()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}
std::map<ScriptingObjectPtr, std::string>& StadiumObjectNames()
{
    static std::map<ScriptingObjectPtr, std::string> s_Names;
    return s_Names;
}
void StadiumSetActiveStandIn(ScriptingObjectPtr self, int32_t value)
{
    StadiumActivations().push_back(StadiumObjectNames()[self] + (value != 0 ? " on" : " off"));
}

int g_StadiumLiveObject = 0;

// An engine object's wrapper, alive (or destroyed: no engine object). The
// call into Object's own code also links the engine object classes into
// this executable (nothing else of the tables' code references them).
template<class T = NuvexEngine::Object>
T* StadiumEngineObject(bool alive = true)
{
    T* object = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
    object->m_CachedPtr = alive ? &g_StadiumLiveObject : nullptr;
    EXPECT_EQ(alive, NuvexEngine::Object::HasLiveNativeObject(object));
    return object;
}

class StadiumOptionsStore : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, int32_t> values;
    int reads = 0;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        ++reads;
        auto it = values.find(option);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
};

// One entry block: name, colour, level, shown, shadow mode, second colour,
// second flag, second value.
std::string StadiumBlock(const std::string& name, int r, int g, int b, int a, const char* level, int shown, int shadow, int flag2 = 0,
                         int value2 = 0)
{
    return "\t" + name + "\t" + std::to_string(r) + "\t" + std::to_string(g) + "\t" + std::to_string(b) + "\t" + std::to_string(a) + "\t" +
           level + "\t" + std::to_string(shown) + "\t" + std::to_string(shadow) + "\t1\t2\t3\t4\t" + std::to_string(flag2) + "\t" +
           std::to_string(value2);
}

// A 172-column row: the keys, then entry j named "<prefix><j>".
std::string ObjectSetTestRow(int stadium, int variant, int a, int b, const std::string& prefix = "Obj")
{
    std::string row = std::to_string(stadium) + "\t" + std::to_string(variant) + "\t" + std::to_string(a) + "\t" + std::to_string(b);
    for (int j = 0; j < 12; ++j)
        row += StadiumBlock(prefix + std::to_string(j), j, 10 + j, 20 + j, 255, "0.5", j % 2 == 0 ? 1 : 2, j % 3, j == 11 ? 1 : 2, j * 100);
    return row;
}

class StadiumObjectSetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const bool s_Registered = [] {
            AddInternalCall("NuvexEngine.GameObject::SetActive(System.Boolean)", reinterpret_cast<const void*>(&StadiumSetActiveStandIn));
            return true;
        }();
        (void)s_Registered;
        Game::StadiumObjectSetTable::get_Instance()->Unload();
        Game::StadiumPresetTable::get_Instance()->Unload();
        StadiumActivations().clear();
        FakeEnvironment::s_Scene = &m_Scene;
        Game::SetGameOptionsStore(&m_Options);
        m_Applier = ScriptNew<Game::StadiumObjectSetApplier>();
        m_Applier->set_Environment(ScriptNew<FakeEnvironment>());
    }
    void TearDown() override
    {
        Game::SetGameOptionsStore(nullptr);
        FakeEnvironment::s_Scene = nullptr;
        Game::StadiumObjectSetTable::get_Instance()->Unload();
        Game::StadiumPresetTable::get_Instance()->Unload();
    }

    NuvexEngine::GameObject* AddObject(const std::string& name, bool alive = true)
    {
        NuvexEngine::GameObject* object = StadiumEngineObject<NuvexEngine::GameObject>(alive);
        m_Scene.objects[name] = object;
        StadiumObjectNames()[object] = name;
        return object;
    }
    // A renderer on the object with `count` materials: null at `missing`,
    // destroyed at `destroyed`.
    void AddRenderer(NuvexEngine::GameObject* object, int count, int missing = -1, int destroyed = -1)
    {
        NuvexEngine::Object* renderer = StadiumEngineObject();
        ScriptingArrayOf<NuvexEngine::Object*>* materials = ScriptNewArray<NuvexEngine::Object*>(count);
        for (int i = 0; i < count; ++i)
            materials->Begin()[i] = i == missing ? nullptr : StadiumEngineObject(i != destroyed);
        m_Scene.renderers[object] = renderer;
        m_Scene.materials[renderer] = materials;
    }
    Game::StadiumObjectSetRow* LoadOneRow()
    {
        m_Assets.Set("StadiumObjectSetTable", ObjectSetTestRow(5, 0, 1, 2) + "\n");
        EXPECT_TRUE(Game::StadiumObjectSetTable::get_Instance()->Load());
        return Game::StadiumObjectSetTable::GetAll()->m_Items->Begin()[0];
    }

    ScopedTableAssets m_Assets;
    Scene m_Scene;
    StadiumOptionsStore m_Options;
    Game::StadiumObjectSetApplier* m_Applier = nullptr;
};

TEST_F(StadiumObjectSetsTest, ARowReadsItsKeysAndTwelveBlocksOfFourteenColumns)
{
    m_Assets.Set("StadiumObjectSetTable", ObjectSetTestRow(5, 1, 2, 3) + "\tignored\n");
    ASSERT_TRUE(Game::StadiumObjectSetTable::get_Instance()->Load());
    ASSERT_EQ(1, Game::StadiumObjectSetTable::GetAll()->m_Size);
    Game::StadiumObjectSetRow* row = Game::StadiumObjectSetTable::GetAll()->m_Items->Begin()[0];
    EXPECT_EQ(5, row->m_StadiumId);
    EXPECT_EQ(1, row->m_Variant);
    EXPECT_EQ(2, row->m_ConditionA);
    EXPECT_EQ(3, row->m_ConditionB);
    ASSERT_EQ(12, row->m_Entries->Length());
    for (int32_t j = 0; j < 12; ++j)
    {
        Game::StadiumObjectEntry* e = row->m_Entries->Begin()[j];
        EXPECT_EQ("Obj" + std::to_string(j), DataTableTesting::Utf8(e->m_Name));
        EXPECT_EQ(j, e->m_Color.r);
        EXPECT_EQ(10 + j, e->m_Color.g);
        EXPECT_EQ(20 + j, e->m_Color.b);
        EXPECT_EQ(255, e->m_Color.a);
        EXPECT_EQ(0.5f, e->m_Level);
        EXPECT_EQ(j % 2 == 0, e->m_Shown) << "shown only for 1, not for 2";
        EXPECT_EQ(j % 3, e->m_ShadowMode);
        EXPECT_EQ(1, e->m_Color2.r);
        EXPECT_EQ(4, e->m_Color2.a);
        EXPECT_EQ(j == 11, e->m_Flag2);
        EXPECT_EQ(j * 100, e->m_Value2);
    }
    EXPECT_EQ("StadiumObjectSetTable (1 rows)", DataTableTesting::Utf8(Game::StadiumObjectSetTable::get_Instance()->Describe()));
}

TEST_F(StadiumObjectSetsTest, AShortRowOrAColourOf256StopsTheLoadKeepingEarlierRows)
{
    const std::string good = ObjectSetTestRow(5, 0, 0, 0);
    const std::string shortRow = good.substr(0, good.rfind('\t'));  // 171 columns
    std::string badColour = ObjectSetTestRow(6, 0, 0, 0);
    badColour.replace(badColour.find("\t0\t10\t20\t255\t"), 13, "\t0\t10\t20\t256\t");
    const struct
    {
        std::string second;
        const char* raised;
    } cases[] = {
        {shortRow, kStadiumShortRow},
        {badColour, "OverflowException: Value was either too large or too small for an unsigned byte."},
    };
    for (const auto& c : cases)
    {
        Game::StadiumObjectSetTable::get_Instance()->Unload();
        m_Assets.Set("StadiumObjectSetTable", good + "\n" + c.second + "\n" + good + "\n");
        EXPECT_EQ(c.raised, ScriptApiTestSupport::RaisedBy([] { Game::StadiumObjectSetTable::get_Instance()->Load(); }));
        EXPECT_EQ(1, Game::StadiumObjectSetTable::GetAll()->m_Size);
    }
    m_Assets.Remove("StadiumObjectSetTable");
    Game::StadiumObjectSetTable::get_Instance()->Unload();
    EXPECT_FALSE(Game::StadiumObjectSetTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, Game::StadiumObjectSetTable::Find(5, 0, 0, 0));
}

TEST_F(StadiumObjectSetsTest, FindWantsAllFourKeysTakesTheFirstAndLogsAMissWithTheStadium)
{
    m_Assets.Set("StadiumObjectSetTable", ObjectSetTestRow(5, 0, 1, 2, "First") + "\n" + ObjectSetTestRow(5, 0, 1, 2, "Second") + "\n" +
                                              ObjectSetTestRow(5, 1, 1, 2, "Variant") + "\n" + ObjectSetTestRow(7, 0, 1, 3, "Other") + "\n");
    ASSERT_TRUE(Game::StadiumObjectSetTable::get_Instance()->Load());
    Recorder log;
    Game::StadiumObjectSetRow* found = Game::StadiumObjectSetTable::Find(5, 0, 1, 2);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("First0", DataTableTesting::Utf8(found->m_Entries->Begin()[0]->m_Name));
    ASSERT_NE(nullptr, Game::StadiumObjectSetTable::Find(5, 1, 1, 2));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, Game::StadiumObjectSetTable::Find(7, 0, 1, 2)) << "condition B differs";
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"StadiumObjectSetTable (4 rows)", "7"}), log.Entries()[0].args);

    Game::StadiumObjectSetTable::get_Instance()->Unload();
    EXPECT_EQ(0, Game::StadiumObjectSetTable::GetAll()->m_Size) << "unload empties the rows";
    ASSERT_TRUE(Game::StadiumObjectSetTable::get_Instance()->Load());
    EXPECT_EQ(4, Game::StadiumObjectSetTable::GetAll()->m_Size) << "a reload after unload does not append a second copy";
}

TEST_F(StadiumObjectSetsTest, CopyFromCopiesEntriesPairwiseAndKeysOnlyWhenAsked)
{
    Game::StadiumObjectSetRow* source = LoadOneRow();
    Game::StadiumObjectSetRow* target = ScriptNew<Game::StadiumObjectSetRow>();
    ASSERT_EQ(12, target->m_Entries->Length());
    EXPECT_EQ("", DataTableTesting::Utf8(target->m_Entries->Begin()[0]->m_Name)) << "a new entry has an empty name";
    Game::StadiumObjectEntry* ownFirst = target->m_Entries->Begin()[0];

    target->CopyFrom(source, false);
    EXPECT_EQ(0, target->m_StadiumId);
    EXPECT_EQ(0, target->m_ConditionB);
    EXPECT_EQ(ownFirst, target->m_Entries->Begin()[0]) << "the target keeps its own entry objects";
    for (int32_t j = 0; j < 12; ++j)
    {
        Game::StadiumObjectEntry* a = source->m_Entries->Begin()[j];
        Game::StadiumObjectEntry* b = target->m_Entries->Begin()[j];
        EXPECT_EQ(DataTableTesting::Utf8(a->m_Name), DataTableTesting::Utf8(b->m_Name));
        EXPECT_EQ(a->m_Color.g, b->m_Color.g);
        EXPECT_EQ(a->m_Level, b->m_Level);
        EXPECT_EQ(a->m_Shown, b->m_Shown);
        EXPECT_EQ(a->m_ShadowMode, b->m_ShadowMode);
        EXPECT_EQ(a->m_Color2.b, b->m_Color2.b);
        EXPECT_EQ(a->m_Flag2, b->m_Flag2);
        EXPECT_EQ(a->m_Value2, b->m_Value2);
    }
    target->CopyFrom(source, true);
    EXPECT_EQ(5, target->m_StadiumId);
    EXPECT_EQ(1, target->m_ConditionA);
    EXPECT_EQ(2, target->m_ConditionB);

    target->SetEntry(3, source->m_Entries->Begin()[7]);
    EXPECT_EQ("Obj7", DataTableTesting::Utf8(target->m_Entries->Begin()[3]->m_Name));
    EXPECT_NE(source->m_Entries->Begin()[7], target->m_Entries->Begin()[3]);
    for (int32_t index : {12, -1})
        EXPECT_EQ(kStadiumIndexError, ScriptApiTestSupport::RaisedBy([&] { target->SetEntry(index, source->m_Entries->Begin()[0]); }));
}

TEST_F(StadiumObjectSetsTest, ApplyNeedsARowAnIndexInRangeAndAQualityLevelUpToTwo)
{
    NuvexEngine::GameObject* object = AddObject("Obj0");
    AddRenderer(object, 1);
    m_Applier->Apply(0);
    m_Applier->Apply(40);
    EXPECT_TRUE(StadiumActivations().empty()) << "no row: nothing, whatever the index";
    EXPECT_EQ(0, m_Options.reads);

    Game::StadiumObjectSetRow* row = LoadOneRow();
    m_Applier->set_Row(row);
    EXPECT_EQ(row, m_Applier->get_Row());
    for (int32_t index : {12, -1})
    {
        EXPECT_EQ(kStadiumIndexError, ScriptApiTestSupport::RaisedBy([&] { m_Applier->Apply(index); }));
        EXPECT_EQ(kStadiumIndexError, ScriptApiTestSupport::RaisedBy([&] { m_Applier->ApplyEntry(index); }));
    }

    m_Options.values[Game::GameOptions::kQualityLevel] = 3;
    m_Applier->Apply(0);
    EXPECT_TRUE(StadiumActivations().empty()) << "level 3 leaves the scene unchanged";
    EXPECT_TRUE(m_Scene.calls.empty());
    for (int32_t level : {0, 1, 2})
    {
        StadiumActivations().clear();
        m_Options.values[Game::GameOptions::kQualityLevel] = level;
        m_Applier->Apply(0);
        EXPECT_EQ((std::vector<std::string>{"Obj0 on"}), StadiumActivations()) << level;
    }
    m_Options.values.clear();
    StadiumActivations().clear();
    m_Applier->SetRowAndApply(0, row);
    EXPECT_EQ((std::vector<std::string>{"Obj0 on"}), StadiumActivations()) << "the default level 2 applies";

    row->m_Entries->Begin()[4] = nullptr;
    StadiumActivations().clear();
    m_Scene.calls.clear();
    m_Applier->Apply(4);
    EXPECT_TRUE(StadiumActivations().empty()) << "an absent entry: nothing";
}

TEST_F(StadiumObjectSetsTest, AShownEntryColoursEveryExistingMaterialAndSetsLightGroupOne)
{
    Game::StadiumObjectSetRow* row = LoadOneRow();
    m_Applier->set_Row(row);
    NuvexEngine::GameObject* object = AddObject("Obj2");
    AddRenderer(object, 4, 1, 2);
    m_Scene.lights = StadiumEngineObject();
    m_Applier->ApplyEntry(2);
    EXPECT_EQ((std::vector<std::string>{"Obj2 on"}), StadiumActivations());
    // Entry 2: colour (2, 12, 22, 255) / 255, level 0.5, shadow mode 2.
    const std::string color = DataTableTesting::Utf8(NuvexEngine::Color(2 / 255.0f, 12 / 255.0f, 22 / 255.0f, 1.0f).ToString());
    EXPECT_EQ((std::vector<std::string>{"get materials", "color 0 _Color " + color, "float 0 _Level 0.500000", "color 3 _Color " + color,
                                        "float 3 _Level 0.500000", "set materials", "shadows 1 2"}),
              m_Scene.calls)
        << "the missing and the destroyed material are skipped";

    // No light set: no shadows; no renderer: only the light.
    m_Scene.calls.clear();
    m_Scene.lights = StadiumEngineObject(false);
    m_Applier->ApplyEntry(2);
    EXPECT_EQ(6u, m_Scene.calls.size());
    EXPECT_EQ("set materials", m_Scene.calls.back());
    m_Scene.calls.clear();
    m_Scene.renderers.clear();
    m_Scene.lights = StadiumEngineObject();
    m_Applier->ApplyEntry(2);
    EXPECT_EQ((std::vector<std::string>{"shadows 1 2"}), m_Scene.calls);
}

TEST_F(StadiumObjectSetsTest, AHiddenEntryOnlyHidesAndAMissingOrDestroyedObjectChangesNothing)
{
    Game::StadiumObjectSetRow* row = LoadOneRow();
    m_Applier->set_Row(row);
    NuvexEngine::GameObject* hidden = AddObject("Obj1");
    AddRenderer(hidden, 2);
    m_Scene.lights = StadiumEngineObject();
    m_Applier->ApplyEntry(1);
    EXPECT_EQ((std::vector<std::string>{"Obj1 off"}), StadiumActivations());
    EXPECT_TRUE(m_Scene.calls.empty()) << "materials and the light are left as they are";

    StadiumActivations().clear();
    m_Applier->ApplyEntry(0);  // "Obj0" is not in the stadium
    AddObject("Obj4", false);
    m_Applier->ApplyEntry(4);
    EXPECT_TRUE(StadiumActivations().empty());
    EXPECT_TRUE(m_Scene.calls.empty());
}

TEST_F(StadiumObjectSetsTest, PresetsAreFoundByStadiumAndVariantAsANewListNeverNull)
{
    m_Assets.Set("StadiumPresetTable", "5\t0\tday\n5\t1\tnight\n7\t0\tday\n5\t0\tdusk\textra\n");
    ASSERT_TRUE(Game::StadiumPresetTable::get_Instance()->Load());
    ScriptingListOf<Game::StadiumPresetRow*>* found = Game::StadiumPresetTable::FindAll(5, 0);
    ASSERT_EQ(2, found->m_Size);
    EXPECT_EQ(Game::StadiumPresetTable::GetAll()->m_Items->Begin()[0], found->m_Items->Begin()[0]);
    EXPECT_EQ(Game::StadiumPresetTable::GetAll()->m_Items->Begin()[3], found->m_Items->Begin()[1]);
    EXPECT_NE(found, Game::StadiumPresetTable::FindAll(5, 0)) << "a new list each call";
    ScriptingListOf<Game::StadiumPresetRow*>* none = Game::StadiumPresetTable::FindAll(9, 0);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->m_Size);
    EXPECT_EQ(4, Game::StadiumPresetTable::GetAll()->m_Size);
    Game::StadiumPresetTable::get_Instance()->Unload();
    EXPECT_EQ(0, Game::StadiumPresetTable::GetAll()->m_Size);
}
}  // namespace
