#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldCommandsTest : public ScriptFieldFixture
{
protected:
    static ScriptFieldCommandList Build(ScriptingClassPtr klass, ScriptFieldCommandKey key = kScriptFieldKeySequentialRead)
    {
        const ScriptFieldClassTable classes = GetScriptFieldClassTable();
        const ScriptFieldBuildContext context{klass, klass, &classes, 0, key,
                                              GetScriptFieldCallbackTable(kScriptFieldKeySequentialRead)};
        ScriptFieldCommandList list;
        BuildScriptFieldCommands(context, list, nullptr);
        return list;
    }

    // One text per command: the field name, "+n" for a group of n children,
    // "<before>" and "<after>" for the callbacks.
    static std::vector<std::string> Describe(const ScriptFieldCommandList& list)
    {
        std::vector<std::string> out;
        for (const ScriptFieldCommand& command : list.commands)
        {
            const ScriptFieldDescriptor& d = command.descriptor;
            if (d.before)
                out.push_back("<before>");
            else if (d.after)
                out.push_back("<after>");
            else if (d.childCount > 0)
                out.push_back(std::string(d.fieldName) + "+" + std::to_string(d.childCount));
            else
                out.push_back(d.fieldName);
        }
        return out;
    }

    static const ScriptFieldCommand* Find(const ScriptFieldCommandList& list, const char* name)
    {
        for (const ScriptFieldCommand& command : list.commands)
            if (command.descriptor.fieldName != nullptr && strcmp(command.descriptor.fieldName, name) == 0)
                return &command;
        return nullptr;
    }

};
}  // namespace

TEST_F(ScriptFieldCommandsTest, FieldSelectionKeepsPublicAndSerializeFieldAndDropsTheRest)
{
    const std::vector<std::string> names = Describe(Build(ScriptingClassOf<Game::Selection>()));
    // Static, init-only, not-serialized, private without SerializeField, a
    // '.' in the name, a dictionary and a delegate get nothing; engine-object
    // references (the class's own type included) get the object row.
    EXPECT_EQ(names, (std::vector<std::string>{"publicInt", "privateSerialized", "self", "texture"}));
    EXPECT_EQ(Describe(Build(ScriptingClassOf<Game::SelfPlain>())), (std::vector<std::string>{"value"}))
        << "a field of its own class type in a class that is no engine object";
}

TEST_F(ScriptFieldCommandsTest, SelfTypedFieldOfAnEngineObjectClassGetsTheEngineObjectCommand)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::SelfObject>());
    ASSERT_EQ(Describe(list), (std::vector<std::string>{"other"}));
    const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(kScriptFieldKeySequentialRead);
    EXPECT_EQ(list.commands[0].operation, table->engineObjectRow.single);
}

TEST_F(ScriptFieldCommandsTest, SerializePrivateVariablesAcceptsPrivateFieldsOfTheMarkedClass)
{
    EXPECT_EQ(Describe(Build(ScriptingClassOf<Game::PrivateHolder>())), (std::vector<std::string>{"data+1", "hidden"}));
}

TEST_F(ScriptFieldCommandsTest, BaseClassFieldsComeFirst)
{
    EXPECT_EQ(Describe(Build(ScriptingClassOf<Game::DerivedData>())), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ScriptFieldCommandsTest, EnumsUseTheirUnderlyingRowAndSixtyFourBitEnumsAreReported)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::Enums>());
    ASSERT_EQ(Describe(list), (std::vector<std::string>{"small"}));
    const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(kScriptFieldKeySequentialRead);
    const ScriptFieldTypeRow* byteRow = nullptr;
    for (const ScriptFieldTypeRow& row : table->rows)
        if (row.klass == ScriptingClassOf<uint8_t>())
            byteRow = &row;
    ASSERT_NE(byteRow, nullptr);
    EXPECT_EQ(list.commands[0].operation, byteRow->single);
    ASSERT_EQ(CountLogged("Unsupported enum type"), 1u);
    EXPECT_EQ(Logged()[0].message, "Unsupported enum type 'Game.LongMode' used for field 'big' in class 'Enums'");
    EXPECT_EQ(Logged()[0].mode, kLogModeError);
}

TEST_F(ScriptFieldCommandsTest, RowsFollowTheCommonOrderAndFlags)
{
    struct Expected
    {
        ScriptingClassPtr klass;
        uint32_t metaFlags;
        bool fixed;
    };
    const Expected expected[] = {
        {ScriptingClassOf<int32_t>(), 0, true},
        {ScriptingClassOf<bool>(), 0x100, true},
        {ScriptingClassOf<float>(), 0, true},
        {ScriptingCorlibClassChecked("System", "String"), 0, false},
        {ScriptingClassOf<Engine::Vector3>(), 0, false},
        {ScriptingClassOf<Engine::Vector3Int>(), 0, false},
        {ScriptingClassOf<Engine::Vector2>(), 0, false},
        {ScriptingClassOf<Engine::Vector2Int>(), 0, false},
        {ScriptingClassOf<Engine::Quaternion>(), 0, false},
        {ScriptingClassOf<Engine::Color>(), 0, false},
        {ScriptingClassOf<Engine::Bounds>(), 0, false},
        {ScriptingClassOf<Engine::BoundsInt>(), 0, false},
        {ScriptingClassOf<uint8_t>(), 0, true},
        {ScriptingClassOf<int16_t>(), 0, true},
        {ScriptingClassOf<int64_t>(), 0, true},
        {ScriptingClassOf<char16_t>(), 0x2000000, true},
        {ScriptingClassOf<Engine::Vector4>(), 0, false},
        {ScriptingClassOf<Engine::Rect>(), 0, false},
        {ScriptingClassOf<Engine::RectInt>(), 0, false},
        {ScriptingClassOf<Engine::Matrix4x4>(), 0, false},
        {ScriptingClassOf<Engine::Color32>(), 0, false},
        {ScriptingClassOf<Engine::LayerMask>(), 0, false},
        {ScriptingClassOf<Engine::PropertyName>(), 0, false},
        {ScriptingClassOf<Engine::AnimationCurve>(), 0, false},
        {ScriptingClassOf<Engine::Gradient>(), 0, false},
        {ScriptingClassOf<Engine::RectOffset>(), 0, false},
        {ScriptingClassOf<int8_t>(), 0, true},
        {ScriptingClassOf<uint16_t>(), 0, true},
        {ScriptingClassOf<uint32_t>(), 0, true},
        {ScriptingClassOf<uint64_t>(), 0, true},
        {ScriptingClassOf<double>(), 0, true},
        {ScriptingClassOf<TestGUIStyle>(), 0, false},
    };
    const ScriptFieldCommandKey keys[] = {kScriptFieldKeySequentialRead, kScriptFieldKeySequentialWrite, kScriptFieldKeyTypeTreeBuild};
    for (ScriptFieldCommandKey key : keys)
    {
        SCOPED_TRACE(key);
        const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(key);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(table->rows[i].klass, expected[i].klass);
            EXPECT_EQ(table->rows[i].metaFlags, expected[i].metaFlags);
            EXPECT_EQ(table->rows[i].fixedBuffer != nullptr, expected[i].fixed);
            EXPECT_EQ(table->rows[i].engineObjectMarker, expected[i].klass == ScriptingClassOf<TestGUIStyle>() ? 1 : 0);
        }
        EXPECT_EQ(table->engineObjectRow.engineObjectMarker, 1);
        EXPECT_NE(table->nestedClassRow.single, nullptr);
        EXPECT_NE(table->arrayWrapper, nullptr);
        EXPECT_NE(table->serializationCallback, nullptr);
    }
}

TEST_F(ScriptFieldCommandsTest, GUIStyleRowExistsOnlyWithTheGUIModule)
{
    SetIMGUIInterface(nullptr);
    ClearScriptFieldCallbackTables();
    RegisterScriptFieldCallbackTables();
    for (const ScriptFieldTypeRow& row : GetScriptFieldCallbackTable(kScriptFieldKeySequentialRead)->rows)
        EXPECT_NE(row.klass, ScriptingClassOf<TestGUIStyle>());
}

TEST_F(ScriptFieldCommandsTest, ReferencesOnlyListKeepsReferencesAndFixedBuffers)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::ReferencesOnly>(), kScriptFieldKeyPPtrRemap);
    // The int and the nested class without references go; the struct that
    // only holds a fixed buffer keeps its group; the generic class of the
    // engine's ExposedReference name is walked like a nested class; other
    // generic instances are not.
    EXPECT_EQ(Describe(list), (std::vector<std::string>{"texture", "referencing+1", "texture", "fixedHolder+1", "buffer",
                                                        "exposed+1", "defaultValue"}));
    const ScriptFieldCommand* buffer = Find(list, "buffer");
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->descriptor.metaFlags & kScriptFieldFixedBufferMetaFlag, kScriptFieldFixedBufferMetaFlag);
    EXPECT_EQ(buffer->descriptor.valueClass, ScriptingClassOf<Game::FixedInts>());

    EXPECT_EQ(Describe(Build(ScriptingClassOf<Game::ReferencesOnly>())),
              (std::vector<std::string>{"number", "texture", "plain+1", "value", "referencing+1", "texture", "fixedHolder+1",
                                        "buffer", "exposed+1", "defaultValue"}));
}

TEST_F(ScriptFieldCommandsTest, SerializationCallbacksOpenAndCloseEachGroup)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::OuterCallbacks>());
    EXPECT_EQ(Describe(list), (std::vector<std::string>{"<before>", "inner+3", "<before>", "value", "<after>", "value", "<after>"}));
}

TEST_F(ScriptFieldCommandsTest, ArraysAndListsOfRowsAndNestedClasses)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::Collections>());
    // Arrays of arrays and lists of lists get nothing.
    EXPECT_EQ(Describe(list), (std::vector<std::string>{"ints", "intList", "items+2", "id", "label", "itemList+2", "id", "label",
                                                        "points+2", "x", "y"}));
    const ScriptFieldCallbackTable* table = GetScriptFieldCallbackTable(kScriptFieldKeySequentialRead);
    const ScriptFieldCommand* items = Find(list, "items");
    EXPECT_EQ(items->operation, table->arrayWrapper);
    EXPECT_EQ(items->descriptor.elementOperation, table->nestedClassRow.array);
    EXPECT_STREQ(items->descriptor.elementClassName, "Item");
    EXPECT_EQ(items->descriptor.valueClass, ScriptingClassOf<Game::Item>());
    const ScriptFieldCommand* intList = Find(list, "intList");
    EXPECT_EQ(intList->operation, table->arrayWrapper);
    EXPECT_EQ(intList->descriptor.valueClass, ScriptingClassOf<int32_t>());
}

TEST_F(ScriptFieldCommandsTest, DepthLimitIsReportedOnceWithTheHierarchy)
{
    const ScriptFieldCommandList list = Build(ScriptingClassOf<Game::ChainRoot>());
    // root at depth 0 and Link0 ... Link6's next get groups; Link7's next (depth 8) is refused; its int still reads.
    size_t groups = 0;
    for (const ScriptFieldCommand& command : list.commands)
        if (command.descriptor.childCount > 0)
            ++groups;
    EXPECT_EQ(groups, 8u);
    EXPECT_EQ(list.depthReported, 1);
    ASSERT_EQ(CountLogged("Serialization depth limit"), 1u);
    const LoggedEntry& entry = Logged().back();
    EXPECT_EQ(entry.mode, kLogModeScriptingWarning);
    EXPECT_EQ(entry.instanceID, 4242) << "the script asset of the declaring class goes with the message";
    EXPECT_EQ(entry.message,
              "Serialization depth limit 7 exceeded at 'Game::Link7.next'. There may be an object composition cycle in one or "
              "more of your serialized classes.\n\nSerialization hierarchy:\n"
              "8: Game::Link7.next\n7: Game::Link6.next\n6: Game::Link5.next\n5: Game::Link4.next\n4: Game::Link3.next\n"
              "3: Game::Link2.next\n2: Game::Link1.next\n1: Game::Link0.next\n0: Game::ChainRoot.root\n");
}

TEST_F(ScriptFieldCommandsTest, CacheBuildsEveryListOnceAndReportsDepthOnce)
{
    SetScriptFieldCallbackTable(kScriptFieldBackendPPtrRemap, nullptr);
    CodeScriptCache* scriptCache = CodeScriptCache::Create(ScriptingClassOf<Game::ChainRoot>());
    const ScriptFieldCommandList* read = GetCachedScriptFieldCommands(scriptCache, kScriptFieldKeySequentialRead);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(GetCachedScriptFieldCommands(scriptCache, kScriptFieldKeySequentialRead), read) << "published once";
    EXPECT_EQ(GetCachedScriptFieldCommands(scriptCache, kScriptFieldKeyPPtrRemap), nullptr) << "no table, no slot";
    EXPECT_EQ(CountLogged("Serialization depth limit"), 1u);
    scriptCache->Release();
    EXPECT_EQ(GetCachedScriptFieldCommands(nullptr, kScriptFieldKeySequentialRead), nullptr);
}

namespace
{
// Stands for the JSON utility's builder: it adds the lists of its two keys.
void ScriptFieldCommandsTestBuilder(ScriptingClassPtr klass, ScriptFieldCommandCache& cache, uint8_t& depthReported)
{
    BuildScriptFieldCommandListForKey(kScriptFieldKeyJsonWrite, klass, cache, depthReported);
    BuildScriptFieldCommandListForKey(kScriptFieldKeyJsonRead, klass, cache, depthReported);
}

void ScriptFieldCommandsTestJsonSingle(const ScriptFieldDescriptor&, ScriptFieldTransferArgs&) {}

// The lists a new cache gets from the built-in backends that have a table.
int ScriptFieldCommandsTestBuiltInLists()
{
    const ScriptFieldCommandKey keys[] = {kScriptFieldKeySequentialRead, kScriptFieldKeySequentialWrite, kScriptFieldKeyTypeTreeBuild,
                                          kScriptFieldKeyPPtrRemap, kScriptFieldKeyTypeTreeRead};
    int count = 0;
    for (ScriptFieldCommandKey key : keys)
        count += GetScriptFieldCallbackTable(key) != nullptr ? 1 : 0;
    return count;
}

// A table with one row (ints) standing for a JSON backend.
ScriptFieldCallbackTable* ScriptFieldCommandsTestJsonTable()
{
    ScriptFieldCallbackTable* table = NUVEX_NEW(ScriptFieldCallbackTable, kMemSerialization)();
    ScriptFieldTypeRow row;
    row.klass = ScriptingClassOf<int32_t>();
    row.single = &ScriptFieldCommandsTestJsonSingle;
    table->AddRow(row);
    return table;
}
}  // namespace

TEST_F(ScriptFieldCommandsTest, RegisteredBuildersAddTheirListsOnce)
{
    SetScriptFieldCallbackTable(kScriptFieldBackendJsonWrite, ScriptFieldCommandsTestJsonTable());
    SetScriptFieldCallbackTable(kScriptFieldBackendJsonRead, ScriptFieldCommandsTestJsonTable());
    RegisterScriptCommandBuilder(&ScriptFieldCommandsTestBuilder);
    RegisterScriptCommandBuilder(&ScriptFieldCommandsTestBuilder);
    const int builtIn = ScriptFieldCommandsTestBuiltInLists();
    ScriptFieldCommandCache* cache = CreateScriptFieldCommandCache(ScriptingClassOf<Game::BaseData>(), 0);
    ASSERT_EQ(cache->usedSlots, builtIn + 2) << "the built-in backends' lists and the builder's two, once";
    EXPECT_EQ(cache->slots[0].key, kScriptFieldKeySequentialRead);
    EXPECT_EQ(cache->slots[builtIn].key, kScriptFieldKeyJsonWrite);
    EXPECT_EQ(cache->slots[builtIn + 1].key, kScriptFieldKeyJsonRead);
    ASSERT_EQ(cache->slots[builtIn + 1].list.commands.size(), 1u);
    EXPECT_EQ(cache->slots[builtIn + 1].list.commands[0].operation, &ScriptFieldCommandsTestJsonSingle);
    DestroyScriptFieldCommandCache(cache);
    EXPECT_TRUE(UnregisterScriptCommandBuilder(&ScriptFieldCommandsTestBuilder));
    EXPECT_FALSE(UnregisterScriptCommandBuilder(&ScriptFieldCommandsTestBuilder));
}

TEST_F(ScriptFieldCommandsTest, ACacheHoldsAtMostNineLists)
{
    ScriptFieldCommandCache* cache = CreateScriptFieldCommandCache(ScriptingClassOf<Game::BaseData>(), 0);
    uint8_t flag = 0;
    int added = 0;
    while (BuildScriptFieldCommandListForKey(kScriptFieldKeySequentialRead, ScriptingClassOf<Game::BaseData>(), *cache, flag))
        ++added;
    EXPECT_EQ(cache->usedSlots, ScriptFieldCommandCache::kSlotCount);
    EXPECT_EQ(added, ScriptFieldCommandCache::kSlotCount - ScriptFieldCommandsTestBuiltInLists());
    DestroyScriptFieldCommandCache(cache);
}

TEST_F(ScriptFieldCommandsTest, TwoThreadsPublishOneCache)
{
    for (int round = 0; round < 8; ++round)
    {
        CodeScriptCache* scriptCache = CodeScriptCache::Create(ScriptingClassOf<Game::Collections>());
        std::atomic<bool> go{false};
        const ScriptFieldCommandList* seen[2] = {nullptr, nullptr};
        auto run = [&](int index) {
            ScriptingThreadAttachIfNeeded();
            while (!go.load())
            {
            }
            seen[index] = GetCachedScriptFieldCommands(scriptCache, kScriptFieldKeySequentialRead);
            ScriptingThreadDetachIfNeeded();
        };
        std::thread a(run, 0);
        std::thread b(run, 1);
        go = true;
        a.join();
        b.join();
        ASSERT_NE(seen[0], nullptr);
        EXPECT_EQ(seen[0], seen[1]) << "both threads use the one published cache";
        scriptCache->Release();
    }
}

TEST_F(ScriptFieldCommandsTest, DisplayNameHasTheNamespaceWhenThereIsOne)
{
    ScriptFieldInfo info;
    info.field = ScriptingClassGetField(ScriptingClassOf<Game::Selection>(), "publicInt");
    info.name = "publicInt";
    char text[128];
    GetScriptFieldDisplayName(info, text, sizeof(text));
    EXPECT_STREQ(text, "Game::Selection.publicInt");
}
