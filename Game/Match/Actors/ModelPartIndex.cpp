#include "Game/Match/Actors/ModelPartIndex.h"
#include <algorithm>
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
bool ModelPartIndexSameName(ScriptingStringPtr a, ScriptingStringPtr b)
{
    const int length = ScriptingStringLength(a);
    if (length != ScriptingStringLength(b))
        return false;
    const char16_t* x = ScriptingStringChars(a);
    const char16_t* y = ScriptingStringChars(b);
    return std::equal(x, x + length, y);
}
}  // namespace

namespace Game
{
void ModelPartIndex::Construct()
{
    ScriptingObject::Construct();
    m_Names = ScriptListNew<ScriptingStringPtr>(0);
    m_Parts = ScriptListNew<NuvexEngine::GameObject*>(0);
}

void ModelPartIndex::Build(NuvexEngine::GameObject* model, ScriptingStringPtr childRoot)
{
    Clear();
    if (NuvexEngine::Object::op_Equality(model, nullptr))
        return;
    NuvexEngine::Transform* root = model->get_transform();
    if (childRoot != nullptr)
        root = root->Find(childRoot);
    if (NuvexEngine::Object::op_Equality(root, nullptr))
        return;
    AddBelow(root);
}

void ModelPartIndex::AddBelow(NuvexEngine::Transform* parent)
{
    const int32_t count = parent->get_childCount();
    for (int32_t i = 0; i < count; ++i)
    {
        NuvexEngine::Transform* child = parent->GetChild(i);
        NuvexEngine::GameObject* part = child->get_gameObject();
        Add(part->get_name(), part);
        AddBelow(child);
    }
}

bool ModelPartIndex::Add(ScriptingStringPtr name, NuvexEngine::GameObject* part)
{
    if (name == nullptr || part == nullptr || Find(name) != nullptr)
        return false;
    ScriptListAdd(m_Names, name);
    ScriptListAdd(m_Parts, part);
    return true;
}

NuvexEngine::GameObject* ModelPartIndex::Find(ScriptingStringPtr name)
{
    if (name == nullptr)
        return nullptr;
    for (int32_t i = 0; i < m_Names->m_Size; ++i)
        if (ModelPartIndexSameName(m_Names->m_Items->Begin()[i], name))
            return m_Parts->m_Items->Begin()[i];
    return nullptr;
}

int32_t ModelPartIndex::get_Count()
{
    return m_Names->m_Size;
}

void ModelPartIndex::Clear()
{
    ScriptListClear(m_Names);
    ScriptListClear(m_Parts);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ModelPartIndex, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModelPartIndex");
NUVEX_SCRIPT_FIELD(Game::ModelPartIndex, m_Names, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ModelPartIndex, m_Parts, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ModelPartIndex, Build);
NUVEX_SCRIPT_METHOD(Game::ModelPartIndex, Add);
NUVEX_SCRIPT_METHOD(Game::ModelPartIndex, Find);
