#pragma once
// PitchLocationTable: the game-wide table of recorded pitch paths. It loads
// two record sets (SetA from kAssetA, SetB from kAssetB; text assets of
// kind 5) and serves records by id; ids may repeat, the first wins. The
// installed lookup (s_Lookup), when a test sets one, answers Get(kind,
// table) in its place.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/Singleton.h"
#include "Game/Match/Ball/PitchLocationRecord.h"

namespace Game
{
class PitchLocationTable : public Singleton<PitchLocationTable>
{
public:
    static constexpr const char* kAssetA = "PitchPathsA";
    static constexpr const char* kAssetB = "PitchPathsB";

    ScriptingListOf<PitchLocationRecord*>* m_SetA;
    ScriptingListOf<PitchLocationRecord*>* m_SetB;

    void Construct();

    // Load, then true.
    bool Init();
    // Appends both assets' records. A missing asset or a malformed line is
    // logged and stops the load (false); the records parsed stay.
    bool Load();
    void Clear();
    bool TryGet(int32_t id, bool useSetB, PitchLocationRecord*& record);
    // As TryGet; a missing id is logged (the counts, the set and the id)
    // and answers null.
    PitchLocationRecord* GetRecord(int32_t id, bool useSetB);
    // The record counts of both sets, for that log.
    ScriptingStringPtr CountsText();

    // The pitch kind's record of table 1 (SetB) or 0 (SetA).
    using Lookup = PitchLocationRecord* (*)(int32_t kind, int32_t table);
    static inline Lookup s_Lookup = nullptr;
    static PitchLocationRecord* Get(int32_t kind, int32_t table);
};
}  // namespace Game
