#include "Game/Season/StatLeaderLists.h"
#include <cmath>
#include <utility>
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// One leader code: its sort value (best first by the line's own
// comparison) and the test a leader passes.
template<class Line>
struct StatLeaderCode
{
    int32_t code;
    float (*value)(Line*);
    int32_t (*compare)(Line*, Line*);
    bool (*keep)(Line*);
};

template<int32_t Counter>
float StatLeaderCounter(StatLineBase* line)
{
    return static_cast<float>(line->GetStat(Counter));
}
template<int32_t Counter>
bool StatLeaderCounterAtLeastOne(StatLineBase* line)
{
    return line->GetStat(Counter) >= 1;
}
bool StatLeaderAlways(PitcherStatLine*)
{
    return true;
}
// A float above 0 (a value that is not a number fails).
bool StatLeaderPositive(float value)
{
    return value > 0.0f;
}

float StatLeaderHits(BatterStatLine* line) { return static_cast<float>(line->GetHits()); }
float StatLeaderAverage(BatterStatLine* line) { return line->GetAverage(); }
float StatLeaderSlugging(BatterStatLine* line) { return line->GetSlugging(); }
float StatLeaderOps(BatterStatLine* line) { return line->GetOps(); }
float StatLeaderEra(PitcherStatLine* line) { return line->GetEra(); }
float StatLeaderWhip(PitcherStatLine* line) { return line->GetWhip(); }

template<int32_t Counter>
float StatLeaderBatterCounter(BatterStatLine* line) { return StatLeaderCounter<Counter>(line); }
template<int32_t Counter>
bool StatLeaderBatterKeep(BatterStatLine* line) { return StatLeaderCounterAtLeastOne<Counter>(line); }
template<int32_t Counter>
float StatLeaderPitcherCounter(PitcherStatLine* line) { return StatLeaderCounter<Counter>(line); }
template<int32_t Counter>
bool StatLeaderPitcherKeep(PitcherStatLine* line) { return StatLeaderCounterAtLeastOne<Counter>(line); }

const StatLeaderCode<BatterStatLine> kStatLeaderBatting[] = {
    {107, &StatLeaderBatterCounter<6>, &BatterStatLine::CompareHomeRuns, &StatLeaderBatterKeep<6>},
    {108, &StatLeaderBatterCounter<7>, &BatterStatLine::CompareRunsBattedIn, &StatLeaderBatterKeep<7>},
    {109, &StatLeaderBatterCounter<8>, &BatterStatLine::CompareRuns, &StatLeaderBatterKeep<8>},
    {115, &StatLeaderBatterCounter<13>, &BatterStatLine::CompareSteals, &StatLeaderBatterKeep<13>},
    {117, &StatLeaderHits, &BatterStatLine::CompareHits, [](BatterStatLine* line) { return line->GetHits() >= 1; }},
    {118, &StatLeaderAverage, &BatterStatLine::CompareAverage, [](BatterStatLine* line) { return StatLeaderPositive(line->GetAverage()); }},
    {120, &StatLeaderSlugging, &BatterStatLine::CompareSlugging, [](BatterStatLine* line) { return StatLeaderPositive(line->GetSlugging()); }},
    {121, &StatLeaderOps, &BatterStatLine::CompareOps, [](BatterStatLine* line) { return StatLeaderPositive(line->GetOps()); }},
};

const StatLeaderCode<PitcherStatLine> kStatLeaderPitching[] = {
    {203, &StatLeaderPitcherCounter<2>, &PitcherStatLine::CompareWins, &StatLeaderPitcherKeep<2>},
    {205, &StatLeaderPitcherCounter<4>, &PitcherStatLine::CompareSaves, &StatLeaderPitcherKeep<4>},
    {211, &StatLeaderPitcherCounter<10>, &PitcherStatLine::CompareStrikeouts, &StatLeaderPitcherKeep<10>},
    {219, &StatLeaderEra, &PitcherStatLine::CompareEra, &StatLeaderAlways},
    {221, &StatLeaderWhip, &PitcherStatLine::CompareWhip, [](PitcherStatLine* line) { return StatLeaderPositive(line->GetWhip()); }},
    {222, &StatLeaderPitcherCounter<16>, &PitcherStatLine::CompareHolds, &StatLeaderPitcherKeep<16>},
};

template<class Line, size_t N>
const StatLeaderCode<Line>* StatLeaderFind(const StatLeaderCode<Line> (&codes)[N], int32_t code)
{
    for (const StatLeaderCode<Line>& entry : codes)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// The comparison of table entry I: the entry's own comparison with lines
// whose value is not a number last.
template<class Line, const StatLeaderCode<Line>* Codes, size_t I>
int32_t StatLeaderCompare(Line* a, Line* b)
{
    const StatLeaderCode<Line>& entry = Codes[I];
    const float va = entry.value(a);
    const float vb = entry.value(b);
    if (std::isnan(va) || std::isnan(vb))
        return StatLeaderLists::NanLast(va, vb, 0);
    return entry.compare(a, b);
}

template<class Line, const StatLeaderCode<Line>* Codes, size_t... I>
int32_t (*StatLeaderComparisonAt(size_t index, std::index_sequence<I...>))(Line*, Line*)
{
    using Comparison = int32_t (*)(Line*, Line*);
    static constexpr Comparison kAll[] = {&StatLeaderCompare<Line, Codes, I>...};
    return kAll[index];
}

// The cached comparisons, made on first use per code.
template<class Line, size_t N>
struct StatLeaderCache
{
    int32_t (*made[N])(Line*, Line*) = {};
};

template<class Line>
ScriptingListOf<Line*>* StatLeaderTopFive(ScriptingListOf<Line*>* lines, int32_t (*comparison)(Line*, Line*), bool (*keep)(Line*))
{
    if (lines == nullptr || lines->m_Size == 0)
        return nullptr;
    ScriptingListOf<Line*>* leaders = ScriptListNew<Line*>(StatLeaderLists::kLeaderCount);
    if (comparison == nullptr)
        return leaders;
    ScriptListSort(lines, comparison);
    const int32_t count = lines->m_Size < StatLeaderLists::kLeaderCount ? lines->m_Size : StatLeaderLists::kLeaderCount;
    for (int32_t i = 0; i < count; ++i)
    {
        Line* line = ScriptListGet(lines, i);
        if (keep(line))
            ScriptListAdd(leaders, line);
    }
    return leaders;
}

TeamStatSheet* StatLeaderSheet(LeagueGroupData* group)
{
    return group != nullptr ? group->get_Stats() : nullptr;
}
}  // namespace

int32_t StatLeaderLists::NanLast(float a, float b, int32_t inner)
{
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan)
        return aNan == bNan ? 0 : (aNan ? 1 : -1);
    return inner;
}

StatLeaderLists::BatterComparison StatLeaderLists::BattingComparison(int32_t code)
{
    constexpr size_t kCount = sizeof(kStatLeaderBatting) / sizeof(kStatLeaderBatting[0]);
    static StatLeaderCache<BatterStatLine, kCount> cache;
    for (size_t i = 0; i < kCount; ++i)
        if (kStatLeaderBatting[i].code == code)
        {
            if (cache.made[i] == nullptr)
                cache.made[i] = StatLeaderComparisonAt<BatterStatLine, kStatLeaderBatting>(i, std::make_index_sequence<kCount>());
            return cache.made[i];
        }
    return nullptr;
}

StatLeaderLists::PitcherComparison StatLeaderLists::PitchingComparison(int32_t code)
{
    constexpr size_t kCount = sizeof(kStatLeaderPitching) / sizeof(kStatLeaderPitching[0]);
    static StatLeaderCache<PitcherStatLine, kCount> cache;
    for (size_t i = 0; i < kCount; ++i)
        if (kStatLeaderPitching[i].code == code)
        {
            if (cache.made[i] == nullptr)
                cache.made[i] = StatLeaderComparisonAt<PitcherStatLine, kStatLeaderPitching>(i, std::make_index_sequence<kCount>());
            return cache.made[i];
        }
    return nullptr;
}

ScriptingListOf<BatterStatLine*>* StatLeaderLists::GetBattingLeaders(TeamStatSheet* sheet, int32_t code)
{
    if (sheet == nullptr)
        return nullptr;
    const StatLeaderCode<BatterStatLine>* entry = StatLeaderFind(kStatLeaderBatting, code);
    return StatLeaderTopFive<BatterStatLine>(sheet->m_Batters, BattingComparison(code), entry != nullptr ? entry->keep : nullptr);
}

ScriptingListOf<PitcherStatLine*>* StatLeaderLists::GetPitchingLeaders(TeamStatSheet* sheet, int32_t code)
{
    if (sheet == nullptr)
        return nullptr;
    const StatLeaderCode<PitcherStatLine>* entry = StatLeaderFind(kStatLeaderPitching, code);
    return StatLeaderTopFive<PitcherStatLine>(sheet->m_Pitchers, PitchingComparison(code), entry != nullptr ? entry->keep : nullptr);
}

ScriptingListOf<BatterStatLine*>* StatLeaderLists::GetBattingLeaders(LeagueGroupData* group, int32_t code)
{
    return GetBattingLeaders(StatLeaderSheet(group), code);
}

ScriptingListOf<PitcherStatLine*>* StatLeaderLists::GetPitchingLeaders(LeagueGroupData* group, int32_t code)
{
    return GetPitchingLeaders(StatLeaderSheet(group), code);
}
}  // namespace Game
