#include "Runtime/Scripting/ScriptReflection.h"
#include <gtest/gtest.h>

namespace ReflectionTest
{
class Engine : public ScriptingObject
{
public:
    void* m_CachedPtr;
};

class Widget : public Engine
{
public:
    void OnBase(int32_t) {}
};

class Button : public Widget
{
public:
    void OnClick() {}
    void OnValue(int32_t) {}
    void OnValueByRef(int32_t&) {}
    static void OnStatic() {}
    class Colors : public ScriptingObject
    {
    };
};

struct Point
{
    int32_t x, y;
};

// The generic definition "Box`1" (never instantiated).
class BoxDefinition : public ScriptingObject
{
};
template<class T>
class Box : public ScriptingObject
{
public:
    T m_Value;
    void Construct() { ScriptingObject::Construct(); }
    void Construct(ScriptingObject* owner, T value) { m_Owner = owner; m_Value = value; }
    ScriptingObject* m_Owner;
};
using IntBox = Box<int32_t>;
using SharedBox = Box<ScriptingObject*>;
}  // namespace ReflectionTest

#define REFLECTION_TEST_ASSEMBLY "Nuvex.ReflectionTests.dll"
NUVEX_SCRIPT_CLASS(ReflectionTest::Engine, ScriptingObject, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Engine");
NUVEX_SCRIPT_CLASS(ReflectionTest::Widget, ReflectionTest::Engine, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Widget");
NUVEX_SCRIPT_METHOD(ReflectionTest::Widget, OnBase);
NUVEX_SCRIPT_CLASS(ReflectionTest::Button, ReflectionTest::Widget, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Button");
NUVEX_SCRIPT_METHOD(ReflectionTest::Button, OnClick);
NUVEX_SCRIPT_METHOD(ReflectionTest::Button, OnValue);
NUVEX_SCRIPT_METHOD(ReflectionTest::Button, OnValueByRef);
NUVEX_SCRIPT_METHOD(ReflectionTest::Button, OnStatic);
NUVEX_SCRIPT_NESTED_CLASS(ReflectionTest::Button::Colors, ScriptingObject, ReflectionTest::Button, "Colors");
NUVEX_SCRIPT_STRUCT(ReflectionTest::Point, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Point");
NUVEX_SCRIPT_CLASS(ReflectionTest::BoxDefinition, ScriptingObject, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Box`1",
    kScriptingClassGenericDefinition | kScriptingClassAbstract);
NUVEX_SCRIPT_CLASS(ReflectionTest::IntBox, ScriptingObject, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Box`1", kScriptingClassGenericInstance);
NUVEX_SCRIPT_CONSTRUCTOR(ReflectionTest::IntBox, static_cast<void (ReflectionTest::IntBox::*)(ScriptingObject*, int32_t)>(&ReflectionTest::IntBox::Construct));
NUVEX_SCRIPT_GENERIC_INSTANCE(ReflectionTest::IntBox, ReflectionTest::BoxDefinition, int32_t);
NUVEX_SCRIPT_CLASS(ReflectionTest::SharedBox, ScriptingObject, REFLECTION_TEST_ASSEMBLY, "ReflectionTest", "Box`1", kScriptingClassGenericInstance);
NUVEX_SCRIPT_GENERIC_METHOD_AS(ReflectionTest::SharedBox, ".ctor", static_cast<void (ReflectionTest::SharedBox::*)(ScriptingObject*, ScriptingObject*)>(&ReflectionTest::SharedBox::Construct), 0x2u);
NUVEX_SCRIPT_FIELD(ReflectionTest::SharedBox, m_Value);
NUVEX_SCRIPT_GENERIC_INSTANCE(ReflectionTest::SharedBox, ReflectionTest::BoxDefinition, ScriptingCanon*);

namespace
{
using namespace ReflectionTest;

ScriptingTypePtr ReflectionTestType(ScriptingClassPtr klass)
{
    return ScriptingClassGetType(klass);
}
}  // namespace

TEST(ScriptReflection, GenericInstancesNameTheirDefinitionAndArguments)
{
    ScriptingClassPtr definition = ScriptingClassOf<BoxDefinition>();
    EXPECT_EQ(ScriptingClassGetGenericDefinition(ScriptingClassOf<IntBox>()), definition);
    ASSERT_EQ(ScriptingClassGetGenericArgumentCount(ScriptingClassOf<IntBox>()), 1);
    EXPECT_EQ(ScriptingClassGetGenericArgument(ScriptingClassOf<IntBox>(), 0), ScriptingTypeOf<int32_t>::Resolve());
    EXPECT_EQ(ScriptingClassGetGenericArgument(ScriptingClassOf<IntBox>(), 1), nullptr);
    EXPECT_EQ(ScriptingClassGetGenericDefinition(ScriptingClassOf<Button>()), nullptr);
    EXPECT_EQ(ScriptingClassGetGenericArgumentCount(ScriptingClassOf<Button>()), 0);

    ScriptingTypePtr intType = ScriptingTypeOf<int32_t>::Resolve();
    EXPECT_EQ(ScriptingClassMakeGenericType(definition, &intType, 1), ScriptingClassOf<IntBox>());
    ScriptingTypePtr pointType = ScriptingTypeOf<Point>::Resolve();
    EXPECT_EQ(ScriptingClassMakeGenericType(definition, &pointType, 1), nullptr) << "value types need their own instance";
}

TEST(ScriptReflection, ClosingOverAReferenceTypeSharesCodeAndRecordsTheArgument)
{
    ScriptingClassPtr definition = ScriptingClassOf<BoxDefinition>();
    ScriptingTypePtr buttonType = ReflectionTestType(ScriptingClassOf<Button>());
    ScriptingClassPtr closed = ScriptingClassMakeGenericType(definition, &buttonType, 1);
    ASSERT_NE(closed, nullptr);
    EXPECT_NE(closed, ScriptingClassOf<SharedBox>());
    EXPECT_EQ(ScriptingClassMakeGenericType(definition, &buttonType, 1), closed) << "made once";
    EXPECT_EQ(ScriptingClassGetGenericArgument(closed, 0), buttonType);
    EXPECT_EQ(ScriptingClassGetGenericDefinition(closed), definition);
    EXPECT_EQ(ScriptingClassGetFieldCount(closed), 1);

    ScriptingTypePtr ctorTypes[] = {ReflectionTestType(ScriptingClassOf<ScriptingObject>()), buttonType};
    ScriptingMethodPtr ctor = ScriptingClassGetMethodExact(closed, ".ctor", ctorTypes, 2, kScriptingBindingInstance | kScriptingBindingPublic);
    ASSERT_NE(ctor, nullptr) << "__Canon reads as the argument in the closed class's members";
    ScriptingTypePtr widgetType = ReflectionTestType(ScriptingClassOf<Widget>());
    ScriptingTypePtr wrongTypes[] = {ctorTypes[0], widgetType};
    EXPECT_EQ(ScriptingClassGetMethodExact(closed, ".ctor", wrongTypes, 2, kScriptingBindingInstance | kScriptingBindingPublic), nullptr);

    ScriptingObjectPtr box = ScriptingObjectNew(closed);
    Button* button = ScriptNew<Button>();
    void* args[] = {box, button};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(ctor, box, args, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(static_cast<SharedBox*>(box)->m_Value, static_cast<ScriptingObject*>(button));
    EXPECT_EQ(static_cast<SharedBox*>(box)->m_Owner, box);
    EXPECT_EQ(ScriptingObjectGetClass(box), closed);
}

TEST(ScriptReflection, ExactLookupHonoursKindsTypesAndBases)
{
    ScriptingClassPtr button = ScriptingClassOf<Button>();
    ScriptingTypePtr intType = ScriptingTypeOf<int32_t>::Resolve();
    ScriptingTypePtr floatType = ScriptingTypeOf<float>::Resolve();
    const int flags = kScriptingBindingInstance | kScriptingBindingPublic | kScriptingBindingNonPublic;
    ASSERT_EQ(flags, 0x34);
    EXPECT_NE(ScriptingClassGetMethodExact(button, "OnClick", nullptr, 0, flags), nullptr);
    EXPECT_NE(ScriptingClassGetMethodExact(button, "OnValue", &intType, 1, flags), nullptr);
    EXPECT_EQ(ScriptingClassGetMethodExact(button, "OnValue", &floatType, 1, flags), nullptr) << "exact parameter types";
    EXPECT_EQ(ScriptingClassGetMethodExact(button, "OnValue", nullptr, 0, flags), nullptr);
    EXPECT_EQ(ScriptingClassGetMethodExact(button, "OnValueByRef", &intType, 1, flags), nullptr) << "by reference is another type";
    EXPECT_EQ(ScriptingClassGetMethodExact(button, "OnStatic", nullptr, 0, flags), nullptr) << "static methods are not instance methods";
    EXPECT_NE(ScriptingClassGetMethodExact(button, "OnStatic", nullptr, 0, kScriptingBindingStatic | kScriptingBindingPublic), nullptr);
    EXPECT_NE(ScriptingClassGetMethodExact(button, "OnBase", &intType, 1, flags), nullptr) << "inherited";
    EXPECT_EQ(ScriptingClassGetMethodExact(button, "OnBase", &intType, 1, flags | kScriptingBindingDeclaredOnly), nullptr);
}

TEST(ScriptReflection, PrimitiveTestFollowsTheClassLibrary)
{
    EXPECT_TRUE(ScriptingTypeIsPrimitive(ScriptingTypeOf<int32_t>::Resolve()));
    EXPECT_TRUE(ScriptingTypeIsPrimitive(ScriptingTypeOf<bool>::Resolve()));
    EXPECT_TRUE(ScriptingTypeIsPrimitive(ScriptingTypeOf<double>::Resolve()));
    EXPECT_TRUE(ScriptingTypeIsPrimitive(ScriptingTypeOf<void*>::Resolve()));
    EXPECT_FALSE(ScriptingTypeIsPrimitive(ScriptingTypeOf<ScriptingStringPtr>::Resolve()));
    EXPECT_FALSE(ScriptingTypeIsPrimitive(ScriptingTypeOf<Point>::Resolve()));
    EXPECT_FALSE(ScriptingTypeIsPrimitive(ScriptingTypeOf<Button*>::Resolve()));
    EXPECT_FALSE(ScriptingTypeIsPrimitive(ScriptingTypeOf<int32_t&>::Resolve()));
    EXPECT_FALSE(ScriptingTypeIsPrimitive(nullptr));
}

TEST(ScriptReflection, TypesAreFoundByAssemblyQualifiedName)
{
    struct Case
    {
        const char* name;
        ScriptingClassPtr expected;
    } const cases[] = {
        {"ReflectionTest.Button, Nuvex.ReflectionTests", ScriptingClassOf<Button>()},
        {"ReflectionTest.Button, Nuvex.ReflectionTests, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null", ScriptingClassOf<Button>()},
        {"ReflectionTest.Button+Colors, Nuvex.ReflectionTests", ScriptingClassOf<Button::Colors>()},
        {"System.String", ScriptingClassOf<ScriptingString>()},
        {"ReflectionTest.Button", nullptr},
        {"ReflectionTest.Missing, Nuvex.ReflectionTests", nullptr},
        {"ReflectionTest.Button, Nuvex.Absent", nullptr},
        {"ReflectionTest.Button, ", nullptr},
        {"", nullptr},
        {",", nullptr},
        {"Box`1[[System.Int32]]", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptingClassFromAssemblyQualifiedName(c.name), c.expected) << c.name;
    EXPECT_EQ(ScriptingClassFromAssemblyQualifiedName(nullptr), nullptr);
    EXPECT_EQ(ScriptingClassGetAssemblyQualifiedName(ScriptingClassOf<Button::Colors>()),
        "ReflectionTest.Button+Colors, Nuvex.ReflectionTests, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(ScriptingClassFromAssemblyQualifiedName(ScriptingClassGetAssemblyQualifiedName(ScriptingClassOf<Button>()).c_str()), ScriptingClassOf<Button>());
}
