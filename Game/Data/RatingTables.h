#pragma once
// Season statistics graded into whole-number points. BatterRatingTable and
// the two pitcher tables (one PitcherRatingSheet each, read from files of
// the same format) hold five band containers: a figure of the stat line
// gets the points of the first band holding it, and the five points are
// added. StatPointTable holds twelve weights that turn counting statistics
// into a weighted sum.
//
// The tables load, unload and grade figures here. The operations that take
// a stat line (Rate, BatterPoints, PitcherPoints) read the stat lines of
// the players library and are defined there (Game/Data/Players/
// StatLineRatings.cpp): whoever calls them links nuvex_game_players.
//
// Rating file row (15 columns): five groups of lower bound, upper bound,
// points; group g goes to container g. Each group's band is added as soon
// as its three columns are read, so a row that fails part-way leaves the
// bands of its earlier groups in place. A short row raises
// ArgumentOutOfRangeException ("index"), a bad number FormatException or
// OverflowException; the load ends there. A missing asset makes the load
// answer false and leaves the containers as they were. Loading twice
// without an unload appends a second copy of every band (the first copy
// keeps answering).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class IntRangeTable;
class FloatRangeTable;

class BatterRatingTable : public Singleton<BatterRatingTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BatterRatingTable";
    FloatRangeTable* m_AverageBands;   // columns 0-2
    IntRangeTable* m_HitBands;         // 3-5
    IntRangeTable* m_Counter6Bands;    // 6-8: home runs
    IntRangeTable* m_Counter7Bands;    // 9-11
    IntRangeTable* m_Counter13Bands;   // 12-14

    void Construct();
    // "BatterRatingTable (<n1>, <n2>, <n3>, <n4>, <n5> bands)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The sum of the five containers' points for these figures (wrapping).
    int32_t Grade(float average, int32_t hits, int32_t counter6, int32_t counter7, int32_t counter13);
    // The points of a batter stat line: average, hits and counters 6, 7
    // and 13 graded. Null, or an object that is not a BatterStatLine,
    // gives 0. (Players library.)
    static int32_t Rate(ScriptingObject* line);
};

// The five containers of one pitcher rating file; a plain object.
class PitcherRatingSheet : public ScriptingObject
{
public:
    FloatRangeTable* m_EraBands;       // columns 0-2
    IntRangeTable* m_Counter2Bands;    // 3-5: wins
    IntRangeTable* m_Counter1Bands;    // 6-8: outs recorded
    IntRangeTable* m_Counter10Bands;   // 9-11: strikeouts
    FloatRangeTable* m_WhipBands;      // 12-14

    void Construct();
    // "<n1>, <n2>, <n3>, <n4>, <n5> bands".
    ScriptingStringPtr Describe();
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear();
    // The sum of the five containers' points for these figures (wrapping).
    int32_t Grade(float era, int32_t counter2, int32_t counter1, int32_t counter10, float whip);
    // The points of a pitcher stat line: ERA, counters 2, 1 and 10 and WHIP
    // graded. Null, or an object that is not a PitcherStatLine, gives 0.
    // (Players library.)
    int32_t Rate(ScriptingObject* line);
};

class PitcherRatingTableA : public Singleton<PitcherRatingTableA>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PitcherRatingTableA";
    PitcherRatingSheet* m_Sheet;

    void Construct();
    // "PitcherRatingTableA (<the sheet's text>)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The sheet's Rate. (Players library.)
    static int32_t Rate(ScriptingObject* line);
};

class PitcherRatingTableB : public Singleton<PitcherRatingTableB>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PitcherRatingTableB";
    PitcherRatingSheet* m_Sheet;

    void Construct();
    // "PitcherRatingTableB (<the sheet's text>)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The sheet's Rate. (Players library.)
    static int32_t Rate(ScriptingObject* line);
};

// Twelve weights by index: 1 to 5 weigh pitcher counters, 6 to 11 batter
// figures, 0 is not read. File rows: index, value; an index outside 0..11
// is skipped silently, a later row of the same index overwrites.
class StatPointTable : public Singleton<StatPointTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "StatPointTable";
    static constexpr int32_t kWeightCount = 12;
    ScriptingArrayOf<int32_t>* m_Weights;

    void Construct();
    // "StatPointTable (12 weights)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Every weight back to 0.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The weight at the index (0..11).
    static int32_t GetWeight(int32_t index);
    // sum + figure x weight[index] when the figure is 1 or more, else sum;
    // 32-bit wrapping arithmetic.
    static int32_t AddWeighted(int32_t sum, int32_t figure, int32_t index);
    // hits x w6 + counter 4 x w7 + counter 5 x w8 + counter 6 x w9 +
    // counter 7 x w10 + counter 13 x w11, each term only for a figure of 1
    // or more. The line must not be null. (Players library.)
    static int32_t BatterPoints(BatterStatLine* line);
    // counter 2 x w1 + counter 4 x w2 + counter 16 x w3 + counter 1 x w4 +
    // counter 10 x w5, as above. (Players library.)
    static int32_t PitcherPoints(PitcherStatLine* line);
};
}  // namespace Game
