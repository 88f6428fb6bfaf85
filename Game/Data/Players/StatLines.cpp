#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Players/StatFormula.h"

namespace
{
// Larger first.
template<class V>
int32_t StatLinesDesc(V a, V b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}

// Smaller first.
template<class V>
int32_t StatLinesAsc(V a, V b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t StatLinesThen(int32_t first, int32_t tieBreak)
{
    return first != 0 ? first : tieBreak;
}

int32_t StatLinesAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// Shared part

void StatLineBase::ConstructLine(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_TeamId = teamId;
    m_PositionCode = 0;
    m_Order = 0;
    m_Counters = ScriptNewArray<int32_t>(kCounterCount);
}

void StatLineBase::Add(int32_t index, int32_t amount)
{
    if (amount <= 0)
        return;
    int32_t& counter = (*m_Counters)[index];
    counter = StatLinesAdd(counter, amount);
}

void StatLineBase::CopyLineTo(StatLineBase* other, int32_t lastCounter)
{
    ScriptNotNull(other);
    other->m_InstanceId = m_InstanceId;
    other->m_PlayerId = m_PlayerId;
    other->m_TeamId = m_TeamId;
    other->m_PositionCode = m_PositionCode;
    other->m_Order = m_Order;
    for (int32_t i = 0; i <= lastCounter; ++i)
        (*other->m_Counters)[i] = (*m_Counters)[i];
}

void StatLineBase::SetChecked(int32_t index, int32_t value, int32_t lastCounter)
{
    if (static_cast<uint32_t>(index) <= static_cast<uint32_t>(lastCounter))
        (*m_Counters)[index] = value;
}

int32_t StatLineBase::GetChecked(int32_t index, int32_t lastCounter)
{
    if (static_cast<uint32_t>(index) > static_cast<uint32_t>(lastCounter))
        return 0;
    return (*m_Counters)[index];
}

// ---------------------------------------------------------------------------
// Batter line

void BatterStatLine::Construct()
{
    ConstructLine(0, 0, 0);
    m_Entry = 0;
}

void BatterStatLine::Construct(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    ConstructLine(instanceId, playerId, teamId);
    m_Entry = 0;
}

BatterStatLine* BatterStatLine::New(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    BatterStatLine* line = ScriptNew<BatterStatLine>();
    line->m_InstanceId = instanceId;
    line->m_PlayerId = playerId;
    line->m_TeamId = teamId;
    return line;
}

void BatterStatLine::SetLineupEntry(uint8_t slot, uint8_t entry)
{
    m_Order = slot;
    m_Entry = entry;
}

void BatterStatLine::ResetCounters()
{
    for (int32_t i = 0; i < kCounterCount; ++i)
        (*m_Counters)[i] = 0;
    m_Order = 0;
    m_Entry = 0;
}

void BatterStatLine::SetFromServer(int32_t index, int32_t value)
{
    // A reply's index outside the counters is ignored rather than raised:
    // one bad entry must not stop a whole reply or restore.
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(kCounterCount))
        return;
    if (value > 0)
        (*m_Counters)[index] = value;
}

void BatterStatLine::AddAll(BatterStatLine* other)
{
    ScriptNotNull(other);
    for (int32_t i = 0; i <= kLastChecked; ++i)
        Add(i, other->GetStatChecked(i));
}

void BatterStatLine::CopyTo(BatterStatLine* other)
{
    CopyLineTo(other, kLastChecked);
    other->m_Entry = m_Entry;
}

BatterStatLine* BatterStatLine::Clone()
{
    BatterStatLine* copy = ScriptNew<BatterStatLine>();
    CopyTo(copy);
    return copy;
}

int32_t BatterStatLine::get_AtBats()
{
    return StatFormula::AtBats(Counter(BatterStat::PlateAppearances), Counter(BatterStat::Sacrifices), Counter(BatterStat::Walks),
        Counter(BatterStat::HitByPitch));
}

int32_t BatterStatLine::GetHits()
{
    return StatFormula::Hits(Counter(BatterStat::Singles), Counter(BatterStat::Doubles), Counter(BatterStat::Triples),
        Counter(BatterStat::HomeRuns));
}

uint16_t BatterStatLine::get_WalksAndHbp()
{
    return StatFormula::Sum16(Counter(BatterStat::Walks), Counter(BatterStat::HitByPitch));
}

float BatterStatLine::GetAverage()
{
    return StatFormula::Average(GetHits(), get_AtBats());
}

float BatterStatLine::GetOnBase()
{
    return StatFormula::OnBase(GetHits(), get_AtBats(), Counter(BatterStat::Walks), Counter(BatterStat::HitByPitch),
        Counter(BatterStat::Sacrifices));
}

float BatterStatLine::GetSlugging()
{
    return StatFormula::Slugging(GetHits(), get_AtBats(), Counter(BatterStat::Doubles), Counter(BatterStat::Triples),
        Counter(BatterStat::HomeRuns));
}

float BatterStatLine::GetOps()
{
    return StatFormula::Sum(GetOnBase(), GetSlugging());
}

#define NUVEX_BATTER_COUNTER_DESC(Name, Stat) \
    int32_t BatterStatLine::Name(BatterStatLine* a, BatterStatLine* b) \
    { \
        return StatLinesDesc(a->Counter(BatterStat::Stat), b->Counter(BatterStat::Stat)); \
    }
#define NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS(Name, Stat) \
    int32_t BatterStatLine::Name(BatterStatLine* a, BatterStatLine* b) \
    { \
        return StatLinesThen(StatLinesDesc(a->Counter(BatterStat::Stat), b->Counter(BatterStat::Stat)), \
            StatLinesAsc(a->get_AtBats(), b->get_AtBats())); \
    }
#define NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(Name, Getter) \
    int32_t BatterStatLine::Name(BatterStatLine* a, BatterStatLine* b) \
    { \
        return StatLinesThen(StatLinesDesc(a->Getter(), b->Getter()), StatLinesAsc(a->get_AtBats(), b->get_AtBats())); \
    }

int32_t BatterStatLine::CompareTeam(BatterStatLine* a, BatterStatLine* b)
{
    return StatLinesAsc(a->m_TeamId, b->m_TeamId);
}

NUVEX_BATTER_COUNTER_DESC(CompareGames, Games)
NUVEX_BATTER_COUNTER_DESC(ComparePlateAppearances, PlateAppearances)
NUVEX_BATTER_COUNTER_DESC(CompareSacrifices, Sacrifices)
NUVEX_BATTER_COUNTER_DESC(CompareSingles, Singles)
NUVEX_BATTER_COUNTER_DESC(CompareDoubles, Doubles)
NUVEX_BATTER_COUNTER_DESC(CompareTriples, Triples)
NUVEX_BATTER_COUNTER_DESC(CompareStrikeouts, Strikeouts)
NUVEX_BATTER_COUNTER_DESC(CompareStealAttempts, StealAttempts)
NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS(CompareRunsBattedIn, RunsBattedIn)
NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS(CompareRuns, Runs)
NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS(CompareWalks, Walks)
NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS(CompareHitByPitch, HitByPitch)
NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(CompareSlugging, GetSlugging)
NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(CompareHits, GetHits)
NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(CompareAverage, GetAverage)
NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(CompareOnBase, GetOnBase)
NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS(CompareOps, GetOps)

int32_t BatterStatLine::CompareHomeRuns(BatterStatLine* a, BatterStatLine* b)
{
    const int32_t byHomeRuns = StatLinesDesc(a->Counter(BatterStat::HomeRuns), b->Counter(BatterStat::HomeRuns));
    return StatLinesThen(byHomeRuns, CompareSlugging(a, b));
}

int32_t BatterStatLine::CompareSteals(BatterStatLine* a, BatterStatLine* b)
{
    return StatLinesThen(StatLinesDesc(a->Counter(BatterStat::Steals), b->Counter(BatterStat::Steals)),
        StatLinesAsc(a->Counter(BatterStat::StealAttempts), b->Counter(BatterStat::StealAttempts)));
}

int32_t BatterStatLine::CompareAtBats(BatterStatLine* a, BatterStatLine* b)
{
    return StatLinesDesc(a->get_AtBats(), b->get_AtBats());
}

int32_t BatterStatLine::CompareLineup(BatterStatLine* a, BatterStatLine* b)
{
    return StatLinesThen(StatLinesAsc(a->m_Order, b->m_Order), StatLinesAsc(a->m_Entry, b->m_Entry));
}

#undef NUVEX_BATTER_COUNTER_DESC
#undef NUVEX_BATTER_COUNTER_DESC_FEWER_AT_BATS
#undef NUVEX_BATTER_VALUE_DESC_FEWER_AT_BATS

// ---------------------------------------------------------------------------
// Pitcher line

void PitcherStatLine::Construct()
{
    ConstructLine(0, 0, 0);
    m_PitchCount = 0;
}

void PitcherStatLine::Construct(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    ConstructLine(instanceId, playerId, teamId);
    m_PitchCount = 0;
}

PitcherStatLine* PitcherStatLine::New(int32_t instanceId, int32_t playerId, int32_t teamId)
{
    PitcherStatLine* line = ScriptNew<PitcherStatLine>();
    line->m_InstanceId = instanceId;
    line->m_PlayerId = playerId;
    line->m_TeamId = teamId;
    return line;
}

void PitcherStatLine::SetOrder(uint8_t order)
{
    m_Order = order;
}

void PitcherStatLine::ResetCounters()
{
    for (int32_t i = 0; i < kCounterCount; ++i)
        (*m_Counters)[i] = 0;
}

void PitcherStatLine::SetFromServer(int32_t index, int32_t value)
{
    // As for batters: an index outside the counters is ignored.
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(kCounterCount))
        return;
    if (value >= 0)
        (*m_Counters)[index] = value;
}

void PitcherStatLine::AddAll(PitcherStatLine* other)
{
    ScriptNotNull(other);
    for (int32_t i = 0; i <= kLastChecked; ++i)
        Add(i, other->GetStatChecked(i));
}

void PitcherStatLine::CopyTo(PitcherStatLine* other)
{
    CopyLineTo(other, kLastChecked);
    other->m_PitchCount = m_PitchCount;
}

PitcherStatLine* PitcherStatLine::Clone()
{
    PitcherStatLine* copy = ScriptNew<PitcherStatLine>();
    CopyTo(copy);
    return copy;
}

ScriptingStringPtr PitcherStatLine::GetInningsText()
{
    return StatFormula::InningsText(Counter(PitcherStat::Outs));
}

float PitcherStatLine::GetInnings()
{
    return StatFormula::Innings(Counter(PitcherStat::Outs));
}

uint16_t PitcherStatLine::GetWalksAndHbp()
{
    return StatFormula::Sum16(Counter(PitcherStat::Walks), Counter(PitcherStat::HitBatters));
}

float PitcherStatLine::GetEra()
{
    return StatFormula::Era(Counter(PitcherStat::Games), Counter(PitcherStat::EarnedRuns), Counter(PitcherStat::Outs));
}

float PitcherStatLine::GetOpponentAverage()
{
    return StatFormula::Ratio(Counter(PitcherStat::HitsAllowed), Counter(PitcherStat::BattersFaced));
}

float PitcherStatLine::GetWhip()
{
    return StatFormula::Whip(Counter(PitcherStat::Games), Counter(PitcherStat::Walks), Counter(PitcherStat::HitsAllowed), GetInnings());
}

float PitcherStatLine::GetWinningPercentage()
{
    return StatFormula::WinningPercentage(Counter(PitcherStat::Wins), Counter(PitcherStat::Losses));
}

float PitcherStatLine::GetStrikeoutsPerNine()
{
    return StatFormula::PerNine(Counter(PitcherStat::Strikeouts), Counter(PitcherStat::Outs));
}

float PitcherStatLine::GetWalksPerNine()
{
    return StatFormula::PerNine(Counter(PitcherStat::Walks), Counter(PitcherStat::Outs));
}

float PitcherStatLine::GetWalksPerStrikeout()
{
    return StatFormula::RatioNonZero(Counter(PitcherStat::Walks), Counter(PitcherStat::Strikeouts));
}

#define NUVEX_PITCHER_COUNTER_DESC(Name, Stat) \
    int32_t PitcherStatLine::Name(PitcherStatLine* a, PitcherStatLine* b) \
    { \
        return StatLinesDesc(a->Counter(PitcherStat::Stat), b->Counter(PitcherStat::Stat)); \
    }
#define NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(Name, Stat) \
    int32_t PitcherStatLine::Name(PitcherStatLine* a, PitcherStatLine* b) \
    { \
        return StatLinesThen(StatLinesDesc(a->Counter(PitcherStat::Stat), b->Counter(PitcherStat::Stat)), \
            StatLinesDesc(a->Counter(PitcherStat::Outs), b->Counter(PitcherStat::Outs))); \
    }
#define NUVEX_PITCHER_VALUE_ASC_MORE_OUTS(Name, Getter) \
    int32_t PitcherStatLine::Name(PitcherStatLine* a, PitcherStatLine* b) \
    { \
        return StatLinesThen(StatLinesAsc(a->Getter(), b->Getter()), \
            StatLinesDesc(a->Counter(PitcherStat::Outs), b->Counter(PitcherStat::Outs))); \
    }

int32_t PitcherStatLine::CompareTeam(PitcherStatLine* a, PitcherStatLine* b)
{
    return StatLinesAsc(a->m_TeamId, b->m_TeamId);
}

NUVEX_PITCHER_COUNTER_DESC(CompareGames, Games)
NUVEX_PITCHER_COUNTER_DESC(CompareOuts, Outs)
NUVEX_PITCHER_COUNTER_DESC(CompareLosses, Losses)
NUVEX_PITCHER_COUNTER_DESC(CompareBattersFaced, BattersFaced)
NUVEX_PITCHER_COUNTER_DESC(CompareSacrificesAllowed, SacrificesAllowed)
NUVEX_PITCHER_COUNTER_DESC(CompareHitsAllowed, HitsAllowed)
NUVEX_PITCHER_COUNTER_DESC(CompareHomeRunsAllowed, HomeRunsAllowed)
NUVEX_PITCHER_COUNTER_DESC(CompareEarnedRuns, EarnedRuns)
NUVEX_PITCHER_COUNTER_DESC(CompareWalks, Walks)
NUVEX_PITCHER_COUNTER_DESC(CompareHitBatters, HitBatters)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareWins, Wins)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareHolds, Holds)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareSaves, Saves)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareStrikeouts, Strikeouts)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareQualityStarts, QualityStarts)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareCompleteGames, CompleteGames)
NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS(CompareShutouts, Shutouts)
NUVEX_PITCHER_VALUE_ASC_MORE_OUTS(CompareEra, GetEra)
NUVEX_PITCHER_VALUE_ASC_MORE_OUTS(CompareOpponentAverage, GetOpponentAverage)
NUVEX_PITCHER_VALUE_ASC_MORE_OUTS(CompareWhip, GetWhip)

int32_t PitcherStatLine::CompareWalksAndHbp(PitcherStatLine* a, PitcherStatLine* b)
{
    return StatLinesDesc(a->GetWalksAndHbp(), b->GetWalksAndHbp());
}

int32_t PitcherStatLine::CompareOrder(PitcherStatLine* a, PitcherStatLine* b)
{
    return StatLinesAsc(a->m_Order, b->m_Order);
}

#undef NUVEX_PITCHER_COUNTER_DESC
#undef NUVEX_PITCHER_COUNTER_DESC_MORE_OUTS
#undef NUVEX_PITCHER_VALUE_ASC_MORE_OUTS
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::BatterStat, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BatterStat");
NUVEX_SCRIPT_ENUM(Game::PitcherStat, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitcherStat");

NUVEX_SCRIPT_CLASS(Game::StatLineBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatLineBase");
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_InstanceId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_Counters, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_PositionCode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatLineBase, m_Order, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, set_InstanceId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, set_PlayerId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, set_TeamId);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_Counters);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_PositionCode);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, SetPositionCode);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, get_Order);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, set_Order);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, GetStat);
NUVEX_SCRIPT_METHOD(Game::StatLineBase, Add);

NUVEX_SCRIPT_CLASS(Game::BatterStatLine, Game::StatLineBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BatterStatLine");
NUVEX_SCRIPT_FIELD(Game::BatterStatLine, m_Entry, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::BatterStatLine, static_cast<void (Game::BatterStatLine::*)(int32_t, int32_t, int32_t)>(&Game::BatterStatLine::Construct));
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, get_Kind);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, get_Entry);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, set_Entry);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, HasEntered);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, SetLineupEntry);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, ResetCounters);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, SetFromServer);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, SetStat);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetStatChecked);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, AddAll);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CopyTo);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, Clone);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, get_AtBats);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetHits);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, get_WalksAndHbp);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetAverage);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetOnBase);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetSlugging);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, GetOps);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareTeam);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareGames);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, ComparePlateAppearances);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareSacrifices);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareSingles);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareDoubles);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareTriples);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareHomeRuns);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareSlugging);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareRunsBattedIn);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareRuns);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareWalks);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareHitByPitch);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareStrikeouts);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareStealAttempts);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareSteals);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareAtBats);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareHits);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareAverage);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareOnBase);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareOps);
NUVEX_SCRIPT_METHOD(Game::BatterStatLine, CompareLineup);

NUVEX_SCRIPT_CLASS(Game::PitcherStatLine, Game::StatLineBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitcherStatLine");
NUVEX_SCRIPT_FIELD(Game::PitcherStatLine, m_PitchCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PitcherStatLine, static_cast<void (Game::PitcherStatLine::*)(int32_t, int32_t, int32_t)>(&Game::PitcherStatLine::Construct));
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, get_Kind);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, get_PitchCount);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, set_PitchCount);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, HasEntered);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, SetOrder);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, ResetCounters);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, SetFromServer);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, SetStat);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetStatChecked);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, AddAll);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CopyTo);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, Clone);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetInningsText);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetInnings);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetWalksAndHbp);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetEra);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetOpponentAverage);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetWhip);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetWinningPercentage);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetStrikeoutsPerNine);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetWalksPerNine);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, GetWalksPerStrikeout);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareTeam);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareGames);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareOuts);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareLosses);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareBattersFaced);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareSacrificesAllowed);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareHitsAllowed);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareHomeRunsAllowed);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareEarnedRuns);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareWalks);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareHitBatters);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareWins);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareHolds);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareSaves);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareStrikeouts);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareQualityStarts);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareCompleteGames);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareShutouts);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareWalksAndHbp);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareEra);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareOpponentAverage);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareWhip);
NUVEX_SCRIPT_METHOD(Game::PitcherStatLine, CompareOrder);
