#pragma once
// TeamStatSheet: one side's statistics sheet of a match as the server keeps
// it: a batter line per batting appearance, a pitcher line per pitcher in
// order, and, for sheets that carry them, a third list of per-player keyed
// records. A data class: the season's merge of match sheets and the screens
// that read them come with the club statistics.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class StreakRecord;

// A player's keyed values of a sheet's third list.
class StatSheetExtra : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(bool, Flag)
    // Key -> value, in the order first set.
    ScriptingListOf<int32_t>* m_Keys;
    ScriptingListOf<int32_t>* m_Values;

    using ScriptingObject::Construct;
    void Construct(int32_t instanceId, int32_t playerId, bool flag);
    // Replaces the value of a key already set, else adds the key.
    void Set(int32_t key, int32_t value);
    // 0 for a key never set.
    int32_t Get(int32_t key);
};

class TeamStatSheet : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, SheetKey)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<BatterStatLine*>*, Batters)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PitcherStatLine*>*, Pitchers)
    // Null unless the sheet was made with its third list.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<StatSheetExtra*>*, Extras)

    using ScriptingObject::Construct;
    void Construct(int32_t sheetKey, int32_t teamKey, bool withExtras);

    // A new line for (instance id, player id) of a team, appended.
    BatterStatLine* AddBatter(int32_t instanceId, int32_t playerId, int32_t teamKey);
    PitcherStatLine* AddPitcher(int32_t instanceId, int32_t playerId, int32_t teamKey);
    // Appends a record to the third list (nothing without one).
    void AddExtra(StatSheetExtra* extra, bool flag);
    // Appends a line made elsewhere (a match's copy of a player's line).
    void AddBatterLine(BatterStatLine* line);
    void AddPitcherLine(PitcherStatLine* line);
    // A season sheet's merge of a match line: added counter by counter into
    // the sheet's line of the same instance and player id, else a copy of
    // it appended. The caller's line is never kept.
    void MergeBatter(BatterStatLine* line);
    void MergePitcher(PitcherStatLine* line);
    // A player's streaks into the third list: keyed by streak index, each
    // value the packed (current, best) pair. Nothing without the list.
    void AddStreaks(StreakRecord* streaks);
    // The first line or record of a player id, or null.
    BatterStatLine* FindBatter(int32_t playerId);
    PitcherStatLine* FindPitcher(int32_t playerId);
    StatSheetExtra* FindExtra(int32_t playerId);
    // A new line holding the counter sums of every line; null for a sheet
    // without lines.
    BatterStatLine* SumBatters();
    PitcherStatLine* SumPitchers();
};
}  // namespace Game
