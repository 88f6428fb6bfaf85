#pragma once
// TeamViewModel: the model of the team-view screen (holder slot 30), which
// shows another user's team: the user, the club's team id and players, six
// summary values and the head-to-head lines of the two ranked modes. Get
// answers the open screen's model, or a fresh one while the screen is
// closed; the club profile reply resets it, fills it and opens the screen
// with it (IGameUi::OpenTeamView). Main thread only.
//
// A head-to-head line is seven floats: id, wins, second count, third count,
// win percentage and two further values. Its array is made on first use.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class PlayerStore;
class UserProfile;

// The viewed club: its team id, its players and two flags.
class TeamViewTeam : public ScriptingObject
{
public:
    int32_t m_TeamId;
    PlayerStore* m_Players;
    bool m_FirstFlag;
    bool m_SecondFlag;

    void Construct();
};

class TeamViewModel : public ScriptingObject
{
public:
    static constexpr int32_t kLineCount = 2;
    static constexpr int32_t kLineEntries = 7;
    // The places of a head-to-head line's values.
    static constexpr int32_t kLineId = 0;
    static constexpr int32_t kLineWins = 1;
    static constexpr int32_t kLineSecond = 2;
    static constexpr int32_t kLineThird = 3;
    static constexpr int32_t kLinePercentage = 4;
    static constexpr int32_t kLineFurtherA = 5;
    static constexpr int32_t kLineFurtherB = 6;

    UserProfile* m_User;  // null when cleared
    TeamViewTeam* m_Team;
    int32_t m_Summary1;
    int32_t m_Summary2;
    int32_t m_Summary3;
    int32_t m_Summary4;
    int32_t m_Summary5;
    int32_t m_Summary6;
    // Null until first used.
    ScriptingArrayOf<float>* m_FirstLine;
    ScriptingArrayOf<float>* m_SecondLine;

    // The open screen's model (null while closed); the screen sets it.
    static inline TeamViewModel* s_OpenModel = nullptr;

    void Construct();
    static TeamViewModel* Get();
    // The user cleared, the summary values 0, both lines (when made) zeroed.
    void Reset();
    // The line (0 or 1), made on first use; null for another index.
    ScriptingArrayOf<float>* GetLine(int32_t which);
    // The line's seven values; nothing for an index other than 0 or 1.
    void SetLine(int32_t which, int32_t id, int32_t wins, int32_t second, int32_t third, float percentage, int32_t furtherA, int32_t furtherB);
};
}  // namespace Game
