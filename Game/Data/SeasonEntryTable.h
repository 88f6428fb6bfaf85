#pragma once
// The season stage table, in its least form: a row per stage id (the keys
// of the season summary's stage records) naming the stage that must be
// reached first, the kind of requirement (0 or less none, 1 on the
// required stage's second progress value, 2 on its first) and the
// threshold. Its text table comes with the season screens; until then it
// holds the rows added to it.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class SeasonEntryRow : public ScriptingObject
{
public:
    int32_t m_StageId;
    int32_t m_RequiredStageId;
    int32_t m_RequirementKind;
    int32_t m_Threshold;
};

class SeasonEntryTable : public Singleton<SeasonEntryTable>
{
public:
    ScriptingListOf<SeasonEntryRow*>* m_Rows;

    void Construct();
    SeasonEntryRow* AddRow(int32_t stageId, int32_t requiredStageId, int32_t requirementKind, int32_t threshold);
    void Clear();
    int32_t get_Count();
    // The row of the stage id; null, logged with the id, when there is none.
    static SeasonEntryRow* GetRow(int32_t stageId);
};
}  // namespace Game
