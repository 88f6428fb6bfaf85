#pragma once
// StageProgressTable: the season holder's progress records of the season
// stages, keyed by stage id, as the season summary delivers them; a stage
// is unlocked when the stage it requires has reached its threshold.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonEntryRow;

class StageProgress : public ScriptingObject
{
public:
    int32_t m_StageId;
    // The stage table's row of the id; null when it has none.
    SeasonEntryRow* m_Row;
    int32_t m_ProgressA;
    int32_t m_ProgressB;
};

class StageProgressTable : public ScriptingObject
{
public:
    // Kept in the order the records came; one per stage id.
    ScriptingListOf<StageProgress*>* m_Records;

    void Construct();
    void Clear();
    int32_t get_Count();
    StageProgress* TryGet(int32_t stageId);
    // A new record with the stage row looked up, unless the id is present
    // (then nothing changes). Whether a record was added.
    bool AddIfMissing(int32_t stageId, int32_t progressA, int32_t progressB);
    // Stages below 2 always; a stage without row never; a row without
    // requirement always; otherwise the required stage's record (with its
    // row) must have reached the threshold on the progress value the kind
    // names (2: A, 1: B; any other kind: locked).
    bool IsUnlocked(int32_t stageId);
    // 0 when the stage has no record.
    int32_t GetProgressA(int32_t stageId);
};
}  // namespace Game
