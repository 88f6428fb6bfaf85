#pragma once
// Test support of the timed moves: a position sink's target that records
// every position it is handed (and the ground-cast flag), and the sink
// bound to it.
#include <vector>
#include "Game/Match/Running/MoveBase.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace MoveTesting
{
class Recorder : public ScriptingObject
{
public:
    std::vector<NuvexEngine::Vector3>* m_Points;
    std::vector<bool>* m_GroundCasts;
    void OnPosition(NuvexEngine::Vector3 position, bool groundCast)
    {
        m_Points->push_back(position);
        m_GroundCasts->push_back(groundCast);
    }
};

// A sink writing into the two vectors (which outlive it).
inline Game::PositionSink* NewSink(std::vector<NuvexEngine::Vector3>* points, std::vector<bool>* groundCasts)
{
    Recorder* recorder = ScriptNew<Recorder>();
    recorder->m_Points = points;
    recorder->m_GroundCasts = groundCasts;
    return static_cast<Game::PositionSink*>(ScriptingDelegateCreate(ScriptingClassOf<Game::PositionSink>(), recorder,
        ScriptingFindMethodByName(ScriptingClassOf<Recorder>(), "OnPosition")));
}
}  // namespace MoveTesting
