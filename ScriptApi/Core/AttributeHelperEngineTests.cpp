#include "ScriptApi/Core/AttributeHelperEngine.h"
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/EngineObjectTestFixture.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/ScriptAttributes.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;

namespace AttributeHelperScripts
{
using NuvexEngine::CodeBehaviour;
class Helper : public CodeBehaviour
{
};
class Glove : public CodeBehaviour
{
};
// Directly below CodeBehaviour, one attribute naming one type.
class DirectOne : public CodeBehaviour
{
};
// Directly below CodeBehaviour, two attributes.
class DirectTwo : public CodeBehaviour
{
};
class NeedsBase : public CodeBehaviour
{
};
class NeedsDerived : public NeedsBase
{
};
class Unique : public CodeBehaviour
{
};
class UniqueAgain : public Unique
{
};
class UniqueLeaf : public UniqueAgain
{
};
class EditorBase : public CodeBehaviour
{
};
class EditorDerived : public EditorBase
{
};
class Ordered : public CodeBehaviour
{
};
class OrderedInherited : public Ordered
{
};
class OrderedOwn : public Ordered
{
};
class Plain : public CodeBehaviour
{
};

template<class T>
ScriptingSystemType* TypeOrNull()
{
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else
        return static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<T>()));
}
template<class A, class B = void, class C = void>
ScriptingObject* MakeRequired()
{
    auto* attribute = static_cast<NuvexEngine::RequiredComponents*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::RequiredComponents>()));
    attribute->Construct(TypeOrNull<A>(), TypeOrNull<B>(), TypeOrNull<C>());
    return attribute;
}
template<int Order>
ScriptingObject* MakeOrder()
{
    auto* attribute = static_cast<NuvexEngine::DefaultExecutionOrder*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::DefaultExecutionOrder>()));
    attribute->Construct(Order);
    return attribute;
}
}  // namespace AttributeHelperScripts

#define ATTRIBUTE_HELPER_TESTS "ScriptApiCore.Tests.dll"
#define ATTRIBUTE_HELPER_CLASS(T, Base) \
    NUVEX_SCRIPT_CLASS(AttributeHelperScripts::T, AttributeHelperScripts::Base, ATTRIBUTE_HELPER_TESTS, "AttributeHelperTests", #T)
namespace AttributeHelperScripts
{
using NuvexEngine::DefaultExecutionOrder;
using NuvexEngine::DisallowMultipleInclusion;
using NuvexEngine::EditorScript;
using NuvexEngine::RequiredComponents;
}  // namespace AttributeHelperScripts
ATTRIBUTE_HELPER_CLASS(Helper, CodeBehaviour);
ATTRIBUTE_HELPER_CLASS(Glove, CodeBehaviour);
ATTRIBUTE_HELPER_CLASS(DirectOne, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::DirectOne, NuvexEngine::RequiredComponents,
                                     &AttributeHelperScripts::MakeRequired<AttributeHelperScripts::Helper>);
ATTRIBUTE_HELPER_CLASS(DirectTwo, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::DirectTwo, NuvexEngine::RequiredComponents,
                                     &AttributeHelperScripts::MakeRequired<AttributeHelperScripts::Helper>);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::DirectTwo, NuvexEngine::RequiredComponents,
                                     &AttributeHelperScripts::MakeRequired<void, AttributeHelperScripts::Glove>);
ATTRIBUTE_HELPER_CLASS(NeedsBase, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::NeedsBase, NuvexEngine::RequiredComponents,
                                     &AttributeHelperScripts::MakeRequired<AttributeHelperScripts::Helper, void, AttributeHelperScripts::Glove>);
ATTRIBUTE_HELPER_CLASS(NeedsDerived, NeedsBase);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::NeedsDerived, NuvexEngine::RequiredComponents,
                                     &AttributeHelperScripts::MakeRequired<AttributeHelperScripts::Glove>);
ATTRIBUTE_HELPER_CLASS(Unique, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(AttributeHelperScripts::Unique, NuvexEngine::DisallowMultipleInclusion);
ATTRIBUTE_HELPER_CLASS(UniqueAgain, Unique);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(AttributeHelperScripts::UniqueAgain, NuvexEngine::DisallowMultipleInclusion);
ATTRIBUTE_HELPER_CLASS(UniqueLeaf, UniqueAgain);
ATTRIBUTE_HELPER_CLASS(EditorBase, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE(AttributeHelperScripts::EditorBase, NuvexEngine::EditorScript);
ATTRIBUTE_HELPER_CLASS(EditorDerived, EditorBase);
ATTRIBUTE_HELPER_CLASS(Ordered, CodeBehaviour);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::Ordered, NuvexEngine::DefaultExecutionOrder, &AttributeHelperScripts::MakeOrder<100>);
ATTRIBUTE_HELPER_CLASS(OrderedInherited, Ordered);
ATTRIBUTE_HELPER_CLASS(OrderedOwn, Ordered);
NUVEX_SCRIPT_CLASS_ATTRIBUTE_MADE_BY(AttributeHelperScripts::OrderedOwn, NuvexEngine::DefaultExecutionOrder, &AttributeHelperScripts::MakeOrder<-5>);
ATTRIBUTE_HELPER_CLASS(Plain, CodeBehaviour);
#undef ATTRIBUTE_HELPER_CLASS
#undef ATTRIBUTE_HELPER_TESTS

namespace
{
using NuvexEngine::AttributeHelperEngine;
namespace S = AttributeHelperScripts;

template<class T>
ScriptingSystemType* HelperTypeOf()
{
    return S::TypeOrNull<T>();
}

// The class names of a type array, "null" for an empty element.
std::vector<std::string> HelperNamesOf(ScriptingArrayOf<ScriptingSystemType*>* types)
{
    std::vector<std::string> names;
    if (types == nullptr)
        return {"(no array)"};
    for (int i = 0; i < types->Length(); ++i)
        names.push_back((*types)[i] != nullptr ? ScriptingClassGetName(ScriptingTypeObjectGetClass((*types)[i])) : "null");
    return names;
}

class AttributeHelper : public EngineObjectFixture
{
};
TEST(AttributeHelperEngine, FirstAttributeOfTypeCountsInheritedAttributesOwnFirst)
{
    NuvexEngine::DefaultExecutionOrder* inherited = NuvexEngine::FirstAttributeOfType<NuvexEngine::DefaultExecutionOrder>(HelperTypeOf<S::OrderedInherited>());
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->get_order(), 100);
    EXPECT_EQ(NuvexEngine::FirstAttributeOfType<NuvexEngine::DefaultExecutionOrder>(HelperTypeOf<S::OrderedOwn>())->get_order(), -5);
    EXPECT_EQ(NuvexEngine::FirstAttributeOfType<NuvexEngine::DefaultExecutionOrder>(HelperTypeOf<S::Plain>()), nullptr);
    EXPECT_EQ(NuvexEngine::FirstAttributeOfType<NuvexEngine::DefaultExecutionOrder>(nullptr), nullptr);
}
}  // namespace

TEST_F(AttributeHelper, RequiredComponentsOfOneAttributeDirectlyBelowCodeBehaviourIsAllThreeTypes)
{
    EXPECT_EQ(HelperNamesOf(AttributeHelperEngine::GetRequiredComponents(HelperTypeOf<S::DirectOne>())),
              (std::vector<std::string>{"Helper", "null", "null"}));
    EXPECT_EQ(HelperNamesOf(AttributeHelperEngine::GetRequiredComponents(HelperTypeOf<S::DirectTwo>())),
              (std::vector<std::string>{"Helper", "Glove"}))
        << "two attributes: the list of non-null types";
    EXPECT_EQ(HelperNamesOf(AttributeHelperEngine::GetRequiredComponents(HelperTypeOf<S::NeedsDerived>())),
              (std::vector<std::string>{"Glove", "Helper", "Glove"}))
        << "the class's own first, then its base's, nulls left out";
    EXPECT_EQ(AttributeHelperEngine::GetRequiredComponents(HelperTypeOf<S::Plain>()), nullptr);
    EXPECT_EQ(AttributeHelperEngine::GetRequiredComponents(nullptr), nullptr);
}

TEST_F(AttributeHelper, DisallowingMultipleInclusionAnswersTheMostBasicClass)
{
    struct Case
    {
        ScriptingSystemType* type;
        const char* expected;
    };
    const Case cases[] = {
        {HelperTypeOf<S::UniqueAgain>(), "Unique"},
        {HelperTypeOf<S::UniqueLeaf>(), "Unique"},
        {HelperTypeOf<S::Unique>(), "Unique"},
        {HelperTypeOf<S::Plain>(), "null"},
        {HelperTypeOf<NuvexEngine::CodeBehaviour>(), "null"},
        {nullptr, "null"},
    };
    for (const Case& c : cases)
    {
        ScriptingSystemType* answer = AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(c.type);
        EXPECT_STREQ(answer != nullptr ? ScriptingClassGetName(ScriptingTypeObjectGetClass(answer)) : "null", c.expected);
    }
}

TEST_F(AttributeHelper, EditorScriptAndExecutionOrderFollowTheBases)
{
    EXPECT_TRUE(AttributeHelperEngine::CheckIsEditorScript(HelperTypeOf<S::EditorBase>()));
    EXPECT_TRUE(AttributeHelperEngine::CheckIsEditorScript(HelperTypeOf<S::EditorDerived>()));
    EXPECT_FALSE(AttributeHelperEngine::CheckIsEditorScript(HelperTypeOf<S::Plain>()));
    EXPECT_FALSE(AttributeHelperEngine::CheckIsEditorScript(nullptr));

    EXPECT_EQ(AttributeHelperEngine::GetDefaultExecutionOrderFor(HelperTypeOf<S::Ordered>()), 100);
    EXPECT_EQ(AttributeHelperEngine::GetDefaultExecutionOrderFor(HelperTypeOf<S::OrderedInherited>()), 100) << "inherited";
    EXPECT_EQ(AttributeHelperEngine::GetDefaultExecutionOrderFor(HelperTypeOf<S::OrderedOwn>()), -5) << "its own comes first";
    EXPECT_EQ(AttributeHelperEngine::GetDefaultExecutionOrderFor(HelperTypeOf<S::Plain>()), 0);
    NuvexEngine::DefaultExecutionOrder* first = NuvexEngine::FirstCustomAttribute<NuvexEngine::DefaultExecutionOrder>(ScriptingClassOf<S::OrderedOwn>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_order(), -5);
    EXPECT_EQ(NuvexEngine::FirstCustomAttribute<NuvexEngine::DefaultExecutionOrder>(ScriptingClassOf<S::Plain>()), nullptr);
}

TEST_F(AttributeHelper, TheEnginesQuestionsGetTheseAnswers)
{
    ManagedAttributeManager* manager = GetManagedAttributeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetDefaultExecutionOrderFor(ScriptingClassOf<S::OrderedInherited>()), 100);
    EXPECT_EQ(manager->GetParentTypeDisallowingMultipleInclusion(ScriptingClassOf<S::UniqueLeaf>()), ScriptingClassOf<S::Unique>());
    dynamic_array<ScriptingClassPtr, alignof(ScriptingClassPtr)> required(kMemTempAlloc);
    GetScriptComponentServices().GetRequiredComponents(ScriptingClassOf<S::NeedsDerived>(), required);
    ASSERT_EQ(required.size(), 3u);
    EXPECT_EQ(required[0], ScriptingClassOf<S::Glove>());
    EXPECT_EQ(required[1], ScriptingClassOf<S::Helper>());

    // Adding a script component acts on them: a second component below the
    // disallowing class is refused.
    auto* go = static_cast<NuvexEngine::GameObject*>(Wrap(MakeGameObject("Infield")));
    ASSERT_NE(go->AddComponent<S::UniqueLeaf>(), nullptr);
    EXPECT_EQ(go->AddComponent<S::UniqueAgain>(), nullptr) << "a second component below the disallowing class";
}
