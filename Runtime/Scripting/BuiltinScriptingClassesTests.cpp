#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"

using namespace bridgetests;

// Value types outside the object tree with script classes of their own.
class Collision;
class Collision2D;

namespace
{
namespace Core = ScriptApiTest::Core;

class BuiltinScriptingClassesTest : public ScriptingBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptingBridgeTest::SetUp();
        m_Manager = MakeLoadedManager();
    }

    ScriptingClassPtr ClassOf(const NativeTypeRecord* type) const { return m_Manager->GetScriptClassForNativeTypeIndex(type->runtimeTypeIndex); }

    CodeManager* m_Manager = nullptr;
};
}  // namespace

TEST_F(BuiltinScriptingClassesTest, ModuleClassesAreFoundUnderTheEngineNamespacesInOrder)
{
    EXPECT_EQ(FindEngineModuleClass("BridgeTile", "BridgeTest"), ScriptingClassOf<BridgeTest::Tile>())
        << "\"NuvexEngine.Tilemaps\" is one of the namespaces";
    EXPECT_EQ(FindEngineModuleClass("BridgeClip", "BridgeTest"), ScriptingClassOf<BridgeTest::AudioClip>())
        << "\"NuvexEngine.Audio\" comes before \"NuvexEngine.Video\"";
    EXPECT_EQ(FindEngineModuleClass("GameObject", "Core"), ScriptingClassOf<Core::GameObject>()) << "NuvexEngine.CoreModule.dll";
    EXPECT_EQ(FindEngineModuleClass("Settings", "BridgeTest"), nullptr) << "game classes are not module classes";
    EXPECT_EQ(FindEngineModuleClass("BridgeTile", "Core"), nullptr) << "only the type's own module is asked";
    EXPECT_EQ(FindEngineModuleClass("BridgeTile", "Missing"), nullptr) << "a missing module assembly yields nothing";
}

TEST_F(BuiltinScriptingClassesTest, EveryEngineTypeGetsItsOwnClassOrItsNearestBasesClass)
{
    EXPECT_EQ(ClassOf(TypeOf<Object>()), ScriptingClassOf<Core::Object>());
    EXPECT_EQ(ClassOf(TypeOf<EditorExtension>()), nullptr) << "the root's class is not inherited";
    EXPECT_EQ(ClassOf(TypeOf<GameObject>()), ScriptingClassOf<Core::GameObject>());
    EXPECT_EQ(ClassOf(TypeOf<Nuvex::Component>()), ScriptingClassOf<Core::Component>());
    EXPECT_EQ(ClassOf(TypeOf<Behaviour>()), ScriptingClassOf<Core::Behaviour>());
    EXPECT_EQ(ClassOf(TypeOf<CodeBehaviour>()), ScriptingClassOf<Core::CodeBehaviour>());
    EXPECT_EQ(ClassOf(TypeOf<TextAsset>()), ScriptingClassOf<Core::TextAsset>());
    EXPECT_EQ(ClassOf(TypeOf<BridgeTileVariant>()), ScriptingClassOf<BridgeTest::Tile>()) << "its base's class";
    EXPECT_EQ(ClassOf(TypeOf<BridgeCamera>()), ScriptingClassOf<BridgeTest::EngineCamera>());
    EXPECT_EQ(ClassOf(TypeOf<BridgeNotObject>()), nullptr) << "a class of the name that is no NuvexEngine.Object";
    EXPECT_EQ(ClassOf(TypeOf<CodeManager>()), nullptr);
    EXPECT_EQ(GetScriptClassForNativeType(TypeOf<GameObject>()), ScriptingClassOf<Core::GameObject>());
    EXPECT_EQ(GetScriptClassForNativeType(nullptr), nullptr);
}

TEST_F(BuiltinScriptingClassesTest, PairsAreSortedUniqueAndHoldTheFiveExtras)
{
    const dynamic_array<BuiltinScriptingClassPair>& pairs = m_Manager->GetBuiltinClassPairs();
    for (size_t i = 1; i < pairs.size(); ++i)
        EXPECT_LT(reinterpret_cast<uintptr_t>(pairs[i - 1].klass), reinterpret_cast<uintptr_t>(pairs[i].klass))
            << "sorted by class, one pair per class";

    const ScriptingManagerClassTable& common = m_Manager->GetCommonClasses();
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, common.int32), TypeOf<int>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, common.boolean), TypeOf<bool>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, common.single), TypeOf<float>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, ScriptingClassOf<BridgeTest::Collision>()), TypeOf<Collision>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, ScriptingClassOf<BridgeTest::Collision2D>()), TypeOf<Collision2D>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, ScriptingClassOf<Core::GameObject>()), TypeOf<GameObject>());
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, ScriptingClassOf<BridgeTest::Tile>()), TypeOf<BridgeTile>())
        << "the type with its own class; its variant adds no pair";
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, ScriptingClassOf<BridgeTest::Settings>()), nullptr) << "a game class";
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, common.string), nullptr);
    EXPECT_EQ(FindBuiltinClassPair(*m_Manager, nullptr), nullptr);

    // Two engine types of one name share a class: the first pair stays.
    const NativeTypeRecord* shared = FindBuiltinClassPair(*m_Manager, ScriptingClassOf<BridgeTest::Shared>());
    const NativeTypeRecord* first = TypeOf<BridgeSharedA>()->runtimeTypeIndex < TypeOf<BridgeSharedB>()->runtimeTypeIndex
                                        ? TypeOf<BridgeSharedA>()
                                        : TypeOf<BridgeSharedB>();
    EXPECT_EQ(shared, first);
    EXPECT_EQ(ClassOf(TypeOf<BridgeSharedA>()), ScriptingClassOf<BridgeTest::Shared>());
    EXPECT_EQ(ClassOf(TypeOf<BridgeSharedB>()), ScriptingClassOf<BridgeTest::Shared>());
}

TEST_F(BuiltinScriptingClassesTest, ARebuildStartsFromEmptyMaps)
{
    const size_t pairs = m_Manager->GetBuiltinClassPairs().size();
    BuildBuiltinScriptingClasses(*m_Manager);
    EXPECT_EQ(m_Manager->GetBuiltinClassPairs().size(), pairs);
    EXPECT_EQ(ClassOf(TypeOf<BridgeTileVariant>()), ScriptingClassOf<BridgeTest::Tile>());
}
