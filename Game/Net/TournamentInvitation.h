#pragma once
// TournamentInvitation: the tournament an invitation (8220) names, kept
// with the two-choice popup until the user answers: 1 closes the
// invitation (8221), 0 closes it and asks for the tournament (8204), any
// other answer does nothing; without the match session nothing is sent.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentInfo;

class TournamentInvitation : public ScriptingObject
{
public:
    TournamentInfo* m_Info;

    void OnChoice(int32_t choice);
};
}  // namespace Game
