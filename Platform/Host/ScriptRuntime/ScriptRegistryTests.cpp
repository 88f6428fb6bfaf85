#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"
#include "Runtime/Logging/LogAssert.h"

using namespace TestGame;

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

namespace
{
ScriptingClassPtr GameClass(const char* name) { return ScriptingClassFromName("Assembly-CSharp.dll", "Game", name); }
ScriptingClassPtr Corlib(const char* ns, const char* name) { return ScriptingImageClassFromName(ScriptingGetCorlib(), ns, name); }

std::vector<std::string> s_Logged;
void CaptureLog(const DebugLogEntry& entry)
{
    s_Logged.push_back(entry.message);
}

struct LogCapture
{
    LogCapture()
    {
        s_Logged.clear();
        SetLogEntryObserver(CaptureLog);
    }
    ~LogCapture() { SetLogEntryObserver(nullptr); }
};

std::string TypeName(ScriptingTypePtr type)
{
    char* name = ScriptingTypeGetName(type);
    std::string result = name;
    ScriptingFree(name);
    return result;
}
}  // namespace

TEST(ScriptRegistry, FindsRegisteredClassesByAssemblyNamespaceAndName)
{
    ScriptingClassPtr actor = GameClass("Actor");
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor, ScriptingClassOf<Actor>());
    EXPECT_STREQ(ScriptingClassGetName(actor), "Actor");
    EXPECT_STREQ(ScriptingClassGetNamespace(actor), "Game");
    EXPECT_STREQ(ScriptingClassGetAssemblyName(actor), "Assembly-CSharp");
    EXPECT_STREQ(ScriptingImageGetName(ScriptingClassGetImage(actor)), "Assembly-CSharp.dll");
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Other", "Actor"), nullptr) << "namespace must match";
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "actor"), nullptr) << "names compare exactly";
    EXPECT_EQ(ScriptingClassFromName("Missing.dll", "Game", "Actor"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "Game", "Actor"), nullptr) << "another assembly lacks it";
}

TEST(ScriptRegistry, AssemblyIsFoundByFileNameOrPath)
{
    ScriptingImagePtr image = ScriptingAssemblyOpen("Assembly-CSharp.dll");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(ScriptingAssemblyOpen("Data/Managed/Assembly-CSharp.dll"), image);
    EXPECT_EQ(ScriptingAssemblyOpen("Nothing.dll"), nullptr);
    EXPECT_EQ(ScriptingAssemblyOpen(""), nullptr);
    EXPECT_EQ(ScriptingImageClassFromName(image, "Game", "Pitcher"), ScriptingClassOf<Pitcher>());
}

TEST(ScriptRegistry, MscorlibMeansTheCoreLibrary)
{
    ScriptingClassPtr string = ScriptingClassFromName("mscorlib.dll", "System", "String");
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(ScriptingClassGetImage(string), ScriptingGetCorlib());
    EXPECT_EQ(ScriptingClassOf<ScriptingString>(), string);
    EXPECT_EQ(ScriptingClassFromName("mscorlib.dll", "Game", "Actor"), nullptr);
}

TEST(ScriptRegistry, NestedNamesWalkTheDeclaringClasses)
{
    ScriptingClassPtr stats = ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Stats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats, ScriptingClassOf<Actor::Stats>());
    EXPECT_EQ(ScriptingClassGetDeclaringClass(stats), ScriptingClassOf<Actor>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Stats/Deep"), ScriptingClassOf<Actor::Stats::Deep>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Missing"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Missing/Stats"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Stats"), nullptr) << "nested classes are not top-level names";
    EXPECT_EQ(TypeName(ScriptingClassGetType(stats)), "Game.Actor/Stats");

    int count = ScriptingClassGetNestedClasses(ScriptingClassOf<Actor>(), [](ScriptingClassPtr, void*) {}, nullptr);
    EXPECT_EQ(count, 1);
}

TEST(ScriptRegistry, InstalledManagerLookupAnswersPlainNames)
{
    SetScriptingManagerClassLookup([](const char* assembly, const char*, const char* name) -> ScriptingClassPtr {
        // A facade assembly that forwards to the game assembly.
        return strcmp(assembly, "Facade.dll") == 0 ? ScriptingImageClassFromName(ScriptingAssemblyOpen("Assembly-CSharp.dll"), "Game", name) : nullptr;
    });
    EXPECT_EQ(ScriptingClassFromName("Facade.dll", "Game", "Actor"), ScriptingClassOf<Actor>());
    EXPECT_EQ(ScriptingClassFromName("Facade.dll", "Game", "Actor/Stats"), ScriptingClassOf<Actor::Stats>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor"), nullptr);
    SetScriptingManagerClassLookup(nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor"), ScriptingClassOf<Actor>());
}

TEST(ScriptRegistry, CheckedLookupsLogTheirMessages)
{
    LogCapture capture;
    EXPECT_NE(ScriptingClassFromNameChecked("Assembly-CSharp.dll", "Game", "Actor"), nullptr);
    EXPECT_TRUE(s_Logged.empty());
    EXPECT_EQ(ScriptingClassFromNameChecked("Assembly-CSharp.dll", "Game", "Nope"), nullptr);
    EXPECT_EQ(ScriptingCorlibClassChecked("System", "Nope"), nullptr);
    EXPECT_EQ(ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "Nope"), nullptr);
    EXPECT_EQ(ScriptingFindMethodByClassNameChecked("Assembly-CSharp.dll", "Game", "Actor", "Nope"), nullptr);
    ASSERT_EQ(s_Logged.size(), 4u);
    EXPECT_EQ(s_Logged[0], "Unable to find type [Assembly-CSharp.dll]Game.Nope");
    EXPECT_EQ(s_Logged[1], "Unable to find corlib type System.Nope");
    EXPECT_EQ(s_Logged[2], "Unable to find method Nope in corlib System.Collections.IEnumerator");
    EXPECT_EQ(s_Logged[3], "Unable to find method Nope in [Assembly-CSharp.dll]Game.Actor");
    EXPECT_NE(ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "MoveNext"), nullptr);
    EXPECT_NE(ScriptingCorlibMethodChecked("System", "IDisposable", "Dispose"), nullptr);
}

TEST(ScriptRegistry, CoreLibraryHasTheCommonClasses)
{
    const char* const names[][2] = {
        {"System", "Enum"}, {"System.Collections", "IEnumerator"}, {"System", "Object"}, {"System", "Type"},
        {"System", "ValueType"}, {"System", "Attribute"}, {"System.Runtime.CompilerServices", "FixedBufferAttribute"},
        {"System", "IntPtr"}, {"System", "UInt16"}, {"System", "UInt32"}, {"System", "UInt64"}, {"System", "Int16"},
        {"System", "Int32"}, {"System", "Int64"}, {"System", "Boolean"}, {"System", "MulticastDelegate"},
        {"System", "AttributeUsageAttribute"}, {"System.Collections", "Hashtable"}, {"System.Collections", "ArrayList"},
        {"System", "DateTime"}, {"System.Collections", "IDictionary"}, {"System.Collections", "IList"}, {"System", "SByte"},
        {"System", "Byte"}, {"System", "Char"}, {"System", "String"}, {"System", "Single"}, {"System", "Double"},
        {"System", "IDisposable"}, {"System", "Void"}};
    for (const auto& n : names)
        EXPECT_NE(Corlib(n[0], n[1]), nullptr) << n[0] << "." << n[1];
    EXPECT_TRUE(ScriptingClassIsInterface(Corlib("System.Collections", "IEnumerator")));
    EXPECT_EQ(ScriptingClassGetParent(Corlib("System", "Object")), nullptr);
    EXPECT_EQ(ScriptingClassGetParent(Corlib("System", "Int32")), Corlib("System", "ValueType"));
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

TEST(ScriptRegistry, FindMethodAppliesEveryFilter)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingClassPtr pitcher = ScriptingClassOf<Pitcher>();

    ScriptingMethodPtr damage1 = ScriptingFindMethod(actor, "Damage", 1);
    ScriptingMethodPtr damage2 = ScriptingFindMethod(actor, "Damage", 2);
    ASSERT_NE(damage1, nullptr);
    ASSERT_NE(damage2, nullptr);
    EXPECT_NE(damage1, damage2);
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", -1), damage1) << "any count: the first declared";
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", 0), nullptr) << "count 0 skips overloads with parameters";
    EXPECT_EQ(ScriptingFindMethod(actor, "damage", -1), nullptr) << "case-sensitive";

    EXPECT_NE(ScriptingFindMethod(actor, "Add", -1, kScriptingMethodStaticOnly), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "Add", -1, kScriptingMethodInstanceOnly), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "GetHealth", -1, kScriptingMethodStaticOnly), nullptr);
    EXPECT_NE(ScriptingFindMethod(actor, "GetHealth", -1, kScriptingMethodInstanceOnly), nullptr);
    EXPECT_NE(ScriptingFindMethod(actor, "Reset", -1, kScriptingMethodStaticOnly | kScriptingMethodNoParameters), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "SetHealth", -1, kScriptingMethodNoParameters), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", -1, kScriptingMethodNoParameters), nullptr);

    // Base classes: searched unless flag 8.
    EXPECT_EQ(ScriptingFindMethod(pitcher, "GetHealth", -1, 0), ScriptingFindMethodByName(actor, "GetHealth"));
    EXPECT_EQ(ScriptingFindMethod(pitcher, "GetHealth", -1, kScriptingMethodNoBaseClasses), nullptr);
    EXPECT_EQ(ScriptingMethodGetClass(ScriptingFindMethod(pitcher, "Update", -1, 0)), pitcher) << "the class's own first";
    EXPECT_EQ(ScriptingFindMethodWithFlags(pitcher, "Update", kScriptingMethodNoBaseClasses), ScriptingFindMethod(pitcher, "Update", -1, 0));

    EXPECT_EQ(ScriptingFindMethodByName(actor, "Generic"), nullptr) << "generic definitions are skipped";
    EXPECT_EQ(ScriptingFindMethodByName(nullptr, "Update"), nullptr);
    EXPECT_EQ(ScriptingFindMethodUpTo("GetHealth", pitcher, actor), nullptr) << "stops before the stop class";
    EXPECT_EQ(ScriptingFindMethodUpTo("GetHealth", pitcher, nullptr), ScriptingFindMethodByName(actor, "GetHealth"));
    EXPECT_EQ(ScriptingFindMethodByClassName("Assembly-CSharp.dll", "Game", "Pitcher", "SetHealth"), ScriptingFindMethodByName(actor, "SetHealth"));
}

TEST(ScriptRegistry, MethodsDescribeTheirSignature)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingMethodPtr damage2 = ScriptingFindMethod(actor, "Damage", 2);
    EXPECT_STREQ(ScriptingMethodGetName(damage2), "Damage");
    EXPECT_EQ(ScriptingMethodGetParamCount(damage2), 2);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetParamType(damage2, 0)), kScriptingTypeI4);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetParamType(damage2, 1)), kScriptingTypeR4);
    EXPECT_EQ(ScriptingMethodGetParamType(damage2, 2), nullptr);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetReturnType(damage2)), kScriptingTypeVoid);
    EXPECT_TRUE(ScriptingMethodIsInstance(damage2));
    EXPECT_FALSE(ScriptingMethodIsInstance(ScriptingFindMethodByName(actor, "Add")));

    ScriptingMethodPtr move = ScriptingFindMethodByName(actor, "Move");
    EXPECT_FALSE(ScriptingTypeIsByRef(ScriptingMethodGetParamType(move, 0))) << "const& is by value";
    ScriptingMethodPtr read = ScriptingFindMethodByName(actor, "ReadPosition");
    EXPECT_TRUE(ScriptingTypeIsByRef(ScriptingMethodGetParamType(read, 0)));
    EXPECT_EQ(TypeName(ScriptingMethodGetParamType(read, 0)), "Game.Vector3&");
    EXPECT_EQ(ScriptingClassGetValueSize(ScriptingClassFromType(ScriptingMethodGetParamType(read, 0))), 12);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetReturnType(ScriptingFindMethodByName(actor, "Describe"))), kScriptingTypeString);

    ScriptingMethodPtr ctor = ScriptingFindMethod(actor, ".ctor", 0, kScriptingMethodNoBaseClasses);
    ASSERT_NE(ctor, nullptr) << "every class has a default constructor";
    EXPECT_STREQ(ScriptingMethodGetName(ScriptingClassGetMethodAt(actor, 0)), ".ctor");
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

TEST(ScriptRegistry, VirtualOverrideIsTheObjectClassMethod)
{
    ScriptingMethodPtr baseKind = ScriptingFindMethodByName(ScriptingClassOf<Actor>(), "Kind");
    ScriptingObjectPtr pitcher = ScriptingObjectNew(ScriptingClassOf<Pitcher>());
    ScriptingObjectPtr actor = ScriptingObjectNew(ScriptingClassOf<Actor>());
    ScriptingMethodPtr override = ScriptingMethodGetVirtualOverride(pitcher, baseKind);
    EXPECT_EQ(ScriptingMethodGetClass(override), ScriptingClassOf<Pitcher>());
    EXPECT_EQ(ScriptingMethodGetVirtualOverride(actor, baseKind), baseKind);
    ScriptingMethodPtr getHealth = ScriptingFindMethodByName(ScriptingClassOf<Actor>(), "GetHealth");
    EXPECT_EQ(ScriptingMethodGetVirtualOverride(pitcher, getHealth), getHealth) << "not virtual";

    ScriptingMethodPtr hit = ScriptingFindMethodByName(ScriptingClassOf<IHittable>(), "Hit");
    EXPECT_EQ(ScriptingMethodGetClass(ScriptingMethodGetVirtualOverride(pitcher, hit)), ScriptingClassOf<Pitcher>());
}
