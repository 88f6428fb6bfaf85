#include "ScriptApi/Core/AttributeHelperEngine.h"
#include <vector>
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/ScriptAttributes.h"

namespace NuvexEngine
{
namespace
{
ScriptingClassPtr AttributeHelperClassOf(ScriptingSystemType* type)
{
    return type != nullptr ? ScriptingTypeObjectGetClass(type) : nullptr;
}

ScriptingSystemType* AttributeHelperTypeOf(ScriptingClassPtr klass)
{
    return static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(klass));
}

// The class's own RequiredComponents attributes as an array of that class;
// an answer of another element class is an invalid cast.
ScriptingArrayOf<RequiredComponents*>* AttributeHelperOwnRequiredComponents(ScriptingClassPtr klass)
{
    ScriptingClassPtr attributeClass = ScriptingClassOf<RequiredComponents>();
    ScriptingArrayPtr attributes = ScriptingClassGetCustomAttributes(klass, attributeClass, false);
    if (attributes != nullptr && !ScriptingClassIsSubclassOf(ScriptingArrayGetElementClass(attributes), attributeClass))
        ScriptingCastChecked(attributes, ScriptingClassGetArrayClass(attributeClass, 1));
    return ScriptingArrayOf<RequiredComponents*>::From(attributes);
}

// A growing list of types in managed memory (the collector sees its items).
struct AttributeHelperTypeList
{
    ScriptingArrayOf<ScriptingSystemType*>* items = nullptr;
    int count = 0;

    void Add(ScriptingSystemType* type)
    {
        if (items == nullptr || count == items->Length())
        {
            auto* grown = ScriptNewArray<ScriptingSystemType*>(items == nullptr ? 4 : items->Length() * 2);
            for (int i = 0; i < count; ++i)
                (*grown)[i] = (*items)[i];
            items = grown;
        }
        (*items)[count++] = type;
    }
    ScriptingArrayOf<ScriptingSystemType*>* ToArray() const
    {
        auto* result = ScriptNewArray<ScriptingSystemType*>(count);
        for (int i = 0; i < count; ++i)
            (*result)[i] = (*items)[i];
        return result;
    }
};
}  // namespace

ScriptingSystemType* AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType* type)
{
    ScriptingClassPtr codeBehaviour = ScriptingClassOf<CodeBehaviour>();
    ScriptingClassPtr disallow = ScriptingClassOf<DisallowMultipleInclusion>();
    std::vector<ScriptingClassPtr> chain;  // class records, not managed objects
    for (ScriptingClassPtr klass = AttributeHelperClassOf(type); klass != nullptr && klass != codeBehaviour; klass = ScriptingClassGetParent(klass))
        chain.push_back(klass);
    // The most basic class first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (ScriptingClassHasAttribute(*it, disallow))
            return AttributeHelperTypeOf(*it);
    return nullptr;
}

ScriptingArrayOf<ScriptingSystemType*>* AttributeHelperEngine::GetRequiredComponents(ScriptingSystemType* type)
{
    if (type == nullptr)
        return nullptr;
    ScriptingClassPtr codeBehaviour = ScriptingClassOf<CodeBehaviour>();
    AttributeHelperTypeList list;
    bool madeList = false;
    ScriptingClassPtr klass = AttributeHelperClassOf(type);
    while (klass != nullptr && klass != codeBehaviour)
    {
        ScriptingArrayOf<RequiredComponents*>* attributes = AttributeHelperOwnRequiredComponents(klass);
        ScriptingClassPtr baseClass = ScriptingClassGetParent(klass);
        for (int i = 0; i < attributes->Length(); ++i)
        {
            RequiredComponents* attribute = (*attributes)[i];
            if (!madeList && attributes->Length() == 1 && baseClass == codeBehaviour)
            {
                auto* three = ScriptNewArray<ScriptingSystemType*>(3);
                (*three)[0] = attribute->m_Type0;
                (*three)[1] = attribute->m_Type1;
                (*three)[2] = attribute->m_Type2;
                return three;
            }
            madeList = true;
            for (ScriptingSystemType* required : {attribute->m_Type0, attribute->m_Type1, attribute->m_Type2})
                if (required != nullptr)
                    list.Add(required);
        }
        klass = baseClass;
    }
    return madeList ? list.ToArray() : nullptr;
}

bool AttributeHelperEngine::CheckIsEditorScript(ScriptingSystemType* type)
{
    ScriptingClassPtr codeBehaviour = ScriptingClassOf<CodeBehaviour>();
    ScriptingClassPtr editorScript = ScriptingClassOf<EditorScript>();
    for (ScriptingClassPtr klass = AttributeHelperClassOf(type); klass != nullptr && klass != codeBehaviour; klass = ScriptingClassGetParent(klass))
        if (ScriptingClassHasAttribute(klass, editorScript))
            return true;
    return false;
}

int32_t AttributeHelperEngine::GetDefaultExecutionOrderFor(ScriptingSystemType* type)
{
    DefaultExecutionOrder* order = FirstCustomAttribute<DefaultExecutionOrder>(AttributeHelperClassOf(ScriptNotNull(type)));
    return order != nullptr ? order->get_order() : 0;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::AttributeHelperEngine, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "AttributeHelperEngine",
                   kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::AttributeHelperEngine, GetParentTypeDisallowingMultipleInclusion);
NUVEX_SCRIPT_METHOD(NuvexEngine::AttributeHelperEngine, GetRequiredComponents);
NUVEX_SCRIPT_METHOD(NuvexEngine::AttributeHelperEngine, CheckIsEditorScript);
NUVEX_SCRIPT_METHOD(NuvexEngine::AttributeHelperEngine, GetDefaultExecutionOrderFor);
