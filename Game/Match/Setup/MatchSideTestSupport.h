#pragma once
// Test helpers of the match side builder and its set-up operations: the
// team, club, look, tuning and player tables filled from small fixtures,
// and source players with their lineup fields.
#include <cstdint>
#include <vector>
#include "Game/Data/ClubTable.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/TuningTables.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace MatchSideTesting
{
// Players of the fixture: pitchers 11 to 16 (row position 1), fielders 21
// to 29 (row positions 2 to 10 -> 2..9 and 3 for 29).
constexpr int32_t kFirstPitcher = 11;
constexpr int32_t kPitchers = 6;
constexpr int32_t kFirstFielder = 21;
constexpr int32_t kFielders = 9;
// A pitcher (row position 1) whose tables make value groups, all of them 0
// until a test writes one.
constexpr int32_t kValuedPitcher = 17;

// The tables a build reads, filled for one test and emptied after. Team 501
// (club 5, name text 4005, look 7), team 502 (club 6, look 8, no look row),
// team 503 (club 99: no club row), team 504 (club 0); look 7 has columns 3
// and 4 of 73 and 74, look 9 of 93 and 94.
class SideTables
{
public:
    SideTables()
    {
        Clear();
        AddClub(5, 4005);
        AddClub(6, 4006);
        AddTeam(501, 5, 7);
        AddTeam(502, 6, 8);
        AddTeam(503, 99, 7);
        AddTeam(504, 0, 7);
        AddLook(7, 73, 74);
        AddLook(9, 93, 94);
        for (int32_t i = 0; i < kPitchers; ++i)
            AddPlayer(kFirstPitcher + i, 1);
        for (int32_t i = 0; i < kFielders; ++i)
            AddPlayer(kFirstFielder + i, i < 8 ? 2 + i : 3);
        AddValuedPitcher(kValuedPitcher);
        m_Players.Load();
        SetTuning({});
    }
    ~SideTables() { Clear(); }
    SideTables(const SideTables&) = delete;
    SideTables& operator=(const SideTables&) = delete;

    static void Clear()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::TeamLookTable::get_Instance()->Unload();
        Game::MatchTuning::get_Instance()->Unload();
    }
    static void AddClub(int32_t id, int32_t nameTextId) { TeamRowsTesting::AddClub(id, nameTextId); }
    static void AddTeam(int32_t teamId, int32_t clubId, int32_t lookId) { TeamRowsTesting::AddTeam(teamId, clubId, lookId); }
    static void AddLook(int32_t id, int32_t column3, int32_t column4) { TeamRowsTesting::AddLook(id, column3, column4); }
    // Match tuning of 55 entries, 0 except the pairs given.
    static void SetTuning(const std::vector<std::pair<int32_t, float>>& values)
    {
        ScriptingListOf<float>* list = Game::MatchTuning::get_Instance()->m_Values;
        ScriptListClear(list);
        for (int32_t i = 0; i < Game::MatchTuning::kCount; ++i)
            ScriptListAdd(list, 0.0f);
        for (const auto& [index, value] : values)
            list->m_Items->Begin()[index] = value;
    }
    void AddPlayer(int32_t id, int32_t position)
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        desc.position = position;
        m_Players.AddPlayer(desc);
    }

    void AddValuedPitcher(int32_t id)
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        desc.position = 1;
        m_Players.AddPlayer(desc);
        m_Players.AddBaseStats(id, std::vector<int>(21, 0));
        m_Players.AddSkills(id, {0, 0, 0, 0, 0, 0, 0, 0});
        m_Players.AddPositions(id, std::vector<int>(11, 0));
        m_Players.AddPitchMix(id, 1);
        m_Players.AddPitchMixRates(id, 1);
    }

private:
    PlayerRecordTesting::PlayerRecordTables m_Players;
};

// A source player of a list: the player's record with its assigned position
// and order and a form code; null when the id has no row.
inline Game::PlayerRecord* Source(int32_t id, int32_t position, int32_t order, int32_t formCode = 2)
{
    Game::PlayerRecord* player = Game::PlayerRecord::Create(id, id);
    if (player == nullptr)
        return nullptr;
    player->SetAssignedPosition(position);
    player->SetAssignedOrder(order);
    player->SetFormValue(formCode);
    return player;
}

// A record without a player row (id 0): its assigned fields are the batter
// fields.
inline Game::PlayerRecord* Placeholder(int32_t position, int32_t battingOrder, int32_t formCode = 2)
{
    Game::PlayerRecord* player = Game::PlayerRecord::New(0, 0);
    player->m_BatterPosition = position;
    player->m_BattingOrder = battingOrder;
    player->SetFormValue(formCode);
    return player;
}

inline ScriptingListOf<Game::PlayerRecord*>* List(std::initializer_list<Game::PlayerRecord*> players)
{
    ScriptingListOf<Game::PlayerRecord*>* list = ScriptListNew<Game::PlayerRecord*>(0);
    for (Game::PlayerRecord* player : players)
        ScriptListAdd(list, player);
    return list;
}

// The ids of the roster's slots, 0 for an empty slot.
inline std::vector<int32_t> RosterIds(ScriptingArrayOf<Game::PlayerRecord*>* roster)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < roster->Length(); ++i)
        ids.push_back((*roster)[i] != nullptr ? (*roster)[i]->get_Id() : 0);
    return ids;
}
}  // namespace MatchSideTesting
