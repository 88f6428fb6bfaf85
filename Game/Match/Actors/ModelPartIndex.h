#pragma once
// ModelPartIndex: a name-to-object index of a model's parts. Build walks
// the model's transform hierarchy (or the hierarchy under one named child
// of the model root) and indexes every object below by its name; the first
// object of a name wins. A missing model, or a named child the model does
// not have, leaves the index empty.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace NuvexEngine
{
class GameObject;
class Transform;
}

namespace Game
{
class ModelPartIndex : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingStringPtr>* m_Names;
    ScriptingListOf<NuvexEngine::GameObject*>* m_Parts;

    void Construct();

    // Empties the index, then indexes the parts of the model (below the
    // child of that name when one is given).
    virtual void Build(NuvexEngine::GameObject* model, ScriptingStringPtr childRoot);
    // Adds a part unless its name is indexed already; false then. A null
    // name or part is not added.
    bool Add(ScriptingStringPtr name, NuvexEngine::GameObject* part);
    // The part of that name, or null.
    NuvexEngine::GameObject* Find(ScriptingStringPtr name);
    int32_t get_Count();
    void Clear();

private:
    void AddBelow(NuvexEngine::Transform* parent);
};
}  // namespace Game
