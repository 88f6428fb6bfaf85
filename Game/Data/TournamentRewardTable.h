#pragma once
// TournamentRewardTable: the knockout tournament's reward rows, looked up by
// the reward id of a tournament's title. One row per line, 4 columns: id,
// reward value A, reward per participant, a fourth value (int32 each).
// Rows stay in file order and are not de-duplicated: a lookup finds the
// first row of an id. Loading appends to the rows held; a malformed row
// raises the column conversion's error and keeps the rows read before it.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TournamentRewardRow : public ScriptingObject
{
public:
    int32_t Id;
    int32_t ValueA;
    int32_t PerParticipant;
    int32_t Value4;
};

class TournamentRewardTable : public Singleton<TournamentRewardTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TournamentRewardTable";

    ScriptingListOf<TournamentRewardRow*>* Rows;

    void Construct();

    // "TournamentRewardTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the rows (Clear).
    void Unload() override;
    // False, touching nothing, when the table cannot be opened; otherwise
    // appends its rows after those held and answers true.
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear();
    int32_t Count() { return Rows->m_Size; }
    ScriptingListOf<TournamentRewardRow*>* get_Rows() { return Rows; }
    void set_Rows(ScriptingListOf<TournamentRewardRow*>* rows) { Rows = rows; }

    // The singleton's first row of the id; a fresh zero row (not added)
    // when none has it.
    static TournamentRewardRow* GetRow(int32_t id);
    // The same row, or null when none has the id (a tournament without a
    // reward row reports its defaults).
    static TournamentRewardRow* FindRow(int32_t id);
};
}  // namespace Game
