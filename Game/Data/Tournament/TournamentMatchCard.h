#pragma once
// TournamentMatchCard: one tournament match before it is played, as the
// match card popup shows it: the tournament's number and name, its host,
// the round's size and the two sides with their prizes. TournamentMatchSide
// is one side. The tournament server's match card reply builds one.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;

namespace Game
{
class TournamentMatchSide : public ScriptingObject
{
public:
    int32_t TeamId;
    int32_t Level;
    ScriptingStringPtr TeamName;
    int32_t PrizeItemId;
    int64_t PrizeAmount;
};

class TournamentMatchCard : public ScriptingObject
{
public:
    int32_t CardKind;
    int32_t TournamentNo;
    ScriptingStringPtr TournamentName;
    ScriptingStringPtr HostName;
    int32_t TeamsInRound;
    int32_t RoundCount;
    bool PastFirstRound;
    TournamentMatchSide* SideA;
    TournamentMatchSide* SideB;
    ScriptingSystemAction* OnClosed;

    // Both sides made empty.
    void Construct();
    bool IsSideAMine();
    bool IsSideBMine();
    // Kind and number 0, names empty, no round size, not past the first
    // round, two new sides, no close action; the round count stays.
    void Reset();
};

// The six values of a tournament search, in the order they are sent: the
// page first, then the search screen's filter value and four more.
class TournamentSearchFilter : public ScriptingObject
{
public:
    int32_t Page;
    int32_t Filter;
    int32_t ValueC;
    int32_t ValueD;
    int32_t ValueE;
    int32_t ValueF;
};
}  // namespace Game
