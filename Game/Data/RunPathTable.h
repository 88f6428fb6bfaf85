#pragma once
// RunPathTable: the run-path template rows. A runner rounding a base swings
// out on a quadratic curve; each row gives one leg's start and end points
// and, at shape ratios 0 and 1, the angle (degrees off the leg's heading)
// and distance (metres from the leg's start) of the curve's control point A
// and of B, the end of the straight lead-in. Every runner's RunPathSet
// (Game/Match/Running) keeps its own computed copy of all rows.
//
// File format (tab-separated), 17 columns: kind, start base, leg base (ints),
// start x y z, end x y z, A angle and distance at ratio 0, B angle and
// distance at ratio 0, A angle and distance at ratio 1, B angle and
// distance at ratio 1 (floats). Rows are kept as kind -> start base -> list
// in file order. A short row or a column that does not parse raises out of
// the load; the rows read before stay. A missing asset answers false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class RunPathRow : public ScriptingObject
{
public:
    static constexpr int32_t kColumns = 17;

    // The table's fields, declared in this order (B's distance before its
    // angle, unlike the columns).
    int32_t m_Kind;
    int32_t m_StartBaseKey;
    int32_t m_LegBase;
    NuvexEngine::Vector3 m_Start;
    NuvexEngine::Vector3 m_End;
    float m_AngleA0;
    float m_DistA0;
    float m_DistB0;
    float m_AngleB0;
    float m_AngleA1;
    float m_DistA1;
    float m_DistB1;
    float m_AngleB1;

    // Computed for one runner (RunPathSet::MakeRow); zero in the template.
    NuvexEngine::Vector3 m_ControlA;
    NuvexEngine::Vector3 m_ControlB;   // end of the lead-in, start of the curve
    float m_PathLength;                // metres: lead-in plus curve
    float m_LeadTime;                  // seconds of the straight lead-in
    float m_TotalTime;                 // seconds of the whole leg
    ScriptingArrayOf<float>* m_Segments;  // the curve's N segment lengths; null in the template

    // Copies the 17 table fields of another row (not the computed ones).
    void CopyTableFields(RunPathRow* from);
};

class RunPathTable : public Singleton<RunPathTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RunPathTable";

    using RowList = ScriptingListOf<RunPathRow*>;
    using BaseMap = ScriptingDictionaryOf<int32_t, RowList*>;
    using KindMap = ScriptingDictionaryOf<int32_t, BaseMap*>;

    KindMap* m_Paths;

    void Construct();

    // "RunPathTable (<kinds> kinds)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the map.
    void Unload() override;
    bool LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName);
    // Appends the row to the list of its kind and start base, each made on
    // first use.
    void AddRow(RunPathRow* row);

    // The map of the instance (kind -> start base -> rows in file order).
    static KindMap* GetAll();
    // Parses one row's 17 columns (raises on a short row or a bad number).
    static RunPathRow* ParseRow(TableRow* columns);
};
}  // namespace Game
