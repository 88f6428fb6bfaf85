#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include <thread>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/TagManager.h"

using namespace objecttests;

OBJECTTEST_CLASS(RegistryBase, EditorExtension)
OBJECTTEST_CLASS(Zeta, RegistryBase)
OBJECTTEST_CLASS(alpha, RegistryBase)
OBJECTTEST_CLASS(Beta, RegistryBase)
OBJECTTEST_CLASS(BetaChild, Beta)
OBJECTTEST_CLASS(Impostor, EditorExtension)

namespace
{
std::vector<int>* s_CallbackLog = nullptr;

const NativeTypeAttributeType s_TestAttribute(0x5151);
const NativeTypeAttribute kBetaAttributes[] = {{0x5151, nullptr}};

class NativeTypeRegistryTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<RegistryBase, EditorExtension>({"RegistryBase", "", "Tests", 10000, true, false,
                                                            [] { Log(10000); }, [] { Log(20000); }, [] { Log(30000); }});
        RegisterNativeClass<Zeta, RegistryBase>({"Zeta", "", "Tests", 10010, false, false, [] { Log(10010); },
                                                 [] { Log(20010); }, [] { Log(30010); }});
        RegisterNativeClass<alpha, RegistryBase>({"alpha", "", "Tests", 10005});
        NativeClassInfo beta{"Beta", "", "Tests", 10003, false, false, [] { Log(10003); }};
        beta.attributes = kBetaAttributes;
        beta.attributeCount = 1;
        RegisterNativeClass<Beta, RegistryBase>(beta);
        RegisterNativeClass<BetaChild, Beta>({"BetaChild", "", "Tests", 10004, false, true});
    }

    static void Log(int value)
    {
        if (s_CallbackLog != nullptr)
            s_CallbackLog->push_back(value);
    }
};

TEST_F(NativeTypeRegistryTest, ObjectIsTheRootOfEveryObjectClass)
{
    const NativeTypeRecord* object = TypeOf<Object>();
    EXPECT_EQ(object->runtimeTypeIndex, 0u);
    EXPECT_STREQ(object->className, "Object");
    EXPECT_STREQ(object->module, "Core");
    EXPECT_TRUE(object->isAbstract);
    EXPECT_EQ(object->factory, nullptr);
    // Value types are roots of their own, numbered after every object class.
    const NativeTypeRecord* intType = FindTypeByName("int");
    ASSERT_NE(intType, nullptr);
    EXPECT_GE(intType->runtimeTypeIndex, object->descendantCount);
    EXPECT_EQ(intType->descendantCount, 1u);
    EXPECT_EQ(GetRuntimeTypeCount(), object->descendantCount + 12u);
    for (RuntimeTypeIndex i = 0; i < GetRuntimeTypeCount(); ++i)
        EXPECT_EQ(GetTypeByRuntimeTypeIndex(i)->runtimeTypeIndex, i);
}

TEST_F(NativeTypeRegistryTest, SubtreesOccupyContiguousPreOrderRanges)
{
    // Children in byte-wise name order: "Beta" < "Zeta" < "alpha".
    const NativeTypeRecord* base = TypeOf<RegistryBase>();
    EXPECT_EQ(base->descendantCount, 5u);
    EXPECT_EQ(TypeOf<Beta>()->runtimeTypeIndex, base->runtimeTypeIndex + 1);
    EXPECT_EQ(TypeOf<BetaChild>()->runtimeTypeIndex, base->runtimeTypeIndex + 2);
    EXPECT_EQ(TypeOf<Zeta>()->runtimeTypeIndex, base->runtimeTypeIndex + 3);
    EXPECT_EQ(TypeOf<alpha>()->runtimeTypeIndex, base->runtimeTypeIndex + 4);
    EXPECT_EQ(TypeOf<Beta>()->descendantCount, 2u);
}

TEST_F(NativeTypeRegistryTest, IsDerivedFromIsAnUnsignedRangeTest)
{
    struct Case
    {
        const NativeTypeRecord* type;
        const NativeTypeRecord* base;
        bool derived;
    };
    const Case cases[] = {
        {TypeOf<Beta>(), TypeOf<Beta>(), true},
        {TypeOf<BetaChild>(), TypeOf<Beta>(), true},
        {TypeOf<BetaChild>(), TypeOf<RegistryBase>(), true},
        {TypeOf<BetaChild>(), TypeOf<Object>(), true},
        {TypeOf<Beta>(), TypeOf<Zeta>(), false},   // a later sibling
        {TypeOf<Zeta>(), TypeOf<Beta>(), false},   // an earlier sibling
        {TypeOf<RegistryBase>(), TypeOf<Beta>(), false}, // below the base's index: wraps around
        {TypeOf<GameObject>(), TypeOf<EditorExtension>(), true},
        {TypeOf<TagManager>(), TypeOf<GlobalGameManager>(), true},
        {TypeOf<TagManager>(), TypeOf<EditorExtension>(), false},
        {FindTypeByName("int"), TypeOf<Object>(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDerivedFrom(c.type, c.base), c.derived) << c.type->className << " from " << c.base->className;
}

TEST_F(NativeTypeRegistryTest, UnregisteredClassesDeriveFromNothing)
{
    class NeverRegistered;
    const NativeTypeRecord* type = TypeOf<NeverRegistered>();
    EXPECT_STREQ(type->className, "[UNREGISTERED]");
    EXPECT_EQ(type->runtimeTypeIndex, kUndefinedRuntimeTypeIndex);
    EXPECT_FALSE(IsDerivedFrom(TypeOf<GameObject>(), type));
    EXPECT_FALSE(IsDerivedFrom(TypeOf<Object>(), type));
}

TEST_F(NativeTypeRegistryTest, DuplicatePersistentIDIsReportedAndTheNewcomerWins)
{
    RegisterNativeClass<Impostor, EditorExtension>({"Impostor", "", "Tests", 1});
    const LoggedEntry* entry =
        m_Log.Find("ClassID 1 (Impostor) conflicts with that of another class (GameObject). Please resolve the conflict.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, 0x8011);
    EXPECT_EQ(FindTypeByPersistentTypeID(1), TypeOf<Impostor>());
    EXPECT_EQ(FindTypeByName("Impostor"), TypeOf<Impostor>());
    EXPECT_EQ(FindTypeByName("GameObject"), TypeOf<GameObject>()) << "the older class keeps its name";
}

TEST_F(NativeTypeRegistryTest, LookupsByNameAndID)
{
    EXPECT_EQ(FindTypeByName("GameObject"), TypeOf<GameObject>());
    EXPECT_EQ(FindTypeByName("gameobject"), nullptr);
    EXPECT_EQ(FindTypeByName("gameOBJECT", true), TypeOf<GameObject>());
    EXPECT_EQ(FindTypeByName("NoSuchClass", true), nullptr);
    EXPECT_EQ(FindTypeByPersistentTypeID(2), TypeOf<Nuvex::Component>());
    EXPECT_STREQ(TypeOf<Nuvex::Component>()->classNamespace, "Nuvex");
    EXPECT_EQ(FindTypeByPersistentTypeID(130), TypeOf<NamedObject>());
    EXPECT_EQ(FindTypeByPersistentTypeID(987654), nullptr);

    const NativeTypeRecord* vector3 = FindTypeByPersistentTypeID(100005);
    ASSERT_NE(vector3, nullptr);
    EXPECT_STREQ(vector3->className, "Vector3f");
    EXPECT_STREQ(vector3->module, "undefined");
    EXPECT_EQ(vector3->size, 0);
    EXPECT_EQ(vector3->factory, nullptr);
    EXPECT_EQ(FindTypeByName("void"), TypeOf<void>());
}

TEST_F(NativeTypeRegistryTest, FindAllDerivedClassesCanLeaveOutAbstractClasses)
{
    NativeTypeRecordArray all(kMemTempAlloc);
    FindAllDerivedClasses(TypeOf<RegistryBase>(), all, false);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], TypeOf<RegistryBase>());
    EXPECT_EQ(all[1], TypeOf<Beta>());

    NativeTypeRecordArray concrete(kMemTempAlloc);
    FindAllDerivedClasses(TypeOf<RegistryBase>(), concrete, true);
    ASSERT_EQ(concrete.size(), 4u);
    EXPECT_EQ(concrete[0], TypeOf<Beta>());
}

TEST_F(NativeTypeRegistryTest, StubsAreMadeOncePerIDFromAnyThread)
{
    const NativeTypeRecord* first = nullptr;
    const NativeTypeRecord* second = nullptr;
    std::thread a([&] { first = GetDeserializationStub(555); });
    std::thread b([&] { second = GetDeserializationStub(555); });
    a.join();
    b.join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GetDeserializationStub(555), first);
    EXPECT_STREQ(first->className, "[UNREGISTERED]");
    EXPECT_EQ(first->size, -1);
    EXPECT_EQ(first->persistentTypeID, 555);
    EXPECT_NE(GetDeserializationStub(556), first);
    EXPECT_EQ(FindTypeByPersistentTypeID(555), nullptr) << "stubs are not registered classes";
}

TEST_F(NativeTypeRegistryTest, ClassCallbacksRunInPersistentIDOrder)
{
    std::vector<int> log;
    s_CallbackLog = &log;
    // Start-up already ran them once: shut down, then start again.
    CallCleanupClass();
    CallInitializeClass();
    CallPostInitializeClass();
    s_CallbackLog = nullptr;
    const std::vector<int> expected = {30010, 30000, 10000, 10003, 10010, 20000, 20010};
    EXPECT_EQ(log, expected);
}

TEST_F(NativeTypeRegistryTest, AttributesMarkTheClassesThatCarryThem)
{
    EXPECT_TRUE(s_TestAttribute.HasAttribute(TypeOf<Beta>()->runtimeTypeIndex));
    EXPECT_FALSE(s_TestAttribute.HasAttribute(TypeOf<BetaChild>()->runtimeTypeIndex));
    EXPECT_FALSE(s_TestAttribute.HasAttribute(TypeOf<Zeta>()->runtimeTypeIndex));
    EXPECT_FALSE(s_TestAttribute.HasAttribute(kUndefinedRuntimeTypeIndex));
}
} // namespace
