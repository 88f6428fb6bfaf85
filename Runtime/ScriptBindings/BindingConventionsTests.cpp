#include "Runtime/ScriptBindings/BindingConventions.h"
#include <gtest/gtest.h>
#include <set>
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/ScriptBindings/GameObjectBindings.h"
#include "Runtime/ScriptBindings/TransformBindings.h"

using namespace bindingtests;
namespace BT = BindingTest;

namespace
{
class BindingConventions : public BindingFixture
{
};

std::vector<std::string>& RegisteredBindingNames()
{
    static std::vector<std::string> s_Names;
    return s_Names;
}

void RecordRegisteredBindingName(const char* name, const void*)
{
    RegisteredBindingNames().push_back(name);
}
} // namespace

TEST_F(BindingConventions, ReceiversOfEachShapeRaiseTheirException)
{
    ScriptingObjectPtr destroyed = DestroyedWrapper("Gone");
    // Engine-object receivers: NullReferenceException with an empty message.
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), destroyed})
    {
        ScriptingExceptionPtr raised = Raised([&] { GameObject_Bindings::get_layer(self); });
        EXPECT_EQ(ClassOf(raised), "NullReferenceException");
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), "");
    }
    // Receivers that own a native structure: ArgumentNullException "_nuvex_self".
    ScriptingObjectPtr empty = ScriptingObjectNew(ScriptingClassOf<ScriptComponentTest::Object>());
    auto cleanup = reinterpret_cast<void (*)(ScriptingObjectPtr)>(RuntimeResolveInternalCall("NuvexEngine.Gradient::Cleanup"));
    auto dispose = reinterpret_cast<void (*)(ScriptingObjectPtr)>(RuntimeResolveInternalCall("NuvexEngine.CullingGroup::DisposeInternal"));
    ASSERT_NE(cleanup, nullptr);
    ASSERT_NE(dispose, nullptr);
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), empty})
    {
        ScriptingExceptionPtr raised = Raised([&] { cleanup(self); });
        EXPECT_EQ(ClassOf(raised), "ArgumentNullException");
        EXPECT_EQ(ParamNameOf(raised), "_nuvex_self");
        EXPECT_EQ(ParamNameOf(Raised([&] { dispose(self); })), "_nuvex_self");
    }
}

TEST_F(BindingConventions, BooleansAreNormalisedAndDestroyedArgumentsActAsNull)
{
    GameObject* go = MakeGameObject("Runner");
    for (int32_t value : {2, -1, 0, 1})
    {
        GameObject_Bindings::SetActive(Wrap(go), value);
        EXPECT_EQ(go->IsSelfActive(), value != 0) << value;
    }

    GameObject* base = MakeGameObject("Base");
    Parent(*go, *base);
    ScriptingObjectPtr gone = Wrap(&TransformOf(*MakeGameObject("Gone")));
    DestroyObjectHighLevelChecked(static_cast<Transform*>(NativeOf(gone))->GetGameObjectPtr(), false);
    Transform_Bindings::SetParent(Wrap(&TransformOf(*go)), gone, 1);
    EXPECT_EQ(TransformOf(*go).GetParent(), nullptr) << "a destroyed optional argument is null: the transform becomes a root";
    ScriptingExceptionPtr raised = Raised([&] { Transform_Bindings::IsChildOf(Wrap(&TransformOf(*go)), gone); });
    EXPECT_EQ(ClassOf(raised), "ArgumentNullException") << "a destroyed required argument raises with its name";
    EXPECT_EQ(ParamNameOf(raised), "parent");
}

TEST_F(BindingConventions, StructResultsKeepTheFallbackWhenTheSlotRaises)
{
    Vector3f out(9, 9, 9);
    ScriptingExceptionPtr failure = ScriptingCreateArgumentException("failed");
    ScriptingExceptionPtr raised = Raised([&] { BindingReturnStructOrRaise(&out, Vector3f(0, 0, 0), failure); });
    EXPECT_EQ(raised, failure);
    EXPECT_EQ(out.x, 0.0f) << "the fallback is written before the raise";

    GameObject* go = MakeGameObject("Mover");
    TransformOf(*go).SetPosition(Vector3f(1, 2, 3));
    Transform_Bindings::get_position_Injected(Wrap(&TransformOf(*go)), &out);
    EXPECT_EQ(out.y, 2.0f);
    out = Vector3f(7, 7, 7);
    Raised([&] { Transform_Bindings::get_position_Injected(DestroyedWrapper("Gone"), &out); });
    EXPECT_EQ(out.x, 7.0f) << "a receiver fault raises before anything is written";
}

TEST_F(BindingConventions, StringsConvertOnceOnFirstUse)
{
    ManagedStringArgument none(nullptr);
    EXPECT_EQ(none.Utf8OrNull(), nullptr);
    EXPECT_STREQ(none.Utf8(), "");

    ManagedStringArgument shortText(ScriptingStringNew("Catcher \xC3\xA9"));
    EXPECT_FALSE(shortText.IsConverted()) << "nothing is converted before use";
    EXPECT_STREQ(shortText.Utf8(), "Catcher \xC3\xA9");
    const char* first = shortText.Utf8();
    EXPECT_EQ(shortText.Utf8(), first) << "converted once";

    const std::string longText(1000, 'x');
    ManagedStringArgument longArgument(ScriptingStringNew(longText.c_str()));
    EXPECT_EQ(std::string(longArgument.Utf8()), longText);
    EXPECT_EQ(longArgument.Utf8Length(), 1000u);
}

TEST_F(BindingConventions, ArraysCrossAsViewsPointersAndInstanceIDs)
{
    ScriptingArrayPtr numbers = ScriptingArrayNew(ScriptingClassFromName("mscorlib.dll", "System", "Int32"), 4, 3);
    dynamic_array<int32_t> view;
    BindingValueArrayView(numbers, view);
    EXPECT_FALSE(view.owns_data()) << "a view, not a copy";
    EXPECT_EQ(view.data(), ScriptingArrayElementAddress(numbers, 0, 4));
    EXPECT_EQ(view.size(), 3u);
    BindingValueArrayView(nullptr, view);
    EXPECT_TRUE(view.empty());

    GameObject* live = MakeGameObject("Live");
    ScriptingArrayPtr objects = ScriptingArrayNew(ScriptingClassOf<ScriptComponentTest::Object>(), 8, 3);
    ScriptingArraySetObject(objects, 0, Wrap(live));
    ScriptingArraySetObject(objects, 2, DestroyedWrapper("Gone"));
    BindingObjectPointers pointers;
    BindingObjectPointerArray(objects, pointers);
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0], live);
    EXPECT_EQ(pointers[1], nullptr);
    EXPECT_EQ(pointers[2], nullptr);
    BindingInstanceIDs ids;
    BindingInstanceIDArray(objects, ids);
    EXPECT_EQ(ids[0], live->GetInstanceID());
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(ids[2], 0);

    Object* none[1] = {nullptr};
    ScriptingArrayPtr out = BindingObjectArrayResult(ScriptingClassOf<ScriptComponentTest::Object>(), none, 0);
    ASSERT_NE(out, nullptr) << "an empty result is an empty array";
    EXPECT_EQ(ScriptingArrayLength(out), 0);

    ScriptingExceptionPtr raised = Raised([] { BindingValueArrayResult("NuvexEngine.CoreModule.dll", "NuvexEngine", "NoSuchKey", nullptr, 0, 28); });
    EXPECT_EQ(ClassOf(raised), "ArgumentException");
    EXPECT_EQ(ScriptingExceptionGetMessage(raised), "Cannot unmarshal. No scripting class type for element!");
    EXPECT_EQ(ScriptingExceptionGetMessage(Raised([&] { BindingObjectArrayResult(nullptr, none, 1); })),
              "Cannot unmarshal. No scripting class type for element!");
}

TEST_F(BindingConventions, FillingAShortListGrowsItsItemArray)
{
    // A caller's list with room for one item and three results: writing
    // three items into the one-element array would run past it.
    GameObject* a = MakeGameObject("A");
    GameObject* b = MakeGameObject("B");
    GameObject* c = MakeGameObject("C");
    Object* results[] = {a, b, c};
    ScriptingObjectPtr list = MakeList(1, 1);
    ListVersion(list) = 5;
    BindingFillListWithObjects(list, results, 3);
    EXPECT_EQ(ScriptingArrayLength(ListItems(list)), 3);
    EXPECT_EQ(NamesIn(ListItems(list)), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ListSize(list), 3);
    EXPECT_EQ(ListVersion(list), 6);

    ScriptingExceptionPtr raised = Raised([&] { BindingFillListWithObjects(Wrap(a), results, 3); });
    EXPECT_EQ(ClassOf(raised), "ArgumentException") << "not a list";
}

TEST_F(BindingConventions, EveryNameIsRegisteredOnceInOneFixedOrder)
{
    AddInternalCallHook(&RecordRegisteredBindingName);
    RegisteredBindingNames().clear();
    RegisterAllInternalCalls();
    const std::vector<std::string> first = RegisteredBindingNames();
    RegisteredBindingNames().clear();
    RegisterAllInternalCalls();
    const std::vector<std::string> second = RegisteredBindingNames();
    RegisteredBindingNames().clear();

    EXPECT_EQ(first, second) << "the same order every time";
    const std::set<std::string> unique(first.begin(), first.end());
    EXPECT_EQ(unique.size(), first.size()) << "no name twice";
    for (const char* name : {"NuvexEngine.Gradient::Evaluate_Injected", "NuvexEngine.Gradient::set_colorKeys",
                             "NuvexEngine.CullingGroup::DisposeInternal", "NuvexEngine.Object::Destroy",
                             "NuvexEngine.GameObject::GetComponentFastPath", "NuvexEngine.Transform::FindRelativeTransformWithPath"})
        EXPECT_EQ(unique.count(name), 1u) << name;
    for (const char* name : {"NuvexEngine.Gradient::Evaluate", "NuvexEngine.Gradient::SetColorKeys", "NuvexEngine.CullingGroup::Dispose"})
        EXPECT_EQ(unique.count(name), 0u) << name << " is the name of no script member";
    EXPECT_EQ(first.front(), "NuvexEngine.Object::Destroy");
}

TEST_F(BindingConventions, StringArraysAndOutArraysWrittenBack)
{
    ScriptingArrayPtr strings = ScriptingArrayNew(ScriptingClassFromName("mscorlib.dll", "System", "String"), 8, 2);
    ScriptingArraySetObject(strings, 0, reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("first")));
    dynamic_array<core::string> texts(kMemString);
    BindingStringArray(strings, texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "first");
    EXPECT_EQ(texts[1], "") << "a null string is empty";
    ScriptingArrayPtr out = BindingStringArrayResult(texts.data(), texts.size());
    EXPECT_EQ(ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>(ScriptingArrayGetObject(out, 0))), "first");
    EXPECT_EQ(BindingStringResult(static_cast<const char*>(nullptr)), nullptr);

    GameObject* go = MakeGameObject("Written");
    ScriptingArrayPtr objects = ScriptingArrayNew(ScriptingClassOf<ScriptComponentTest::Object>(), 8, 2);
    Object* results[] = {go, nullptr};
    BindingObjectArrayWriteBack(objects, results, 2);
    EXPECT_EQ(NamesIn(objects), (std::vector<std::string>{"Written", "null"}));
}

TEST_F(BindingConventions, AsyncOperationPropertiesReadTheOperationBehindTheWrapper)
{
    auto isDone = reinterpret_cast<bool (*)(ScriptingObjectPtr)>(RuntimeResolveInternalCall("NuvexEngine.AsyncOperation::get_isDone"));
    auto progress = reinterpret_cast<float (*)(ScriptingObjectPtr)>(RuntimeResolveInternalCall("NuvexEngine.AsyncOperation::get_progress"));
    ASSERT_NE(isDone, nullptr);
    ASSERT_NE(progress, nullptr);
    // A wrapper without an operation raises ArgumentNullException for its
    // native pointer.
    ScriptingObjectPtr empty = ScriptingObjectNew(ScriptingClassOf<ScriptComponentTest::Object>());
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), empty})
    {
        EXPECT_EQ(ParamNameOf(Raised([&] { isDone(self); })), "_nuvex_self");
        EXPECT_EQ(ParamNameOf(Raised([&] { progress(self); })), "_nuvex_self");
    }

    struct HalfwayOperation : public PreloadManagerOperation
    {
        explicit HalfwayOperation(MemLabelId label) : PreloadManagerOperation(label) { SetProgress(0.5f); }
        void RunOnPreloadThread() override {}
    };
    HalfwayOperation* operation = NewAsyncOperation<HalfwayOperation>(kMemDefault);
    ScriptingObjectPtr wrapper = BindAsyncOperationToManagedObject(*operation, ScriptingClassOf<ScriptComponentTest::Object>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_FALSE(isDone(wrapper));
    EXPECT_EQ(progress(wrapper), 0.5f);
    operation->SetState(kPreloadOperationDone);
    EXPECT_TRUE(isDone(wrapper));
    AsyncOperation_InternalDestroy(operation);  // the wrapper's finaliser
}
