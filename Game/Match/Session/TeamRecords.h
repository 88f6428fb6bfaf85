#pragma once
// The session's team records: one team's win/loss record with its pitching
// and batting totals (TeamRecord), the list they come in with its three
// leader searches (TeamRecordList), the summary of the records reply with
// its three leaders (TeamRecordSummary) and one entry of a season ranking
// (RankEntry). Plain objects, main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;

class TeamRecord : public ScriptingObject
{
public:
    // Counters a record reads from a reply: 18 pitcher ints, then 18 batter
    // ints of which the first 15 are kept.
    static constexpr int32_t kPitcherInts = 18;
    static constexpr int32_t kBatterInts = 18;
    static constexpr int32_t kBatterKept = 15;

    int32_t m_ListIndex;
    int32_t m_TeamId;
    int32_t m_Wins;
    int32_t m_ResultB;
    int32_t m_ResultC;
    PitcherStatLine* m_PitcherTotals;
    BatterStatLine* m_BatterTotals;

    // Two empty total lines.
    void Construct();
    bool IsValid() { return m_TeamId > 0; }
    int32_t Games() { return m_Wins + m_ResultB + m_ResultC; }
    // Wins / games x 100; 0 without a win.
    float WinRate();
    // The record as a reply carries it, the ints in wire order: team id,
    // the three results, 18 pitcher counters, 18 batter counters (the last
    // three read and dropped). Both lines take the team id as player id.
    // The counter setters keep a pitcher counter for a negative value and a
    // batter counter for a value of 0 or below. False, nothing read, when
    // fewer ints are given than a record holds.
    bool Read(const int32_t* ints, int32_t count);
    static constexpr int32_t kWireInts = 4 + kPitcherInts + kBatterInts;
    // The value of a stat code (StatValueByCode): from the batting totals
    // for a batter code, else from the pitching totals.
    float StatValue(int32_t code);
};

class TeamRecordList : public ScriptingObject
{
public:
    ScriptingListOf<TeamRecord*>* m_Records;

    void Construct() { Construct(0); }
    void Construct(int32_t capacity);
    // 0 for a null list.
    static int32_t CountOf(TeamRecordList* list) { return list == nullptr ? 0 : list->get_Count(); }
    int32_t get_Count();
    // Null at or beyond the count (and below 0).
    TeamRecord* GetAt(int32_t index);
    void Add(TeamRecord* record);
    void Clear();
    TeamRecord* FindByIndex(int32_t position);
    TeamRecord* FindByTeam(int32_t teamId);
    // The leaders; team 0 and a value of 0 when no record qualifies. The
    // first record to reach the best value keeps the lead.
    int32_t MostGames(int32_t& games);
    int32_t BestWinRate(float& rate);
    // 219 (earned run average): the smallest positive value; every other
    // code the largest. Values of 0 or below never count.
    int32_t BestStat(int32_t statCode, float& value);
};

class TeamRecordSummary : public ScriptingObject
{
public:
    static constexpr int32_t kCapacity = 10;
    static constexpr int32_t kBestStatCode = 219;

    TeamRecordList* m_Records;
    int32_t m_MostGamesTeam;
    int32_t m_MostGames;
    int32_t m_BestRateTeam;
    float m_BestRate;
    int32_t m_BestStatTeam;
    float m_BestStatValue;

    void Construct();
    // The three leaders of Records (nothing without the list).
    void Compute();
    TeamRecordList* get_Records() { return m_Records; }
    int32_t get_MostGamesTeam() { return m_MostGamesTeam; }
    int32_t get_MostGames() { return m_MostGames; }
    int32_t get_BestRateTeam() { return m_BestRateTeam; }
    float get_BestRate() { return m_BestRate; }
    int32_t get_BestStatTeam() { return m_BestStatTeam; }
    float get_BestStatValue() { return m_BestStatValue; }
};

class RankEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    float m_Value;
    using ScriptingObject::Construct;
    void Construct(int32_t id, float value)
    {
        ScriptingObject::Construct();
        m_Id = id;
        m_Value = value;
    }
};
}  // namespace Game
