#include "Game/Match/Ball/FieldQuery.h"

namespace Game
{
bool FieldQuery::Raycast(const NuvexEngine::Vector3& origin, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask, FieldHit& hit)
{
    return SphereCast(origin, 0.0f, direction, maxDistance, mask, hit);
}

bool FieldQuery::SphereCast(const NuvexEngine::Vector3& origin, float radius, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask,
                            FieldHit& hit)
{
    hit = FieldHit{NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), 0.0f, nullptr};
    const NuvexEngine::Vector3 unit = NuvexEngine::Vector3::Normalize(direction);
    if (s_Cast == nullptr || unit == NuvexEngine::Vector3(0.0f, 0.0f, 0.0f))
        return false;
    if (s_Cast(origin, radius, unit, maxDistance, mask, hit))
        return true;
    hit = FieldHit{NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), 0.0f, nullptr};
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldQuery, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldQuery");
