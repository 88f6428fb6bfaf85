#pragma once
// PitchPathRecordSet: an editing container of pitch path records for tools:
// loads a set from a text asset's bytes, adds, removes and browses records
// and saves the set in the same text format. New ids follow NextId (the last
// handed out). Save writes only inside the save folder (s_SaveFolder), to a
// temporary file renamed over the target, so a failed write keeps the old
// file.
#include <cstdint>
#include <string>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Ball/PitchLocationRecord.h"

namespace Game
{
class PitchPathRecordSet : public ScriptingObject
{
public:
    static constexpr int32_t kFirstId = 1000000;
    // The folder Save writes into (relative to the working directory).
    static inline std::string s_SaveFolder = "PitchPaths";

    ScriptingListOf<PitchLocationRecord*>* m_Records;
    int32_t m_Cursor;
    int32_t m_NextId;

    void Construct();
    // NextId = 1000000, then Load(asset).
    void Construct(ScriptingArrayOf<uint8_t>* asset);

    // Replaces the records by the asset's; NextId becomes the last record's
    // id + 1. A null asset or a malformed line is logged (false); the
    // records parsed before it stay.
    bool Load(ScriptingArrayOf<uint8_t>* asset);
    int32_t AllocateId() { return ++m_NextId; }
    // Null (logged, nothing added) when an array holds fewer than n points.
    PitchLocationRecord* Add(ScriptingStringPtr name, int32_t n, ScriptingArrayOf<NuvexEngine::Vector3>* pointsA,
                             ScriptingArrayOf<NuvexEngine::Vector3>* pointsB, float endParamA, float endParamB, float rangeLow, float rangeHigh,
                             float timeFactor);
    PitchLocationRecord* AddEmpty(ScriptingStringPtr name);
    void RemoveByName(ScriptingStringPtr name);
    void Clear();
    // False (logged) for a name that is empty, absolute or leaves the
    // folder, or when the file cannot be written.
    bool Save(ScriptingStringPtr fileName);

    // Browsing: each answers the record at the new Cursor; on an empty set
    // they raise ArgumentException.
    PitchLocationRecord* First();
    PitchLocationRecord* Current();
    PitchLocationRecord* Previous();
    PitchLocationRecord* Next();
};
}  // namespace Game
