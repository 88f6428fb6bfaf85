#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace EqualityTest
{
// Equal when the x values are equal, whatever y holds.
struct ByX
{
    int32_t x, y;
    bool Equals(ScriptingObjectPtr other) const
    {
        const ByX* value = ScriptUnboxExact<ByX>(other);
        return value != nullptr && value->x == x;
    }
};

struct Bytes
{
    int32_t a, b;
};

class Reference : public ScriptingObject
{
public:
    int32_t m_Value;
};
}  // namespace EqualityTest

NUVEX_SCRIPT_STRUCT(EqualityTest::ByX, "Assembly-CSharp.dll", "EqualityTest", "ByX");
NUVEX_SCRIPT_METHOD(EqualityTest::ByX, Equals);
NUVEX_SCRIPT_STRUCT(EqualityTest::Bytes, "Assembly-CSharp.dll", "EqualityTest", "Bytes");
NUVEX_SCRIPT_CLASS(EqualityTest::Reference, ScriptingObject, "Assembly-CSharp.dll", "EqualityTest", "Reference");

TEST(ScriptObjectEquality, FloatEqualityHasNaNEqualToNaNAndZeroEqualToMinusZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(ScriptSingleEquals(nan, nan));
    EXPECT_TRUE(ScriptSingleEquals(0.0f, -0.0f));
    EXPECT_TRUE(ScriptSingleEquals(1.5f, 1.5f));
    EXPECT_FALSE(ScriptSingleEquals(nan, 0.0f));
    EXPECT_FALSE(ScriptSingleEquals(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_TRUE(ScriptDoubleEquals(std::nan(""), -std::nan("")));
    EXPECT_TRUE(ScriptDoubleEquals(0.0, -0.0));
}

TEST(ScriptObjectEquality, BoxedPrimitivesCompareClassAndValue)
{
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(int32_t(7)), ScriptBox(int32_t(7))));
    EXPECT_FALSE(ScriptObjectEquals(ScriptBox(int32_t(7)), ScriptBox(int64_t(7)))) << "another class is never equal";
    EXPECT_FALSE(ScriptObjectEquals(ScriptBox(int32_t(7)), ScriptBox(int32_t(8))));
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(std::nanf("")), ScriptBox(std::nanf(""))));
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(-0.0), ScriptBox(0.0)));
    EXPECT_FALSE(ScriptObjectEquals(ScriptBox(1.0f), ScriptBox(1.0)));
    EXPECT_TRUE(ScriptObjectEquals(ScriptingStringNew("text"), ScriptingStringNew("text")));
    EXPECT_FALSE(ScriptObjectEquals(ScriptingStringNew("text"), ScriptingStringNew("texts")));
}

TEST(ScriptObjectEquality, NullsAndReferences)
{
    ScriptingObjectPtr a = ScriptingObjectNew(ScriptingClassOf<EqualityTest::Reference>());
    ScriptingObjectPtr b = ScriptingObjectNew(ScriptingClassOf<EqualityTest::Reference>());
    EXPECT_TRUE(ScriptObjectEquals(nullptr, nullptr));
    EXPECT_FALSE(ScriptObjectEquals(a, nullptr));
    EXPECT_FALSE(ScriptObjectEquals(nullptr, a));
    EXPECT_TRUE(ScriptObjectEquals(a, a));
    EXPECT_FALSE(ScriptObjectEquals(a, b)) << "references without Equals are equal only to themselves";
}

TEST(ScriptObjectEquality, ValueTypesUseTheirEqualsElseTheirBytes)
{
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(EqualityTest::ByX{1, 2}), ScriptBox(EqualityTest::ByX{1, 9})));
    EXPECT_FALSE(ScriptObjectEquals(ScriptBox(EqualityTest::ByX{1, 2}), ScriptBox(EqualityTest::Bytes{1, 2})));
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(EqualityTest::Bytes{1, 2}), ScriptBox(EqualityTest::Bytes{1, 2})));
    EXPECT_FALSE(ScriptObjectEquals(ScriptBox(EqualityTest::Bytes{1, 2}), ScriptBox(EqualityTest::Bytes{1, 3})));
}

TEST(ScriptObjectEquality, UnboxExactAcceptsOnlyTheSameClass)
{
    ScriptingObjectPtr boxed = ScriptBox(EqualityTest::Bytes{4, 5});
    ASSERT_NE(ScriptUnboxExact<EqualityTest::Bytes>(boxed), nullptr);
    EXPECT_EQ(ScriptUnboxExact<EqualityTest::Bytes>(boxed)->b, 5);
    EXPECT_EQ(ScriptUnboxExact<EqualityTest::ByX>(boxed), nullptr);
    EXPECT_EQ(ScriptUnboxExact<int32_t>(ScriptBox(int64_t(1))), nullptr);
    EXPECT_EQ(ScriptUnboxExact<EqualityTest::Bytes>(nullptr), nullptr);
}
