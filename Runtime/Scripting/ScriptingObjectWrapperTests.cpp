#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include <algorithm>
#include <thread>
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"

using namespace bridgetests;

namespace
{
namespace Core = ScriptApiTest::Core;

class ScriptingObjectWrapperTest : public ScriptingBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptingBridgeTest::SetUp();
        m_Manager = MakeLoadedManager();
        m_Log.Clear();  // the core table's misses
    }

    // A new, unbound wrapper object of the class (no constructor).
    template<typename T>
    static T* NewUnbound()
    {
        return static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
    }

    CodeManager* m_Manager = nullptr;
};

ScriptingSystemTypeObjectPtr TypeObjectOf(ScriptingClassPtr klass)
{
    return ScriptingClassGetTypeObject(klass);
}

std::vector<Object*> NativesOf(ScriptingArrayPtr array)
{
    std::vector<Object*> natives;
    for (int i = 0; i < ScriptingArrayLength(array); ++i)
        natives.push_back(static_cast<Object*>(ScriptingObjectGetNativePtr(ScriptingArrayGetObject(array, i))));
    return natives;
}
}  // namespace

TEST_F(ScriptingObjectWrapperTest, AnObjectHasExactlyOneWrapperOfTheClassOfItsType)
{
    GameObject* go = MakeGameObject("Pitcher");
    ScriptingObjectPtr wrapper = go->GetOrCreateManagedWrapper();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(wrapper), ScriptingClassOf<Core::GameObject>());
    EXPECT_EQ(ScriptingObjectGetNativePtr(wrapper), go) << "m_CachedPtr points back";
    EXPECT_EQ(static_cast<Core::Object*>(wrapper)->m_CachedPtr, go);
    EXPECT_EQ(go->GetOrCreateManagedWrapper(), wrapper) << "asked twice, the same wrapper";
    EXPECT_EQ(go->GetManagedObjectHandle().kind, kManagedObjectHandleStrongCached);
    EXPECT_EQ(ScriptingGCHandleGetTarget(go->GetManagedObjectHandle().handle), wrapper) << "held by a strong handle";
    EXPECT_EQ(ScriptingObjectGetInstanceID(wrapper), go->GetInstanceID());
    EXPECT_EQ(GetManagedWrapperForInstanceID(go->GetInstanceID()), wrapper);
    EXPECT_EQ(GetManagedWrapperForInstanceID(0), nullptr);
}

TEST_F(ScriptingObjectWrapperTest, ATypeWithoutAClassOfItsOwnIsWrappedInItsNearestBasesClass)
{
    BridgeTileVariant* variant = Make<BridgeTileVariant>();
    EXPECT_EQ(ScriptingObjectGetClass(variant->GetOrCreateManagedWrapper()), ScriptingClassOf<BridgeTest::Tile>());
    BridgeUnwrapped* unwrapped = Make<BridgeUnwrapped>();
    EXPECT_EQ(unwrapped->GetOrCreateManagedWrapper(), nullptr) << "the root class stands only for root objects";
    EXPECT_FALSE(unwrapped->GetManagedObjectHandle().HasHandle());
}

TEST_F(ScriptingObjectWrapperTest, AScriptComponentWithoutInstanceGetsNoGenericWrapper)
{
    BridgeCodeBehaviour* behaviour = MakeCodeBehaviour();
    EXPECT_EQ(behaviour->GetOrCreateManagedWrapper(), nullptr);
    EXPECT_FALSE(behaviour->GetManagedObjectHandle().HasHandle());
}

TEST_F(ScriptingObjectWrapperTest, NoScriptManagerNoWrapper)
{
    BridgeTile* tile = Make<BridgeTile>();
    DestroyObjectImmediateInternal(m_Manager);
    EXPECT_EQ(tile->GetOrCreateManagedWrapper(), nullptr);
}

TEST_F(ScriptingObjectWrapperTest, ASecondConnectAnswersTheFirstWrapperAndLeavesItsOwnUnbound)
{
    BridgeTile* tile = Make<BridgeTile>();
    auto* first = NewUnbound<BridgeTest::Tile>();
    auto* second = NewUnbound<BridgeTest::Tile>();
    EXPECT_EQ(ConnectManagedWrapper(first, tile), first);
    EXPECT_EQ(ConnectManagedWrapper(second, tile), first);
    EXPECT_EQ(first->m_CachedPtr, tile);
    EXPECT_EQ(second->m_CachedPtr, nullptr);
    EXPECT_EQ(tile->GetOrCreateManagedWrapper(), first);
}

TEST_F(ScriptingObjectWrapperTest, ThreadsBindingOneObjectAgreeOnOneWrapper)
{
    constexpr int kObjects = 64;
    constexpr int kThreads = 4;
    std::vector<BridgeTile*> tiles;
    for (int i = 0; i < kObjects; ++i)
        tiles.push_back(Make<BridgeTile>());
    // Answers in a GC handle each: worker stacks end before the checks.
    std::vector<std::vector<ScriptingGCHandle>> answers(kThreads, std::vector<ScriptingGCHandle>(kObjects));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ScriptingThreadAttachIfNeeded();
            for (int i = 0; i < kObjects; ++i)
                answers[t][i] = ScriptingGCHandleNew(ConnectManagedWrapper(NewUnbound<BridgeTest::Tile>(), tiles[i]), true);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < kObjects; ++i)
    {
        ScriptingObjectPtr bound = tiles[i]->GetManagedObjectHandle().GetTarget();
        EXPECT_EQ(ScriptingObjectGetNativePtr(bound), tiles[i]);
        for (int t = 0; t < kThreads; ++t)
        {
            EXPECT_EQ(ScriptingGCHandleGetTarget(answers[t][i]), bound) << "object " << i << ", thread " << t;
            ScriptingGCHandleFree(answers[t][i]);
        }
    }
}

TEST_F(ScriptingObjectWrapperTest, DestroyingTheObjectClearsItsWrapperAndFreesTheHandle)
{
    BridgeTile* tile = Make<BridgeTile>();
    auto* wrapper = static_cast<BridgeTest::Tile*>(tile->GetOrCreateManagedWrapper());
    const ScriptingGCHandle handle = tile->GetManagedObjectHandle().handle;
    DestroyObjectImmediateInternal(tile);
    EXPECT_EQ(wrapper->m_CachedPtr, nullptr) << "the wrapper lives on and reads as destroyed";
    EXPECT_EQ(ScriptingObjectGetNativePtr(wrapper), nullptr);
    EXPECT_EQ(ScriptingObjectGetInstanceID(wrapper), 0);
    EXPECT_EQ(ScriptingGCHandleGetTarget(handle), nullptr);
}

TEST_F(ScriptingObjectWrapperTest, AWeakHandleWhoseTargetWasCollectedIsReplacedByTheNewWrapper)
{
    BridgeTile* tile = Make<BridgeTile>();
    ManagedObjectHandle& record = const_cast<ManagedObjectHandle&>(tile->GetManagedObjectHandle());
    // The target is made on a thread that has exited, so no stack holds it.
    std::thread([&] {
        ScriptingThreadAttachIfNeeded();
        record.AcquireWeak(NewUnbound<BridgeTest::Tile>());
    }).join();
    for (int i = 0; i < 10 && record.GetTarget() != nullptr; ++i)
        ScriptingCollectGarbage();
    if (record.GetTarget() != nullptr)
        GTEST_SKIP() << "the collector kept the object (a conservative root)";
    ASSERT_TRUE(record.HasHandle());
    auto* fresh = NewUnbound<BridgeTest::Tile>();
    EXPECT_EQ(ConnectManagedWrapper(fresh, tile), fresh);
    EXPECT_EQ(fresh->m_CachedPtr, tile);
    EXPECT_EQ(record.kind, kManagedObjectHandleStrongCached);
    EXPECT_EQ(tile->GetOrCreateManagedWrapper(), fresh);
}

TEST_F(ScriptingObjectWrapperTest, RecordsOfTheirOwnHandleGetOneWrapperAndReplaceADeadHandle)
{
    BridgeOwnHandleRecord record;
    ScriptingObjectPtr wrapper = GetOrCreateWrapperWithOwnHandle(&record, ScriptingClassOf<BridgeTest::Tile>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(ScriptingObjectGetNativePtr(wrapper), &record);
    EXPECT_EQ(record.handle.kind, kManagedObjectHandleStrongCached);
    EXPECT_EQ(GetOrCreateWrapperWithOwnHandle(&record, ScriptingClassOf<BridgeTest::Tile>()), wrapper);

    // A freed handle number reads as dead: it is released and a new wrapper made.
    ScriptingGCHandleFree(record.handle.handle);
    record.handle.kind = kManagedObjectHandleWeak;
    record.handle.object = nullptr;
    ScriptingObjectPtr fresh = GetOrCreateWrapperWithOwnHandle(&record, ScriptingClassOf<BridgeTest::Tile>());
    EXPECT_NE(fresh, wrapper);
    EXPECT_EQ(record.handle.GetTarget(), fresh);
    record.handle.Release();
}

TEST_F(ScriptingObjectWrapperTest, TheNativeTypeOfAScriptClassNeedsBothSidesToAgree)
{
    struct Case
    {
        ScriptingClassPtr klass;
        const NativeTypeRecord* expected;
        const char* why;
    };
    const Case cases[] = {
        {ScriptingClassOf<Core::GameObject>(), TypeOf<GameObject>(), "an engine class"},
        {ScriptingClassOf<BridgeTest::EngineCamera>(), TypeOf<BridgeCamera>(), "the engine's own Camera class"},
        {ScriptingClassOf<BridgeTest::PlainCamera>(), nullptr, "named Camera, but no engine object"},
        {ScriptingClassOf<BridgeTest::ScriptCamera>(), TypeOf<CodeBehaviour>(), "a script component named Camera"},
        {ScriptingClassOf<Core::ScriptableObject>(), TypeOf<CodeBehaviour>(), "ScriptableObject reads as CodeBehaviour"},
        {ScriptingClassOf<BridgeTest::Settings>(), TypeOf<CodeBehaviour>(), "a data object class"},
        {ScriptingClassOf<BridgeTest::ScriptTextAsset>(), TypeOf<CodeBehaviour>(), "a data object named like an engine type"},
        {ScriptingClassOf<BridgeTest::Tile>(), FindTypeByName("BridgeTile"), "a module's class"},
        {ScriptingClassOf<BridgeTest::NotAnObject>(), nullptr, "no engine object"},
        {nullptr, nullptr, "no class"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNativeTypeForScriptClass(c.klass), c.expected) << c.why;
}

TEST_F(ScriptingObjectWrapperTest, FindAllObjectsOfTypeKeepsWhatEachModeAllows)
{
    GameObject* active = MakeGameObject("Active");
    GameObject* inactive = MakeGameObject("Inactive", false);
    BridgeCamera* onInactive = Make<BridgeCamera>();
    inactive->AddComponentAtEnd(onInactive);
    TextAsset* asset = Make<TextAsset>();
    asset->SetIsPersistent(true);
    BridgeTile* hidden = Make<BridgeTile>();
    hidden->SetHideFlags(4);
    BridgeTile* dontSave = Make<BridgeTile>();
    dontSave->SetHideFlags(8);
    BridgeCodeBehaviour* data = static_cast<BridgeCodeBehaviour*>(static_cast<Object*>(
        ScriptingObjectGetNativePtr(Scripting::CreateScriptableObjectWithType(TypeObjectOf(ScriptingClassOf<BridgeTest::Settings>()), true))));
    ASSERT_NE(data, nullptr);

    const ScriptingSystemTypeObjectPtr objectType = TypeObjectOf(ScriptingClassOf<Core::Object>());
    struct Case
    {
        int32_t mode;
        std::vector<Object*> kept;
    };
    Object* activeTransform = TransformOf(*active);
    Object* inactiveTransform = TransformOf(*inactive);
    const Case cases[] = {
        {0, {active, inactive, activeTransform, inactiveTransform, onInactive, data, asset, dontSave}},
        {1, {active, activeTransform, data, dontSave}},
        {2, {active, inactive, activeTransform, inactiveTransform, onInactive, data, asset, hidden, dontSave}},
    };
    for (const Case& c : cases)
    {
        ScriptingArrayPtr found = FindAllObjectsOfType(objectType, c.mode);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(ScriptingArrayGetElementClass(found), ScriptingClassOf<Core::Object>());
        std::vector<Object*> natives = NativesOf(found);
        std::vector<Object*> expected = c.kept;
        std::sort(natives.begin(), natives.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(natives, expected) << "mode " << c.mode;
    }

    ScriptingArrayPtr games = FindAllObjectsOfType(TypeObjectOf(ScriptingClassOf<Core::GameObject>()), 0);
    std::vector<Object*> gameNatives = NativesOf(games);
    std::sort(gameNatives.begin(), gameNatives.end());
    std::vector<Object*> expectedGames = {active, inactive};
    std::sort(expectedGames.begin(), expectedGames.end());
    EXPECT_EQ(gameNatives, expectedGames);
    EXPECT_EQ(ScriptingArrayGetElementClass(games), ScriptingClassOf<Core::GameObject>());
    EXPECT_EQ(ScriptingArrayLength(FindAllObjectsOfType(TypeObjectOf(ScriptingClassOf<BridgeTest::Unique>()), 0)), 0)
        << "a script component of another class is left out";
}

TEST_F(ScriptingObjectWrapperTest, FindAllObjectsOfTypeRefusesWhatItCannotSearch)
{
    EXPECT_EQ(FindAllObjectsOfType(nullptr, 0), nullptr);
    EXPECT_EQ(m_Log.Count("FindAllObjectsOfType: Invalid Type"), 1);
    EXPECT_EQ(m_Log.Find("FindAllObjectsOfType: Invalid Type")->mode, kLogModeError);
    EXPECT_EQ(FindAllObjectsOfType(TypeObjectOf(ScriptingClassOf<BridgeTest::PlainCamera>()), 1), nullptr);
    EXPECT_EQ(m_Log.Count("FindAllObjectsOfType: The type has to be derived from NuvexEngine.Object. Type is Camera."), 1);
}

TEST_F(ScriptingObjectWrapperTest, ADataObjectIsMadeWithItsClassAndWokenWhenAsked)
{
    ScriptingObjectPtr instance = Scripting::CreateScriptableObjectWithType(TypeObjectOf(ScriptingClassOf<BridgeTest::Settings>()), true);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(instance), ScriptingClassOf<BridgeTest::Settings>());
    auto* behaviour = static_cast<BridgeCodeBehaviour*>(static_cast<Object*>(ScriptingObjectGetNativePtr(instance)));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_NE(behaviour->GetInstanceID(), 0);
    EXPECT_EQ(behaviour->steps, (std::vector<std::string>{"Reset", "PostLoadSetup 0"}));
    EXPECT_EQ(behaviour->GetOrCreateManagedWrapper(), instance) << "its wrapper is its instance";

    ScriptingObjectPtr asleep = Scripting::CreateScriptableObjectWithType(TypeObjectOf(ScriptingClassOf<BridgeTest::Settings>()), false);
    auto* other = static_cast<BridgeCodeBehaviour*>(static_cast<Object*>(ScriptingObjectGetNativePtr(asleep)));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->steps.empty());
    EXPECT_EQ(Scripting::CreateScriptableObjectWithType(nullptr, true), nullptr);
}

TEST_F(ScriptingObjectWrapperTest, NewOnADataObjectClassWarnsAndStillGivesItANativeObject)
{
    auto* settings = NewUnbound<BridgeTest::Settings>();
    CreateScriptableObject(settings);
    EXPECT_EQ(m_Log.Count("Game.Settings must be instantiated using the ScriptableObject.CreateInstance method instead of new "
                          "Settings."),
              1);
    EXPECT_EQ(m_Log.Entries().back().mode, kLogModeScriptingWarning);
    auto* behaviour = static_cast<BridgeCodeBehaviour*>(static_cast<Object*>(settings->m_CachedPtr));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->GetManagedObjectHandle().GetTarget(), settings) << "the wrapper became its instance";
    EXPECT_EQ(behaviour->steps, (std::vector<std::string>{"Reset", "PostLoadSetup 0"}));

    m_Log.Clear();
    CreateScriptableObject(settings);
    EXPECT_TRUE(m_Log.Entries().empty()) << "a wrapper with a native object is left alone";

    CreateScriptableObject(NewUnbound<BridgeTest::Unnamespaced>());
    EXPECT_EQ(m_Log.Count("Unnamespaced must be instantiated using the ScriptableObject.CreateInstance method instead of new "
                          "Unnamespaced."),
              1);
}

TEST_F(ScriptingObjectWrapperTest, WithoutTheScriptComponentBindingNoDataObjectIsMade)
{
    SetScriptBehaviourBinding(ScriptBehaviourBinding());
    EXPECT_EQ(Scripting::CreateScriptableObjectWithType(TypeObjectOf(ScriptingClassOf<BridgeTest::Settings>()), true), nullptr);
    auto* settings = NewUnbound<BridgeTest::Settings>();
    CreateScriptableObject(settings);
    EXPECT_EQ(settings->m_CachedPtr, nullptr);
    EXPECT_EQ(m_Log.Entries().size(), 1u) << "the warning only";
    ObjectPtrArray behaviours(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<CodeBehaviour>(), behaviours);
    EXPECT_EQ(behaviours.size(), 0u) << "nothing half-made is left behind";
}

TEST_F(ScriptingObjectWrapperTest, ArraysFromObjectsKeepTheOrderAndTheClass)
{
    ScriptingObjectPtr objects[] = {NewUnbound<BridgeTest::Tile>(), nullptr, NewUnbound<BridgeTest::Tile>()};
    ScriptingArrayPtr array = ScriptingArrayFromObjects(objects, 3, ScriptingClassOf<BridgeTest::Tile>());
    ASSERT_EQ(ScriptingArrayLength(array), 3);
    EXPECT_EQ(ScriptingArrayGetElementClass(array), ScriptingClassOf<BridgeTest::Tile>());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScriptingArrayGetObject(array, i), objects[i]);
    EXPECT_EQ(ScriptingArrayLength(ScriptingArrayFromObjects(nullptr, 0, ScriptingClassOf<BridgeTest::Tile>())), 0);
}

TEST_F(ScriptingObjectWrapperTest, PPtrResolversCheckTheTypeAndBehavioursCanBeDisabledTogether)
{
    GameObject* go = MakeGameObject("Holder");
    BridgeCodeBehaviour* first = MakeCodeBehaviour();
    BridgeCodeBehaviour* second = MakeCodeBehaviour();
    BridgeCamera* camera = Make<BridgeCamera>();
    go->AddComponentAtEnd(first);
    go->AddComponentAtEnd(camera);
    go->AddComponentAtEnd(second);
    first->SetEnabled(true);
    second->SetEnabled(true);

    EXPECT_EQ(ResolveGameObjectPPtr(go->GetInstanceID()), go);
    EXPECT_EQ(ResolveGameObjectPPtr(first->GetInstanceID()), nullptr);
    EXPECT_EQ(ResolveBehaviourPPtr(first->GetInstanceID()), first);
    EXPECT_EQ(ResolveBehaviourPPtr(camera->GetInstanceID()), nullptr);
    EXPECT_EQ(ResolveBehaviourPPtr(0), nullptr);

    DisableBehavioursOfGameObject(*go);
    EXPECT_FALSE(first->GetEnabled());
    EXPECT_FALSE(second->GetEnabled());
}
