#pragma once
// SeasonSettings: the value record at the head of a season state: the
// running phase and day, the user's club, the season type, the phase and day
// the server announced next, the values the flow's match requests carry, the
// postseason format and the stage's two progress counters. Server reply
// handlers write it; screens and the flow read it. No operation fails.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonSettings : public ScriptingObject
{
public:
    // Phases: 1 regular season, 2 the step before the postseason, 3 to 6 the
    // postseason rounds, 7 and 8 the season's end, 9 no season.
    static constexpr int32_t kPhaseRegular = 1;
    static constexpr int32_t kPhaseBeforePostseason = 2;
    static constexpr int32_t kPhaseFinal = 7;
    static constexpr int32_t kPhaseNone = 9;
    // The flow's step after a successful advance.
    static constexpr int32_t kStepAdvanced = 2;

    int32_t m_ProgressStep;
    int32_t m_DayFlag;
    int32_t m_Phase;
    int32_t m_Day;
    int32_t m_UserTeamId;
    int32_t m_SeasonTypeId;
    int32_t m_PendingPhase;
    int32_t m_PendingDay;
    int32_t m_RequestValueA;
    int32_t m_RequestValueB;
    int32_t m_BracketFormatId;
    bool m_ExtraFlag;
    int32_t m_MatchdayIndex;
    int32_t m_MatchdayLimit;

    void Construct();

    int32_t get_ProgressStep() { return m_ProgressStep; }
    int32_t get_DayFlag() { return m_DayFlag; }
    int32_t get_Phase() { return m_Phase; }
    void set_Phase(int32_t value) { m_Phase = value; }
    int32_t get_Day() { return m_Day; }
    void set_Day(int32_t value) { m_Day = value; }
    int32_t get_UserTeamId() { return m_UserTeamId; }
    void set_UserTeamId(int32_t value) { m_UserTeamId = value; }
    int32_t get_SeasonTypeId() { return m_SeasonTypeId; }
    void set_SeasonTypeId(int32_t value) { m_SeasonTypeId = value; }
    int32_t get_PendingPhase() { return m_PendingPhase; }
    void set_PendingPhase(int32_t value) { m_PendingPhase = value; }
    int32_t get_PendingDay() { return m_PendingDay; }
    void set_PendingDay(int32_t value) { m_PendingDay = value; }
    int32_t get_RequestValueA() { return m_RequestValueA; }
    void set_RequestValueA(int32_t value) { m_RequestValueA = value; }
    int32_t get_RequestValueB() { return m_RequestValueB; }
    void set_RequestValueB(int32_t value) { m_RequestValueB = value; }
    int32_t get_BracketFormatId() { return m_BracketFormatId; }
    void set_BracketFormatId(int32_t value) { m_BracketFormatId = value; }
    bool get_ExtraFlag() { return m_ExtraFlag; }
    void set_ExtraFlag(bool value) { m_ExtraFlag = value; }
    int32_t get_MatchdayIndex() { return m_MatchdayIndex; }
    void set_MatchdayIndex(int32_t value) { m_MatchdayIndex = value; }
    int32_t get_MatchdayLimit() { return m_MatchdayLimit; }
    void set_MatchdayLimit(int32_t value) { m_MatchdayLimit = value; }

    void SetPhaseInfo(int32_t phase, int32_t seasonTypeId, int32_t day);
    // A new season: phase, pending phase and day, day flag and both
    // counters 0, format 1.
    void SetSeason(int32_t userTeamId, int32_t seasonTypeId);
    // The server's next step; the day flag back to 0.
    void SetPending(int32_t phase, int32_t day);
    // The current phase and day, the pending ones kept equal to them.
    void SetPhase(int32_t phase, int32_t day, int32_t dayFlag);
    // Each value only when positive; the flag always.
    void SetRequestValues(int32_t a, int32_t b, bool flag);
    void SetRequestValueA(int32_t a);
    // No season (phases 9); the step, day, user team, season type and
    // format stay.
    void Reset();
    // Both log the old and the new value before storing.
    void SetProgressStep(int32_t value);
    void SetDayFlag(int32_t value);

    bool IsDayFlagSet() { return m_DayFlag == 1; }
    bool IsDayFlagClear() { return m_DayFlag == 0; }
    bool IsRegularPhase() { return m_Phase < 3; }
    bool IsPhase2() { return m_Phase == kPhaseBeforePostseason; }
    bool IsPendingFinal() { return m_PendingPhase == kPhaseFinal; }
    bool IsValid() { return true; }
};
}  // namespace Game
