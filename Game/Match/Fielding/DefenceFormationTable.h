#pragma once
// DefenceFormationTable: where the nine fielders stand for a defensive
// formation. Each row places the fielders of one formation value within a
// formation set (the match rules' variant), and says where the first
// baseman holds a runner on first and where the third baseman plays with
// a runner on third. Rows are read in file order; a row of fewer than 30
// columns fails the load (the data tables' rule: the rows before it
// stay). Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class TableRow;

class DefenceFormationRow : public ScriptingObject
{
public:
    static constexpr int32_t kColumnCount = 30;
    static constexpr int32_t kFielders = 9;

    int32_t m_Id;
    // The formation set the row belongs to, and the value Find matches.
    int32_t m_SetKey;
    int32_t m_Value;
    ScriptingStringPtr m_Text;
    int32_t m_ValueA;
    // Fielding position p stands at m_StartPoints[p - 1] (height 0).
    ScriptingArrayOf<NuvexEngine::Vector3>* m_StartPoints;
    int32_t m_ValueB;
    // 1: the first baseman holds a runner on first at HoldPoint.
    int32_t m_HoldFlag;
    NuvexEngine::Vector3 m_HoldPoint;
    // 1: with a runner on third the third baseman plays at GuardPoint.
    int32_t m_GuardFlag;
    NuvexEngine::Vector3 m_GuardPoint;

    // Id -1, nine points at the origin.
    void Construct();
    // The row of one line; raises on a short or bad line.
    static DefenceFormationRow* FromColumns(TableRow* columns);
};

class DefenceFormationTable : public Singleton<DefenceFormationTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "DefenceFormationTable";

    ScriptingListOf<DefenceFormationRow*>* m_Rows;
    // Set key to that set's rows, in file order.
    ScriptingDictionaryOf<int32_t, ScriptingListOf<DefenceFormationRow*>*>* m_Sets;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    // The first row of that id; false (and no row) when there is none.
    bool FindById(int32_t id, DefenceFormationRow*& row);

    // The rows of a set, or null.
    static ScriptingListOf<DefenceFormationRow*>* GetSet(int32_t key);
    // Within the set, the first row of that formation value, or null.
    static DefenceFormationRow* Find(int32_t key, int32_t value);
};
}  // namespace Game
