#include "Runtime/Scripting/Serialization/ScriptFieldSequentialWrite.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Serialize/TransferFlags.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldSequentialWriteTest : public ScriptFieldFixture
{
};

Game::Layout* SeqWriteTestLayout()
{
    Game::Layout* layout = ScriptNew<Game::Layout>();
    layout->a = true;
    layout->b = 42;
    layout->c = false;
    layout->letter = u'A';
    layout->text = ScriptingStringNew("abc");
    layout->texts = ScriptNewArray<ScriptingStringPtr>(2);
    (*layout->texts)[0] = ScriptingStringNew("one");
    layout->position = {1, 2, 3};
    for (int i = 0; i < 16; ++i)
        layout->matrix.m[i] = static_cast<float>(i);  // column-major
    layout->mode = Game::ByteMode::On;
    layout->ratio = 0.5;
    layout->big = -9;
    return layout;
}
}  // namespace

TEST_F(ScriptFieldSequentialWriteTest, EveryRowTakesItsWidthAndSmallValuesArePadded)
{
    struct Case
    {
        const char* name;
        int letterCount;  // -1: a null array
    };
    const Case cases[] = {{"null char array", -1}, {"three chars", 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Game::Layout* layout = SeqWriteTestLayout();
        StoredBytes expected;
        expected.Byte(1).Align().Int32(42).Byte(0).Align();  // bool, int after it at the next multiple of 4, bool
        expected.Int16(u'A').Align();                        // 41 00 00 00
        if (c.letterCount < 0)
        {
            expected.Int32(0).Align();
        }
        else
        {
            layout->letters = ScriptNewArray<char16_t>(c.letterCount);
            (*layout->letters)[0] = u'x';
            expected.Int32(3).Int16(u'x').Int16(0).Int16(0).Align();  // 4 + 6 + 2 padding
        }
        expected.Text("abc");                                // 03 00 00 00 61 62 63 00
        expected.Int32(2).Text("one").Text("").Align();      // a null element is an empty string
        expected.Float(1).Float(2).Float(3);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                expected.Float(static_cast<float>(column * 4 + row));  // e00, e01 ... row by row
        expected.Byte(7).Align();
        expected.Double(0.5).Int64(-9);  // 8-byte values are never padded
        EXPECT_EQ(WriteScriptObject(layout, ScriptingClassOf<Game::Layout>()), expected.Get());
        if (c.letterCount < 0)
        {
            EXPECT_EQ(layout->letters, nullptr) << "a null array stays null";
        }
        EXPECT_EQ((*layout->texts)[1], nullptr) << "a null string element stays null";
    }
}

TEST_F(ScriptFieldSequentialWriteTest, ListsWriteTheirCountAndNestedArraysEndWithoutPadding)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingListOf<int32_t>* list = ScriptNew<ScriptingListOf<int32_t>>();
    list->m_Items = ScriptNewArray<int32_t>(8);
    for (int i = 0; i < 8; ++i)
        (*list->m_Items)[i] = i + 1;
    list->m_Size = 3;
    collections->intList = list;
    collections->items = ScriptNewArray<Game::Item*>(2);
    (*collections->items)[0] = ScriptNew<Game::Item>();
    (*collections->items)[0]->id = 5;
    collections->points = ScriptNewArray<Game::Point>(1);
    (*collections->points)[0] = {7, 8};

    StoredBytes expected;
    expected.Int32(0);                            // ints: null
    expected.Int32(3).Int32(1).Int32(2).Int32(3);  // the list's size, not its capacity
    expected.Int32(2).Int32(5).Text("").Int32(0).Text("");  // items: a null element is written as a new one
    expected.Int32(0);                             // itemList: null
    expected.Int32(1).Int32(7).Int32(8);           // points, no padding after nested values
    EXPECT_EQ(WriteScriptObject(collections, ScriptingClassOf<Game::Collections>()), expected.Get());
    EXPECT_EQ(collections->ints, nullptr);
    EXPECT_EQ(collections->itemList, nullptr) << "a null list stays null";
    ASSERT_NE((*collections->items)[1], nullptr) << "the new element is stored into the array";
}

TEST_F(ScriptFieldSequentialWriteTest, StructsInPlaceFixedBuffersAndNewNestedObjects)
{
    Game::Structs* structs = ScriptNew<Game::Structs>();
    structs->outer = {1, {2, {3.0f, 4.0f}}};
    structs->fixedHolder.buffer = {10, {11, 12, 13}};
    StoredBytes expected;
    expected.Int32(1).Int32(2).Float(3).Float(4);
    expected.Int32(0).Text("");                                     // item: null, written as a new default instance
    expected.Int32(4).Int32(10).Int32(11).Int32(12).Int32(13);      // four ints: no padding
    EXPECT_EQ(WriteScriptObject(structs, ScriptingClassOf<Game::Structs>()), expected.Get());
    EXPECT_NE(structs->item, nullptr) << "the new instance is stored into the field";
}

TEST_F(ScriptFieldSequentialWriteTest, FixedBufferOfShortsIsCountElementsAndPadding)
{
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->shortsHolder.buffer = {1, {2, 3}};
    rows->shortsHolder.after = 99;
    const std::vector<uint8_t> bytes = WriteScriptObject(rows, ScriptingClassOf<Game::AllRows>());
    StoredBytes tail;
    tail.Int32(3).Int16(1).Int16(2).Int16(3).Align().Int32(99);  // count, 6 bytes, 2 padding
    tail.Int32(4).Int32(0).Int32(0).Int32(0).Int32(0);           // the fixed ints that follow
    ASSERT_GE(bytes.size(), tail.Get().size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.Get().size()), bytes.end()), tail.Get());
}

TEST_F(ScriptFieldSequentialWriteTest, EngineClassesGoThroughNativeTemporariesAndNullFieldsGetDefaults)
{
    Game::EngineTypes* types = ScriptNew<Game::EngineTypes>();
    const std::vector<uint8_t> bytes = WriteScriptObject(types, ScriptingClassOf<Game::EngineTypes>());
    // Default curve 16, gradient 168, offset 16, style 348, three empty arrays.
    ASSERT_EQ(bytes.size(), 16u + 168u + 16u + 348u + 12u);
    ASSERT_NE(types->curve, nullptr);
    ASSERT_NE(types->gradient, nullptr);
    ASSERT_NE(types->offset, nullptr);
    ASSERT_NE(types->style, nullptr) << "every null engine-class field received a new object";
    EXPECT_EQ(types->styles, nullptr);

    const uint8_t* gradient = bytes.data() + 16;
    float key0[4];
    memcpy(key0, gradient, sizeof(key0));
    EXPECT_EQ(key0[3], 1.0f);
    uint16_t ctime1 = 0;
    memcpy(&ctime1, gradient + 128 + 2, 2);
    EXPECT_EQ(ctime1, 65535);
    int32_t mode = -1;
    memcpy(&mode, gradient + 160, 4);
    EXPECT_EQ(mode, 0) << "the mode follows the key times";
    EXPECT_EQ(gradient[164], 2) << "then the colour key count";
    EXPECT_EQ(gradient[165], 2) << "and the alpha key count";

    // A filled curve and an array with a null element.
    types->curve->Peer()->AddKey(Keyframe(0.5f, 2.0f));
    types->offset->Peer()->left = -3;
    types->offsets = ScriptNewArray<Engine::RectOffset*>(2);
    (*types->offsets)[1] = ScriptNew<Engine::RectOffset>();
    (*types->offsets)[1]->Construct();
    (*types->offsets)[1]->Peer()->bottom = 6;
    const std::vector<uint8_t> filled = WriteScriptObject(types, ScriptingClassOf<Game::EngineTypes>());
    ASSERT_EQ(filled.size(), bytes.size() + 28u + 32u);
    int32_t keyCount = 0;
    float keyValue = 0;
    memcpy(&keyCount, filled.data(), 4);
    memcpy(&keyValue, filled.data() + 8, 4);
    EXPECT_EQ(keyCount, 1);
    EXPECT_EQ(keyValue, 2.0f);
    StoredBytes offsets;
    offsets.Int32(2).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Int32(6);
    const size_t offsetsAt = 44 + 168 + 16 + 348 + 4;
    ASSERT_GE(filled.size(), offsetsAt + offsets.Get().size());
    EXPECT_EQ(std::vector<uint8_t>(filled.begin() + offsetsAt, filled.begin() + offsetsAt + offsets.Get().size()), offsets.Get())
        << "a null element is written as zero offsets";
    int32_t left = 0;
    memcpy(&left, filled.data() + 44 + 168, 4);
    EXPECT_EQ(left, -3);
}

TEST_F(ScriptFieldSequentialWriteTest, OnBeforeSerializeRunsOnceBeforeTheFirstFieldAndNeverUnderFlag0x80)
{
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    outer->value = 2;
    StoredBytes expected;
    expected.Int32(0).Int32(2);
    EXPECT_EQ(WriteScriptObject(outer, ScriptingClassOf<Game::OuterCallbacks>()), expected.Get());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer before", "inner before"})) << "OnAfterDeserialize never runs on writing";
    Calls().clear();
    WriteScriptObject(outer, ScriptingClassOf<Game::OuterCallbacks>(), nullptr, kTransferNoScriptSerializationCallbacks);
    EXPECT_TRUE(Calls().empty());
}

namespace
{
// Maps instance ID n to file 1, path 100 + n.
class SeqWriteTestPersistentManager : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        out.fileID = instanceID != 0 ? 1 : 0;
        out.pathID = instanceID != 0 ? 100 + instanceID : 0;
    }
};

class ScriptFieldSequentialWriteReferenceTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        InstallScriptFieldTables();
    }
    void TearDown() override
    {
        UninstallScriptFieldTables();
        objecttests::ObjectModelTest::TearDown();
    }
};
}  // namespace

TEST_F(ScriptFieldSequentialWriteReferenceTest, ReferencesAreFileAndPathIDsOrInstanceIDs)
{
    GameObject* native = Make<GameObject>();
    Engine::Texture* wrapper = ScriptNew<Engine::Texture>();
    wrapper->m_CachedPtr = native;
    native->SetCachedScriptingObject(wrapper);
    Engine::Texture* destroyed = ScriptNew<Engine::Texture>();  // its native object is gone
    const int32_t id = native->GetInstanceID();

    Game::References* references = ScriptNew<Game::References>();
    references->texture = wrapper;
    references->textures = ScriptNewArray<Engine::Texture*>(3);
    (*references->textures)[0] = destroyed;
    (*references->textures)[2] = wrapper;

    StoredBytes plain;
    plain.Reference(id).Int32(3).Reference(0).Reference(0).Reference(id).Align();
    EXPECT_EQ(WriteScriptObject(references, ScriptingClassOf<Game::References>()), plain.Get());

    SeqWriteTestPersistentManager manager;
    SetPersistentManager(&manager);
    StoredBytes fromFile;
    fromFile.Reference(1, 100 + id).Int32(3).Reference(0).Reference(0).Reference(1, 100 + id).Align();
    EXPECT_EQ(WriteScriptObject(references, ScriptingClassOf<Game::References>(), nullptr, kTransferFromSerializedFile),
              fromFile.Get());
    SetPersistentManager(nullptr);

    references->texture = nullptr;
    references->textures = nullptr;
    StoredBytes empty;
    empty.Reference(0).Int32(0);
    EXPECT_EQ(WriteScriptObject(references, ScriptingClassOf<Game::References>()), empty.Get()) << "null is twelve zero bytes";
}
