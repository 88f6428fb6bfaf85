#include "Game/Season/GameSchedule.h"
#include <cstring>
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/ScheduledGame.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void GameSchedule::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_LastDay = 0;
    Init(capacity);
}

void GameSchedule::Init(int32_t capacity)
{
    m_Games = ScriptListNew<ScheduledGame*>(capacity);
}

int32_t GameSchedule::get_Count()
{
    return ScriptListCount(m_Games);
}

void GameSchedule::Reserve(int32_t capacity)
{
    ScriptNotNull(m_Games);
    if (capacity <= ScriptListCapacity(m_Games))
        return;
    ScriptingArrayOf<ScheduledGame*>* items = ScriptNewArray<ScheduledGame*>(capacity);
    if (m_Games->m_Size > 0)
        std::memcpy(static_cast<void*>(items->Begin()), m_Games->m_Items->Begin(), sizeof(ScheduledGame*) * static_cast<size_t>(m_Games->m_Size));
    m_Games->m_Items = items;
}

void GameSchedule::Add(ScheduledGame* game)
{
    if (ScriptNotNull(game)->m_Day > m_LastDay)
        m_LastDay = game->m_Day;
    ScriptListAdd(m_Games, game);
}

void GameSchedule::Sort()
{
    ScriptListSort(m_Games, &ScheduledGame::Compare);
}

ScheduledGame* GameSchedule::GetAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return ScriptListGet(m_Games, index);
}

void GameSchedule::Release()
{
    if (m_Games != nullptr)
        ScriptListClear(m_Games);
    m_Games = nullptr;
}

bool GameSchedule::AllPlayed(int32_t day, bool everyGame)
{
    const int32_t count = get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* game = ScriptListGet(m_Games, i);
        if (!everyGame && game->m_Day >= day)
            continue;
        if (!game->m_IsPlayed)
            return false;
    }
    return true;
}

bool GameSchedule::NumberUserGames()
{
    int32_t next = 0;
    const int32_t count = get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* game = ScriptListGet(m_Games, i);
        game->m_UserGameNumber = game->m_IsUserGame ? ++next : 0;
    }
    return next > 0;
}

ScheduledGame* GameSchedule::Find(GameSchedule* schedule, int32_t day, int32_t awayTeamId, int32_t homeTeamId)
{
    const int32_t count = ScriptNotNull(schedule)->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* game = ScriptListGet(schedule->m_Games, i);
        if (game->m_Day == day && game->m_AwayTeamId == awayTeamId && game->m_HomeTeamId == homeTeamId)
            return game;
    }
    return nullptr;
}

bool GameSchedule::CollectDay(GameSchedule* schedule, int32_t day, ScriptingListOf<ScheduledGame*>* list)
{
    ScriptNotNull(list);
    const int32_t count = ScriptNotNull(schedule)->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* game = ScriptListGet(schedule->m_Games, i);
        if (game->m_Day == day)
            ScriptListAdd(list, game);
    }
    return ScriptListCount(list) > 0;
}

bool GameSchedule::FindUserGame(GameSchedule* schedule, int32_t day, ScheduledGame*& game)
{
    game = nullptr;
    const int32_t count = ScriptNotNull(schedule)->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* candidate = ScriptListGet(schedule->m_Games, i);
        if (candidate->m_Day == day && candidate->m_IsUserGame)
        {
            game = candidate;
            return true;
        }
    }
    return false;
}

bool GameSchedule::FindTeamGame(GameSchedule* schedule, int32_t day, int32_t teamId, ScheduledGame*& game)
{
    game = nullptr;
    const int32_t count = ScriptNotNull(schedule)->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        ScheduledGame* candidate = ScriptListGet(schedule->m_Games, i);
        if (candidate->m_Day == day && (candidate->m_AwayTeamId == teamId || candidate->m_HomeTeamId == teamId))
        {
            game = candidate;
            return true;
        }
    }
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameSchedule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameSchedule");
NUVEX_SCRIPT_FIELD(Game::GameSchedule, m_Games);
NUVEX_SCRIPT_FIELD(Game::GameSchedule, m_LastDay);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Init);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, get_Count);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Reserve);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Add);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Sort);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, GetAt);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Release);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, AllPlayed);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, NumberUserGames);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, Find);
NUVEX_SCRIPT_METHOD(Game::GameSchedule, CollectDay);
