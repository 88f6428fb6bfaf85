#include <gtest/gtest.h>
#include "ScriptApi/SharedInternals/BindingAnnotations.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

TEST(BindingAnnotations, NameTakingConstructorsRefuseNullAndEmptyNames)
{
    ScriptingStringPtr empty = ScriptingStringNew("");
    const struct
    {
        const char* what;
        std::function<void(ScriptingStringPtr)> construct;
        const char* parameter;
    } kinds[] = {
        {"header", [](ScriptingStringPtr s) { ScriptNew<NuvexEngine::Bindings::NativeHeaderAnnotation>()->Construct(s); }, "header"},
        {"name", [](ScriptingStringPtr s) { ScriptNew<NuvexEngine::Bindings::NativeNameAnnotation>()->Construct(s); }, "name"},
        {"method", [](ScriptingStringPtr s) { ScriptNew<NuvexEngine::Bindings::NativeMethodAnnotation>()->Construct(s); }, "name"},
        {"type", [](ScriptingStringPtr s) { ScriptNew<NuvexEngine::Bindings::NativeTypeAnnotation>()->Construct(s); }, "header"},
        {"type with options", [](ScriptingStringPtr s) { ScriptNew<NuvexEngine::Bindings::NativeTypeAnnotation>()->Construct(s, 2); }, "header"},
    };
    for (const auto& kind : kinds)
    {
        EXPECT_EQ(RaisedBy([&] { kind.construct(nullptr); }), std::string("ArgumentNullException: Value cannot be null. (") + kind.parameter + ")")
            << kind.what;
        EXPECT_EQ(RaisedBy([&] { kind.construct(empty); }).rfind("ArgumentException: ", 0), 0u) << kind.what;
    }
}

TEST(BindingAnnotations, RecordsKeepTheirArgumentsAndFlags)
{
    auto* header = ScriptNew<NuvexEngine::Bindings::NativeHeaderAnnotation>();
    header->Construct(ScriptingStringNew("Runtime/Camera/Light.h"));
    EXPECT_EQ(Utf8(header->m_Header), "Runtime/Camera/Light.h");

    auto* free = ScriptNew<NuvexEngine::Bindings::NativeFreeFunctionAnnotation>();
    free->Construct(ScriptingStringNew("CalculateRenderingPath"), true);
    EXPECT_EQ(free->m_FreeFunction, 1);
    EXPECT_EQ(free->m_AnyThread, 1);
    EXPECT_EQ(free->m_MayRaise, 0);
    free->set_MayRaise(true);
    EXPECT_EQ(free->m_MayRaise, 1);

    auto* property = ScriptNew<NuvexEngine::Bindings::NativePropertyAnnotation>();
    property->Construct(ScriptingStringNew("m_Intensity"), 1);
    EXPECT_EQ(property->m_Kind, 1);
    EXPECT_EQ(property->m_FreeFunction, 0);

    auto* conditional = ScriptNew<NuvexEngine::Bindings::NativeConditionalAnnotation>();
    conditional->Construct(ScriptingStringNew("PLATFORM_IPHONE"));
    EXPECT_EQ(conditional->m_Enabled, 1);
    EXPECT_EQ(Utf8(conditional->m_Condition), "PLATFORM_IPHONE");

    auto* prefixed = ScriptNew<NuvexEngine::Bindings::PrefixedNameAnnotation>();
    prefixed->Construct(ScriptingStringNew("Light"));
    EXPECT_EQ(Utf8(prefixed->m_PrefixedName), std::string(NuvexEngine::Bindings::kPrefixedNameAnnotationPrefix) + "Light");

    auto* called = ScriptNew<NuvexEngine::Bindings::CalledByNativeAnnotation>();
    called->Construct(true);
    EXPECT_EQ(called->m_Optional, 1);
}

TEST(BindingAnnotations, AreAttributeClassesOfTheSharedInternalsModule)
{
    ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.SharedInternalsModule.dll", "NuvexEngine.Bindings", "NativeHeaderAnnotation");
    ASSERT_NE(klass, nullptr);
    EXPECT_EQ(klass, ScriptingClassOf<NuvexEngine::Bindings::NativeHeaderAnnotation>());
    EXPECT_TRUE(ScriptingClassIsSubclassOf(klass, ScriptingClassFromName("mscorlib.dll", "System", "Attribute")));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingClassOf<NuvexEngine::Bindings::NativePropertyAnnotation>(), ScriptingClassOf<NuvexEngine::Bindings::NativeMethodAnnotation>()));
    EXPECT_NE(ScriptingFindMethod(klass, ".ctor", 1), nullptr);
}
