// The computer decisions of a pitch, side by side in one run:
// - Nuvex/Pitches: 100,000 pitches, each PlayDecider.PlanPitch (automatic,
//   for a computer fielding side), DecideSwing at the planned target,
//   TestContact of a swing near it and GetHitPower of the contact, over the
//   match objects (state, teams, players and their abilities) and the
//   tuning tables of the sample data;
// - Peer/Pitches: the same formulas over plain floats copied from the same
//   tables and abilities, with the same draws from the engine's generator.
// Target: within 2x of the peer, and no managed allocation (counted and
// printed per pitch). Run in a release build; with
// --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Game/Core/AssetLoader.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/PitchTypeTable.h"
#include "Game/Data/PlayerValueTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "PeerRatioReporter.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include "Runtime/Math/Random.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Random.h"

namespace DecisionBenchSupport
{
// A player's abilities as fixed numbers: 21 ratings, the pitch ratings by
// mode and the eight repertoire slots.
class Abilities : public Game::PlayerAbilities
{
public:
    float m_Values[21];
    float m_PitchValue[2];
    int32_t m_Kinds[8];
    float GetValue(int32_t index) override { return index >= 0 && index < 21 ? m_Values[index] : 0.0f; }
    float GetPitchValue(int32_t, int32_t which) override { return which == 0 || which == 1 ? m_PitchValue[which] : 20.0f; }
    int32_t GetSlotKind(int32_t slot) override { return slot >= 0 && slot < 8 ? m_Kinds[slot] : 0; }
    int32_t FirstPitchKind() override
    {
        for (int32_t kind : m_Kinds)
            if (kind > 0)
                return kind;
        return 0;
    }
};
}  // namespace DecisionBenchSupport

NUVEX_SCRIPT_CLASS(DecisionBenchSupport::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "DecisionBenchSupport", "Abilities");

namespace
{
using DecisionBenchSupport::Abilities;
using NuvexEngine::Vector2;

constexpr int32_t kDecisionBenchPitches = 100000;
constexpr int32_t kDecisionBenchKind = 31;
constexpr uint32_t kDecisionBenchSeed = 20261218u;
constexpr float kDecisionBenchReleaseDistance = 18.44f;
constexpr int32_t kDecisionBenchZoneWeights[9] = {3, 5, 3, 6, 9, 6, 4, 7, 4};
constexpr float kDecisionBenchAimScale = 0.072f;

uint64_t s_DecisionBenchManaged = 0;
uint64_t s_DecisionBenchPitchesRun = 0;
int64_t s_DecisionBenchChecksum[2] = {0, 0};

// The swing's offset from the target, the timing and the contact offsets of
// one pitch, by its number (16 kinds of pitch in turn).
struct DecisionBenchSwing
{
    float dx, dy, o, w, v;
};
DecisionBenchSwing DecisionBenchSwingOf(int32_t i)
{
    const float k = static_cast<float>(i & 15);
    return {0.02f * k - 0.15f, 0.11f - 0.015f * k, 0.125f * k - 0.9f, 0.1f * k - 0.75f, 0.6f - 0.07f * k};
}

// ---- The match objects ----

struct DecisionBenchMatch
{
    Game::MatchController* controller = nullptr;
    Game::MatchState* state = nullptr;
    Game::PlayDecider* decider = nullptr;
    Abilities* pitcher = nullptr;
    Abilities* batter = nullptr;
    bool ready = false;
};

Abilities* DecisionBenchPlayer(Game::MatchPlayer*& player, float base)
{
    player = ScriptNew<Game::MatchPlayer>();
    Abilities* abilities = ScriptNew<Abilities>();
    abilities->m_Owner = player;
    for (int32_t k = 0; k < 21; ++k)
        abilities->m_Values[k] = base + static_cast<float>((k * 7) % 23);
    abilities->m_PitchValue[0] = base + 12.0f;
    abilities->m_PitchValue[1] = base + 18.0f;
    for (int32_t& kind : abilities->m_Kinds)
        kind = 0;
    abilities->m_Kinds[1] = kDecisionBenchKind;
    abilities->m_Kinds[3] = 36;
    player->m_Abilities = abilities;
    return abilities;
}

DecisionBenchMatch& DecisionBenchTheMatch()
{
    static DecisionBenchMatch match;
    static Game::FolderTextAssetSource* source = nullptr;
    if (match.controller != nullptr)
        return match;
    RegisterRandomInternalCalls();
    source = new Game::FolderTextAssetSource(NUVEX_DATA_DIR);
    Game::SetTextAssetSource(source);
    match.ready = Game::GameBootstrap::LoadTables();
    Game::MatchRandom::ResetZone();
    Game::PitchTypeRow* kind = Game::PitchTypeTable::get_Instance()->AddRow(kDecisionBenchKind, 0, ScriptNewArray<uint8_t>(5));
    kind->m_MinSpeed = 128.0f;
    kind->m_MaxSpeed = 152.0f;
    kind->m_SpeedScale = 1.0f;

    match.controller = ScriptNew<Game::MatchController>();
    ScriptingGCHandleNew(match.controller, false);
    match.state = ScriptNew<Game::MatchState>();
    match.state->m_Scoreboard = ScriptNew<Game::Scoreboard>();
    match.state->m_Balls = 1;
    match.state->m_Strikes = 1;
    match.controller->m_State = match.state;
    match.controller->m_Defense = ScriptNew<Game::DefenseGroup>();
    match.controller->m_Defense->m_Controller = match.controller;
    Game::MatchBall* ball = ScriptNew<Game::MatchBall>();
    ball->m_ReleaseDistance = kDecisionBenchReleaseDistance;
    match.controller->m_Ball = ball;
    Game::MatchTeam* teams[2] = {ScriptNew<Game::MatchTeam>(), ScriptNew<Game::MatchTeam>()};
    for (Game::MatchTeam* team : teams)
    {
        team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_BatterIndex = 0;
    }
    match.controller->m_AwayTeam = teams[0];
    match.controller->m_HomeTeam = teams[1];
    // The top half: the away side bats, the computer's home side fields.
    Game::MatchPlayer* pitcher = nullptr;
    Game::MatchPlayer* batter = nullptr;
    match.pitcher = DecisionBenchPlayer(pitcher, 55.0f);
    match.batter = DecisionBenchPlayer(batter, 48.0f);
    Game::PitchMixRow* mix = ScriptNew<Game::PitchMixRow>();
    mix->m_Main = ScriptNewArray<int32_t>(Game::PitchMixRow::kMainCount);
    for (int32_t i = 0; i < 9; ++i)
        (*mix->m_Main)[i] = kDecisionBenchZoneWeights[i];
    match.pitcher->m_MixRow = mix;
    teams[1]->m_Positions->Add(1, pitcher);
    (*teams[0]->m_BattingOrder)[0] = batter;
    match.decider = ScriptNew<Game::PlayDecider>();
    match.decider->m_Controller = match.controller;
    Game::MatchContext::s_Controller = match.controller;
    return match;
}

// ---- The peer: the same formulas over plain floats ----

struct DecisionPeer
{
    float ball[16], match[64], play[74], batCurve[68], pitchCurve[20], decision[16], difference[64], aim[8], cpu[90], zone[143];
    float pitcher[21], batter[21], pitchValue[2];
    int32_t kinds[8];
    int32_t zoneWeights[9];
    bool fieldingIsUser = false;
    float condition = 0.0f;  // the pitcher's (a player without a record is fresh)
    int32_t batterHand = 0;
    float zoneX, zoneY, zoneW, zoneH, centreY;
    float minSpeed, maxSpeed, speedScale, releaseDistance;
    // The plan and the state the decisions read.
    int32_t kind = 0, intent = 4, aimCode = 3, slot = 0, balls = 1, strikes = 1;
    Vector2 target;
    float quality = 0.0f, flightTime = 0.0f;
    bool sweet = false, assist = false;

    static float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    float Factor(float x) const { return Clamp01((x - ball[1]) / (ball[0] - ball[1])); }
    float ByRating(float a, float b, float x) const { return a + (b - a) * Factor(x); }
    static bool Chance(float percent) { return percent != 0.0f && NuvexEngine::Random::Range(0.0f, 100.0f) <= percent; }
    float Gap(float a, float b) const
    {
        const float d = std::min(std::max(a - b, decision[0]), decision[1]);
        const int32_t index = static_cast<int32_t>(std::lround(d - decision[0]));
        return (index >= 0 && index < 64 ? difference[index] : 0.0f) * 0.01f;
    }
    int32_t Slot(int32_t k) const
    {
        for (int32_t i = 0; i < 8; ++i)
            if (kinds[i] == k)
                return i;
        return 8;
    }
    int32_t FirstKind() const
    {
        for (int32_t k : kinds)
            if (k > 0)
                return k;
        return 0;
    }
    bool InZone(float x, float y) const { return -zoneW * 0.5f < x && x < zoneW * 0.5f && zoneY < y && y < zoneY + zoneH; }
    int32_t Cell(float x, float y) const
    {
        const float w = zoneW / 3.0f, h = zoneH / 3.0f;
        const int32_t row = y > zoneY + zoneH - h ? 0 : (y > zoneY + h ? 1 : 2);
        const int32_t column = x < zoneX + w ? 0 : (x < zoneX + zoneW - w ? 1 : 2);
        return row * 3 + column;
    }

    int32_t PickZone() const
    {
        int32_t sum = 0;
        for (int32_t weight : zoneWeights)
            sum += weight;
        int32_t r = NuvexEngine::Random::Range(0, sum);
        for (int32_t z = 0; z < 9; ++z)
        {
            if (r < zoneWeights[z])
                return z;
            r -= zoneWeights[z];
        }
        return 4;
    }
    Vector2 PointInCell(int32_t cell) const
    {
        const int32_t column = cell % 3, row = 2 - cell / 3;
        const float x = NuvexEngine::Random::Range(column * zoneW / 3.0f, column * zoneW / 3.0f + zoneW / 3.0f) - zoneW / 2.0f;
        const float y = zoneY + NuvexEngine::Random::Range(row * zoneH / 3.0f, row * zoneH / 3.0f + zoneH / 3.0f);
        return Vector2(x, y);
    }
    float AimCircle(float x, float y) const
    {
        const float n = std::fmax(std::fabs(x) / (zoneW * 0.5f), std::fabs(y - centreY) / (zoneH * 0.5f));
        const float base = n <= 1.0f ? match[9] + (match[10] - match[9]) * n : match[11] + (match[10] - match[11]) * (1.0f - std::fmod(n, 1.0f));
        const float control = pitcher[12];
        const float s = (base + ByRating(aim[5], aim[4], control)) * (1.0f + decision[5] * 0.01f * Gap(control, batter[4]));
        return s >= 0.0f ? s * kDecisionBenchAimScale : 0.0f;
    }
    Vector2 Scatter(float x, float y) const
    {
        const float r = AimCircle(x, y);
        const Vector2 unit = NuvexEngine::Random::get_unitCirclePoint();
        const float u = NuvexEngine::Random::Range(0.0f, 1.0f);
        int32_t ring = 4;
        float weights = 0.0f;
        for (int32_t i = 0; i < 4; ++i)
        {
            weights += match[12 + i];
            if (u < weights)
            {
                ring = i;
                break;
            }
        }
        const float lo = ring == 0 ? 0.0f : match[3 + ring];
        const float hi = match[4 + ring];
        return Vector2(((unit.x < 0.0f ? -lo : lo) + unit.x * (hi - lo)) * r, ((unit.y < 0.0f ? -lo : lo) + unit.y * (hi - lo)) * r);
    }
    int32_t PickEffect() const
    {
        const float a19 = pitcher[19], b1 = batter[1];
        float w0 = std::fmax(0.0f, match[17] + ByRating(pitchCurve[11], pitchCurve[10], a19));
        const bool batterSide = batterHand == 0 ? target.x < -match[48] : target.x > match[48];
        float w1 = batterSide ? std::fmax(0.0f, match[18] + ByRating(pitchCurve[13], pitchCurve[12], a19)) : 0.0f;
        float w2 = target.y < match[47] ? std::fmax(0.0f, match[19] + ByRating(pitchCurve[15], pitchCurve[14], a19)) : 0.0f;
        if (condition > match[40])
            w0 += Clamp01((condition - match[40]) / (match[41] - match[40])) * match[46] * 0.01f;
        const float g = Gap(a19, b1);
        w0 *= 1.0f + decision[10] * 0.01f * g;
        w1 *= 1.0f + decision[11] * 0.01f * g;
        w2 *= 1.0f + decision[12] * 0.01f * g;
        const float total = w0 + w1 + w2;
        const float r = NuvexEngine::Random::Range(0.0f, total);
        if (!(total > 0.0f))
            return 3;
        if (r < w0)
            return 0;
        if (r < w0 + w1)
            return 1;
        if (r < total)
            return 2;
        return w2 > 0.0f ? 2 : (w1 > 0.0f ? 1 : 0);
    }
    float Control() const
    {
        float c = Factor(pitchValue[0]);
        if (condition > match[37])
            c -= Clamp01((condition - match[37]) / (match[38] - match[37])) * match[43];
        if (intent == 0)
            c *= match[22];
        return c;
    }
    float FlightTime(float t) const
    {
        float s = ByRating(minSpeed, maxSpeed, pitchValue[1]);
        s = Lerp(s * (1.0f - match[26]), s, t);
        if (condition > 0.0f)
            s -= Clamp01(condition / match[37]) * match[42] * 1000.0f;
        if (intent == 0)
            s *= match[21];
        return releaseDistance * 3600.0f / (s / speedScale);
    }
    void PlanPitch()
    {
        if (kind < 1)
            return;
        const float r = NuvexEngine::Random::Range(0.0f, 1.0f);
        intent = r < 0.25f ? 3 : (r < 0.5f ? 2 : (r < 0.75f ? 1 : 0));
        int32_t cell = PickZone();
        if (!fieldingIsUser && Chance(cpu[68]))
            cell = 4;
        target = PointInCell(cell);
        if (intent == 0)
        {
            aimCode = PickEffect();
            if (aimCode == 1)
                target.x = batterHand != 0 ? 0.55f : -0.55f;
            else if (aimCode == 2)
                target.y = 0.1f;
            else
            {
                target = Vector2(0.0f, centreY);
                kind = FirstKind();
            }
        }
        else
        {
            aimCode = 3;
            const Vector2 offset = Scatter(target.x, target.y);
            target = Vector2(target.x + offset.x, target.y + offset.y);
        }
        slot = Slot(kind);
        quality = Control();
        flightTime = FlightTime(NuvexEngine::Random::get_value());
    }
    int32_t Outcome(int32_t mode, float x, float y) const
    {
        float rx = x, ry = y;
        if (mode == 0 || mode == 1)
        {
            const float spread = cpu[mode == 1 ? 42 : 41];
            const Vector2 circle = NuvexEngine::Random::get_unitCirclePoint();
            rx += circle.x * spread;
            ry += circle.y * spread;
        }
        const bool readIn = InZone(rx, ry), in = InZone(x, y);
        return in ? (readIn ? 0 : 1) : (readIn ? 2 : 3);
    }
    float CellFactor(int32_t cell, int32_t hand) const
    {
        const bool other = hand != 0;
        switch (cell)
        {
        case 1: return cpu[23];
        case 4: return cpu[22];
        case 7: return cpu[24];
        case 0: return cpu[other ? 29 : 26];
        case 2: return cpu[other ? 26 : 29];
        case 3: return cpu[other ? 28 : 25];
        case 5: return cpu[other ? 25 : 28];
        case 6: return cpu[other ? 30 : 27];
        case 8: return cpu[other ? 27 : 30];
        default: return 1.0f;
        }
    }
    bool DecideSwing(int32_t mode, int32_t b, int32_t s, int32_t hand, float x, float y) const
    {
        const int32_t o = Outcome(mode, x, y);
        static constexpr int32_t kRate[4] = {4, 5, 6, 7};
        const float f1 = cpu[kRate[o]] * cpu[o < 2 ? 31 : 33];
        float f2 = 1.0f;
        if (o >= 2)
        {
            const float e = std::fmax(std::fabs(x) - zoneW / 2.0f, std::fabs(y - centreY) - zoneH / 2.0f);
            f2 = e < zone[52] ? cpu[35] : e < zone[53] ? cpu[36] : e < zone[54] ? cpu[37] : e < zone[55] ? cpu[38] : cpu[39];
        }
        struct Count
        {
            int32_t balls, strikes, column;
        };
        static constexpr Count kCounts[] = {{0, 0, 8}, {0, 2, 9}, {3, 1, 10}, {3, 2, 11}, {2, 0, 12}, {3, 0, 13}};
        float f3 = 1.0f;
        for (const Count& count : kCounts)
            if (count.balls == b && count.strikes == s)
                f3 = cpu[count.column];
        const bool readIn = o == 0 || o == 2;
        const float f4 = mode == 1 ? cpu[readIn ? 16 : 20] : (mode == 0 ? cpu[readIn ? 17 : 21] : 1.0f);
        const float f5 = CellFactor(Cell(x, y), hand);
        return Chance(f1 * f2 * f3 * f4 * f5 * 100.0f);
    }
    bool TestContact(float bx, float by, float sx, float sy)
    {
        const float dx = std::fabs(bx - sx), dy = std::fabs(by - sy);
        sweet = false;
        if (dx > play[3] / 2.0f || dy > play[4] / 2.0f)
            return false;
        if (dx <= play[1] / 2.0f && dy <= play[2] / 2.0f)
        {
            sweet = true;
            return true;
        }
        if (assist)
            return true;
        return Chance(play[21] * 100.0f + ByRating(batCurve[51], batCurve[50], batter[0]));
    }
    float Quality(float a2, float a3, float w, float v) const
    {
        const float l1 = ByRating(batCurve[55], batCurve[54], a3);
        const float l2 = ByRating(batCurve[57], batCurve[56], a2);
        const float l3 = ByRating(batCurve[59], batCurve[58], a2);
        const float l4 = ByRating(batCurve[61], batCurve[60], a2);
        const float l5 = ByRating(batCurve[63], batCurve[62], a2);
        const float l6 = ByRating(batCurve[65], batCurve[64], a2);
        const float l7 = ByRating(batCurve[67], batCurve[66], a2);
        const bool otherSide = (w < 0.0f) != (batterHand != 0);
        const float rw = play[1] / play[3], rh = play[2] / play[4];
        const float nearValue = otherSide ? play[34] * l3 : play[33] * l2;
        float across, up;
        if (sweet)
        {
            across = Lerp(l1, nearValue, std::fabs(w) / rw);
            up = Lerp(l1, play[35] * l4, v / rh);
        }
        else
        {
            const float farValue = otherSide ? play[37] * l6 : play[36] * l5;
            across = Lerp(nearValue, farValue, (std::fabs(w) - rw) / (1.0f - rw));
            up = Lerp(play[35] * l4, play[38] * l7, (v - rh) / (1.0f - rh));
        }
        return across * up;
    }
    float HitPower(int32_t k, float stuff, float o, float w, float v) const
    {
        const int32_t s = Slot(k);
        const bool primary = s == 0 || s == 1 || s == 5 || s == 6;
        const float resistance = primary ? 1.0f - (match[23] + ByRating(pitchCurve[17], pitchCurve[16], stuff))
                                         : 1.0f - (match[24] + ByRating(pitchCurve[19], pitchCurve[18], stuff));
        const float outside = std::fmax(std::fabs(target.x) - zoneW / 2.0f, std::fabs(target.y - centreY) - zoneH / 2.0f);
        const float location = outside <= 0.0f ? 1.0f : ball[12];
        return resistance * location * Quality(batter[2], batter[3], w, v) * Lerp(play[30], play[31], (o + 1.0f) / 2.0f) * play[32];
    }
};

template<class F, size_t N>
void DecisionBenchCopy(float (&to)[N], F get)
{
    for (size_t i = 0; i < N; ++i)
        to[i] = get(static_cast<int32_t>(i));
}

DecisionPeer& DecisionBenchThePeer()
{
    static DecisionPeer peer;
    static bool made = false;
    if (made)
        return peer;
    made = true;
    DecisionBenchMatch& match = DecisionBenchTheMatch();
    DecisionBenchCopy(peer.ball, [](int32_t i) { return Game::BallTuning::Get(i); });
    DecisionBenchCopy(peer.match, [](int32_t i) { return Game::MatchTuning::Get(i); });
    DecisionBenchCopy(peer.play, [](int32_t i) { return Game::PlayTuning::Get(i); });
    DecisionBenchCopy(peer.batCurve, [](int32_t i) { return Game::BattingCurveTable::Get(i); });
    DecisionBenchCopy(peer.pitchCurve, [](int32_t i) { return Game::PitchingCurveTable::Get(i); });
    DecisionBenchCopy(peer.decision, [](int32_t i) { return Game::DecisionTuningTable::Get(i); });
    DecisionBenchCopy(peer.difference, [](int32_t i) { return Game::DifferenceCurveTable::Get(i); });
    DecisionBenchCopy(peer.aim, [](int32_t i) { return Game::AimTuning::Get(i); });
    DecisionBenchCopy(peer.cpu, [](int32_t i) { return Game::FieldTuningVariant::Get(i); });
    DecisionBenchCopy(peer.zone, [](int32_t i) { return Game::TuningVariant::Get(i); });
    std::copy(match.pitcher->m_Values, match.pitcher->m_Values + 21, peer.pitcher);
    std::copy(match.batter->m_Values, match.batter->m_Values + 21, peer.batter);
    std::copy(match.pitcher->m_PitchValue, match.pitcher->m_PitchValue + 2, peer.pitchValue);
    std::copy(match.pitcher->m_Kinds, match.pitcher->m_Kinds + 8, peer.kinds);
    std::copy(kDecisionBenchZoneWeights, kDecisionBenchZoneWeights + 9, peer.zoneWeights);
    const NuvexEngine::Rect zone = Game::MatchRandom::StrikeZone;
    peer.zoneX = zone.get_xMin();
    peer.zoneY = zone.get_yMin();
    peer.zoneW = zone.get_width();
    peer.zoneH = zone.get_height();
    peer.centreY = Game::MatchRandom::ZoneCenter.y;
    Game::PitchTypeRow* row = Game::PitchTypeTable::GetRow(kDecisionBenchKind);
    peer.minSpeed = row->m_MinSpeed;
    peer.maxSpeed = row->m_MaxSpeed;
    peer.speedScale = row->m_SpeedScale;
    peer.releaseDistance = kDecisionBenchReleaseDistance;
    return peer;
}

void DecisionBenchNuvex(benchmark::State& state)
{
    DecisionBenchMatch& match = DecisionBenchTheMatch();
    if (!match.ready)
    {
        state.SkipWithError("the sample data's tables could not be read");
        return;
    }
    Game::MatchState* s = match.state;
    Game::PlayDecider* decider = match.decider;
    const uint64_t managedBefore = GetScriptRuntimeThreadAllocationCount();
    int64_t checksum = 0;
    for (auto _ : state)
    {
        GetGlobalRandom().Seed(kDecisionBenchSeed);
        for (int32_t i = 0; i < kDecisionBenchPitches; ++i)
        {
            const DecisionBenchSwing swing = DecisionBenchSwingOf(i);
            s->m_PitchKind = kDecisionBenchKind;
            decider->PlanPitch(true);
            const Vector2 target = s->PitchTarget;
            const bool swings = decider->DecideSwing(s->m_PitchIntent, s->m_Balls, s->m_Strikes, 0, target.x, target.y);
            const bool contact = decider->TestContact(target.x, target.y, target.x + swing.dx, target.y + swing.dy);
            const float power = decider->GetHitPower(s->m_PitchKind, 60.0f, swing.o, swing.w, swing.v);
            checksum += (swings ? 1 : 0) + (contact ? 2 : 0) + static_cast<int64_t>(power * 1000.0f) + s->m_PitchIntent;
        }
        benchmark::DoNotOptimize(checksum);
    }
    s_DecisionBenchManaged += GetScriptRuntimeThreadAllocationCount() - managedBefore;
    s_DecisionBenchPitchesRun += static_cast<uint64_t>(state.iterations()) * kDecisionBenchPitches;
    s_DecisionBenchChecksum[0] = checksum / std::max<int64_t>(1, state.iterations());
}

void DecisionBenchPeer(benchmark::State& state)
{
    if (!DecisionBenchTheMatch().ready)
    {
        state.SkipWithError("the sample data's tables could not be read");
        return;
    }
    DecisionPeer& peer = DecisionBenchThePeer();
    int64_t checksum = 0;
    for (auto _ : state)
    {
        GetGlobalRandom().Seed(kDecisionBenchSeed);
        for (int32_t i = 0; i < kDecisionBenchPitches; ++i)
        {
            const DecisionBenchSwing swing = DecisionBenchSwingOf(i);
            peer.kind = kDecisionBenchKind;
            peer.PlanPitch();
            const Vector2 target = peer.target;
            const bool swings = peer.DecideSwing(peer.intent, peer.balls, peer.strikes, 0, target.x, target.y);
            const bool contact = peer.TestContact(target.x, target.y, target.x + swing.dx, target.y + swing.dy);
            const float power = peer.HitPower(peer.kind, 60.0f, swing.o, swing.w, swing.v);
            checksum += (swings ? 1 : 0) + (contact ? 2 : 0) + static_cast<int64_t>(power * 1000.0f) + peer.intent;
        }
        benchmark::DoNotOptimize(checksum);
    }
    s_DecisionBenchChecksum[1] = checksum / std::max<int64_t>(1, state.iterations());
}

BENCHMARK(DecisionBenchNuvex)->Name("Nuvex/Pitches")->Unit(benchmark::kMillisecond);
BENCHMARK(DecisionBenchPeer)->Name("Peer/Pitches")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "decisions/plain floats";
    options.nameWidth = 12;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nNuvex: %d pitches of PlanPitch, DecideSwing, TestContact and GetHitPower over the match objects and tables\n"
                "Peer: the same formulas and draws over plain floats (target: within 2x, no managed allocation)\n",
        kDecisionBenchPitches);
    reporter.PrintRatios();
    const double pitches = s_DecisionBenchPitchesRun > 0 ? static_cast<double>(s_DecisionBenchPitchesRun) : 1.0;
    std::printf("managed allocations per pitch: %.4f over %llu pitches\n", static_cast<double>(s_DecisionBenchManaged) / pitches,
        static_cast<unsigned long long>(s_DecisionBenchPitchesRun));
    std::printf("same outcomes: %s (checksums %lld / %lld)\n", s_DecisionBenchChecksum[0] == s_DecisionBenchChecksum[1] ? "yes" : "no",
        static_cast<long long>(s_DecisionBenchChecksum[0]), static_cast<long long>(s_DecisionBenchChecksum[1]));
    benchmark::Shutdown();
    return 0;
}
