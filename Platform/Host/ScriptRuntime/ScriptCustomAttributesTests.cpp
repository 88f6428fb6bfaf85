#include "Runtime/Scripting/ScriptCustomAttributes.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CustomAttributeTest
{
class Marker : public ScriptingAttribute
{
};
// An attribute with a value, given by its constructor.
class Order : public ScriptingAttribute
{
public:
    int32_t m_Order;

    using ScriptingAttribute::Construct;
    void Construct(int32_t order) { m_Order = order; }
};
class SpecialOrder : public Order
{
};

class Base : public ScriptingObject
{
};
class Derived : public Base
{
};
class Bare : public ScriptingObject
{
};

template<int N>
ScriptingObject* MakeOrder()
{
    auto* order = static_cast<Order*>(ScriptingObjectNew(ScriptingClassOf<Order>()));
    order->Construct(N);
    return order;
}
ScriptingObject* MakeSpecialOrder()
{
    auto* order = static_cast<SpecialOrder*>(ScriptingObjectNew(ScriptingClassOf<SpecialOrder>()));
    order->Construct(7);
    return order;
}

std::vector<int32_t> OrdersOf(ScriptingArrayPtr array)
{
    std::vector<int32_t> orders;
    for (int i = 0; i < ScriptingArrayLength(array); ++i)
        orders.push_back(static_cast<Order*>(ScriptingArrayGetObject(array, i))->m_Order);
    return orders;
}
}  // namespace CustomAttributeTest

#define CUSTOM_ATTRIBUTE_TEST_ASSEMBLY "CustomAttributes.Tests.dll"
NUVEX_SCRIPT_CLASS(CustomAttributeTest::Marker, ScriptingAttribute, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "Marker");
NUVEX_SCRIPT_CLASS(CustomAttributeTest::Order, ScriptingAttribute, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "Order");
NUVEX_SCRIPT_FIELD(CustomAttributeTest::Order, m_Order);
NUVEX_SCRIPT_CLASS(CustomAttributeTest::SpecialOrder, CustomAttributeTest::Order, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "SpecialOrder");
NUVEX_SCRIPT_CLASS(CustomAttributeTest::Base, ScriptingObject, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "Base");
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(CustomAttributeTest::Base, CustomAttributeTest::Order, &CustomAttributeTest::MakeOrder<100>);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(CustomAttributeTest::Base, CustomAttributeTest::Marker);
NUVEX_SCRIPT_CLASS(CustomAttributeTest::Derived, CustomAttributeTest::Base, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "Derived");
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(CustomAttributeTest::Derived, CustomAttributeTest::Order, &CustomAttributeTest::MakeOrder<1>);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(CustomAttributeTest::Derived, CustomAttributeTest::SpecialOrder, &CustomAttributeTest::MakeSpecialOrder);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(CustomAttributeTest::Derived, CustomAttributeTest::Order, &CustomAttributeTest::MakeOrder<2>);
NUVEX_SCRIPT_CLASS(CustomAttributeTest::Bare, ScriptingObject, CUSTOM_ATTRIBUTE_TEST_ASSEMBLY, "Tests", "Bare");
#undef CUSTOM_ATTRIBUTE_TEST_ASSEMBLY

namespace
{
using namespace CustomAttributeTest;
}

TEST(ScriptCustomAttributes, OwnAttributesComeInDeclarationOrderWithTheirValues)
{
    ScriptingArrayPtr own = ScriptingClassGetCustomAttributes(ScriptingClassOf<Derived>(), ScriptingClassOf<Order>(), false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(OrdersOf(own), (std::vector<int32_t>{1, 7, 2})) << "a derived attribute class matches its base; repeats are kept";
    EXPECT_EQ(ScriptingArrayGetElementClass(own), ScriptingClassOf<Order>()) << "an array of the asked class";
    EXPECT_EQ(ScriptingObjectGetClass(ScriptingArrayGetObject(own, 1)), ScriptingClassOf<SpecialOrder>());
}

TEST(ScriptCustomAttributes, InheritedAttributesFollowTheClassesOwn)
{
    ScriptingArrayPtr all = ScriptingClassGetCustomAttributes(ScriptingClassOf<Derived>(), ScriptingClassOf<Order>(), true);
    EXPECT_EQ(OrdersOf(all), (std::vector<int32_t>{1, 7, 2, 100}));
    ScriptingArrayPtr markers = ScriptingClassGetCustomAttributes(ScriptingClassOf<Derived>(), ScriptingClassOf<Marker>(), true);
    ASSERT_EQ(ScriptingArrayLength(markers), 1);
    EXPECT_EQ(ScriptingObjectGetClass(ScriptingArrayGetObject(markers, 0)), ScriptingClassOf<Marker>()) << "made by its constructor";
    EXPECT_EQ(ScriptingArrayLength(ScriptingClassGetCustomAttributes(ScriptingClassOf<Derived>(), ScriptingClassOf<Marker>(), false)), 0);
}

TEST(ScriptCustomAttributes, EveryQueryMakesNewObjects)
{
    ScriptingArrayPtr first = ScriptingClassGetCustomAttributes(ScriptingClassOf<Base>(), ScriptingClassOf<Order>(), false);
    static_cast<Order*>(ScriptingArrayGetObject(first, 0))->m_Order = -5;
    ScriptingArrayPtr second = ScriptingClassGetCustomAttributes(ScriptingClassOf<Base>(), ScriptingClassOf<Order>(), false);
    EXPECT_NE(ScriptingArrayGetObject(first, 0), ScriptingArrayGetObject(second, 0));
    EXPECT_EQ(OrdersOf(second), (std::vector<int32_t>{100})) << "a change to one answer leaves the next untouched";
}

TEST(ScriptCustomAttributes, NothingToFindGivesAnEmptyArrayAndNullArgumentsNull)
{
    ScriptingArrayPtr none = ScriptingClassGetCustomAttributes(ScriptingClassOf<Bare>(), ScriptingClassOf<Order>(), true);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(ScriptingArrayLength(none), 0);
    EXPECT_EQ(ScriptingClassGetCustomAttributes(nullptr, ScriptingClassOf<Order>(), true), nullptr);
    EXPECT_EQ(ScriptingClassGetCustomAttributes(ScriptingClassOf<Bare>(), nullptr, true), nullptr);
    // Asking for every attribute (System.Attribute) finds all kinds.
    ScriptingArrayPtr any = ScriptingClassGetCustomAttributes(ScriptingClassOf<Base>(), ScriptingClassOf<ScriptingAttribute>(), false);
    EXPECT_EQ(ScriptingArrayLength(any), 2);
}
