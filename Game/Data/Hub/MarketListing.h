#pragma once
// MarketListing: one player offered on the market between users, as the
// market replies give it: the listing's ids and amounts, a snapshot of the
// player (a record of its own, never one of the user's PlayerStore) and two
// countdowns started when the listing was read.
//
// State, as screens and the sort of the user's own listings read it: 1
// while the first timer runs, else 0 while the second runs; once both have
// run out, 3 for a listing of the user's that has a bid (or another's that
// the user leads), else 2.
#include <array>
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ExpireTimer;
class PlayerRecord;

// The player part of a listing as the replies carry it.
struct MarketPlayerBlock
{
    static constexpr int32_t kTrainedCount = 21;
    static constexpr int32_t kGearCount = 3;

    int32_t playerId = 0;
    int32_t points = 0;
    int32_t level = 0;
    int32_t formId = 0;
    std::array<int32_t, kTrainedCount> trained{};
    std::array<int32_t, kGearCount> gear{};
};

class MarketListing : public ScriptingObject
{
public:
    // The first timer runs this much longer than the server's seconds.
    static constexpr int32_t kFirstTimerGrace = 5;

    int32_t m_ValueA;
    int32_t m_OwnerTeamId;    // the seller
    int32_t m_LeaderTeamId;   // the top bidder (the user's listings and bids only)
    int64_t m_ListingId;
    int64_t m_ValueB;
    int64_t m_Amount;         // the current bid
    bool m_Marked;            // the user has bid on it
    bool m_FlagA;
    int32_t m_Kind;           // -1 until received
    PlayerRecord* m_Player;
    int32_t m_FirstSeconds;
    ExpireTimer* m_FirstTimer;
    int32_t m_SecondSeconds;
    ExpireTimer* m_SecondTimer;

    // Both timers started with 0 seconds (run out at once).
    void Construct();

    // The seller is the signed-in user's team.
    bool IsMine();
    bool HasPlayer() { return m_Player != nullptr; }
    int32_t GetState();
    // A new player record of the id; when the player table has a row for
    // it: progress refreshed, growth (points, level), the trained values
    // added to value table 3, gear slots 0-2 and value table 4 from their
    // bonuses, the form (form id, modifier 0, the current day). Without a
    // row the listing keeps no player.
    void SetPlayer(const MarketPlayerBlock& block);
    // The player SetPlayer gives a listing; null without a player row.
    static PlayerRecord* BuildPlayer(const MarketPlayerBlock& block);
    // Both lengths stored, both timers started.
    void SetTimers(int32_t firstSeconds, int32_t secondSeconds);

    // The order of the user's own listings: higher state first, then fewer
    // second-timer seconds; 0 for listings of equal rank.
    static int32_t CompareForSort(MarketListing* a, MarketListing* b);
};
}  // namespace Game
