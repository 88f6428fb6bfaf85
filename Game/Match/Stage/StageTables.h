#pragma once
// The least forms of the data tables the match presentation reads: the
// sound rows of the game sound manager (GameSound.GetSoundRow), the base
// volumes of the sound groups (SoundVolumeTable), the camera shots and the
// camera tuning of the camera-rig data (CameraShotTable, MultiShotEntry,
// CameraTuning) and the announcer's lines (AnnouncerLineTable), and the
// name tables of the presentation enumerations (PresentationNames). Each is
// a class-wide store that its data owner (or a test) fills; empty until
// then, so every lookup answers "missing". Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
// A row of the sound table: the clip's name, its volume in percent and its
// loop flag, under (group, key).
class SoundRow : public ScriptingObject
{
public:
    int32_t m_Group;
    int32_t m_Key;
    ScriptingStringPtr m_ClipName;
    int32_t m_Volume;
    bool m_Loop;
};

// The game sound manager's sound rows (its playback is the game UI seam's).
class GameSound : public ScriptingObject
{
public:
    static inline ScriptingListOf<SoundRow*>* s_Rows = nullptr;

    // The row of (group, key), or null.
    static SoundRow* GetSoundRow(int32_t group, int32_t key);
    // A later row of the same (group, key) replaces the earlier one.
    static void AddRow(int32_t group, int32_t key, const char* clipName, int32_t volume, bool loop);
    static void ClearRows();
};

// The base volume in percent of each sound group category.
class SoundVolumeTable : public ScriptingObject
{
public:
    static inline ScriptingListOf<int32_t>* s_Keys = nullptr;
    static inline ScriptingListOf<int32_t>* s_Percents = nullptr;

    // A missing key logs and gives 0.
    static int32_t Get(int32_t key);
    // False (nothing changes) when the key is there already: the first row wins.
    static bool Add(int32_t key, int32_t percent);
    static void Clear();
};

// A camera shot: the pose, lens and flags of one view at one level, its
// optional legacy animation clip, and how the camera follows a target.
class CameraShotRow : public ScriptingObject
{
public:
    int32_t m_Mode;
    int32_t m_ViewId;
    int32_t m_MinLevel;
    NuvexEngine::Vector3 m_Position;
    NuvexEngine::Vector3 m_Euler;
    float m_FieldOfView;
    float m_NearClip;
    float m_FarClip;
    bool m_FlagA;
    bool m_FlagB;
    // Empty or null: no animation.
    ScriptingStringPtr m_ClipName;
    int32_t m_BindingKey;
    NuvexEngine::Vector3 m_FollowOffset;
    float m_FollowValue;
};

// One view's shot: a single row, or several rows of which each request gets
// one (MultiShotEntry).
class ShotEntry : public ScriptingObject
{
public:
    CameraShotRow* m_Row;
    // The row to use for this request.
    virtual CameraShotRow* GetRow() { return m_Row; }
};

// Two or more rows of one view; each request draws one uniformly.
class MultiShotEntry : public ShotEntry
{
public:
    ScriptingListOf<CameraShotRow*>* m_Rows;

    void Construct(ScriptingListOf<CameraShotRow*>* rows);
    using ScriptingObject::Construct;
    CameraShotRow* GetRow() override;
};

class CameraShotTable : public ScriptingObject
{
public:
    static inline ScriptingListOf<CameraShotRow*>* s_Rows = nullptr;

    // Appends to `rows` the rows of a view whose minimum level is at most
    // `level`, in table order.
    static void Select(int32_t view, int32_t level, ScriptingListOf<CameraShotRow*>* rows);
    static void AddRow(CameraShotRow* row);
    static void Clear();
};

// The camera tuning floats by index.
class CameraTuning : public ScriptingObject
{
public:
    static inline ScriptingListOf<float>* s_Values = nullptr;

    // Outside the table: a log with the index, and 0.
    static float Get(int32_t index);
    static void Set(int32_t index, float value);
    static void Clear();
};

// A row of an announcer entry.
class AnnouncerRow : public ScriptingObject
{
public:
    // On an entry's first row: negative marks the lead-in of the line.
    int32_t m_LeadIn;
    // Fewer than 2 characters: no camera cut.
    ScriptingStringPtr m_ViewName;
    int32_t m_ActorCode;
    float m_Duration;
    int32_t m_ActionActorCode;
    ScriptingStringPtr m_ActionName;
    int32_t m_VariantMin;
    int32_t m_VariantMax;
    // 0 or less: none.
    int32_t m_SituationId;
    ScriptingArrayOf<int32_t>* m_ConditionKinds;
    ScriptingArrayOf<int32_t>* m_ConditionThresholds;
    // 71: none.
    int32_t m_NextLine;
    // On an entry's first row: the entry's weight in the draw.
    int32_t m_Weight;
};

// One entry of a line: its key and its rows in order.
class AnnouncerEntry : public ScriptingObject
{
public:
    int32_t m_Key;
    ScriptingListOf<AnnouncerRow*>* m_Rows;
};

// A line: its entries in table order.
class AnnouncerLine : public ScriptingObject
{
public:
    int32_t m_LineId;
    ScriptingListOf<AnnouncerEntry*>* m_Entries;
};

class AnnouncerLineTable : public ScriptingObject
{
public:
    static inline ScriptingListOf<AnnouncerLine*>* s_Lines = nullptr;

    // The entries of a line, or null.
    static ScriptingListOf<AnnouncerEntry*>* GetLine(int32_t lineId);
    // Appends a row to the entry `key` of the line (both made on first use).
    static void AddRow(int32_t lineId, int32_t key, AnnouncerRow* row);
    static void Clear();
};

// The presentation enumerations whose value names the announcer's rows
// carry: the camera views and the actions of the pitcher, the catcher, the
// batter and the fielders. A name the data owner registered gives its
// value; a decimal text gives its number (as an enumeration parse does);
// anything else is not a value.
enum class PresentationEnum : int32_t
{
    CameraView = 0,
    PitcherAction = 1,
    CatcherAction = 2,
    BatterAction = 3,
    FielderAction = 4
};

class PresentationNames : public ScriptingObject
{
public:
    static constexpr int32_t kEnumCount = 5;
    static inline ScriptingListOf<ScriptingStringPtr>* s_Names = nullptr;
    static inline ScriptingListOf<int32_t>* s_Values = nullptr;

    static bool TryParse(PresentationEnum kind, ScriptingStringPtr name, int32_t& value);
    static void Register(PresentationEnum kind, const char* name, int32_t value);
    static void Clear();
};
}  // namespace Game
