#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Serialize/TransferFlags.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldTransferTest : public ScriptFieldFixture
{
};

ScriptFieldTransferArgs TransferTestArgsOf(ScriptingObjectPtr object)
{
    return ScriptFieldTransferArgs{1, object, ScriptingObjectGetClass(object), -1, nullptr, nullptr, nullptr};
}
}  // namespace

TEST_F(ScriptFieldTransferTest, ArrayAccessorReadsArraysAndListCounts)
{
    Game::Collections* collections = ScriptNew<Game::Collections>();
    ScriptingClassPtr klass = ScriptingClassOf<Game::Collections>();
    ScriptFieldTransferArgs args = TransferTestArgsOf(collections);

    ScriptArrayAccessor ints;
    ints.Init(args, ScriptingClassGetField(klass, "ints"));
    EXPECT_EQ(ints.kind, 0);
    EXPECT_EQ(ints.Get().count, -1) << "no array";
    collections->ints = ScriptNewArray<int32_t>(4);
    EXPECT_EQ(ints.Get().count, 4);

    ScriptArrayAccessor list;
    list.Init(args, ScriptingClassGetField(klass, "intList"));
    EXPECT_EQ(list.kind, 1);
    EXPECT_EQ(list.elementClass, ScriptingClassOf<int32_t>());
    EXPECT_EQ(list.Get().count, -1);
    EXPECT_EQ(collections->intList, nullptr) << "a missing list is made but not stored by Init";
    ScriptArrayRef reference = {nullptr, -1};
    ResizeScriptArray(reference, list.elementClass, 3);
    list.Set(reference);
    ASSERT_NE(collections->intList, nullptr);
    EXPECT_EQ(collections->intList->m_Size, 3);
    collections->intList->m_Size = 1;
    EXPECT_EQ(list.Get().count, 1) << "the count comes from the list, not the item array";
}

TEST_F(ScriptFieldTransferTest, ResizeKeepsTheArrayOnlyWhenTheCountIsUnchanged)
{
    ScriptingArrayOf<int32_t>* array = ScriptNewArray<int32_t>(2);
    ScriptArrayRef reference = {array->AsArray(), 2};
    ResizeScriptArray(reference, ScriptingClassOf<int32_t>(), 2);
    EXPECT_EQ(reference.array, array->AsArray());
    ResizeScriptArray(reference, ScriptingClassOf<int32_t>(), 5);
    EXPECT_NE(reference.array, array->AsArray());
    EXPECT_EQ(reference.count, 5);
    EXPECT_EQ(ScriptingArrayLength(reference.array), 5);
}

TEST_F(ScriptFieldTransferTest, ElementIteratorCreatesNullElementsAndAddressesStructsInline)
{
    ScriptingArrayOf<Game::Item*>* items = ScriptNewArray<Game::Item*>(2);
    Game::Item* kept = ScriptNew<Game::Item>();
    (*items)[1] = kept;
    ScriptFieldCursor none = {nullptr, nullptr, nullptr, 0, 0};
    ScriptArrayElementIterator it;
    it.Init(ScriptArrayRef{items->AsArray(), 2}, ScriptingClassOf<Game::Item>(), none);
    ASSERT_TRUE(it.Next());
    ASSERT_NE((*items)[0], nullptr);
    EXPECT_EQ(it.elementArgs.base, (*items)[0]);
    ASSERT_TRUE(it.Next());
    EXPECT_EQ(it.elementArgs.base, kept);
    EXPECT_FALSE(it.Next());

    ScriptingArrayOf<Game::Point>* points = ScriptNewArray<Game::Point>(3);
    ScriptArrayElementIterator structs;
    structs.Init(ScriptArrayRef{points->AsArray(), 3}, ScriptingClassOf<Game::Point>(), none);
    ASSERT_TRUE(structs.Next());
    ASSERT_TRUE(structs.Next());
    EXPECT_EQ(structs.elementArgs.isReferenceObject, 0);
    const int32_t yOffset = ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<Game::Point>(), "y"));
    EXPECT_EQ(GetScriptFieldAddress(structs.elementArgs, yOffset), &(*points)[1].y);
}

TEST_F(ScriptFieldTransferTest, NestedStructsAreAddressedThroughInlineOffsets)
{
    Game::Structs* structs = ScriptNew<Game::Structs>();
    ScriptFieldTransferArgs args = TransferTestArgsOf(structs);
    ScriptFieldDescriptor outer = {};
    outer.field = ScriptingClassGetField(ScriptingClassOf<Game::Structs>(), "outer");
    outer.fieldClass = ScriptingClassOf<Game::Outer>();
    outer.fieldOffset = ScriptingFieldGetOffset(outer.field);
    outer.isValueType = 1;
    ScriptFieldTransferArgs outerArgs = GetOrCreateNestedScriptObject(outer, args);
    EXPECT_EQ(outerArgs.isReferenceObject, 0);
    ScriptFieldDescriptor inner = {};
    inner.field = ScriptingClassGetField(ScriptingClassOf<Game::Outer>(), "inner");
    inner.fieldClass = ScriptingClassOf<Game::Inner>();
    inner.fieldOffset = ScriptingFieldGetOffset(inner.field);
    inner.isValueType = 1;
    ScriptFieldTransferArgs innerArgs = GetOrCreateNestedScriptObject(inner, outerArgs);
    const int32_t aOffset = ScriptingFieldGetOffset(ScriptingClassGetField(ScriptingClassOf<Game::Inner>(), "a"));
    EXPECT_EQ(GetScriptFieldAddress(innerArgs, aOffset), &structs->outer.inner.a);

    ScriptFieldDescriptor item = {};
    item.field = ScriptingClassGetField(ScriptingClassOf<Game::Structs>(), "item");
    item.fieldClass = ScriptingClassOf<Game::Item>();
    ScriptFieldTransferArgs itemArgs = GetOrCreateNestedScriptObject(item, args);
    ASSERT_NE(structs->item, nullptr) << "a null class field gets a new instance, stored";
    EXPECT_EQ(itemArgs.base, structs->item);
}

TEST_F(ScriptFieldTransferTest, InstanceIDZeroGivesNullWithAndWithoutTheLoadingFlag)
{
    EXPECT_EQ(ScriptObjectFromInstanceID(0, nullptr, 0), nullptr);
    EXPECT_EQ(ScriptObjectFromInstanceID(0, nullptr, kTransferThreadedResolve), nullptr);
}

TEST_F(ScriptFieldTransferTest, ChildCommandsAreTakenAsASlice)
{
    ScriptFieldCommand commands[4] = {};
    ScriptFieldCursor running = {commands, commands + 1, commands + 4, 3, 4};
    ScriptFieldCursor slice = TakeScriptFieldChildCommands(running, 2);
    EXPECT_EQ(slice.first, commands + 1);
    EXPECT_EQ(slice.end, commands + 3);
    EXPECT_EQ(running.current, commands + 3);
    EXPECT_EQ(running.remaining, 1);
    ScriptFieldCursor clipped = TakeScriptFieldChildCommands(running, 9);
    EXPECT_EQ(clipped.end, commands + 4) << "a group never runs past its list";
}

namespace
{
// The object model running, for references to live engine objects.
class ScriptFieldReferenceTest : public objecttests::ObjectModelTest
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

    // A live engine object whose wrapper is a new managed object of T.
    template<class T>
    static std::pair<GameObject*, T*> MakeWrapped()
    {
        GameObject* native = Make<GameObject>();
        T* wrapper = ScriptNew<T>();
        wrapper->m_CachedPtr = native;
        native->SetCachedScriptingObject(wrapper);
        return {native, wrapper};
    }
};
}  // namespace

TEST_F(ScriptFieldReferenceTest, InstanceIDsGiveTheWrappersOfLiveObjects)
{
    auto [native, wrapper] = MakeWrapped<Engine::Texture>();
    const int32_t id = native->GetInstanceID();
    EXPECT_EQ(ScriptObjectFromInstanceID(id, nullptr, 0), wrapper);
    EXPECT_EQ(ScriptObjectFromInstanceID(id, nullptr, kTransferThreadedResolve), wrapper) << "found under the registry's lock";
}

TEST_F(ScriptFieldReferenceTest, StoredReferencesBecomeWrappersOfTheFieldsClassOrNull)
{
    auto [texture, textureWrapper] = MakeWrapped<Engine::Texture>();
    auto [other, otherWrapper] = MakeWrapped<Engine::Component>();
    Game::References* references = ScriptNew<Game::References>();
    StoredBytes bytes;
    bytes.Reference(texture->GetInstanceID());
    bytes.Int32(3).Reference(texture->GetInstanceID()).Reference(other->GetInstanceID()).Reference(0).Align();
    ReadScriptObject(bytes.Get(), references, ScriptingClassOf<Game::References>());
    EXPECT_EQ(references->texture, textureWrapper);
    ASSERT_NE(references->textures, nullptr);
    ASSERT_EQ(references->textures->Length(), 3);
    EXPECT_EQ((*references->textures)[0], textureWrapper);
    EXPECT_EQ((*references->textures)[1], nullptr) << "an object of another class does not go into a Texture slot";
    EXPECT_EQ((*references->textures)[2], nullptr);
    (void)otherWrapper;
}

TEST(ScriptFieldTransferInstall, ScriptComponentsTransferTheirFieldsThroughTheEntryPoints)
{
    const CodeBehaviourScriptFieldTransfers before = GetCodeBehaviourScriptFieldTransfers();
    InstallScriptFieldSerialization();
    const CodeBehaviourScriptFieldTransfers& installed = GetCodeBehaviourScriptFieldTransfers();
    EXPECT_EQ(installed.sequentialRead, &TransferScriptObjectSequentialRead);
    EXPECT_EQ(installed.sequentialWrite, &TransferScriptObjectSequentialWrite);
    EXPECT_EQ(installed.remap, &TransferScriptObjectPPtrRemap);
    EXPECT_EQ(installed.typeTreeBuild, &TransferScriptObjectTypeTreeBuild);
    EXPECT_EQ(installed.typeTreeRead, &TransferScriptObjectTypeTreeRead);
    SetCodeBehaviourScriptFieldTransfers(before);
}
