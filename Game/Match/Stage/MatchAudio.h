#pragma once
// MatchAudio: the match's sound front. Three channel groups keyed by small
// integers: the cues (keys 1 to 42, sound-table group 2, clips from the
// built-in resources), the clips (keys 1 to 6 from sound-table group 3
// through the asset loader, key 7 for clips played by name) and the free
// channel (key 0, clips played by name). Each group's volume is its base
// volume (SoundVolumeTable) scaled by the user's volume option, or 0 while
// its option flag is off; a volume option of 0 silences a group by
// skipping its play requests, not by stopping what plays.
//
// The class-wide sound service (IMatchSoundService) is how static code
// plays and stops the game's global effects; the game's start-up installs
// it and its reset clears it. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Stage/AudioChannelManager.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
// A callback without arguments and without result.
using MatchAudioCallback = void (*)();

// The game's global sound effects as the match reaches them.
class IMatchSoundService
{
public:
    virtual ~IMatchSoundService() = default;
    virtual void PlaySound(int32_t key, bool restart, float fadeIn, float delay) = 0;
    virtual void StopSound(int32_t key, float fadeTime) = 0;
    virtual void StopAllSounds() = 0;
};

// The key comparers of the three groups: a key's hash is its value and
// equality is integer equality; one shared instance per key type.
class MatchCueKeyComparer : public ScriptingObject, public ScriptingEqualityComparer<int32_t>
{
public:
    bool Equals(int32_t a, int32_t b) override { return a == b; }
    int32_t GetHashCode(int32_t key) override { return key; }
    static MatchCueKeyComparer* get_Shared();
};

class MatchClipKeyComparer : public ScriptingObject, public ScriptingEqualityComparer<int32_t>
{
public:
    bool Equals(int32_t a, int32_t b) override { return a == b; }
    int32_t GetHashCode(int32_t key) override { return key; }
    static MatchClipKeyComparer* get_Shared();
};

class MatchFreeKeyComparer : public ScriptingObject, public ScriptingEqualityComparer<int32_t>
{
public:
    bool Equals(int32_t a, int32_t b) override { return a == b; }
    int32_t GetHashCode(int32_t key) override { return key; }
    static MatchFreeKeyComparer* get_Shared();
};

class MatchCueChannels : public AudioChannelManager
{
public:
    static constexpr int32_t kFirstKey = 1;
    static constexpr int32_t kLastKey = 42;
    static constexpr int32_t kSoundGroup = 2;
    // The built-in resource path of a cue clip: this prefix and the row's clip name.
    static constexpr const char* kResourcePrefix = "Sounds/Match/";

    void Init(ScriptingObject* parent);
    void RegisterCue(int32_t key);
};

// Clips by name, kept loaded by name until Release.
class MatchNamedClipChannels : public AudioChannelManager
{
public:
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_ClipsByName;

    // The named clip on `key`, played with restart; a clip that does not
    // load is not kept and nothing plays.
    void PlayNamed(ScriptingStringPtr folder, int32_t key, ScriptingStringPtr name);
    void Release() override;

protected:
    void MakeNameTable();
};

class MatchClipChannels : public MatchNamedClipChannels
{
public:
    static constexpr int32_t kFirstKey = 1;
    static constexpr int32_t kLastKey = 6;
    static constexpr int32_t kNamedKey = 7;
    static constexpr int32_t kSoundGroup = 3;
    static constexpr const char* kFolder = "MatchVoice";

    void Init(ScriptingObject* parent);
    void RegisterClip(int32_t key);
    void PlayByName(ScriptingStringPtr name);
    // Keys 1 to 7 in order.
    void StopKeys(float fadeTime);
};

class MatchFreeChannel : public MatchNamedClipChannels
{
public:
    static constexpr int32_t kKey = 0;
    static constexpr const char* kFolder = "MatchClips";

    void Init(ScriptingObject* parent);
    void PlayByName(ScriptingStringPtr name);
    void StopFree();
};

class MatchAudio : public ScriptingObject
{
public:
    // The user's option flags that enable the groups, the float options
    // that scale them, and the groups' base-volume categories.
    static constexpr int32_t kCueFlag = 16;
    static constexpr int32_t kClipFlag = 18;
    static constexpr int32_t kFreeFlag = 17;
    static constexpr int32_t kCueVolumeOption = 12;
    static constexpr int32_t kClipVolumeOption = 14;
    static constexpr int32_t kFreeVolumeOption = 13;
    static constexpr int32_t kCueBaseKey = 2;
    static constexpr int32_t kClipBaseKey = 3;
    static constexpr int32_t kFreeBaseKey = 4;

    MatchCueChannels* m_Cues;
    MatchClipChannels* m_Clips;
    MatchFreeChannel* m_Free;

    static inline IMatchSoundService* s_Service = nullptr;

    MatchCueChannels* get_Cues() { return m_Cues; }
    MatchClipChannels* get_Clips() { return m_Clips; }
    MatchFreeChannel* get_Free() { return m_Free; }
    bool HasCueChannels() { return m_Cues != nullptr; }

    // Makes and initialises the three groups, then applies their volumes.
    virtual bool Initialize();
    virtual void Update() {}
    virtual void ClearGroups();
    virtual void PlayCue(int32_t key);
    virtual void StopCue(int32_t key);
    // Stops every clip key, then plays this one.
    virtual void PlayClip(int32_t key);
    virtual void PlayClipByName(ScriptingStringPtr name);
    virtual void StopClips(float fadeTime);
    virtual void PlayFreeByName(ScriptingStringPtr name);
    virtual bool IsClipPlaying();
    virtual bool IsFreePlaying();
    virtual void PauseAll();
    virtual void ResumeAll();

    // The group volumes from the options and the sound volume table.
    void ApplyVolumes();
    // 0 when the flag is off, else base × option × 0.01.
    static float GroupVolume(int32_t flag, int32_t baseKey, int32_t volumeOption);

    static IMatchSoundService* get_Service() { return s_Service; }
    static void set_Service(IMatchSoundService* service) { s_Service = service; }
    static void ClearService() { s_Service = nullptr; }
    // Forwarded to the service when one is set, else nothing.
    static void ServicePlaySound(int32_t key, bool restart, float fadeIn, float delay);
    static void ServiceStopSound(int32_t key, float fadeTime);
    static void ServiceStopAllSounds();
};
}  // namespace Game
