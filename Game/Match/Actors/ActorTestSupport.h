#pragma once
// Test helpers of the match actors: a tuning or curve table filled with a
// chosen count of values (every one 0 unless given), and a player of the
// player tables with ability values 30 + k, the pitch kinds given, position
// values 60 + p and a pitch-mix row, made into a record and a match player.
#include <cstdint>
#include <map>
#include <vector>
#include "Game/Data/CurveTables.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ActorTesting
{
// T is a tuning or curve table (a list of floats in m_Values).
template<class T>
void FillTable(const std::map<int32_t, float>& values, int32_t count = T::kCount)
{
    ScriptingListOf<float>* list = T::get_Instance()->m_Values;
    ScriptListClear(list);
    for (int32_t i = 0; i < count; ++i)
    {
        auto it = values.find(i);
        ScriptListAdd(list, it != values.end() ? it->second : 0.0f);
    }
}

// Every table the actors read, emptied.
inline void UnloadActorTables()
{
    Game::BallTuning::get_Instance()->Unload();
    Game::MatchTuning::get_Instance()->Unload();
    Game::PlayTuning::get_Instance()->Unload();
    Game::RunningTuning::get_Instance()->Unload();
    Game::FormBonusTable::get_Instance()->Unload();
    Game::BattingCurveTable::get_Instance()->Unload();
    Game::FielderCurveTable::get_Instance()->Unload();
}

// The player tables hold one player while this lives: ability value k is
// 30 + k, slot i holds kinds[i] with the values (10 i + 1, 10 i + 2), the
// value of position p (2 to 12) is 60 + p. The ability scale runs from 20
// to 100 (BallTuning 1 and 0).
class ActorPlayerTables
{
public:
    static constexpr int kPlayerId = 7;

    // `abilities` replaces single ability values.
    explicit ActorPlayerTables(int position = 3, std::vector<int> kinds = {0, 0, 103, 0, 0, 106, 0, 0}, const std::map<int, int>& abilities = {})
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = kPlayerId;
        desc.position = position;
        m_Tables.AddPlayer(desc);
        std::vector<int> values;
        for (int k = 0; k < 21; ++k)
            values.push_back(abilities.count(k) != 0 ? abilities.at(k) : 30 + k);
        m_Tables.AddBaseStats(kPlayerId, values);
        m_Tables.AddSkills(kPlayerId, kinds);
        std::vector<int> positions;
        for (int p = 2; p <= 12; ++p)
            positions.push_back(60 + p);
        m_Tables.AddPositions(kPlayerId, positions);
        m_Tables.AddPitchMix(kPlayerId, 1);
        m_Tables.AddPitchMixRates(kPlayerId, 100);
        m_Tables.Load();
        FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}});
    }
    ~ActorPlayerTables() { UnloadActorTables(); }
    ActorPlayerTables(const ActorPlayerTables&) = delete;
    ActorPlayerTables& operator=(const ActorPlayerTables&) = delete;

    // A record of the player with the form code (none: no form object).
    static Game::PlayerRecord* NewRecord(int formCode = Game::PlayerForm::kInitialCode, bool withForm = true)
    {
        Game::PlayerRecord* record = Game::PlayerRecord::Create(kPlayerId, kPlayerId);
        if (!withForm)
            record->m_Form = nullptr;
        else
        {
            if (record->m_Form == nullptr)
                record->m_Form = ScriptNew<Game::PlayerForm>();
            record->m_Form->SetCode(formCode);
        }
        return record;
    }

private:
    PlayerRecordTesting::PlayerRecordTables m_Tables;
};
}  // namespace ActorTesting
