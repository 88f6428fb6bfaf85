#pragma once
// The match event director's two tables. MatchEventTable: per numbered
// match event its priority and up to ten reaction ids (0: an empty slot),
// in file order; duplicate event ids are kept and a lookup takes the
// first. ReactionTable: per reaction id the list of its voice clips with
// the condition under which each may be said, gathered in file order
// wherever the rows stand.
//
// File formats (tab-separated, decimal int32 numbers):
//   match events: event id, label (not read), priority, ten reaction ids
//                 (an empty field reads as 0): 13 columns.
//   reactions:    reaction id, clip name, label (not read), condition kind,
//                 condition parameter: at least 5 columns.
// A malformed number or a short row raises out of LoadFrom and ends the
// load; the rows read before stay. A missing file answers false and
// leaves the table empty.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class MatchEventRow : public ScriptingObject
{
public:
    static constexpr int32_t kReactionSlots = 10;

    int32_t EventId;
    int32_t Priority;
    ScriptingArrayOf<int32_t>* ReactionIds;  // exactly kReactionSlots

    void Construct();
};

class ReactionRow : public ScriptingObject
{
public:
    int32_t ReactionId;
    ScriptingStringPtr ClipName;
    int32_t Kind;   // the condition kind, 0-29
    int32_t Param;  // the condition parameter
};

class MatchEventTable : public Singleton<MatchEventTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MatchEventTable";
    static constexpr int32_t kColumns = 13;

    ScriptingListOf<MatchEventRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr file);
    void Clear();
    // Linear search in file order: the first row of the id.
    bool Find(int32_t eventId, MatchEventRow*& row);

    // The first row of the id, or null.
    static MatchEventRow* Get(int32_t eventId);
};

class ReactionTable : public Singleton<ReactionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ReactionTable";
    static constexpr int32_t kColumns = 5;

    using RowList = ScriptingListOf<ReactionRow*>;
    ScriptingDictionaryOf<int32_t, RowList*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr file);
    // Appends the row to the id's list, made on the id's first row.
    void AddRow(int32_t reactionId, ReactionRow* row);
    void Clear();

    // The rows of a reaction id in file order, or null.
    static RowList* Get(int32_t reactionId);
};
}  // namespace Game
