#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace AssetTest
{
namespace Core = ScriptApiTest::Core;
class Outer : public Core::ScriptableObject
{
};
class Inner : public Core::CodeBehaviour
{
};
class AbstractData : public Core::ScriptableObject
{
};
class NotData : public Core::Object
{
};
class Unlisted : public Core::ScriptableObject
{
};
} // namespace AssetTest

#define ASSET_TEST_GAME "Bridge.Game.dll"
NUVEX_SCRIPT_CLASS(AssetTest::Outer, ScriptApiTest::Core::ScriptableObject, ASSET_TEST_GAME, "AssetTests", "Outer");
NUVEX_SCRIPT_NESTED_CLASS(AssetTest::Inner, ScriptApiTest::Core::CodeBehaviour, AssetTest::Outer, "Inner");
NUVEX_SCRIPT_CLASS(AssetTest::AbstractData, ScriptApiTest::Core::ScriptableObject, ASSET_TEST_GAME, "AssetTests", "AbstractData",
                   kScriptingClassAbstract);
NUVEX_SCRIPT_CLASS(AssetTest::NotData, ScriptApiTest::Core::Object, ASSET_TEST_GAME, "AssetTests", "NotData");
NUVEX_SCRIPT_CLASS(AssetTest::Unlisted, ScriptApiTest::Core::ScriptableObject, ASSET_TEST_GAME, "AssetTests", "Unlisted");
#undef ASSET_TEST_GAME

namespace
{
using namespace bridgetests;

class CodeScriptTest : public ScriptingBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptingBridgeTest::SetUp();
        CreateManagedAttributeManager();
        MakeLoadedManager();
        m_Log.Clear();
    }
    void TearDown() override
    {
        DestroyManagedAttributeManager();
        ScriptingBridgeTest::TearDown();
    }
    void RegisterTypes() override
    {
        ScriptingBridgeTest::RegisterTypes();
        RegisterCodeScriptType();
    }

    // A script as the player loads it: listed with the script manager, then set up.
    static CodeScript* MakeScript(const char* className, const char* ns, int32_t executionOrder = 0,
                                  const char* assembly = kBridgeGame)
    {
        CodeScript* script = Make<CodeScript>();
        script->Init(className, className, ns, assembly);
        script->SetExecutionOrder(executionOrder);
        GetCodeManager().InsertScript(script->GetInstanceID());
        script->PostLoadSetup(kDefaultPostLoadSetup);
        return script;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const objecttests::LoggedEntry& entry : m_Log.Entries())
            messages.push_back(entry.message);
        return messages;
    }
};

// The serialized bytes of a script: the name, then the five fields.
std::vector<uint8_t> CodeScriptBytes(const char* name, int32_t order, const uint8_t (&hash)[16], const char* className,
                                     const char* ns, const char* assembly)
{
    BridgeBytes bytes;
    bytes.Text(name).Int32(order).Raw(hash, 16).Text(className).Text(ns).Text(assembly);
    return bytes.Get();
}

TEST_F(CodeScriptTest, TheSerializedFormIsVersion5WithAllFiveFieldsWrittenAndRead)
{
    const uint8_t hash[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::vector<uint8_t> stored = CodeScriptBytes("Plain", -5, hash, "Plain", "Game", "Bridge.Game.dll");
    EXPECT_EQ(CodeScript::kSerializedVersion, 5);

    CodeScript* script = Make<CodeScript>();
    script->SetScript(core::string("the text body is not part of a script's form"));
    EXPECT_FALSE(ReadObjectBytes(*script, stored));
    EXPECT_STREQ(script->GetName(), "Plain");
    EXPECT_EQ(script->GetExecutionOrder(), -5);
    EXPECT_EQ(memcmp(&script->GetPropertiesHash(), hash, 16), 0);
    EXPECT_EQ(script->GetScriptClassName(), "Plain");
    EXPECT_EQ(script->GetNamespace(), "Game");
    EXPECT_EQ(script->GetAssemblyName(), "Bridge.Game.dll");

    EXPECT_EQ(WriteObjectBytes(*script), stored) << "written with m_AssemblyName: what the engine writes reads back";
    CodeScript* copy = Make<CodeScript>();
    EXPECT_FALSE(ReadObjectBytes(*copy, WriteObjectBytes(*script)));
    EXPECT_EQ(copy->GetAssemblyName(), "Bridge.Game.dll") << "the assembly survives a round trip";
    copy->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(copy->GetClass(), ScriptingClassOf<BridgeTest::Plain>());
}

TEST_F(CodeScriptTest, CorruptDataLeavesTheScriptAsItWas)
{
    CodeScript* script = MakeScript("Plain", "Game", 3);
    const uint8_t hash[16] = {};
    std::vector<uint8_t> bytes = CodeScriptBytes("Other", 9, hash, "Other", "Elsewhere", "Other.dll");
    bytes.resize(bytes.size() - 6);  // the assembly name runs past the end
    EXPECT_TRUE(ReadObjectBytes(*script, bytes));
    EXPECT_STREQ(script->GetName(), "Plain");
    EXPECT_EQ(script->GetExecutionOrder(), 3);
    EXPECT_EQ(script->GetScriptClassName(), "Plain");
    EXPECT_EQ(script->GetNamespace(), "Game");
    EXPECT_EQ(script->GetAssemblyName(), kBridgeGame);
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message.rfind("CodeScript 'Plain': its serialized data is corrupt", 0), 0u);
    EXPECT_EQ(m_Log.Entries()[0].instanceID, script->GetInstanceID());
}

TEST_F(CodeScriptTest, RoundTripsThroughEveryBackend)
{
    CodeScript* script = MakeScript("Plain", "Game", -7);
    const uint8_t hash[16] = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_FALSE(ReadObjectBytes(*script, CodeScriptBytes("Plain", -7, hash, "Plain", "Game", kBridgeGame)));
    CodeScript* viaTree = MakeScript("Other", "Elsewhere", 4);
    transfertests::ExpectTransferRoundTrip(*script, *Make<CodeScript>(), *viaTree);
    EXPECT_STREQ(viaTree->GetName(), "Plain");
    EXPECT_EQ(viaTree->GetExecutionOrder(), -7);
    EXPECT_EQ(memcmp(&viaTree->GetPropertiesHash(), hash, 16), 0);
    EXPECT_EQ(viaTree->GetScriptClassName(), "Plain");
    EXPECT_EQ(viaTree->GetNamespace(), "Game");
    EXPECT_EQ(viaTree->GetAssemblyName(), kBridgeGame);

    // The tree describes the script's own fields, not the text asset's.
    TypeTree tree;
    GenerateTypeTree(*script, tree, 0);
    EXPECT_EQ(tree.Root().GetNode().m_Version, CodeScript::kSerializedVersion);
    for (const char* field : {"m_Name", "m_ExecutionOrder", "m_PropertiesHash", "m_ClassName", "m_Namespace", "m_AssemblyName"})
        EXPECT_TRUE(tree.Root().FindByPath(field).IsValid()) << field;
    EXPECT_FALSE(tree.Root().FindByPath("m_Script").IsValid());
    EXPECT_EQ(tree.Root().FindByPath("m_PropertiesHash").GetNode().m_ByteSize, 16);
}

TEST_F(CodeScriptTest, CorruptDataReadThroughItsTreeLeavesTheScriptAsItWas)
{
    CodeScript* script = MakeScript("Plain", "Game", 3);
    TypeTree tree;
    GenerateTypeTree(*script, tree, 0);
    const uint8_t hash[16] = {};
    std::vector<uint8_t> cut = CodeScriptBytes("Other", 9, hash, "Other", "Elsewhere", "Other.dll");
    cut.resize(cut.size() - 6);
    const std::vector<uint8_t> cases[] = {
        cut,
        BridgeBytes().Text("Other").Int32(9).Raw(hash, 16).Int32(0x7FFFFFFF).Get(),
        BridgeBytes().Int32(-3).Get(),
    };
    for (const std::vector<uint8_t>& bytes : cases)
    {
        m_Log.Clear();
        EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*script, tree, bytes, 0));
        EXPECT_STREQ(script->GetName(), "Plain");
        EXPECT_EQ(script->GetExecutionOrder(), 3);
        EXPECT_EQ(script->GetScriptClassName(), "Plain");
        EXPECT_EQ(script->GetNamespace(), "Game");
        EXPECT_EQ(script->GetAssemblyName(), kBridgeGame);
        ASSERT_EQ(m_Log.Entries().size(), 1u);
        EXPECT_EQ(m_Log.Entries()[0].message.rfind("CodeScript 'Plain': its serialized data is corrupt", 0), 0u);
    }
}

TEST_F(CodeScriptTest, SetUpFindsTheClassInTheLoadedAssemblies)
{
    struct Case
    {
        const char* className;
        const char* ns;
        const char* assembly;
        ScriptingClassPtr klass;
        int32_t kind;
    };
    const Case cases[] = {
        {"Plain", "Game", kBridgeGame, ScriptingClassOf<BridgeTest::Plain>(), kScriptKindBehaviour},
        {"Settings", "Game", "Bridge.Game", ScriptingClassOf<BridgeTest::Settings>(), kScriptKindScriptableObject},
        {"Outer/Inner", "AssetTests", kBridgeGame, ScriptingClassOf<AssetTest::Inner>(), kScriptKindBehaviour},
        {"Missing", "Game", kBridgeGame, nullptr, kScriptKindMissing},
        {"Outer/Missing", "AssetTests", kBridgeGame, nullptr, kScriptKindMissing},
        {"Plain", "Game", "Unloaded.dll", nullptr, kScriptKindMissing},
    };
    for (const Case& c : cases)
    {
        CodeScript* script = MakeScript(c.className, c.ns, 0, c.assembly);
        ASSERT_NE(script->GetScriptCache(), nullptr) << c.className;
        EXPECT_EQ(script->GetClass(), c.klass) << c.className << " in " << c.assembly;
        EXPECT_EQ(script->GetScriptKind(), c.kind) << c.className << " in " << c.assembly;
    }
}

TEST_F(CodeScriptTest, SetUpModeTwoKeepsTheClassAndTheThreadedSetUpRebuilds)
{
    CodeScript* script = MakeScript("Plain", "Game");
    const uint8_t hash[16] = {};
    ReadObjectBytes(*script, CodeScriptBytes("Unique", 0, hash, "Unique", "Game", kBridgeGame));
    script->PostLoadSetup(2);
    EXPECT_EQ(script->GetClass(), ScriptingClassOf<BridgeTest::Plain>()) << "mode 2 does not look again";
    script->PostLoadSetupThreaded();
    EXPECT_EQ(script->GetClass(), ScriptingClassOf<BridgeTest::Unique>());
}

TEST_F(CodeScriptTest, NothingIsLookedUpBeforeTheAssembliesAreLoaded)
{
    DestroyObjectImmediateInternal(&GetCodeManager());
    MakeManager({kBridgeGame}, {0});  // not set up: nothing loaded
    CodeScript* script = MakeScript("Plain", "Game");
    EXPECT_EQ(script->GetScriptCache(), nullptr);
    EXPECT_EQ(script->GetScriptKind(), kScriptKindNotInitialized);
}

TEST_F(CodeScriptTest, ScriptsMadeForAClassAreListedOnceAndFindTheirClass)
{
    ScriptingClassPtr inner = ScriptingClassOf<AssetTest::Inner>();
    EXPECT_EQ(GetNestedClassName(inner), "Outer/Inner");
    EXPECT_EQ(GetNestedClassName(ScriptingClassOf<BridgeTest::Plain>()), "Plain");
    EXPECT_EQ(CreateCodeScriptForClass(nullptr), nullptr);

    CodeScript* script = CreateCodeScriptForClass(inner);
    ASSERT_NE(script, nullptr);
    EXPECT_LT(script->GetInstanceID(), 0) << "an object made at run time";
    EXPECT_STREQ(script->GetName(), "Outer/Inner");
    EXPECT_EQ(script->GetScriptClassName(), "Outer/Inner");
    EXPECT_EQ(script->GetNamespace(), "AssetTests");
    EXPECT_EQ(script->GetAssemblyName(), kBridgeGame);
    EXPECT_EQ(script->GetPropertiesHash(), Hash128());
    EXPECT_EQ(script->GetClass(), inner) << "set up with mode 4";
    const dynamic_array<CodeScriptReference>& listed = GetCodeManager().GetScripts();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].instanceID, script->GetInstanceID());
    EXPECT_FALSE(GetCodeManager().InsertScript(script->GetInstanceID())) << "listed once";
}

TEST_F(CodeScriptTest, ScriptsAreFoundByClassAndByName)
{
    GetCodeManager().InsertScript(-7777);  // names no loaded object: skipped
    CodeScript* plain = MakeScript("Plain", "Game");
    CodeScript* settings = MakeScript("Settings", "Game");
    CodeScript* unnamespaced = MakeScript("Unnamespaced", "");
    EXPECT_EQ(FindCodeScriptByClass(ScriptingClassOf<BridgeTest::Plain>()), plain);
    EXPECT_EQ(FindCodeScriptByClass(ScriptingClassOf<BridgeTest::Settings>()), settings);
    EXPECT_EQ(FindCodeScriptByClass(ScriptingClassOf<BridgeTest::Unique>()), nullptr);
    EXPECT_EQ(FindCodeScriptByClass(nullptr), nullptr);

    struct Case
    {
        const char* name;
        CodeScript* script;
    };
    const Case cases[] = {
        {"Plain", plain},          {"Game.Plain", plain},       {"Other.Plain", nullptr}, {"Game.Settings", settings},
        {"Unnamespaced", unnamespaced}, {".Unnamespaced", unnamespaced}, {"Game.Unnamespaced", nullptr}, {"Game", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindCodeScriptByFullName(c.name), c.script) << c.name;
    EXPECT_EQ(FindCodeScriptByFullName(nullptr), nullptr);
}

TEST_F(CodeScriptTest, ScriptsForDataObjectsReportWhyTheyCannotBeUsed)
{
    CodeScript* settings = MakeScript("Settings", "Game");
    MakeScript("AbstractData", "AssetTests");
    MakeScript("NotData", "AssetTests");
    m_Log.Clear();
    EXPECT_EQ(FindCodeScriptForScriptableObject(ScriptingClassOf<BridgeTest::Settings>()), settings);
    EXPECT_EQ(FindCodeScriptForScriptableObject(ScriptingClassOf<AssetTest::Unlisted>()), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty()) << "a class without a script is not an error";

    EXPECT_EQ(FindCodeScriptForScriptableObject(nullptr), nullptr);
    EXPECT_EQ(FindCodeScriptForScriptableObject(ScriptingClassOf<AssetTest::AbstractData>()), nullptr);
    EXPECT_EQ(FindCodeScriptForScriptableObject(ScriptingClassOf<AssetTest::NotData>()), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Instance couldn't be created because type was null.",
                              "Can not create instance of abstract class 'AbstractData'.",
                              "Instance of NotData couldn't be created. The the script class needs to derive from ScriptableObject.",
                          }));
}

TEST_F(CodeScriptTest, ScriptsShareTheirClassCacheAndLetItGo)
{
    CodeScript* first = MakeScript("Plain", "Game", 25);
    CodeScript* second = MakeScript("Plain", "Game");
    ScriptCacheTable& table = GetCodeManager().GetScriptCacheTable();
    CodeScriptCache* cache = table.Find(ScriptingClassOf<BridgeTest::Plain>());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(first->GetScriptCache(), cache);
    EXPECT_EQ(second->GetScriptCache(), cache);
    EXPECT_EQ(cache->GetReferenceCount(), 3);
    EXPECT_EQ(cache->GetExecutionOrder(), 25) << "the script's own order";
    DestroyObjectImmediateInternal(first);
    EXPECT_EQ(cache->GetReferenceCount(), 2);
    DestroyObjectImmediateInternal(second);
    EXPECT_EQ(table.Find(ScriptingClassOf<BridgeTest::Plain>()), nullptr) << "its release step let go of the last use";
}
} // namespace
