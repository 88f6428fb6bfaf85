#pragma once
// Test helpers of the match library: the match tuning table filled in
// memory, and a match description with two sides.
#include <cstdint>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace MatchTesting
{
// Every entry i holds i + 0.25, except entry 30 (the pickoff budget).
inline void FillMatchTuning(float pickoffs)
{
    ScriptingListOf<float>* values = Game::MatchTuning::get_Instance()->m_Values;
    ScriptListClear(values);
    for (int32_t i = 0; i < Game::MatchTuning::kCount; ++i)
        ScriptListAdd(values, i == 30 ? pickoffs : static_cast<float>(i) + 0.25f);
}

inline Game::TeamInfo* MakeSide(int32_t side, int32_t ownerKey)
{
    Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
    team->m_Side = side;
    team->m_OwnerKey = ownerKey;
    team->m_TeamId = 100 + side;
    team->m_Roster = ScriptNewArray<Game::PlayerRecord*>(0);
    return team;
}

inline Game::MatchInfo* MakeInfo(int32_t mode, int32_t subMode = 0)
{
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(mode, subMode);
    info->m_Teams->Add(MakeSide(1, 2));
    info->m_Teams->Add(MakeSide(0, 1));
    return info;
}
}  // namespace MatchTesting
