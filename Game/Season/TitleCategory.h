#pragma once
// TitleCategory<L>: one title category of the season's leaders (L is
// BatterStatLine or PitcherStatLine): its statistic code, whether only
// qualified lines take part, the comparison that orders its lines, and its
// ranked entries (TitleRankEntry), ties sharing a rank. The leaders' title
// board fills and empties them. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class StatLineBase;

// One ranked line of a title category.
class TitleRankEntry : public ScriptingObject
{
public:
    int32_t m_Code;
    StatLineBase* m_Line;
    int32_t m_Rank;   // 1-based
    bool m_UserTeam;  // the line's club is the user's club

    using ScriptingObject::Construct;
    void Construct(int32_t code, StatLineBase* line, int32_t rank, bool userTeam);

    int32_t get_Code() { return m_Code; }
    StatLineBase* get_Line() { return m_Line; }
    int32_t get_Rank() { return m_Rank; }
    bool get_UserTeam() { return m_UserTeam; }
    int32_t GetPlayerInstanceId();
    int32_t GetTeamId();

    // Lower rank first; among equal ranks the user's club first.
    static int32_t CompareEntries(TitleRankEntry* a, TitleRankEntry* b);
};

// The key of the generic definition.
class TitleCategoryDefinition : public ScriptingObject
{
};

template<class L>
class TitleCategory : public ScriptingObject
{
public:
    using Comparison = int32_t (*)(L*, L*);

    int32_t m_Code;
    ScriptingListOf<TitleRankEntry*>* m_Entries;
    bool m_QualifiedOnly;
    // A static comparison of L; not a managed reference.
    Comparison m_Comparison;

    // The entry list starts with a capacity of 10.
    void Construct(int32_t code, bool qualifiedOnly, Comparison comparison)
    {
        ScriptingObject::Construct();
        m_Code = code;
        m_Entries = ScriptListNew<TitleRankEntry*>(10);
        m_QualifiedOnly = qualifiedOnly;
        m_Comparison = comparison;
    }
    void Construct() { Construct(0, false, nullptr); }

    int32_t get_Code() { return m_Code; }
    bool get_QualifiedOnly() { return m_QualifiedOnly; }
    Comparison get_Comparison() { return m_Comparison; }
    ScriptingListOf<TitleRankEntry*>* get_Entries() { return m_Entries; }
    int32_t get_Count() { return ScriptListCount(m_Entries); }

    // Appends (code, line, rank, the line's club is userTeamId).
    void Add(L* line, int32_t rank, int32_t userTeamId)
    {
        TitleRankEntry* entry = ScriptNew<TitleRankEntry>();
        entry->Construct(m_Code, line, rank, ScriptNotNull(line)->get_TeamId() == userTeamId);
        ScriptListAdd(m_Entries, entry);
    }
    void Clear() { ScriptListClear(m_Entries); }
    // Null for an index not below the count.
    TitleRankEntry* GetAt(int32_t index) { return index >= ScriptListCount(m_Entries) ? nullptr : ScriptListGet(m_Entries, index); }
    TitleRankEntry* GetFirst() { return ScriptListCount(m_Entries) == 0 ? nullptr : ScriptListGet(m_Entries, 0); }
    void SortEntries() { ScriptListSort(m_Entries, &TitleRankEntry::CompareEntries); }
};
}  // namespace Game
