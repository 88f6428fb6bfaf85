#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/PropertyAttributes.h"

using ScriptApiTestSupport::Utf8;

TEST(PropertyAttributes, RangeAndTooltipKeepTheirConstructorArguments)
{
    auto* range = static_cast<NuvexEngine::RangeAttribute*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::RangeAttribute>()));
    range->Construct(-1.5f, 4.0f);
    EXPECT_EQ(range->min, -1.5f);
    EXPECT_EQ(range->max, 4.0f);
    auto* tooltip = static_cast<NuvexEngine::TooltipAttribute*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::TooltipAttribute>()));
    tooltip->Construct(ScriptingStringNew("Can the Selectable be interacted with?"));
    EXPECT_EQ(Utf8(tooltip->tooltip), "Can the Selectable be interacted with?");
}

TEST(PropertyAttributes, DeriveFromThePropertyAnnotationBase)
{
    ScriptingClassPtr base = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyAttributeBase");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<NuvexEngine::RangeAttribute>(), base));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<NuvexEngine::TooltipAttribute>(), base));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(base, ScriptingClassFromName("mscorlib.dll", "System", "Attribute")));
    EXPECT_NE(ScriptingFindMethod(ScriptingClassOf<NuvexEngine::RangeAttribute>(), ".ctor", 2), nullptr);
}
