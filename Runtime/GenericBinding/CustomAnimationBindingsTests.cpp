#include "Runtime/GenericBinding/CustomAnimationBindings.h"
#include "Runtime/GenericBinding/GenericBindingForTests.h"
#include "Runtime/GenericBinding/GenericPropertyBinding.h"

using namespace bindingtests;

OBJECTTEST_CLASS(UnboundComponent, Nuvex::Component)

namespace
{
// The binding kind a RectTransform registers with; any kind works the same.
constexpr int32_t kTestBindingKind = 28;

class CustomAnimationBindingsTest : public BindingTest
{
protected:
    void RegisterTypes() override
    {
        BindingTest::RegisterTypes();
        RegisterNativeClass<UnboundComponent, Nuvex::Component>({"UnboundComponent", "", "Tests", 1102});
    }
    void SetUp() override
    {
        BindingTest::SetUp();
        m_Binding.Register("m_Size.x", &kFloatValue, &GetWidth, &SetWidth, 0);
        m_Binding.Register("m_SortingOrder", &kIntegerValue, &GetSortingOrder, &SetSortingOrder, 1);
        ASSERT_TRUE(RegisterCustomAnimationBinding(TypeOf<SizedComponent>(), kTestBindingKind, &m_Binding));
    }
    void TearDown() override
    {
        RegisterCustomAnimationBinding(TypeOf<SizedComponent>(), kTestBindingKind, nullptr);
        BindingTest::TearDown();
    }

    GenericPropertyBinding m_Binding;
};

TEST_F(CustomAnimationBindingsTest, ComponentPropertiesResolveByAttributePath)
{
    SizedComponent* target = Make<SizedComponent>();
    BoundCurve curve;
    ASSERT_EQ(BindCustomAnimationProperty(*target, "m_SortingOrder", false, curve), &kIntegerValue);
    EXPECT_EQ(curve.customBindingIndex, 1u);
    EXPECT_EQ(curve.targetObject, target);
    ASSERT_EQ(curve.customBinding, &m_Binding);
    curve.customBinding->SetFloatValue(curve, 12.0f);
    EXPECT_EQ(target->sortingOrder, 12);
    EXPECT_EQ(curve.customBinding->GetFloatValue(curve), 12.0f);

    int32_t kind = 0;
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<SizedComponent>(), &kind), &m_Binding);
    EXPECT_EQ(kind, kTestBindingKind);
}

TEST_F(CustomAnimationBindingsTest, PathsThatDoNotResolveLeaveTheCurveUntouched)
{
    SizedComponent* sized = Make<SizedComponent>();
    UnboundComponent* unbound = Make<UnboundComponent>();
    struct Case
    {
        const char* what;
        Object* target;
        const char* path;
        bool objectReference;
    };
    const Case cases[] = {
        {"unknown path", sized, "m_Size.y", false},
        {"object-reference curve", sized, "m_Size.x", true},
        {"type without a binding", unbound, "m_Size.x", false},
    };
    for (const Case& c : cases)
    {
        BoundCurve curve;
        curve.customBindingIndex = 77;
        EXPECT_EQ(BindCustomAnimationProperty(*c.target, c.path, c.objectReference, curve), nullptr) << c.what;
        EXPECT_EQ(curve.customBindingIndex, 77u) << c.what;
        EXPECT_EQ(curve.targetObject, nullptr) << c.what;
    }
}

TEST_F(CustomAnimationBindingsTest, RegisteringATypeAgainReplacesAndNullRemoves)
{
    GenericPropertyBinding other;
    other.Register("m_Size.y", &kFloatValue, &GetHeight, &SetHeight, 0);
    ASSERT_TRUE(RegisterCustomAnimationBinding(TypeOf<SizedComponent>(), 5, &other));
    int32_t kind = 0;
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<SizedComponent>(), &kind), &other);
    EXPECT_EQ(kind, 5);
    SizedComponent* target = Make<SizedComponent>();
    BoundCurve curve;
    EXPECT_EQ(BindCustomAnimationProperty(*target, "m_Size.x", false, curve), nullptr);
    EXPECT_EQ(BindCustomAnimationProperty(*target, "m_Size.y", false, curve), &kFloatValue);

    ASSERT_TRUE(RegisterCustomAnimationBinding(TypeOf<SizedComponent>(), 5, nullptr));
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<SizedComponent>()), nullptr);
}

TEST_F(CustomAnimationBindingsTest, RefusesANullTypeAndAFullTable)
{
    EXPECT_FALSE(RegisterCustomAnimationBinding(nullptr, 1, &m_Binding));
    EXPECT_EQ(m_Log.Count("RegisterCustomAnimationBinding: no type given."), 1);

    // Stand-in records fill the table's remaining room.
    static NativeTypeRecord fillers[kMaxCustomAnimationBindings];
    int32_t registered = 0;
    for (NativeTypeRecord& filler : fillers)
        if (RegisterCustomAnimationBinding(&filler, 1, &m_Binding))
            ++registered;
    EXPECT_EQ(registered, kMaxCustomAnimationBindings - 1) << "one entry is the fixture's";
    EXPECT_EQ(m_Log.Count("RegisterCustomAnimationBinding: cannot register a binding for [UNREGISTERED]: the table "
                          "holds 32 types."),
              1);
    for (NativeTypeRecord& filler : fillers)
        RegisterCustomAnimationBinding(&filler, 1, nullptr);
    EXPECT_EQ(FindCustomAnimationBinding(TypeOf<SizedComponent>()), &m_Binding);
}
} // namespace
