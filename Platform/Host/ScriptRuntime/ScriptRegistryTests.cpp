#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"
#include "Runtime/Logging/LogAssert.h"

using namespace TestGame;
using namespace ScriptTest;

// The registrations every test of this executable shares.
NUVEX_SCRIPT_CLASS(TestEngine::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(TestEngine::Object, m_CachedPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(TestEngine::Object, m_InstanceID, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(TestEngine::NuvexException, ScriptingExceptionObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexException");
NUVEX_SCRIPT_CLASS(TestEngine::SerializeField, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializeField");
NUVEX_SCRIPT_CLASS(TestEngine::TooltipAttribute, TestEngine::SerializeField, "NuvexEngine.CoreModule.dll", "NuvexEngine", "TooltipAttribute");
NUVEX_SCRIPT_CLASS(TestEngine::UnusedAttribute, ScriptingAttribute, "NuvexEngine.CoreModule.dll", "NuvexEngine", "UnusedAttribute");

NUVEX_SCRIPT_STRUCT(Vector3, "Assembly-CSharp.dll", "Game", "Vector3", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Vector3, x);
NUVEX_SCRIPT_FIELD(Vector3, y);
NUVEX_SCRIPT_FIELD(Vector3, z);
NUVEX_SCRIPT_METHOD(Vector3, Sum);
NUVEX_SCRIPT_METHOD(Vector3, Scale);
NUVEX_SCRIPT_ENUM(Mode, "Assembly-CSharp.dll", "Game", "Mode");
NUVEX_SCRIPT_ENUM(BigMode, "Assembly-CSharp.dll", "Game", "BigMode");
NUVEX_SCRIPT_INTERFACE(IHittable, "Assembly-CSharp.dll", "Game", "IHittable");
NUVEX_SCRIPT_METHOD(IHittable, Hit);

NUVEX_SCRIPT_CLASS(Actor, TestEngine::Object, "Assembly-CSharp.dll", "Game", "Actor", kScriptingClassSerializable);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(Actor, TestEngine::TooltipAttribute);
NUVEX_SCRIPT_FIELD(Actor, m_Health);
NUVEX_SCRIPT_FIELD(Actor, m_Speed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD_ATTRIBUTE(Actor, m_Speed, TestEngine::SerializeField);
NUVEX_SCRIPT_FIELD(Actor, m_Position);
NUVEX_SCRIPT_FIELD(Actor, m_Name);
NUVEX_SCRIPT_FIELD(Actor, m_Target);
NUVEX_SCRIPT_FIELD(Actor, m_Mode);
NUVEX_SCRIPT_FIELD(Actor, m_Big);
NUVEX_SCRIPT_FIELD(Actor, m_Scores);
NUVEX_SCRIPT_STATIC_FIELD(Actor, s_Constructed);
NUVEX_SCRIPT_STATIC_FIELD(Actor, s_Main);
NUVEX_SCRIPT_METHOD(Actor, GetHealth);
NUVEX_SCRIPT_METHOD(Actor, SetHealth);
NUVEX_SCRIPT_METHOD_ATTRIBUTE(Actor, "SetHealth", TestEngine::SerializeField);
NUVEX_SCRIPT_METHOD(Actor, Damage);
NUVEX_SCRIPT_METHOD_AS(Actor, "Damage", &Actor::DamageScaled);
NUVEX_SCRIPT_METHOD(Actor, Add);
NUVEX_SCRIPT_METHOD(Actor, Reset);
NUVEX_SCRIPT_METHOD(Actor, GetPosition);
NUVEX_SCRIPT_METHOD(Actor, Move);
NUVEX_SCRIPT_METHOD(Actor, ReadPosition);
NUVEX_SCRIPT_METHOD(Actor, Describe);
NUVEX_SCRIPT_METHOD(Actor, GetTarget);
NUVEX_SCRIPT_METHOD(Actor, SetTarget);
NUVEX_SCRIPT_METHOD(Actor, IsRunning);
NUVEX_SCRIPT_METHOD(Actor, Half);
NUVEX_SCRIPT_VIRTUAL_METHOD(Actor, Kind);
NUVEX_SCRIPT_METHOD(Actor, Update);
NUVEX_SCRIPT_METHOD(Actor, Fail);
NUVEX_SCRIPT_METHOD(Actor, FailNative);
NUVEX_SCRIPT_METHOD(Actor, Sum);
NUVEX_SCRIPT_METHOD(Actor, HitWith);
NUVEX_SCRIPT_METHOD(Actor, AsHittable);
NUVEX_SCRIPT_METHOD_AS(Actor, "Generic", &Actor::Update, kScriptingMethodGenericDefinition);
NUVEX_SCRIPT_NESTED_CLASS(Actor::Stats, ScriptingObject, Actor, "Stats");
NUVEX_SCRIPT_FIELD(Actor::Stats, m_Hits);
NUVEX_SCRIPT_NESTED_CLASS(Actor::Stats::Deep, ScriptingObject, Actor::Stats, "Deep");

NUVEX_SCRIPT_CLASS(Pitcher, Actor, "Assembly-CSharp.dll", "Game", "Pitcher");
NUVEX_SCRIPT_IMPLEMENTS(Pitcher, IHittable);
NUVEX_SCRIPT_FIELD(Pitcher, m_Pitches);
NUVEX_SCRIPT_VIRTUAL_METHOD(Pitcher, Kind);
NUVEX_SCRIPT_METHOD(Pitcher, Hit);
NUVEX_SCRIPT_METHOD(Pitcher, Update);
NUVEX_SCRIPT_CLASS(Catcher, Actor, "Assembly-CSharp.dll", "Game", "Catcher");
NUVEX_SCRIPT_VIRTUAL_METHOD(Catcher, Kind);

NUVEX_SCRIPT_CLASS(Finalizable, ScriptingObject, "Assembly-CSharp.dll", "Game", "Finalizable");
NUVEX_SCRIPT_FINALIZER(Finalizable);
NUVEX_SCRIPT_CLASS(AbstractThing, ScriptingObject, "Assembly-CSharp.dll", "Game", "AbstractThing");


TEST(ScriptRegistry, AssemblyIsFoundByFileNameOrPath)
{
    ScriptingImagePtr image = ScriptingAssemblyOpen("Assembly-CSharp.dll");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(ScriptingAssemblyOpen("Data/Managed/Assembly-CSharp.dll"), image);
    EXPECT_EQ(ScriptingAssemblyOpen("Nothing.dll"), nullptr);
    EXPECT_EQ(ScriptingAssemblyOpen(""), nullptr);
    EXPECT_EQ(ScriptingImageClassFromName(image, "Game", "Pitcher"), ScriptingClassOf<Pitcher>());
}

TEST(ScriptRegistry, SubclassTestsFollowParentsAndInterfaces)
{
    ScriptingClassPtr object = ScriptingClassOf<ScriptingObject>();
    ScriptingClassPtr engineObject = ScriptingClassOf<TestEngine::Object>();
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingClassPtr pitcher = ScriptingClassOf<Pitcher>();
    ScriptingClassPtr hittable = ScriptingClassOf<IHittable>();
    EXPECT_EQ(ScriptingClassGetParent(pitcher), actor);
    EXPECT_EQ(ScriptingClassGetParent(actor), engineObject);
    EXPECT_EQ(ScriptingClassGetParent(engineObject), object);

    EXPECT_TRUE(ScriptingClassIsSubclassOf(pitcher, pitcher));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(pitcher, engineObject));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(pitcher, object));
    EXPECT_FALSE(ScriptingClassIsSubclassOf(actor, pitcher));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(pitcher, hittable)) << "interfaces count";
    EXPECT_FALSE(ScriptingClassHasParent(pitcher, hittable)) << "the class chain only";
    EXPECT_FALSE(ScriptingClassIsSubclassOf(actor, hittable));
    EXPECT_FALSE(ScriptingClassIsSubclassOf(ScriptingClassOf<Catcher>(), ScriptingClassOf<Pitcher>()));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<Vector3>(), Corlib("System", "ValueType")));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<Mode>(), Corlib("System", "Enum")));
}

TEST(ScriptRegistry, ClassPropertiesAndFlags)
{
    EXPECT_TRUE(ScriptingClassIsValueType(ScriptingClassOf<Vector3>()));
    EXPECT_FALSE(ScriptingClassIsValueType(ScriptingClassOf<Actor>()));
    EXPECT_TRUE(ScriptingClassIsEnum(ScriptingClassOf<Mode>()));
    EXPECT_TRUE(ScriptingClassIsValueType(ScriptingClassOf<Mode>()));
    EXPECT_TRUE(ScriptingClassIsInterface(ScriptingClassOf<IHittable>()));
    EXPECT_TRUE(ScriptingClassIsAbstract(ScriptingClassOf<AbstractThing>()));
    EXPECT_FALSE(ScriptingClassIsAbstract(ScriptingClassOf<Actor>()));
    EXPECT_EQ(ScriptingClassGetFlags(ScriptingClassOf<IHittable>()) & 0x20u, 0x20u);
    EXPECT_EQ(ScriptingClassGetFlags(ScriptingClassOf<AbstractThing>()) & 0x80u, 0x80u);
    EXPECT_EQ(ScriptingClassGetFlags(ScriptingClassOf<Actor>()) & 0x2000u, 0x2000u);
    EXPECT_EQ(ScriptingClassGetFlags(ScriptingClassOf<Pitcher>()) & 0x2000u, 0u);
    EXPECT_TRUE(ScriptingClassIsGenericTypeDefinition(Corlib("System.Collections.Generic", "List`1")));
    EXPECT_TRUE(ScriptingClassIsGenericList(Corlib("System.Collections.Generic", "List`1")));
    EXPECT_TRUE(ScriptingClassIsGenericDictionary(Corlib("System.Collections.Generic", "Dictionary`2")));
    EXPECT_FALSE(ScriptingClassIsGenericList(ScriptingClassOf<Actor>()));
    EXPECT_EQ(ScriptingListGetItemsField(ScriptingClassOf<Actor>()), nullptr);
    EXPECT_EQ(ScriptingSkipGenericDefinitions(Corlib("System.Collections.Generic", "List`1"), nullptr), Corlib("System", "Object"));
}

TEST(ScriptRegistry, GenericListHasTheClassLibraryLayout)
{
    ScriptingClassPtr list = Corlib("System.Collections.Generic", "List`1");
    ScriptingFieldPtr items = ScriptingListGetItemsField(list);
    ASSERT_NE(items, nullptr);
    EXPECT_STREQ(ScriptingFieldGetName(items), "_items");
    EXPECT_EQ(ScriptingFieldGetOffset(items), 16) << "the item array follows the header";
    ASSERT_NE(ScriptingClassGetField(list, "_size"), nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(list, "_size")), 24);
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(list, "_version")), 28);
    ScriptingObjectPtr instance = ScriptingObjectNew(list);
    ASSERT_NE(instance, nullptr) << "a list can be made";
    EXPECT_EQ(ScriptingObjectGetClass(instance), list);
}

NUVEX_SCRIPT_LIST(int16_t);

TEST(ScriptRegistry, GenericListInstancesKeepTheirItemsAndCountInPlace)
{
    ScriptingClassPtr list = ScriptingClassOf<ScriptingListOf<int16_t>>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ScriptingClassIsGenericList(list));
    EXPECT_TRUE(ScriptingClassIsGenericInstance(list));
    EXPECT_EQ(ScriptingClassGetImage(list), ScriptingGetCorlib());
    ScriptingFieldPtr items = ScriptingListGetItemsField(list);
    ScriptingFieldPtr size = ScriptingListGetSizeField(list);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(ScriptingFieldGetOffset(items), 16);
    EXPECT_EQ(ScriptingFieldGetOffset(size), 24);
    EXPECT_EQ(ScriptingTypeGetClassOrElementClass(ScriptingFieldGetType(items)), ScriptingClassOf<int16_t>());
    EXPECT_EQ(ScriptingListGetSizeField(ScriptingClassOf<Actor>()), nullptr);
    EXPECT_TRUE(ScriptingClassIsGenericTypeDefinition(Corlib("System.Collections.Generic", "List`1")))
        << "instances do not replace the definition in lookups by name";
}

TEST(ScriptRegistry, ValueAndInstanceSizes)
{
    struct Row { ScriptingClassPtr klass; int valueSize; };
    const Row rows[] = {
        {Corlib("System", "Boolean"), 1}, {Corlib("System", "Byte"), 1}, {Corlib("System", "SByte"), 1},
        {Corlib("System", "Char"), 2}, {Corlib("System", "Int16"), 2}, {Corlib("System", "UInt16"), 2},
        {Corlib("System", "Int32"), 4}, {Corlib("System", "Single"), 4}, {Corlib("System", "Int64"), 8},
        {Corlib("System", "Double"), 8}, {Corlib("System", "IntPtr"), 8}, {Corlib("System", "String"), 8},
        {Corlib("System", "Void"), 0}, {ScriptingClassOf<Actor>(), 8}, {ScriptingClassOf<Vector3>(), 12},
        {ScriptingClassOf<Mode>(), 4}, {ScriptingClassOf<BigMode>(), 8}};
    for (const Row& row : rows)
        EXPECT_EQ(ScriptingClassGetValueSize(row.klass), row.valueSize) << ScriptingClassGetName(row.klass);
    EXPECT_EQ(ScriptingClassGetInstanceSize(ScriptingClassOf<ScriptingObject>()), 16);
    EXPECT_EQ(ScriptingClassGetInstanceSize(ScriptingClassOf<Vector3>()), 16 + 12);
    EXPECT_EQ(ScriptingClassGetInstanceSize(ScriptingClassOf<Actor>()), static_cast<int>(sizeof(Actor)));
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingClassGetEnumBaseType(ScriptingClassOf<Mode>())), kScriptingTypeI4);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingClassGetEnumBaseType(ScriptingClassOf<BigMode>())), kScriptingTypeI8);
}

TEST(ScriptRegistry, FieldsHaveOffsetsTypesAndFlags)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    struct Row { const char* name; int typeCode; const char* typeName; };
    const Row rows[] = {
        {"m_Health", kScriptingTypeI4, "System.Int32"}, {"m_Speed", kScriptingTypeR4, "System.Single"},
        {"m_Position", kScriptingTypeValueType, "Game.Vector3"}, {"m_Name", kScriptingTypeString, "System.String"},
        {"m_Target", kScriptingTypeClass, "Game.Actor"}, {"m_Mode", kScriptingTypeValueType, "Game.Mode"},
        {"m_Scores", kScriptingTypeSzArray, "System.Int32[]"}};
    for (const Row& row : rows)
    {
        ScriptingFieldPtr field = ScriptingClassGetField(actor, row.name);
        ASSERT_NE(field, nullptr) << row.name;
        EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingFieldGetType(field)), row.typeCode) << row.name;
        EXPECT_EQ(TypeName(ScriptingFieldGetType(field)), row.typeName) << row.name;
        EXPECT_EQ(ScriptingFieldGetParent(field), actor);
    }

    // Offsets count from the object's start, header included.
    Actor probe;
    auto offsetOf = [&](const void* member) { return static_cast<int>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&probe)); };
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(actor, "m_Health")), offsetOf(&probe.m_Health));
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(actor, "m_Target")), offsetOf(&probe.m_Target));
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(actor, "m_CachedPtr")), 16) << "the first field follows the header";
    EXPECT_EQ(ScriptingFieldGetParent(ScriptingClassGetField(actor, "m_CachedPtr")), ScriptingClassOf<TestEngine::Object>()) << "found in the base";
    // Fields of a value type count the header too.
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<Vector3>(), "x")), 16);
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<Vector3>(), "z")), 24);

    EXPECT_EQ(ScriptingFieldGetFlags(ScriptingClassGetField(actor, "m_Health")) & kScriptingFieldAccessMask, kScriptingFieldPublic);
    EXPECT_EQ(ScriptingFieldGetFlags(ScriptingClassGetField(actor, "m_Speed")) & kScriptingFieldAccessMask, kScriptingFieldPrivate);
    ScriptingFieldPtr count = ScriptingClassGetField(actor, "s_Constructed");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(ScriptingFieldGetFlags(count) & kScriptingFieldStatic);
    EXPECT_EQ(ScriptingFieldGetStaticAddress(count), &Actor::s_Constructed);
    EXPECT_EQ(ScriptingClassGetField(actor, "m_Nope"), nullptr);
    EXPECT_EQ(ScriptingClassGetField(nullptr, "m_Health"), nullptr);

    EXPECT_EQ(ScriptingClassGetFieldCount(actor), 10);
    EXPECT_STREQ(ScriptingFieldGetName(ScriptingClassGetFieldAt(actor, 0)), "m_Health") << "declaration order";
    EXPECT_EQ(FormatUnsupportedEnumMessage(ScriptingClassGetField(actor, "m_Big")),
        "Unsupported enum type 'System.Int64' used for field 'm_Big' in class 'Actor'");
}

TEST(ScriptRegistry, AttributesMatchTheirClassAndBases)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingClassPtr serialize = ScriptingClassOf<TestEngine::SerializeField>();
    ScriptingClassPtr tooltip = ScriptingClassOf<TestEngine::TooltipAttribute>();
    ScriptingClassPtr unused = ScriptingClassOf<TestEngine::UnusedAttribute>();
    EXPECT_TRUE(ScriptingClassHasAttribute(actor, tooltip));
    EXPECT_TRUE(ScriptingClassHasAttribute(actor, serialize)) << "a derived attribute matches its base";
    EXPECT_TRUE(ScriptingClassHasAttribute(actor, ScriptingClassOf<ScriptingAttribute>()));
    EXPECT_FALSE(ScriptingClassHasAttribute(actor, unused));
    EXPECT_FALSE(ScriptingClassHasAttribute(ScriptingClassOf<Pitcher>(), tooltip)) << "attributes are not inherited";
    EXPECT_TRUE(ScriptingFieldHasAttribute(ScriptingClassGetField(actor, "m_Speed"), serialize));
    EXPECT_FALSE(ScriptingFieldHasAttribute(ScriptingClassGetField(actor, "m_Health"), serialize));
    EXPECT_TRUE(ScriptingMethodHasAttribute(ScriptingFindMethodByName(actor, "SetHealth"), serialize));
    EXPECT_FALSE(ScriptingMethodHasAttribute(ScriptingFindMethodByName(actor, "GetHealth"), serialize));
}

TEST(ScriptRegistry, ArrayClassesAndTypeNames)
{
    ScriptingClassPtr intClass = Corlib("System", "Int32");
    ScriptingClassPtr intArray = ScriptingClassGetArrayClass(intClass, 1);
    ASSERT_NE(intArray, nullptr);
    EXPECT_EQ(ScriptingClassGetArrayClass(intClass, 1), intArray) << "made once";
    EXPECT_EQ(ScriptingClassGetArrayClass(intClass, 2), nullptr) << "multi-dimensional arrays are not available";
    EXPECT_EQ(ScriptingClassGetArrayElementSize(intArray), 4);
    EXPECT_EQ(ScriptingClassGetArrayElementSize(ScriptingClassGetArrayClass(ScriptingClassOf<Actor>(), 1)), 8);
    EXPECT_EQ(ScriptingClassGetArrayElementSize(ScriptingClassGetArrayClass(ScriptingClassOf<Vector3>(), 1)), 12);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingClassGetType(intArray)), kScriptingTypeSzArray);
    EXPECT_EQ(ScriptingTypeGetClassOrElementClass(ScriptingClassGetType(intArray)), intClass);
    EXPECT_EQ(ScriptingTypeGetClassOrElementClass(ScriptingClassGetType(intClass)), intClass);
    EXPECT_EQ(ScriptingClassGetParent(intArray), Corlib("System", "Array"));
    EXPECT_EQ(TypeName(ScriptingClassGetType(intArray)), "System.Int32[]");
    EXPECT_EQ(TypeName(ScriptingClassGetType(ScriptingClassOf<Actor>())), "Game.Actor");
}

TEST(ScriptRegistry, TypeObjectsAreMadeOnceAndLeadBack)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingSystemTypeObjectPtr type = ScriptingClassGetTypeObject(actor);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(ScriptingClassGetTypeObject(actor), type);
    EXPECT_EQ(ScriptingObjectGetClass(type), Corlib("System", "Type"));
    EXPECT_EQ(ScriptingTypeObjectGetClass(type), actor);
    EXPECT_EQ(ScriptingTypeObjectGetClass(nullptr), nullptr);
    EXPECT_EQ(ScriptingClassGetTypeObject(nullptr), nullptr);
    ScriptingCollectGarbage();
    EXPECT_EQ(ScriptingTypeObjectGetClass(ScriptingClassGetTypeObject(actor)), actor) << "kept for the life of the process";
}

