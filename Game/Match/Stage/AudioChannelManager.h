#pragma once
// AudioChannelManager: the least form of the game's key-to-audio-source
// manager as the match's three channel groups use it. It keeps one channel
// record per registered key (clip, loop flag, own volume) in a table keyed
// through the key comparer its owner passes, and plays, stops, pauses and
// fades the keys' audio sources through the installed IAudioChannelHost.
//
// The audio sources themselves belong to the engine's audio module, which
// this build does not have: with no host installed Initialize answers
// false (no sources could be made), clips never load, and every other
// operation does nothing. Tests install a recording host. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AudioChannelManager;

// The audio module's side of the channel managers: what makes a manager's
// sources, drives them and loads and unloads their clips.
class IAudioChannelHost
{
public:
    virtual ~IAudioChannelHost() = default;
    // Makes the manager's hidden object (under parent, or at the root) with
    // its sources; false when that fails.
    virtual bool CreateSources(AudioChannelManager* manager, ScriptingObject* parent) = 0;
    // A key's source takes a clip (null: none), its loop flag and volume.
    virtual void SetSource(AudioChannelManager* manager, int32_t key, ScriptingObject* clip, bool loop, float volume) = 0;
    virtual void Play(AudioChannelManager* manager, int32_t key, float volume, float delay, float fadeTime) = 0;
    // fadeTime 0 or less: at once.
    virtual void Stop(AudioChannelManager* manager, int32_t key, float fadeTime) = 0;
    virtual void SetPaused(AudioChannelManager* manager, int32_t key, bool paused) = 0;
    virtual bool IsPlaying(AudioChannelManager* manager, int32_t key) = 0;
    // Drops the manager's object and sources.
    virtual void DestroySources(AudioChannelManager* manager) = 0;
    // An audio clip from the built-in resources, or through the asset
    // loader's audio kind (folder, name); null when it does not load.
    virtual ScriptingObject* LoadResourceClip(ScriptingStringPtr path) = 0;
    virtual ScriptingObject* LoadAssetClip(ScriptingStringPtr folder, ScriptingStringPtr name) = 0;
    // AudioClip.UnloadAudioData.
    virtual void UnloadAudioData(ScriptingObject* clip) = 0;
};

// Null uninstalls (the default: no audio sources); the host is not owned.
void SetAudioChannelHost(IAudioChannelHost* host);
IAudioChannelHost* GetAudioChannelHost();

// One key's channel.
class AudioChannel : public ScriptingObject
{
public:
    ScriptingObject* m_Clip;
    bool m_Loop;
    // The channel's own volume, 0 to 1.
    float m_Volume;
};

class AudioChannelManager : public ScriptingObject
{
public:
    // Key -> AudioChannel, made by Initialize with the owner's comparer;
    // null before Initialize and after Release.
    ScriptingObject* m_Channels;
    // Multiplies every channel's own volume.
    float m_GroupVolume;
    bool m_IsEnabled;

    // Makes the channel table and asks the host for the sources; false
    // (and no table) when there is no host or it cannot make them.
    virtual bool Initialize(ScriptingObject* parent, ScriptingObject* comparer);
    bool IsReady() { return m_Channels != nullptr && m_IsEnabled; }
    // Assigns clip, loop flag and volume (0 to 1) to the key's source.
    void Register(int32_t key, ScriptingObject* clip, bool loop, float volume);
    // Starts the key's clip; with restart false a key that plays goes on.
    void Play(int32_t key, bool restart, float delay, float fadeTime);
    // At once for a fade time of 0 or less, else a fade out.
    void Stop(int32_t key, float fadeTime);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    bool IsPlaying(int32_t key);
    void SetClip(int32_t key, ScriptingObject* clip);
    void SetGroupVolume(float volume);
    // Stops the sources, unloads their clips' audio data and drops the table.
    virtual void Release();

    // The registered keys in registration order.
    ScriptingListOf<int32_t>* m_Keys;

private:
    AudioChannel* Find(int32_t key);
};
}  // namespace Game
