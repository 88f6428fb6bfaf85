#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/EditorAnnotations.h"

using ScriptApiTestSupport::Utf8;

TEST(EditorAnnotations, TypeInferenceRuleTextComesFromTheRuleOrIsGiven)
{
    auto* fromRule = ScriptNew<NuvexEngineInternal::TypeInferenceRuleAnnotation>();
    fromRule->Construct(NuvexEngineInternal::TypeInferenceRule::ResultIsTypeOfFirstArgument);
    EXPECT_EQ(Utf8(fromRule->ToString()), "ResultIsTypeOfFirstArgument");
    auto* unnamed = ScriptNew<NuvexEngineInternal::TypeInferenceRuleAnnotation>();
    unnamed->Construct(static_cast<NuvexEngineInternal::TypeInferenceRule>(17));
    EXPECT_EQ(Utf8(unnamed->ToString()), "17");
    auto* fromText = ScriptNew<NuvexEngineInternal::TypeInferenceRuleAnnotation>();
    fromText->Construct(ScriptingStringNew("CustomRule"));
    EXPECT_EQ(Utf8(fromText->ToString()), "CustomRule");
}

TEST(EditorAnnotations, ApiCompatibilityVersionKeepsItsText)
{
    auto* version = ScriptNew<NuvexEngineInternal::ApiCompatibilityVersionAnnotation>();
    version->Construct(ScriptingStringNew("2.0"));
    EXPECT_EQ(Utf8(version->m_Version), "2.0");
}
