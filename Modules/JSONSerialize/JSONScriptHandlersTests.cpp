#include "Modules/JSONSerialize/JsonUtility.h"

#include <string>
#include "Modules/JSONSerialize/JSONRead.h"
#include "Modules/JSONSerialize/JSONWrite.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"

using namespace ScriptFieldTest;

namespace JSONHandlersTestClasses
{
// Its constructor raises; the instance is still used.
class Throwing : public ScriptingObject
{
public:
    int32_t value;
    void Construct()
    {
        value = 3;
        ScriptingRaiseException(ScriptingCreateArgumentException("%s", "constructor failed"));
    }
};
class Abstract : public ScriptingObject
{
public:
    int32_t value;
    virtual void Shape() = 0;
};
}  // namespace JSONHandlersTestClasses

NUVEX_SCRIPT_CLASS(JSONHandlersTestClasses::Throwing, ScriptingObject, "ScriptFieldTest.Game.dll", "Game", "JsonThrowing",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JSONHandlersTestClasses::Throwing, value);
NUVEX_SCRIPT_CLASS(JSONHandlersTestClasses::Abstract, ScriptingObject, "ScriptFieldTest.Game.dll", "Game", "JsonAbstract",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(JSONHandlersTestClasses::Abstract, value);

namespace
{
class JSONScriptHandlersTest : public ScriptFieldFixture
{
protected:
    void SetUp() override
    {
        ScriptFieldFixture::SetUp();
        BuildJSONTransferBackends();
    }

    template<class T>
    static std::string ToJson(T* object, bool pretty = false)
    {
        ScriptingStringPtr text = ToJsonInternal(object, pretty);
        return ScriptingStringToUtf8(text);
    }

    template<class T>
    static T* FromJson(const char* text, T* overwrite)
    {
        return static_cast<T*>(FromJsonInternal(ScriptingStringNew(text), overwrite, nullptr));
    }

    // The message of the exception `call` raises ("" when none).
    template<class F>
    static std::string RaisedMessage(F call)
    {
        try
        {
            call();
        }
        catch (const ScriptingManagedException& raised)
        {
            return ScriptingExceptionGetMessage(raised.GetException());
        }
        return "";
    }
};

Game::Layout* JSONHandlersTestLayout()
{
    Game::Layout* layout = ScriptNew<Game::Layout>();
    layout->a = true;
    layout->b = 42;
    layout->c = false;
    layout->letter = u'A';
    layout->position = {1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 16; ++i)
        layout->matrix.m[i] = 0.0f;
    layout->matrix.m[12] = 7.0f;  // row 0, column 3
    layout->mode = Game::ByteMode::On;
    layout->ratio = 0.5;
    layout->big = -9;
    return layout;
}
}  // namespace

TEST_F(JSONScriptHandlersTest, WritesEveryFieldKindInOrder)
{
    Game::Layout* layout = JSONHandlersTestLayout();
    const std::string text = ToJson(layout);
    EXPECT_EQ(
        "{\"a\":true,\"b\":42,\"c\":false,\"letter\":65,\"letters\":[],\"text\":\"\",\"texts\":[],"
        "\"position\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},"
        "\"matrix\":{\"e00\":0.0,\"e01\":0.0,\"e02\":0.0,\"e03\":7.0,\"e10\":0.0,\"e11\":0.0,\"e12\":0.0,\"e13\":0.0,"
        "\"e20\":0.0,\"e21\":0.0,\"e22\":0.0,\"e23\":0.0,\"e30\":0.0,\"e31\":0.0,\"e32\":0.0,\"e33\":0.0},"
        "\"mode\":7,\"ratio\":0.5,\"big\":-9}",
        text);
    EXPECT_EQ(nullptr, layout->letters) << "writing leaves null arrays null";
}

TEST_F(JSONScriptHandlersTest, PrettyTextOfOneIntIsThreeLines)
{
    Game::Plain* plain = ScriptNew<Game::Plain>();
    plain->value = 1;
    EXPECT_EQ("{\n    \"value\": 1\n}", ToJson(plain, true));
    Game::SelfObject* none = ScriptNew<Game::SelfObject>();
    EXPECT_EQ("{\n    \"other\": {\n        \"m_FileID\": 0,\n        \"m_PathID\": 0\n    }\n}", ToJson(none, true));
}

TEST_F(JSONScriptHandlersTest, ReadsScalarsByTheConversionTable)
{
    Game::Layout* layout = JSONHandlersTestLayout();
    Game::Layout* same = FromJson("{\"a\": \"false\", \"b\": \"12abc\", \"c\": 2, \"letter\": \"A\", \"text\": 12, "
                                  "\"position\": {\"y\": 5}, \"matrix\": {\"e03\": 9}, \"mode\": 0, \"big\": \"-5\"}",
                                  layout);
    EXPECT_EQ(layout, same);
    EXPECT_FALSE(layout->a);
    EXPECT_EQ(12, layout->b);
    uint8_t stored;
    std::memcpy(&stored, &layout->c, 1);
    EXPECT_EQ(2, stored) << "a number into a bool stores its byte";
    EXPECT_EQ(0, layout->letter) << "strings are parsed as decimal numbers";
    EXPECT_EQ("12", ScriptingStringToUtf8(layout->text));
    EXPECT_EQ(1.0f, layout->position.x);
    EXPECT_EQ(5.0f, layout->position.y);
    EXPECT_EQ(9.0f, layout->matrix.m[12]);
    EXPECT_EQ(Game::ByteMode::Off, layout->mode);
    EXPECT_EQ(0.5, layout->ratio) << "missing members keep their values";
    EXPECT_EQ(-5, layout->big);
}

TEST_F(JSONScriptHandlersTest, ArraysAreReusedAtTheSameLengthAndReplacedOtherwise)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingArrayOf<int32_t>* three = ScriptNewArray<int32_t>(3);
    collections->ints = three;
    FromJson("{\"ints\": [1, 2, 3], \"intList\": [5, 6]}", collections);
    EXPECT_EQ(three, collections->ints);
    EXPECT_EQ(3, (*three)[2]);
    ASSERT_NE(nullptr, collections->intList);
    EXPECT_EQ(2, collections->intList->m_Size);
    EXPECT_EQ(6, (*collections->intList->m_Items)[1]);

    ScriptingArrayOf<int32_t>* two = ScriptNewArray<int32_t>(2);
    collections->ints = two;
    FromJson("{\"ints\": [1, 2, 3]}", collections);
    EXPECT_NE(two, collections->ints);
    EXPECT_EQ(3, collections->ints->Length());

    FromJson("{\"ints\": 5}", collections);
    EXPECT_EQ(1u, CountLogged("Unexpected node type."));
    ASSERT_NE(nullptr, collections->ints);
    EXPECT_EQ(0, collections->ints->Length()) << "a wrong node type leaves an empty array";
    collections->ints = three;
    FromJson("{}", collections);
    EXPECT_EQ(three, collections->ints) << "an absent member keeps the array";
    FromJson("{\"ints\": null}", collections);
    EXPECT_EQ(0, collections->ints->Length());
}

TEST_F(JSONScriptHandlersTest, ListsWriteTheirCountNotTheirCapacity)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingListOf<int32_t>* list = ScriptNew<ScriptingListOf<int32_t>>();
    list->m_Items = ScriptNewArray<int32_t>(4);
    (*list->m_Items)[0] = 5;
    (*list->m_Items)[1] = 6;
    list->m_Size = 2;
    collections->intList = list;
    EXPECT_NE(std::string::npos, ToJson(collections).find("\"intList\":[5,6]"));
}

TEST_F(JSONScriptHandlersTest, NestedClassesAndStructsAreObjects)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingArrayOf<Game::Point>* points = ScriptNewArray<Game::Point>(1);
    (*points)[0] = {3, 4};
    collections->points = points;
    ScriptingArrayOf<Game::Item*>* items = ScriptNewArray<Game::Item*>(2);
    collections->items = items;
    const std::string text = ToJson(collections);
    EXPECT_NE(std::string::npos, text.find("\"items\":[{\"id\":0,\"label\":\"\"},{\"id\":0,\"label\":\"\"}]"));
    EXPECT_NE(std::string::npos, text.find("\"points\":[{\"x\":3,\"y\":4}]"));
    EXPECT_NE(nullptr, (*items)[0]) << "writing stores new objects for null elements";

    FromJson("{\"items\": [{\"id\": 5, \"label\": \"five\"}], \"points\": [{\"y\": 9}, {\"x\": 1}]}", collections);
    ASSERT_EQ(1, collections->items->Length());
    EXPECT_EQ(5, (*collections->items)[0]->id);
    EXPECT_EQ("five", ScriptingStringToUtf8((*collections->items)[0]->label));
    ASSERT_EQ(2, collections->points->Length());
    EXPECT_EQ(9, (*collections->points)[0].y);
    EXPECT_EQ(1, (*collections->points)[1].x);

    Game::Structs* structs = ScriptNew<Game::Structs>();
    EXPECT_EQ(nullptr, structs->item);
    FromJson("{}", structs);
    EXPECT_NE(nullptr, structs->item) << "reading creates null nested class objects";
    FromJson("{\"outer\": {\"inner\": {\"a\": 3, \"offset\": {\"x\": 2}}}, \"item\": {\"id\": 8}}", structs);
    EXPECT_EQ(3, structs->outer.inner.a);
    EXPECT_EQ(2.0f, structs->outer.inner.offset.x);
    EXPECT_EQ(8, structs->item->id);
}

TEST_F(JSONScriptHandlersTest, FixedBuffersAreReadPartly)
{
    Game::Structs* structs = ScriptNew<Game::Structs>();
    structs->fixedHolder.buffer.FixedElementField = 1;
    structs->fixedHolder.buffer.rest[0] = 2;
    structs->fixedHolder.buffer.rest[1] = 3;
    structs->fixedHolder.buffer.rest[2] = 4;
    EXPECT_NE(std::string::npos, ToJson(structs).find("\"fixedHolder\":{\"buffer\":[1,2,3,4]}"));
    FromJson("{\"fixedHolder\": {\"buffer\": [9]}}", structs);
    EXPECT_EQ(9, structs->fixedHolder.buffer.FixedElementField);
    EXPECT_EQ(2, structs->fixedHolder.buffer.rest[0]);
    FromJson("{\"fixedHolder\": {\"buffer\": [5, 6, 7, 8, 9, 10]}}", structs);
    EXPECT_EQ(8, structs->fixedHolder.buffer.rest[2]);
}

TEST_F(JSONScriptHandlersTest, ReferencesAreFileAndPathIDsResolvedOnlyToTheFieldsClass)
{
    Game::References* references = ScriptNew<Game::References>();
    EXPECT_EQ("{\"texture\":{\"m_FileID\":0,\"m_PathID\":0},\"textures\":[]}", ToJson(references));
    FromJson("{\"texture\": {\"m_FileID\": 0, \"m_PathID\": 0}, \"textures\": [{\"m_FileID\": 12345}, {}]}", references);
    EXPECT_EQ(nullptr, references->texture);
    ASSERT_NE(nullptr, references->textures);
    ASSERT_EQ(2, references->textures->Length());
    EXPECT_EQ(nullptr, (*references->textures)[0]) << "an unknown instance ID gives null";
}

TEST_F(JSONScriptHandlersTest, WrappedValuesReadIntoFreshValues)
{
    Game::EngineTypes* types = ScriptNew<Game::EngineTypes>();
    const std::string text = ToJson(types);
    EXPECT_EQ(0u, text.find("{\"curve\":{\"serializedVersion\":\"2\",\"m_Curve\":[],\"m_PreInfinity\":2,\"m_PostInfinity\":2,"
                            "\"m_RotationOrder\":4},\"gradient\":{\"serializedVersion\":\"2\",\"key0\":"));
    EXPECT_EQ(nullptr, types->curve) << "a null wrapper is written from a default object that is not stored";

    FromJson("{\"curve\": {\"m_Curve\": [{\"time\": 0, \"value\": 1}, {\"time\": 1, \"value\": 3}], \"m_PreInfinity\": 1},"
             " \"curves\": [{}, {\"m_PostInfinity\": 8}]}",
             types);
    ASSERT_NE(nullptr, types->curve);
    EXPECT_EQ(2, types->curve->Peer()->GetKeyCount());
    EXPECT_EQ(1, types->curve->Peer()->GetPreInfinity());
    ASSERT_NE(nullptr, types->curves);
    ASSERT_EQ(2, types->curves->Length());
    EXPECT_EQ(8, (*types->curves)[1]->Peer()->GetPostInfinity());
    FromJson("{\"curve\": {}}", types);
    EXPECT_EQ(0, types->curve->Peer()->GetKeyCount()) << "a missing member takes the fresh default";
    EXPECT_EQ(2, types->curve->Peer()->GetPreInfinity());
}

TEST_F(JSONScriptHandlersTest, CallbacksRunFirstOnWriteAndLastOnRead)
{
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    outer->value = 3;
    ToJson(outer);
    ASSERT_EQ(2u, Calls().size());
    EXPECT_EQ("outer before", Calls()[0]);
    EXPECT_EQ("inner before", Calls()[1]);
    Calls().clear();
    FromJson("{\"value\": 4, \"inner\": {\"value\": 5}}", outer);
    ASSERT_EQ(2u, Calls().size());
    EXPECT_EQ("inner after 5", Calls()[0]);
    EXPECT_EQ("outer after 4", Calls()[1]);

    Calls().clear();
    JSONWriteTransfer writer(0x80);
    JSONWriteTransfer::TransferScriptObject(writer, outer, ScriptingClassOf<Game::OuterCallbacks>(), nullptr);
    JSONReadTransfer reader("{\"value\": 1}", 0x80, kMemDefault);
    JSONReadTransfer::TransferScriptObject(reader, outer, ScriptingClassOf<Game::OuterCallbacks>(), nullptr);
    EXPECT_TRUE(Calls().empty()) << "transfer flag 0x80 turns callbacks off";
    EXPECT_EQ(1, outer->value);
}

TEST_F(JSONScriptHandlersTest, ToJsonOfNullRaisesForTheParameterObj)
{
    try
    {
        ToJsonInternal(nullptr, false);
        FAIL() << "no exception";
    }
    catch (const ScriptingManagedException& raised)
    {
        ScriptingExceptionObject* exception = static_cast<ScriptingExceptionObject*>(raised.GetException());
        EXPECT_STREQ("ArgumentNullException", ScriptingClassGetName(ScriptingObjectGetClass(exception)));
        EXPECT_EQ("obj", ScriptingStringToUtf8(exception->m_ParamName));
    }
}

TEST_F(JSONScriptHandlersTest, ParseErrorsRaiseArgumentExceptionsAndLeaveTheObject)
{
    Game::Plain* plain = ScriptNew<Game::Plain>();
    plain->value = 7;
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{\"value\":1,}", "JSON parse error: Missing a name for object member."},
        {"{} {}", "JSON parse error: The document root must not follow by other values."},
        {"[]", "JSON must represent an object type."},
        {"", "JSON parse error: The document is empty."},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.message, RaisedMessage([&] { FromJson(c.text, plain); })) << c.text;
        EXPECT_EQ(7, plain->value);
    }
    EXPECT_EQ("JSON parse error: The document is empty.",
              RaisedMessage([] { FromJsonInternal(nullptr, nullptr, nullptr); }));
}

TEST_F(JSONScriptHandlersTest, NewInstancesAreCreatedFromTheClass)
{
    core::string error;
    char empty[] = "{}";
    ScriptingObjectPtr created = DeserializeJsonIntoNewObject(empty, ScriptingClassOf<Game::Plain>(), error);
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(error.empty());
    char text[] = "{\"value\": 5}";
    Game::Plain* plain = static_cast<Game::Plain*>(DeserializeJsonIntoNewObject(text, ScriptingClassOf<Game::Plain>(), error));
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(5, plain->value);
    char again[] = "{\"value\": 5}";
    EXPECT_EQ(nullptr, DeserializeJsonIntoNewObject(again, nullptr, error)) << "no class, no instance";
    char abstractText[] = "{\"value\": 1}";
    EXPECT_EQ(nullptr, DeserializeJsonIntoNewObject(abstractText, ScriptingClassOf<JSONHandlersTestClasses::Abstract>(), error));
    char throwingText[] = "{\"value\": 9}";
    auto* throwing = static_cast<JSONHandlersTestClasses::Throwing*>(
        DeserializeJsonIntoNewObject(throwingText, ScriptingClassOf<JSONHandlersTestClasses::Throwing>(), error));
    ASSERT_NE(nullptr, throwing) << "a constructor's exception is logged and the instance used";
    EXPECT_EQ(9, throwing->value);
    EXPECT_LE(1u, Logged().size());
    char interfaceText[] = "{}";
    EXPECT_EQ(nullptr, DeserializeJsonIntoNewObject(interfaceText, ScriptingClassOf<Engine::ISerializationCallbackReceiver>(), error));
    EXPECT_TRUE(error.empty());
}

TEST_F(JSONScriptHandlersTest, RoundTripGivesTheSameValues)
{
    Game::Layout* layout = JSONHandlersTestLayout();
    layout->text = ScriptingStringNew("quote \" and \\ and \n");
    const std::string text = ToJson(layout);
    Game::Layout* back = ScriptNew<Game::Layout>();
    FromJson(text.c_str(), back);
    EXPECT_EQ(ToJson(back), text);
}

TEST(JSONSerializeModule, HooksRegisterAndRemoveTheBackends)
{
    GlobalCallbacks& callbacks = GetGlobalCallbacks();
    const size_t before = callbacks.scriptingTypesLoaded.GetCount();
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    const size_t initializers = registry.initializeCallbacks.GetCount();
    RegisterJSONSerializeModule();
    ASSERT_EQ(initializers + 1, registry.initializeCallbacks.GetCount());
    registry.initializeCallbacks.Invoke();
    EXPECT_EQ(before + 1, callbacks.scriptingTypesLoaded.GetCount());
    callbacks.scriptingTypesLoaded.Invoke();
    EXPECT_NE(nullptr, GetScriptFieldCallbackTable(kScriptFieldKeyJsonRead));
    EXPECT_NE(nullptr, GetScriptFieldCallbackTable(kScriptFieldKeyJsonWrite));
    registry.cleanupCallbacks.Invoke();
    EXPECT_EQ(before, callbacks.scriptingTypesLoaded.GetCount());
    EXPECT_EQ(nullptr, GetScriptFieldCallbackTable(kScriptFieldKeyJsonRead));
    EXPECT_EQ(nullptr, GetScriptFieldCallbackTable(kScriptFieldKeyJsonWrite));
}
