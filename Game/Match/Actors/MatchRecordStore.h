#pragma once
// MatchRecordStore: the match records of the running process. It holds the
// play recorder and the current match record, whose plays the recorder's
// Submit appends and whose play count numbers the next play. WriteDump hands
// the current record's text to the installed dump writer under a name;
// without one the dump goes nowhere (the answer is false), as on a device
// without a debug folder.
//
// A store object keeps the filed records by key. Add files the current
// record at the end of a match: a copy goes in under the key, the current
// record is emptied, the copy is written as a record file (MatchRecordText)
// and every record file is read back, so the records always mirror the
// files. A key names the file relative to the record root:
// "<folder>/<file>", the form the match-end clock gives (MatchDumpClock) and
// the form LoadAll keys a loaded file by, so each filed match keeps its own
// record and a repeated key files nothing. A key that is not one folder and
// one file name of letters, digits, "_", "-" and "." (no "." or ".." alone)
// is reported and not written. A data folder that is missing or cannot be
// written is reported; the end of the match goes on. An unreadable record
// file is reported and skipped; the others load.
//
// MatchRecordHolder: the static holder the title start-up makes anew each
// time (replacing the previous holder, its store and the current record):
// the store, the match session's companion and one plain object.
//
// MatchRecord: one match as it is recorded: a header, the two sides and the
// plays in play order.
#include <cstdint>
#include <string>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class PlayRecorder;
class PlayRecord;
class MatchRecordHeader;
class TeamRecordData;

class MatchRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(MatchRecordHeader*, Header)
    // Side 0 and side 1.
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<TeamRecordData*>*, Sides)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayRecord*>*, Plays)

    void Construct();
    // Header and sides back to their reset values, no plays.
    void Reset();
    // The other's header and sides copied, its plays replaced by copies.
    void CopyFrom(MatchRecord* other);
    // Appends the play as it is (the recorder hands in its own copy).
    void AddPlay(PlayRecord* play);
    int32_t get_PlayCount();
    PlayRecord* GetPlay(int32_t index);
    // One line per play: sequence, result code, then half, inning,
    // strikes, balls, outs and batting-order index.
    ScriptingStringPtr ToText();
};

class MatchRecordStore : public ScriptingObject
{
public:
    static inline PlayRecorder* s_Recorder = nullptr;
    static inline MatchRecord* s_Current = nullptr;
    // The last name a dump was asked for.
    static inline ScriptingStringPtr s_LastDumpName = nullptr;

    // The recorder, created on first use.
    static PlayRecorder* get_Recorder();
    static void set_Recorder(PlayRecorder* recorder) { s_Recorder = recorder; }
    // The current match record, created on first use.
    static MatchRecord* get_Current();
    // The current record emptied, then the given one copied into it.
    static void SetCurrent(MatchRecord* record);

    using DumpWriter = bool (*)(ScriptingStringPtr name, ScriptingStringPtr text);
    static inline DumpWriter s_Writer = nullptr;
    static void SetDumpWriter(DumpWriter writer) { s_Writer = writer; }
    // True when a writer took the dump.
    static bool WriteDump(ScriptingStringPtr name);

    // The application's data folder (Application.dataPath); a test installs
    // its own. Null or empty: no data folder.
    using DataFolderSource = ScriptingStringPtr (*)();
    static inline DataFolderSource s_DataFolder = nullptr;
    static std::string DataFolder();
    // Below the data folder: the record root and the files' folders in it.
    static constexpr const char* kRelativeFolder = "/Debug/";
    static constexpr const char* kRootFolderName = "MatchRecords";
    // data folder + relative part + root name; empty without a data folder.
    static std::string RecordRoot();
    // Whether the key is one folder name and one file name (see above).
    static bool IsFileKey(const std::string& key);
    // Writes the record to the root's file named by the key, its folder
    // made first; false (reported) when the key or the folder is unusable or
    // the file cannot be written.
    static bool DebugRecordDump(MatchRecord* record, ScriptingStringPtr key);

    using RecordMap = ScriptingDictionaryOf<ScriptingStringPtr, MatchRecord*>;
    RecordMap* m_Records;
    // Read by the match controller; the match code installs it.
    ScriptingObject* m_Companion;

    // Empty, then LoadAll.
    void Construct();
    ScriptingObject* get_Companion() { return m_Companion; }
    int32_t get_Count();
    // Files the current record under the key (see above); a key present
    // already does nothing.
    void Add(ScriptingStringPtr key);
    // The record of the key, or null (the miss is logged).
    MatchRecord* TryGet(ScriptingStringPtr key);
    // The records rebuilt from every file of every folder of the root.
    void LoadAll();
};

// The match session's companion and the holder's plain object: no
// behaviour beyond construction.
class MatchSessionCompanion : public ScriptingObject
{
};
class MatchRecordNote : public ScriptingObject
{
};

class MatchRecordHolder : public ScriptingObject
{
public:
    MatchRecordStore* m_Store;
    MatchSessionCompanion* m_Companion;
    MatchRecordNote* m_Note;

    static inline MatchRecordHolder* s_Instance = nullptr;
    // A new holder (store, companion, plain object, in this order) with a
    // new current record, replacing the previous one.
    static MatchRecordHolder* Create();
    static MatchRecordHolder* get_Instance() { return s_Instance; }
    // The holder's store; a holder is made first when there is none.
    static MatchRecordStore* get_Store();
};
}  // namespace Game
