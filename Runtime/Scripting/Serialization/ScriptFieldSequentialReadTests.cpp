#include "Runtime/Scripting/Serialization/ScriptFieldSequentialRead.h"

#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Serialize/TransferFlags.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldSequentialReadTest : public ScriptFieldFixture
{
};

std::string SeqReadTestUtf8(ScriptingStringPtr string)
{
    return ScriptingStringToUtf8(string);
}
}  // namespace

TEST_F(ScriptFieldSequentialReadTest, StreamLayoutPerRow)
{
    StoredBytes bytes;
    bytes.Byte(1).Align().Int32(42).Byte(2).Align();                 // bool a, int b, bool c (any non-zero is true)
    bytes.Int16(u'x').Align();                                       // char: 2 bytes, 2 padding
    bytes.Int32(3).Int16(u'a').Int16(u'b').Int16(u'c').Align();      // char[3]: 4 + 6 + 2 padding
    bytes.Text("hello");
    bytes.Int32(2).Text("one").Text("").Align();                     // string[]
    bytes.Float(1).Float(2).Float(3);                                // Vector3
    for (int i = 0; i < 16; ++i)
        bytes.Float(static_cast<float>(i));                          // Matrix4x4 row by row
    bytes.Byte(7).Align();                                           // byte enum
    bytes.Double(0.5).Int64(-9);
    Game::Layout* layout = ScriptNew<Game::Layout>();
    const uint64_t end = ReadScriptObject(bytes.Get(), layout, ScriptingClassOf<Game::Layout>());
    EXPECT_EQ(end, bytes.Get().size()) << "every field took exactly its bytes";
    EXPECT_TRUE(layout->a);
    EXPECT_EQ(layout->b, 42);
    EXPECT_TRUE(layout->c);
    EXPECT_EQ(layout->letter, u'x');
    ASSERT_NE(layout->letters, nullptr);
    ASSERT_EQ(layout->letters->Length(), 3);
    EXPECT_EQ((*layout->letters)[2], u'c');
    EXPECT_EQ(SeqReadTestUtf8(layout->text), "hello");
    ASSERT_NE(layout->texts, nullptr);
    ASSERT_EQ(layout->texts->Length(), 2);
    EXPECT_EQ(SeqReadTestUtf8((*layout->texts)[0]), "one");
    ASSERT_NE((*layout->texts)[1], nullptr) << "an empty stored string is an empty string, not null";
    EXPECT_EQ(ScriptingStringLength((*layout->texts)[1]), 0);
    EXPECT_EQ(layout->position.z, 3.0f);
    EXPECT_EQ(layout->matrix.m[1], 4.0f) << "e10 (stored fifth) is the second value of the column-major matrix";
    EXPECT_EQ(layout->matrix.m[4], 1.0f);
    EXPECT_EQ(layout->mode, Game::ByteMode::On);
    EXPECT_EQ(layout->ratio, 0.5);
    EXPECT_EQ(layout->big, -9);
}

TEST_F(ScriptFieldSequentialReadTest, StringsStopAtTheirFirstZeroByte)
{
    StoredBytes bytes;
    bytes.Byte(0).Align().Int32(0).Byte(0).Align().Int16(0).Align().Int32(0);
    const char text[] = {'a', 'b', '\0', 'c'};
    bytes.Int32(4).Raw(text, 4).Align();
    Game::Layout* layout = ScriptNew<Game::Layout>();
    ReadScriptObject(bytes.Get(), layout, ScriptingClassOf<Game::Layout>());
    EXPECT_EQ(SeqReadTestUtf8(layout->text), "ab");
}

TEST_F(ScriptFieldSequentialReadTest, ArraysAreKeptWhenTheCountMatches)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingArrayOf<int32_t>* three = ScriptNewArray<int32_t>(3);
    collections->ints = three;
    StoredBytes bytes;
    bytes.Int32(3).Int32(7).Int32(8).Int32(9);
    ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
    EXPECT_EQ(collections->ints, three);
    EXPECT_EQ((*three)[2], 9);

    ScriptingArrayOf<int32_t>* five = ScriptNewArray<int32_t>(5);
    collections->ints = five;
    ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
    ASSERT_NE(collections->ints, five);
    EXPECT_EQ(collections->ints->Length(), 3);
    EXPECT_EQ((*collections->ints)[0], 7);
}

TEST_F(ScriptFieldSequentialReadTest, ListsTakeTheirCountAndKeepALongerItemArray)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    StoredBytes bytes;
    bytes.Int32(0).Int32(2).Int32(5).Int32(6);  // ints empty, intList {5, 6}
    ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
    ASSERT_NE(collections->ints, nullptr) << "a read always leaves an array";
    EXPECT_EQ(collections->ints->Length(), 0);
    ASSERT_NE(collections->intList, nullptr) << "a new list is stored";
    EXPECT_EQ(collections->intList->m_Size, 2);
    ASSERT_NE(collections->intList->m_Items, nullptr);
    EXPECT_EQ(collections->intList->m_Items->Length(), 2);

    ScriptingListOf<int32_t>* list = ScriptNew<ScriptingListOf<int32_t>>();
    ScriptingArrayOf<int32_t>* four = ScriptNewArray<int32_t>(4);
    list->m_Items = four;
    list->m_Size = 2;
    collections->intList = list;
    ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
    EXPECT_EQ(collections->intList, list);
    EXPECT_EQ(list->m_Items, four) << "the count did not change";
    EXPECT_EQ((*four)[1], 6);
}

TEST_F(ScriptFieldSequentialReadTest, NestedClassArraysReuseElementsAndCreateMissingOnes)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingArrayOf<Game::Item*>* items = ScriptNewArray<Game::Item*>(3);
    Game::Item* first = ScriptNew<Game::Item>();
    Game::Item* third = ScriptNew<Game::Item>();
    (*items)[0] = first;
    (*items)[2] = third;
    collections->items = items;
    StoredBytes bytes;
    bytes.Int32(0).Int32(0);  // ints, intList
    bytes.Int32(3).Int32(10).Text("a").Int32(11).Text("b").Int32(12).Text("c");
    bytes.Int32(0);            // itemList
    bytes.Int32(2).Int32(1).Int32(2).Int32(3).Int32(4);  // points (structs in place)
    ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
    ASSERT_EQ(collections->items, items);
    EXPECT_EQ((*items)[0], first);
    EXPECT_EQ((*items)[2], third);
    ASSERT_NE((*items)[1], nullptr);
    EXPECT_EQ((*items)[1]->id, 11);
    EXPECT_EQ(SeqReadTestUtf8((*items)[1]->label), "b");
    EXPECT_EQ(first->id, 10);
    ASSERT_NE(collections->points, nullptr);
    EXPECT_EQ((*collections->points)[1].y, 4);
}

TEST_F(ScriptFieldSequentialReadTest, BadCountsAreRefusedAndLeaveTheField)
{
    struct Case
    {
        const char* name;
        int32_t count;
    };
    const Case cases[] = {{"negative", -1}, {"larger than the data", 1000}, {"overflowing", 0x7FFFFFFF}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Logged().clear();
        Game::Collections* collections = ScriptNew<Game::Collections>();
        ScriptingArrayOf<int32_t>* kept = ScriptNewArray<int32_t>(2);
        collections->ints = kept;
        StoredBytes bytes;
        bytes.Int32(c.count).Int32(1).Int32(2);
        ReadScriptObject(bytes.Get(), collections, ScriptingClassOf<Game::Collections>());
        EXPECT_EQ(collections->ints, kept);
        EXPECT_EQ((*kept)[0], 0) << "nothing was read for the bad count";
        EXPECT_EQ(CountLogged("Invalid stored count"), 1u);
        Logged().clear();

        Game::Layout* layout = ScriptNew<Game::Layout>();
        ScriptingStringPtr before = ScriptingStringNew("before");
        layout->text = before;
        StoredBytes text;
        text.Byte(0).Align().Int32(0).Byte(0).Align().Int16(0).Align().Int32(0).Int32(c.count);
        ReadScriptObject(text.Get(), layout, ScriptingClassOf<Game::Layout>());
        EXPECT_EQ(layout->text, before);
        EXPECT_GE(CountLogged("Invalid stored count"), 1u);
    }
}

TEST_F(ScriptFieldSequentialReadTest, StructsReadInPlaceAndNullClassFieldsAreCreated)
{
    Game::Structs* structs = ScriptNew<Game::Structs>();
    structs->fixedHolder.buffer.rest[1] = 77;
    structs->fixedHolder.buffer.rest[2] = 78;
    StoredBytes bytes;
    bytes.Int32(1).Int32(2).Float(3).Float(4);  // outer.before, outer.inner.a, inner.offset
    bytes.Int32(5).Text("item");                // item
    bytes.Int32(2).Int32(20).Int32(21);         // fixed buffer: two stored of four
    ReadScriptObject(bytes.Get(), structs, ScriptingClassOf<Game::Structs>());
    EXPECT_EQ(structs->outer.before, 1);
    EXPECT_EQ(structs->outer.inner.a, 2);
    EXPECT_EQ(structs->outer.inner.offset.y, 4.0f);
    ASSERT_NE(structs->item, nullptr);
    EXPECT_EQ(structs->item->id, 5);
    EXPECT_EQ(structs->fixedHolder.buffer.FixedElementField, 20);
    EXPECT_EQ(structs->fixedHolder.buffer.rest[0], 21);
    EXPECT_EQ(structs->fixedHolder.buffer.rest[1], 77) << "missing elements keep their values";
    EXPECT_EQ(structs->fixedHolder.buffer.rest[2], 78);

    StoredBytes six;
    six.Int32(0).Int32(0).Float(0).Float(0).Int32(0).Text("");
    six.Int32(6).Int32(1).Int32(2).Int32(3).Int32(4).Int32(5).Int32(6);
    const uint64_t end = ReadScriptObject(six.Get(), structs, ScriptingClassOf<Game::Structs>());
    EXPECT_EQ(end, six.Get().size()) << "extra stored elements are skipped";
    EXPECT_EQ(structs->fixedHolder.buffer.rest[2], 4);
}

TEST_F(ScriptFieldSequentialReadTest, OnAfterDeserializeRunsAfterNestedGroupsAndNeverUnderFlag0x80)
{
    StoredBytes bytes;
    bytes.Int32(1).Int32(2);  // inner.value, value
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    ReadScriptObject(bytes.Get(), outer, ScriptingClassOf<Game::OuterCallbacks>());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"inner after 1", "outer after 2"})) << "OnBeforeSerialize never runs on reading";
    Calls().clear();
    ReadScriptObject(bytes.Get(), outer, ScriptingClassOf<Game::OuterCallbacks>(), nullptr, kTransferNoScriptSerializationCallbacks);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ScriptFieldSequentialReadTest, ReferencesToInstanceIDZeroAreNull)
{
    Game::References* references = ScriptNew<Game::References>();
    references->texture = ScriptNew<Engine::Texture>();
    StoredBytes bytes;
    bytes.Reference(0).Int32(2).Reference(0).Reference(0).Align();
    const uint64_t end = ReadScriptObject(bytes.Get(), references, ScriptingClassOf<Game::References>());
    EXPECT_EQ(end, bytes.Get().size());
    EXPECT_EQ(references->texture, nullptr);
    ASSERT_NE(references->textures, nullptr);
    EXPECT_EQ(references->textures->Length(), 2);
    EXPECT_EQ((*references->textures)[0], nullptr);
}

TEST_F(ScriptFieldSequentialReadTest, ReadsThroughTheClassCacheMatchTemporaryLists)
{
    CodeScriptCache* cache = CodeScriptCache::Create(ScriptingClassOf<Game::Layout>());
    StoredBytes bytes;
    bytes.Byte(1).Align().Int32(5).Byte(0).Align().Int16(u'q').Align().Int32(0).Text("cached");
    Game::Layout* layout = ScriptNew<Game::Layout>();
    ReadScriptObject(bytes.Get(), layout, ScriptingClassOf<Game::Layout>(), cache);
    EXPECT_NE(cache->GetFieldCommandCache(), nullptr);
    EXPECT_EQ(layout->b, 5);
    EXPECT_EQ(layout->letter, u'q');
    EXPECT_EQ(SeqReadTestUtf8(layout->text), "cached");
    cache->Release();
}
