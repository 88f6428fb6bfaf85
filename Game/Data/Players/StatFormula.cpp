#include "Game/Data/Players/StatFormula.h"
#include <cmath>
#include <string>

namespace
{
int32_t StatFormulaAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t StatFormulaTimes(int32_t factor, int32_t a)
{
    return static_cast<int32_t>(static_cast<uint32_t>(factor) * static_cast<uint32_t>(a));
}

float StatFormulaZeroIfNaN(float x)
{
    return std::isnan(x) ? 0.0f : x;
}

// Earned-run average and WHIP share the answer for an unbounded or
// undefined quotient.
float StatFormulaBounded(float x, int32_t games)
{
    if (std::isinf(x))
        return Game::StatFormula::kUnbounded;
    if (std::isnan(x))
        return games < 1 ? 0.0f : Game::StatFormula::kUnbounded;
    return x;
}
}  // namespace

namespace Game
{
int32_t StatFormula::AtBats(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch)
{
    const int64_t atBats = static_cast<int64_t>(plateAppearances) - sacrifices - walks - hitByPitch;
    return atBats > 0 ? static_cast<int32_t>(atBats) : 0;
}

int32_t StatFormula::Hits(int32_t a, int32_t b, int32_t c, int32_t d)
{
    return StatFormulaAdd(StatFormulaAdd(StatFormulaAdd(a, b), c), d);
}

float StatFormula::Average(int32_t a, int32_t b)
{
    const float x = static_cast<float>(a) / static_cast<float>(b);
    return std::isfinite(x) ? x : 0.0f;
}

float StatFormula::OnBase(int32_t hits, int32_t atBats, int32_t walks, int32_t hitByPitch, int32_t sacrifices)
{
    const int32_t on = StatFormulaAdd(StatFormulaAdd(hits, walks), hitByPitch);
    const int32_t chances = StatFormulaAdd(StatFormulaAdd(StatFormulaAdd(atBats, walks), hitByPitch), sacrifices);
    return StatFormulaZeroIfNaN(static_cast<float>(on) / static_cast<float>(chances));
}

float StatFormula::Slugging(int32_t hits, int32_t atBats, int32_t doubles, int32_t triples, int32_t homeRuns)
{
    const int32_t bases = StatFormulaAdd(StatFormulaAdd(StatFormulaAdd(hits, doubles), StatFormulaTimes(2, triples)), StatFormulaTimes(3, homeRuns));
    return StatFormulaZeroIfNaN(static_cast<float>(bases) / static_cast<float>(atBats));
}

ScriptingStringPtr StatFormula::InningsText(int32_t outs)
{
    const int32_t whole = outs / 3;
    const int32_t rest = outs % 3;
    std::string text;
    if (rest == 0)
        text = std::to_string(whole);
    else if (outs < 3)
        text = std::to_string(rest) + "/3";
    else
        text = std::to_string(whole) + " " + std::to_string(rest) + "/3";
    return ScriptingStringNew(text.c_str());
}

float StatFormula::Innings(int32_t outs)
{
    return StatFormulaZeroIfNaN(static_cast<float>(static_cast<double>(outs) / 3.0));
}

uint16_t StatFormula::Sum16(int32_t a, int32_t b)
{
    return static_cast<uint16_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

float StatFormula::Era(int32_t games, int32_t earnedRuns, int32_t outs)
{
    if (outs == 0)
        return earnedRuns >= 1 && games >= 1 ? kUnbounded : 0.0f;
    const float product = static_cast<float>(earnedRuns) * 27.0f;
    return StatFormulaBounded(product / static_cast<float>(outs), games);
}

float StatFormula::Ratio(int32_t a, int32_t b)
{
    if (b == 0)
        return 0.0f;
    return StatFormulaZeroIfNaN(static_cast<float>(a) / static_cast<float>(b));
}

float StatFormula::Whip(int32_t games, int32_t walks, int32_t hits, float innings)
{
    if (innings == 0.0f)
        return 0.0f;
    return StatFormulaBounded(static_cast<float>(StatFormulaAdd(walks, hits)) / innings, games);
}

float StatFormula::WinningPercentage(int32_t wins, int32_t losses)
{
    if (wins == 0)
        return 0.0f;
    return static_cast<float>(wins) / static_cast<float>(StatFormulaAdd(wins, losses));
}

float StatFormula::PerNine(int32_t count, int32_t outs)
{
    if (count == 0 || outs == 0)
        return 0.0f;
    const float perOut = static_cast<float>(count) / static_cast<float>(outs);
    return perOut * 3.0f * 9.0f;
}

float StatFormula::RatioNonZero(int32_t a, int32_t b)
{
    if (a == 0 || b == 0)
        return 0.0f;
    return static_cast<float>(a) / static_cast<float>(b);
}
float StatFormula::AverageRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                              int32_t triples, int32_t homeRuns)
{
    return Average(Hits(singles, doubles, triples, homeRuns), AtBats(plateAppearances, sacrifices, walks, hitByPitch));
}

float StatFormula::OnBaseRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                             int32_t triples, int32_t homeRuns)
{
    const int32_t on = StatFormulaAdd(StatFormulaAdd(walks, hitByPitch), Hits(singles, doubles, triples, homeRuns));
    const int64_t rest = static_cast<int64_t>(plateAppearances) - sacrifices - walks - hitByPitch;
    const int32_t chances = rest < 0 ? StatFormulaAdd(StatFormulaAdd(sacrifices, walks), hitByPitch) : plateAppearances;
    return StatFormulaZeroIfNaN(static_cast<float>(on) / static_cast<float>(chances));
}

float StatFormula::SluggingRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                               int32_t triples, int32_t homeRuns)
{
    const int32_t bases =
        StatFormulaAdd(StatFormulaAdd(StatFormulaAdd(singles, StatFormulaTimes(2, doubles)), StatFormulaTimes(3, triples)), StatFormulaTimes(4, homeRuns));
    return StatFormulaZeroIfNaN(static_cast<float>(bases) / static_cast<float>(AtBats(plateAppearances, sacrifices, walks, hitByPitch)));
}

float StatFormula::OpsRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                          int32_t triples, int32_t homeRuns)
{
    const int32_t atBats = AtBats(plateAppearances, sacrifices, walks, hitByPitch);
    const int32_t on = StatFormulaAdd(StatFormulaAdd(walks, hitByPitch), Hits(singles, doubles, triples, homeRuns));
    const int32_t chances = StatFormulaAdd(StatFormulaAdd(StatFormulaAdd(hitByPitch, sacrifices), walks), atBats);
    const float onBase = StatFormulaZeroIfNaN(static_cast<float>(on) / static_cast<float>(chances));
    return onBase + SluggingRaw(plateAppearances, sacrifices, walks, hitByPitch, singles, doubles, triples, homeRuns);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StatFormula, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatFormula");
NUVEX_SCRIPT_METHOD(Game::StatFormula, AtBats);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Hits);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Average);
NUVEX_SCRIPT_METHOD(Game::StatFormula, OnBase);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Slugging);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Sum);
NUVEX_SCRIPT_METHOD(Game::StatFormula, InningsText);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Innings);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Sum16);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Era);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Ratio);
NUVEX_SCRIPT_METHOD(Game::StatFormula, Whip);
NUVEX_SCRIPT_METHOD(Game::StatFormula, WinningPercentage);
NUVEX_SCRIPT_METHOD(Game::StatFormula, PerNine);
NUVEX_SCRIPT_METHOD(Game::StatFormula, RatioNonZero);
NUVEX_SCRIPT_METHOD(Game::StatFormula, AverageRaw);
NUVEX_SCRIPT_METHOD(Game::StatFormula, OnBaseRaw);
NUVEX_SCRIPT_METHOD(Game::StatFormula, SluggingRaw);
NUVEX_SCRIPT_METHOD(Game::StatFormula, OpsRaw);
NUVEX_SCRIPT_METHOD(Game::StatFormula, PerNineB);
