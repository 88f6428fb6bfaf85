#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"

namespace Game
{
void AppearanceApplier::Construct(AppearanceCatalog* catalog)
{
    ScriptingObject::Construct();
    m_Catalog = catalog;
}

NuvexEngine::GameObject* AppearanceApplier::BuildPart(NuvexEngine::GameObject* /*target*/, int32_t /*partId*/, int32_t /*lookCode*/, int32_t /*lookVariant*/,
                                                      int32_t /*number*/, ScriptingStringPtr /*name*/)
{
    // Materials, skinned meshes and renderers are not part of this build.
    return nullptr;
}

ScriptingListOf<NuvexEngine::GameObject*>* AppearanceApplier::AttachAccessories(NuvexEngine::GameObject* /*model*/)
{
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AppearanceApplier, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppearanceApplier");
NUVEX_SCRIPT_FIELD(Game::AppearanceApplier, m_Catalog);
