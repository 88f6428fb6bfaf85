#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/PropertyAttributes.h"

using namespace NuvexEngine;
using ScriptApiTestSupport::Utf8;

TEST(PropertyAttributes, RangeAndTooltipKeepTheirConstructorArguments)
{
    auto* range = static_cast<RangeAttribute*>(ScriptingObjectNew(ScriptingClassOf<RangeAttribute>()));
    range->Construct(-1.5f, 4.0f);
    EXPECT_EQ(range->min, -1.5f);
    EXPECT_EQ(range->max, 4.0f);
    auto* tooltip = static_cast<TooltipAttribute*>(ScriptingObjectNew(ScriptingClassOf<TooltipAttribute>()));
    tooltip->Construct(ScriptingStringNew("Can the Selectable be interacted with?"));
    EXPECT_EQ(Utf8(tooltip->tooltip), "Can the Selectable be interacted with?");
}

TEST(PropertyAttributes, DeriveFromThePropertyAnnotationBase)
{
    ScriptingClassPtr base = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyAttributeBase");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<RangeAttribute>(), base));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<TooltipAttribute>(), base));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(base, ScriptingClassFromName("mscorlib.dll", "System", "Attribute")));
    EXPECT_NE(ScriptingFindMethod(ScriptingClassOf<RangeAttribute>(), ".ctor", 2), nullptr);
}
