#pragma once
// TableMission: one step of a mission chain of the board's tables, as a
// counted goal (ProgressRecord: closed is "rewarded", lapsed "closed", the
// param the shortcut id). A first-level mission (no parent) is the one its
// sub-group lists; it carries the chain's other steps as child missions.
// When the player claims a step, the listed mission and the child of the
// next step exchange rows (SetRow), so the list always shows the current
// step.
#include <cstdint>
#include "Game/Missions/ProgressRecord.h"

namespace Game
{
class BoardMissionRow;
class RecordStore;

class TableMission : public ProgressRecord
{
public:
    BoardMissionRow* m_Row;
    int32_t m_Step;
    // The chain's other steps; null on a step object.
    ScriptingListOf<TableMission*>* m_Steps;
    TableMission* m_Parent;

    // Without a row the mission stays empty. Otherwise: the row and its
    // step, the rewards of the row's reward set, the chain's other steps
    // (first level only), progress 0 against the row's target; then the
    // mission and each step object join `book` (the book being built; none
    // joins nothing).
    void Construct(BoardMissionRow* row, TableMission* parent, RecordStore* book);
    void Construct() { Construct(nullptr, nullptr, nullptr); }
    static TableMission* New(BoardMissionRow* row, TableMission* parent, RecordStore* book);

    BoardMissionRow* get_Row() { return m_Row; }
    int32_t get_Step() { return m_Step; }
    ScriptingListOf<TableMission*>* get_Steps() { return m_Steps; }
    TableMission* get_Parent() { return m_Parent; }

    // Switches to another row of the chain; null does nothing. The rewards
    // are rebuilt and the progress starts again at 0, not rewarded; the
    // parent, the steps and the book stay.
    void SetRow(BoardMissionRow* row);
    // The steps as a new list ordered by step (stable); null without steps.
    ScriptingListOf<TableMission*>* SortSteps();
    bool MatchesStep(int32_t chainId, int32_t step);
    // The row's step - 1; -1 without a row.
    int32_t PreviousStep();
    bool IsReached(int64_t value) { return value >= m_Target; }
    void SetCurrent(int64_t value) { m_Current = value; }

private:
    void InitFromRow();
};
}  // namespace Game
