#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "Runtime/Utilities/CRC32.h"
#include "ScriptApi/Core/PropertyName.h"

using NuvexEngine::PropertyName;
using ScriptApiTestSupport::Utf8;

TEST(PropertyNameTest, EqualTextsGiveEqualIdsAndTheHashIsTheId)
{
    BuildCRC32Table();  // an engine start-up step
    CoreTestSupport::RegisterCoreNatives();
    const PropertyName a = PropertyName::op_Implicit(ScriptingStringNew("_MainTex"));
    PropertyName b{0};
    b.Construct(ScriptingStringNew("_MainTex"));
    const PropertyName c = PropertyName::FromString(ScriptingStringNew("_Color"));
    EXPECT_TRUE(PropertyName::op_Equality(a, b));
    EXPECT_FALSE(PropertyName::op_Inequality(a, b));
    EXPECT_TRUE(PropertyName::op_Inequality(a, c));
    EXPECT_EQ(a.GetHashCode(), a.id);
    EXPECT_NE(a.id, 0);
    EXPECT_EQ(Utf8(a.ToString()), std::to_string(a.id) + ":" + std::to_string(a.id));
}

TEST(PropertyNameTest, EqualsWantsABoxedPropertyNameWithTheSameId)
{
    const PropertyName a{42};
    const PropertyName same{42};
    const PropertyName other{43};
    const int32_t plainInt = 42;
    EXPECT_TRUE(a.Equals(ScriptingObjectBox(ScriptingClassOf<PropertyName>(), &same)));
    EXPECT_FALSE(a.Equals(ScriptingObjectBox(ScriptingClassOf<PropertyName>(), &other)));
    EXPECT_FALSE(a.Equals(ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<int32_t>::Resolve()), &plainInt)));
    EXPECT_FALSE(a.Equals(nullptr));
}
