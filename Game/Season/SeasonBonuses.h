#pragma once
// SeasonBonuses: what a season lays on the cards of the clubs the user
// plays against: per (season type, team, player) a list of bonus ids, per
// bonus id its 21 values, and per player class a class value with 21
// values. The season's match start sums a player's bonuses into one set
// and looks up his class (ServerProtocol::ApplySeasonCardBonuses). Main
// thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonBonusRecord : public ScriptingObject
{
public:
    int32_t m_SeasonTypeId;
    int32_t m_TeamId;
    int32_t m_PlayerId;
    ScriptingListOf<int32_t>* m_BonusIds;
};

// The 21 values of a bonus id or of a player class (with its class value).
class SeasonBonusValues : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_ClassValue;
    ScriptingArrayOf<int32_t>* m_Values;
};

class SeasonBonuses : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 21;

    ScriptingListOf<SeasonBonusRecord*>* m_Records;
    ScriptingListOf<SeasonBonusValues*>* m_Bonuses;
    ScriptingListOf<SeasonBonusValues*>* m_Classes;

    void Construct();
    void Clear();
    // A later record of the same key replaces the earlier one.
    void SetPlayerBonuses(int32_t seasonTypeId, int32_t teamId, int32_t playerId, const int32_t* bonusIds, int32_t count);
    void SetBonusValues(int32_t bonusId, const int32_t* values, int32_t count);
    void SetClass(int32_t classId, int32_t classValue, const int32_t* values, int32_t count);

    // The sum of the values of the record's bonus ids (a bonus id without
    // values adds nothing); false, the sums untouched, without a record.
    bool SumPlayerBonuses(int32_t seasonTypeId, int32_t teamId, int32_t playerId, int32_t (&sums)[kValueCount]);
    // The class record of a class id, or null.
    SeasonBonusValues* FindClass(int32_t classId);

private:
    static SeasonBonusValues* FindValues(ScriptingListOf<SeasonBonusValues*>* list, int32_t key);
    static void PutValues(ScriptingListOf<SeasonBonusValues*>* list, int32_t key, int32_t classValue, const int32_t* values, int32_t count);
};
}  // namespace Game
