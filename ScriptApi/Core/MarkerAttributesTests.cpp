#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/MarkerAttributes.h"

using NuvexEngine::Internal::DefaultValueAttribute;

namespace
{
DefaultValueAttribute* MarkerDefaultValue(const char* value)
{
    auto* attribute = static_cast<DefaultValueAttribute*>(ScriptingObjectNew(ScriptingClassOf<DefaultValueAttribute>()));
    attribute->Construct(value != nullptr ? ScriptingStringNew(value) : nullptr);
    return attribute;
}
}  // namespace

TEST(MarkerAttributes, DefaultValuesAreEqualWhenTheirValuesAre)
{
    DefaultValueAttribute* fast = MarkerDefaultValue("fast");
    DefaultValueAttribute* none = MarkerDefaultValue(nullptr);
    const struct
    {
        DefaultValueAttribute* a;
        ScriptingObjectPtr b;
        bool equal;
    } cases[] = {
        {fast, MarkerDefaultValue("fast"), true}, {fast, MarkerDefaultValue("slow"), false}, {fast, none, false},
        {none, MarkerDefaultValue(nullptr), true}, {none, fast, false},                       {fast, ScriptingStringNew("fast"), false},
        {fast, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a->Equals(c.b), c.equal);
    EXPECT_TRUE(ScriptObjectEquals(fast, MarkerDefaultValue("fast")));  // through the class's own Equals
}

TEST(MarkerAttributes, ADefaultValueHashesItsValueOrItselfWithoutOne)
{
    EXPECT_EQ(MarkerDefaultValue("fast")->GetHashCode(), ScriptObjectGetHashCode(ScriptingStringNew("fast")));
    DefaultValueAttribute* none = MarkerDefaultValue(nullptr);
    EXPECT_EQ(none->GetHashCode(), ScriptObjectGetIdentityHashCode(none));
    EXPECT_EQ(ScriptObjectGetHashCode(none), none->GetHashCode());
}

TEST(MarkerAttributes, TheHelpLinkKeepsItsText)
{
    auto* help = static_cast<NuvexEngine::HelpURLAttribute*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::HelpURLAttribute>()));
    help->Construct(ScriptingStringNew("https://example.invalid/help"));
    EXPECT_EQ(ScriptApiTestSupport::Utf8(help->get_URL()), "https://example.invalid/help");
    for (const char* name : {"HideInInspector", "ImageEffectAfterScale", "ImageEffectOpaque", "ImageEffectTransformsToLDR"})
        EXPECT_NE(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", name), nullptr) << name;
}
