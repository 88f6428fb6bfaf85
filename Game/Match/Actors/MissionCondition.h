#pragma once
// MissionCondition: the step handler of a match mission's task (a
// MatchCondition made from a mission row). The mission row gives the
// condition id and the target; the condition keeps the progress (the
// handler's value, saved with the mission), recounts it from the live match
// each time the match's task list is stepped, and answers the task's next
// state: 2 achieved, 3 failed, 4 no change.
//
// The step's argument is matchOver: 0 after plays during the match, 1 once
// by the result screens after it. The "at most" conditions (9063 to 9065)
// and the result-settled ones (9060 to 9062, 9100 to 9102) can only end with
// matchOver; every other condition is achieved as soon as its progress
// reaches the target.
//
// Counting looks at the running match through MatchContext (the user's side
// is the MatchTeam marked IsUser); the result group reads the finished
// match's MatchResult. Counting is enabled only for a match of match type 0
// reached through the game mode's sub type 10 (the match store's match) or
// 11 (the season's match). Main thread only.
#include <cstdint>
#include "Game/Match/Model/MatchCondition.h"

namespace Game
{
class MatchConditionRow;
class MatchInfo;
class MatchResult;

class MissionCondition : public MatchConditionRule
{
public:
    // The step results and task states.
    static constexpr int32_t kAchieved = 2;
    static constexpr int32_t kFailed = 3;
    static constexpr int32_t kNoChange = 4;

    // m_Value (the base's value) is the progress.
    int32_t m_ConditionId;
    int32_t m_Target;
    int32_t m_Armed;

    using MatchConditionRule::Construct;
    // Condition id and target from the row (both -1 without a row, and the
    // progress -1 then too), armed -1.
    void Construct(MatchConditionRow* row, int32_t progress);
    static MissionCondition* New(MatchConditionRow* row, int32_t progress);

    int32_t get_ConditionId() { return m_ConditionId; }
    void set_ConditionId(int32_t id) { m_ConditionId = id; }
    int32_t get_Target() { return m_Target; }
    void set_Target(int32_t target) { m_Target = target; }
    int32_t get_Progress() { return m_Value; }
    void set_Progress(int32_t progress) { m_Value = progress; }
    int32_t get_Armed() { return m_Armed; }
    void set_Armed(int32_t armed) { m_Armed = armed; }
    void ResetProgress() { m_Value = 0; }
    void AddProgress(int32_t amount) { m_Value += amount; }
    void SetProgress(int32_t progress) { m_Value = progress; }

    // The step (MissionCondition.Evaluate): 4 while a match runs whose play
    // handler is not of kinds 1, 4, 9 or 11; 3 without a condition; else the
    // condition's counting rule (in a counting match) and GetStatus.
    int32_t Judge(int32_t matchOver) override;
    int32_t GetStatus(bool matchOver);
    ScriptingStringPtr GetConditionName() override;
    ScriptingStringPtr GetProgressText() override;

    // Counting is on for a match of match type 0 that the game mode reaches
    // through sub type 10 or 11.
    static bool IsCountingMatch();
    // The finished match's result for sub types 10 and 11; null otherwise.
    static MatchResult* GetMatchResult();

    // The signed-in user's team id, which picks the user's stat sheet of a
    // result; installed by the game's start-up (without one, 0).
    using MyTeamIdSource = int32_t (*)();
    static inline MyTeamIdSource s_MyTeamId = nullptr;

private:
    void Count(bool matchOver);
    void CountResult(bool matchOver);
};
}  // namespace Game
