#include "Game/Data/RatingTables.h"
#include "Game/Data/RangeTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
int32_t RatingWrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

ScriptingStringPtr RatingBandCounts(const char* format, int32_t n1, int32_t n2, int32_t n3, int32_t n4, int32_t n5)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(5);
    args->Begin()[0] = ScriptBox(n1);
    args->Begin()[1] = ScriptBox(n2);
    args->Begin()[2] = ScriptBox(n3);
    args->Begin()[3] = ScriptBox(n4);
    args->Begin()[4] = ScriptBox(n5);
    return ScriptStringFormat(format, args);
}

ScriptingStringPtr RatingSheetDescribe(const char* format, PitcherRatingSheet* sheet)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = sheet->Describe();
    return ScriptStringFormat(format, args);
}

// Columns first..first + 2 as one band: bounds of the container's kind,
// then points.
void RatingAddIntBand(IntRangeTable* bands, TableRow* row, int32_t first)
{
    const int32_t lower = DataColumns::Int32(row, first);
    const int32_t upper = DataColumns::Int32(row, first + 1);
    const int32_t points = DataColumns::Int32(row, first + 2);
    bands->Add(lower, upper, points);
}

void RatingAddFloatBand(FloatRangeTable* bands, TableRow* row, int32_t first)
{
    const float lower = DataColumns::Single(row, first);
    const float upper = DataColumns::Single(row, first + 1);
    const int32_t points = DataColumns::Int32(row, first + 2);
    bands->Add(lower, upper, points);
}
}  // namespace

// BatterRatingTable

void BatterRatingTable::Construct()
{
    Singleton<BatterRatingTable>::Construct();
    m_AverageBands = ScriptNew<FloatRangeTable>();
    m_HitBands = ScriptNew<IntRangeTable>();
    m_Counter6Bands = ScriptNew<IntRangeTable>();
    m_Counter7Bands = ScriptNew<IntRangeTable>();
    m_Counter13Bands = ScriptNew<IntRangeTable>();
}

ScriptingStringPtr BatterRatingTable::Describe()
{
    return RatingBandCounts("BatterRatingTable ({0}, {1}, {2}, {3}, {4} bands)", m_AverageBands->get_Count(), m_HitBands->get_Count(),
                            m_Counter6Bands->get_Count(), m_Counter7Bands->get_Count(), m_Counter13Bands->get_Count());
}

bool BatterRatingTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BatterRatingTable::Unload()
{
    m_AverageBands->Clear();
    m_HitBands->Clear();
    m_Counter6Bands->Clear();
    m_Counter7Bands->Clear();
    m_Counter13Bands->Clear();
}

bool BatterRatingTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RatingAddFloatBand(m_AverageBands, row, 0);
        RatingAddIntBand(m_HitBands, row, 3);
        RatingAddIntBand(m_Counter6Bands, row, 6);
        RatingAddIntBand(m_Counter7Bands, row, 9);
        RatingAddIntBand(m_Counter13Bands, row, 12);
    });
}

int32_t BatterRatingTable::Grade(float average, int32_t hits, int32_t counter6, int32_t counter7, int32_t counter13)
{
    int32_t points = m_AverageBands->Find(average);
    points = RatingWrappingAdd(points, m_HitBands->Find(hits));
    points = RatingWrappingAdd(points, m_Counter6Bands->Find(counter6));
    points = RatingWrappingAdd(points, m_Counter7Bands->Find(counter7));
    return RatingWrappingAdd(points, m_Counter13Bands->Find(counter13));
}

// PitcherRatingSheet

void PitcherRatingSheet::Construct()
{
    m_EraBands = ScriptNew<FloatRangeTable>();
    m_Counter2Bands = ScriptNew<IntRangeTable>();
    m_Counter1Bands = ScriptNew<IntRangeTable>();
    m_Counter10Bands = ScriptNew<IntRangeTable>();
    m_WhipBands = ScriptNew<FloatRangeTable>();
}

ScriptingStringPtr PitcherRatingSheet::Describe()
{
    return RatingBandCounts("{0}, {1}, {2}, {3}, {4} bands", m_EraBands->get_Count(), m_Counter2Bands->get_Count(),
                            m_Counter1Bands->get_Count(), m_Counter10Bands->get_Count(), m_WhipBands->get_Count());
}

bool PitcherRatingSheet::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RatingAddFloatBand(m_EraBands, row, 0);
        RatingAddIntBand(m_Counter2Bands, row, 3);
        RatingAddIntBand(m_Counter1Bands, row, 6);
        RatingAddIntBand(m_Counter10Bands, row, 9);
        RatingAddFloatBand(m_WhipBands, row, 12);
    });
}

void PitcherRatingSheet::Clear()
{
    m_EraBands->Clear();
    m_Counter2Bands->Clear();
    m_Counter1Bands->Clear();
    m_Counter10Bands->Clear();
    m_WhipBands->Clear();
}

int32_t PitcherRatingSheet::Grade(float era, int32_t counter2, int32_t counter1, int32_t counter10, float whip)
{
    int32_t points = m_EraBands->Find(era);
    points = RatingWrappingAdd(points, m_Counter2Bands->Find(counter2));
    points = RatingWrappingAdd(points, m_Counter1Bands->Find(counter1));
    points = RatingWrappingAdd(points, m_Counter10Bands->Find(counter10));
    return RatingWrappingAdd(points, m_WhipBands->Find(whip));
}

// PitcherRatingTableA / B

void PitcherRatingTableA::Construct()
{
    Singleton<PitcherRatingTableA>::Construct();
    m_Sheet = ScriptNew<PitcherRatingSheet>();
}

ScriptingStringPtr PitcherRatingTableA::Describe()
{
    return RatingSheetDescribe("PitcherRatingTableA ({0})", m_Sheet);
}

bool PitcherRatingTableA::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PitcherRatingTableA::Unload()
{
    m_Sheet->Clear();
}

bool PitcherRatingTableA::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return m_Sheet->LoadFile(label, assetName);
}

void PitcherRatingTableB::Construct()
{
    Singleton<PitcherRatingTableB>::Construct();
    m_Sheet = ScriptNew<PitcherRatingSheet>();
}

ScriptingStringPtr PitcherRatingTableB::Describe()
{
    return RatingSheetDescribe("PitcherRatingTableB ({0})", m_Sheet);
}

bool PitcherRatingTableB::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PitcherRatingTableB::Unload()
{
    m_Sheet->Clear();
}

bool PitcherRatingTableB::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return m_Sheet->LoadFile(label, assetName);
}

// StatPointTable

void StatPointTable::Construct()
{
    Singleton<StatPointTable>::Construct();
    m_Weights = ScriptNewArray<int32_t>(kWeightCount);
}

ScriptingStringPtr StatPointTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Weights->Length());
    return ScriptStringFormat("StatPointTable ({0} weights)", args);
}

bool StatPointTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void StatPointTable::Unload()
{
    for (int32_t i = 0; i < m_Weights->Length(); ++i)
        m_Weights->Begin()[i] = 0;
}

bool StatPointTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        const int32_t index = DataColumns::Int32(row, 0);
        const int32_t value = DataColumns::Int32(row, 1);
        if (index >= 0 && index < kWeightCount)
            m_Weights->Begin()[index] = value;
    });
}

int32_t StatPointTable::GetWeight(int32_t index)
{
    return (*get_Instance()->m_Weights)[index];
}

int32_t StatPointTable::AddWeighted(int32_t sum, int32_t figure, int32_t index)
{
    if (figure < 1)
        return sum;
    const uint32_t term = static_cast<uint32_t>(figure) * static_cast<uint32_t>(GetWeight(index));
    return static_cast<int32_t>(static_cast<uint32_t>(sum) + term);
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable.
#define NUVEX_GAME_RATING_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile)

NUVEX_GAME_RATING_TABLE(Game::BatterRatingTable, "BatterRatingTable");
NUVEX_SCRIPT_FIELD(Game::BatterRatingTable, m_AverageBands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BatterRatingTable, m_HitBands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BatterRatingTable, m_Counter6Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BatterRatingTable, m_Counter7Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BatterRatingTable, m_Counter13Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BatterRatingTable, Grade);

NUVEX_SCRIPT_CLASS(Game::PitcherRatingSheet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitcherRatingSheet");
NUVEX_SCRIPT_FIELD(Game::PitcherRatingSheet, m_EraBands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitcherRatingSheet, m_Counter2Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitcherRatingSheet, m_Counter1Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitcherRatingSheet, m_Counter10Bands, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PitcherRatingSheet, m_WhipBands, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingSheet, Describe);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingSheet, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingSheet, Clear);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingSheet, Grade);

NUVEX_GAME_RATING_TABLE(Game::PitcherRatingTableA, "PitcherRatingTableA");
NUVEX_SCRIPT_FIELD(Game::PitcherRatingTableA, m_Sheet, kScriptingFieldPrivate);
NUVEX_GAME_RATING_TABLE(Game::PitcherRatingTableB, "PitcherRatingTableB");
NUVEX_SCRIPT_FIELD(Game::PitcherRatingTableB, m_Sheet, kScriptingFieldPrivate);

NUVEX_GAME_RATING_TABLE(Game::StatPointTable, "StatPointTable");
NUVEX_SCRIPT_FIELD(Game::StatPointTable, m_Weights, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::StatPointTable, GetWeight);
NUVEX_SCRIPT_METHOD(Game::StatPointTable, AddWeighted);

#undef NUVEX_GAME_RATING_TABLE
