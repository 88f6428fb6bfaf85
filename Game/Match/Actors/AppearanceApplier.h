#pragma once
// AppearanceApplier: the part of the appearance code the outfit reaches
// through the match's AppearanceCatalog (its applier, get_Appearance): it
// builds one outfit part for a player model and attaches the model's
// accessories. Building a part copies catalog materials, writes textures,
// colours and the player's number and name into them and binds the part's
// skinned mesh to the model's bones; none of that exists in this build
// (materials, textures, meshes and renderers are not there yet), so this
// form answers none for every part and no accessory list. Tests put part
// factories in its place. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class AppearanceCatalog;

class AppearanceApplier : public ScriptingObject
{
public:
    AppearanceCatalog* m_Catalog;

    using ScriptingObject::Construct;
    void Construct(AppearanceCatalog* catalog);

    // A new object holding the part `partId` dressed for the look code and
    // variant, the number (-1: none) and the name text, bound to the
    // target's bones; at the scene root (the caller parents it), or null.
    virtual NuvexEngine::GameObject* BuildPart(NuvexEngine::GameObject* target, int32_t partId, int32_t lookCode, int32_t lookVariant, int32_t number,
                                               ScriptingStringPtr name);
    // The accessory objects attached under the model, or null.
    virtual ScriptingListOf<NuvexEngine::GameObject*>* AttachAccessories(NuvexEngine::GameObject* model);
};
}  // namespace Game
