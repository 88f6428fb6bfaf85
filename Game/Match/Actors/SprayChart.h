#pragma once
// SprayChart: the match's per-side batted-ball table. Each side keeps eleven
// counters and the list of its batted balls; Record counts a batted ball of
// the side in counter 8, a hit in counter 9 and an out in counter 10 (the
// three the match result keeps). Counters 0 to 7 are the screens' own.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class SprayEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Hand)
    NUVEX_MATCH_PROPERTY(int32_t, Zone)
    NUVEX_MATCH_PROPERTY(int32_t, Count)
    NUVEX_MATCH_PROPERTY(bool, Hit)
    NUVEX_MATCH_PROPERTY(int32_t, Extra)
};

class SpraySide : public ScriptingObject
{
public:
    static constexpr int32_t kCounterCount = 11;
    static constexpr int32_t kBattedBalls = 8;
    static constexpr int32_t kHits = 9;
    static constexpr int32_t kOuts = 10;

    ScriptingArrayOf<int32_t>* m_Counters;
    ScriptingListOf<SprayEntry*>* m_Entries;

    void Construct();
    // 0 outside the counters.
    int32_t GetCounter(int32_t index);
};

class SprayChart : public ScriptingObject
{
public:
    SpraySide* m_Away;
    SpraySide* m_Home;

    void Construct();
    // Side 0 away, 1 home; any other side is ignored.
    void Record(int32_t side, int32_t hand, int32_t zone, int32_t count, bool hit, int32_t extra);
    SpraySide* GetSide(int32_t side);
    // A new table holding counters 8 to 10 of each side (the rest 0, no
    // batted balls listed).
    SprayChart* Copy();
};
}  // namespace Game
