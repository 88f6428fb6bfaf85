#include "Runtime/GenericBinding/GenericPropertyBinding.h"
#include <string>
#include "Runtime/GenericBinding/GenericBindingForTests.h"

using namespace bindingtests;

namespace
{
class GenericPropertyBindingTest : public BindingTest
{
protected:
    void SetUp() override
    {
        BindingTest::SetUp();
        ASSERT_TRUE(m_Binding.Register("m_Size.x", &kFloatValue, &GetWidth, &SetWidth, 0));
        ASSERT_TRUE(m_Binding.Register("m_Size.y", &kFloatValue, &GetHeight, &SetHeight, 0));
        ASSERT_TRUE(m_Binding.Register("m_SortingOrder", &kIntegerValue, &GetSortingOrder, &SetSortingOrder, 1));
        m_Target = Make<SizedComponent>();
    }

    // Resolves a path as the animation system does; null when it does not bind.
    const AnimationValueType* Bind(const char* path, BoundCurve& curve, bool objectReference = false)
    {
        GenericBinding generic;
        generic.isObjectReference = objectReference ? 1 : 0;
        if (!m_Binding.GenerateBinding(path, objectReference, generic))
            return nullptr;
        const AnimationValueType* type = m_Binding.BindValue(*m_Target, generic, curve.customBindingIndex);
        curve.targetObject = m_Target;
        curve.customBinding = &m_Binding;
        return type;
    }

    GenericPropertyBinding m_Binding;
    SizedComponent* m_Target = nullptr;
};

TEST(GenericPropertyBindingHash, IsZlibCrc32OfThePath)
{
    struct Case
    {
        const char* path;
        uint32_t hash;
    };
    for (const Case& c : {Case{"m_SortingOrder", 0xE04AB1C4u}, Case{"m_LocalPosition.z", 0x79354C53u}, Case{"", 0u}})
        EXPECT_EQ(GenericPropertyBinding::HashAttributePath(c.path), c.hash) << c.path;
}

TEST_F(GenericPropertyBindingTest, RegisteredPathBindsWithItsValueKindAndFlags)
{
    struct Case
    {
        const char* path;
        const AnimationValueType* type;
        uint32_t index;
        uint8_t flags;
    };
    const Case cases[] = {
        {"m_Size.x", &kFloatValue, 0, 0},
        {"m_Size.y", &kFloatValue, 1, 0},
        {"m_SortingOrder", &kIntegerValue, 2, 1},
    };
    for (const Case& c : cases)
    {
        GenericBinding generic;
        ASSERT_TRUE(m_Binding.GenerateBinding(c.path, false, generic)) << c.path;
        EXPECT_EQ(generic.attribute, GenericPropertyBinding::HashAttributePath(c.path));
        EXPECT_EQ(generic.flags, c.flags) << c.path;
        uint32_t index = 99;
        EXPECT_EQ(m_Binding.BindValue(*m_Target, generic, index), c.type) << c.path;
        EXPECT_EQ(index, c.index) << c.path;
    }
}

TEST_F(GenericPropertyBindingTest, BoundCurveReadsAndWritesThroughTheProperty)
{
    BoundCurve width;
    BoundCurve order;
    ASSERT_EQ(Bind("m_Size.x", width), &kFloatValue);
    ASSERT_EQ(Bind("m_SortingOrder", order), &kIntegerValue);
    m_Binding.SetFloatValue(width, 2.5f);
    m_Binding.SetFloatValue(order, 7.0f);
    EXPECT_EQ(m_Target->width, 2.5f);
    EXPECT_EQ(m_Target->height, 0.0f);
    EXPECT_EQ(m_Target->sortingOrder, 7);
    m_Target->width = -4.0f;
    EXPECT_EQ(m_Binding.GetFloatValue(width), -4.0f);
    EXPECT_EQ(m_Binding.GetFloatValue(order), 7.0f);

    // Object references are not animated here.
    EXPECT_EQ(m_Binding.GetObjectReferenceValue(width), 0);
    m_Binding.SetObjectReferenceValue(width, 42);
    EXPECT_EQ(m_Target->width, -4.0f);
}

TEST_F(GenericPropertyBindingTest, UnknownPathsAndObjectReferenceCurvesDoNotBind)
{
    struct Case
    {
        const char* path;
        bool objectReference;
    };
    // The empty path hashes to 0, which unused table entries also hold.
    for (const Case& c : {Case{"m_Size.z", false}, Case{"m_size.x", false}, Case{"", false}, Case{"m_Size.x", true}})
    {
        GenericBinding generic{0x1234u, c.objectReference ? uint8_t{1} : uint8_t{0}, 0x56};
        EXPECT_FALSE(m_Binding.GenerateBinding(c.path, c.objectReference, generic)) << c.path;
        EXPECT_EQ(generic.attribute, 0x1234u) << "the binding is left untouched";
        EXPECT_EQ(generic.flags, 0x56);
    }
    GenericBinding none;
    EXPECT_FALSE(m_Binding.GenerateBinding(nullptr, false, none));

    uint32_t index = 99;
    GenericBinding unknown{GenericPropertyBinding::HashAttributePath("m_Size.z"), 0, 0};
    EXPECT_EQ(m_Binding.BindValue(*m_Target, unknown, index), nullptr);
    GenericBinding reference{GenericPropertyBinding::HashAttributePath("m_Size.x"), 1, 0};
    EXPECT_EQ(m_Binding.BindValue(*m_Target, reference, index), nullptr);
    EXPECT_EQ(index, 99u);
}

TEST_F(GenericPropertyBindingTest, PathsWithTheSameHashResolveToTheFirstRegistered)
{
    // "plumless" and "buckeroo" share one CRC-32.
    ASSERT_EQ(GenericPropertyBinding::HashAttributePath("plumless"), GenericPropertyBinding::HashAttributePath("buckeroo"));
    GenericPropertyBinding binding;
    binding.Register("plumless", &kFloatValue, &GetWidth, &SetWidth, 0);
    binding.Register("buckeroo", &kIntegerValue, &GetHeight, &SetHeight, 1);
    GenericBinding generic;
    ASSERT_TRUE(binding.GenerateBinding("buckeroo", false, generic));
    EXPECT_EQ(generic.flags, 0);
    uint32_t index = 99;
    EXPECT_EQ(binding.BindValue(*m_Target, generic, index), &kFloatValue);
    EXPECT_EQ(index, 0u);
}

TEST_F(GenericPropertyBindingTest, RefusesAPropertyBeyondItsSixteenEntries)
{
    GenericPropertyBinding binding;
    for (uint32_t i = 0; i < GenericPropertyBinding::kMaxProperties; ++i)
    {
        const std::string path = "p" + std::to_string(i);
        ASSERT_TRUE(binding.Register(path.c_str(), &kFloatValue, &GetWidth, &SetWidth, 0));
    }
    EXPECT_FALSE(binding.Register("p16", &kIntegerValue, &GetHeight, &SetHeight, 1));
    EXPECT_EQ(binding.GetPropertyCount(), 16u);
    EXPECT_EQ(m_Log.Count("GenericPropertyBinding: cannot register 'p16': a binding holds at most 16 properties."), 1);

    GenericBinding generic;
    EXPECT_FALSE(binding.GenerateBinding("p16", false, generic));
    ASSERT_TRUE(binding.GenerateBinding("p15", false, generic));
    uint32_t index = 0;
    EXPECT_EQ(binding.BindValue(*m_Target, generic, index), &kFloatValue);
    EXPECT_EQ(index, 15u);
}

TEST_F(GenericPropertyBindingTest, RefusesAnIncompleteProperty)
{
    struct Case
    {
        const char* path;
        const AnimationValueType* type;
        GenericPropertyBinding::GetFloatFunction getter;
        GenericPropertyBinding::SetFloatFunction setter;
    };
    const Case cases[] = {
        {nullptr, &kFloatValue, &GetWidth, &SetWidth},
        {"a", nullptr, &GetWidth, &SetWidth},
        {"a", &kFloatValue, nullptr, &SetWidth},
        {"a", &kFloatValue, &GetWidth, nullptr},
    };
    GenericPropertyBinding binding;
    for (const Case& c : cases)
        EXPECT_FALSE(binding.Register(c.path, c.type, c.getter, c.setter, 0));
    EXPECT_EQ(binding.GetPropertyCount(), 0u);
    EXPECT_EQ(m_Log.Count("GenericPropertyBinding: a property needs an attribute path, a value type, a getter and a setter."), 4);
}

TEST_F(GenericPropertyBindingTest, IndexNeverGivenOutReadsZeroAndWritesNothing)
{
    BoundCurve stray;
    stray.targetObject = m_Target;
    m_Target->width = 3.0f;
    for (uint32_t index : {3u, 16u, 0xFFFFFFFFu})
    {
        stray.customBindingIndex = index;
        EXPECT_EQ(m_Binding.GetFloatValue(stray), 0.0f);
        m_Binding.SetFloatValue(stray, 9.0f);
    }
    EXPECT_EQ(m_Target->width, 3.0f);
    EXPECT_EQ(m_Target->sortingOrder, 0);
}
} // namespace
