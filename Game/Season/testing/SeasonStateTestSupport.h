#pragma once
// Test helpers of the season state: a season mode over a generated
// round-robin schedule and a fixed postseason format, a side loader whose
// sides carry a starting pitcher (the quick result needs one), and a
// scripted random source for the quick results.
#include <cstdint>
#include <vector>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Game/Season/testing/SeasonTestSupport.h"
#include "Game/Season/SeasonRules.h"

namespace SeasonStateTesting
{
// One game of the generated schedule.
struct Fixture
{
    int32_t day, away, home;
};

// A round-robin of the clubs (circle method), every pairing twice with the
// sides swapped, repeated until `days` days are scheduled; every club
// plays once a day.
inline std::vector<Fixture> RoundRobin(const std::vector<int32_t>& clubs, int32_t days)
{
    std::vector<Fixture> games;
    const int32_t n = static_cast<int32_t>(clubs.size());
    std::vector<int32_t> ring(clubs.begin(), clubs.end());
    for (int32_t day = 1; day <= days; ++day)
    {
        const bool swap = ((day - 1) / (n - 1)) % 2 == 1;
        for (int32_t i = 0; i < n / 2; ++i)
        {
            int32_t a = ring[i], b = ring[n - 1 - i];
            if (swap != (i % 2 == 1))
                std::swap(a, b);
            games.push_back({day, a, b});
        }
        // Rotate every club but the first.
        int32_t last = ring[n - 1];
        for (int32_t i = n - 1; i > 1; --i)
            ring[i] = ring[i - 1];
        ring[1] = last;
    }
    return games;
}

// The season mode: the generated schedule (game numbers within the day in
// order), one round-3 series of seeds 1 and 2 best of three, each series
// given its games on days 100 x round + i with side A away.
class Mode : public ScriptingObject, public Game::ISeasonMode
{
public:
    const std::vector<Fixture>* schedule = nullptr;
    int32_t userTeamId = 0;

    int32_t get_AwayTeamId() override { return 0; }
    int32_t get_HomeTeamId() override { return 0; }
    bool FillSchedule(Game::SeasonState*, Game::GameSchedule* target, bool& hasThresholdGames) override
    {
        hasThresholdGames = false;
        int32_t day = 0, number = 0;
        for (const Fixture& f : *schedule)
        {
            number = f.day == day ? number + 1 : 1;
            day = f.day;
            target->Add(Game::MatchNew<Game::ScheduledGame>(f.day, number, f.away, f.home, f.away == userTeamId || f.home == userTeamId, 0, 0, 0));
        }
        return true;
    }
    bool FillBracket(Game::SeasonState*, ScriptingListOf<Game::PostseasonSeries*>* series) override
    {
        Game::PostseasonSeries* s = ScriptNew<Game::PostseasonSeries>();
        s->Init(3, 0, 0, 0, 2, 1, 2, 0);
        ScriptListAdd(series, s);
        return true;
    }
    bool FillSeriesSchedule(Game::SeasonState*, Game::PostseasonSeries* series, Game::GameSchedule* target) override
    {
        for (int32_t i = 0; i < series->MaxGames(); ++i)
            target->Add(Game::MatchNew<Game::ScheduledGame>(series->m_Round * 100 + i, series->m_Index + 1, series->m_SideA->m_TeamId,
                                                             series->m_SideB->m_TeamId, series->HasUserTeam(), 0, 0, 0));
        return true;
    }
    // Nothing to add for drawn games, so only a series without draws goes on.
    bool ExtendSeriesSchedule(Game::PostseasonSeries*, Game::GameSchedule*, int32_t draws) override { return draws == 0; }
};

// The starter of a club's side: player id club x 10 + 1, pitcher slot 0.
inline Game::PlayerRecord* Starter(int32_t teamId)
{
    Game::PlayerRow* row = ScriptNew<Game::PlayerRow>();
    row->m_Id = teamId * 10 + 1;
    Game::PlayerRecord* player = ScriptNew<Game::PlayerRecord>();
    player->m_Row = row;
    player->m_InstanceId = teamId * 100 + 1;
    player->m_PitcherOrder = 0;
    return player;
}

// A side loader whose sides carry their club's starter.
class StarterLoader
{
public:
    StarterLoader() { Game::SeasonMatchSides::s_Loader = &Load; }
    ~StarterLoader() { Game::SeasonMatchSides::s_Loader = nullptr; }
    StarterLoader(const StarterLoader&) = delete;
    StarterLoader& operator=(const StarterLoader&) = delete;

    static bool Load(Game::MatchInfo* info, int32_t side, int32_t, int32_t teamId, int32_t, bool isUser)
    {
        Game::TeamInfo* team = SeasonTesting::AddSide(info, side, teamId, isUser);
        team->m_Roster = ScriptNewArray<Game::PlayerRecord*>(1);
        (*team->m_Roster)[0] = Starter(teamId);
        team->m_StarterSlot = 0;
        return true;
    }
};

// The quick results' random range: the scripted answers in turn (the lower bound
// once they run out), each call's bounds noted.
struct RandomScript
{
    enum class Rule
    {
        Lowest,
        Highest,
        Scripted
    };
    static RandomScript& Get()
    {
        static RandomScript script;
        return script;
    }
    Rule rule = Rule::Lowest;
    std::vector<int32_t> answers;
    size_t next = 0;
    std::vector<std::pair<int32_t, int32_t>> calls;

    static int32_t Range(int32_t min, int32_t max)
    {
        RandomScript& s = Get();
        s.calls.emplace_back(min, max);
        if (s.rule == Rule::Highest)
            return max - 1;
        if (s.rule == Rule::Scripted && s.next < s.answers.size())
            return s.answers[s.next++];
        return min;
    }
    static void Install(Rule rule)
    {
        RandomScript& s = Get();
        s = RandomScript();
        s.rule = rule;
        Game::SeasonRules::s_RandomRange = &Range;
    }
};
}  // namespace SeasonStateTesting
