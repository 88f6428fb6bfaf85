#pragma once
// FieldQuery: the match's one query against the field's colliders: a ray
// or a sphere swept from a point along a direction over a distance, against
// a layer mask, answering the nearest hit (point, surface normal, the
// distance travelled and the collider's game object).
//
// The physics module answers it once it installs its cast (SetCast). Until
// then the field has no colliders and every cast answers "no hit". Tests
// install an analytic field (testing/AnalyticField.h). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
struct FieldHit
{
    NuvexEngine::Vector3 point;
    NuvexEngine::Vector3 normal;
    float distance;
    // The hit collider's game object (null when the collider has none).
    NuvexEngine::GameObject* object;
};

class FieldQuery : public ScriptingObject
{
public:
    // A cast of a sphere of `radius` (0: a ray) from `origin` along the
    // unit `direction`, at most `maxDistance` metres, against the layers
    // set in `mask`; true with the nearest hit.
    using CastFunction = bool (*)(const NuvexEngine::Vector3& origin, float radius, const NuvexEngine::Vector3& direction, float maxDistance,
                                  int32_t mask, FieldHit& hit);
    static void SetCast(CastFunction cast) { s_Cast = cast; }
    static CastFunction GetCast() { return s_Cast; }

    // `direction` need not be unit length; a zero direction hits nothing.
    // Without a hit, `hit` is all zeros.
    static bool Raycast(const NuvexEngine::Vector3& origin, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask, FieldHit& hit);
    static bool SphereCast(const NuvexEngine::Vector3& origin, float radius, const NuvexEngine::Vector3& direction, float maxDistance, int32_t mask,
                           FieldHit& hit);

private:
    static inline CastFunction s_Cast = nullptr;
};
}  // namespace Game
