#include "Game/Match/Stage/AudioChannelManager.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
IAudioChannelHost* s_AudioChannelHost = nullptr;

using AudioChannelTable = ScriptingDictionaryOf<int32_t, ScriptingObject*>;

AudioChannelTable* AudioChannelTableOf(ScriptingObject* channels)
{
    return static_cast<AudioChannelTable*>(channels);
}
}  // namespace

void SetAudioChannelHost(IAudioChannelHost* host) { s_AudioChannelHost = host; }
IAudioChannelHost* GetAudioChannelHost() { return s_AudioChannelHost; }

bool AudioChannelManager::Initialize(ScriptingObject* parent, ScriptingObject* comparer)
{
    m_GroupVolume = 1.0f;
    if (s_AudioChannelHost == nullptr || !s_AudioChannelHost->CreateSources(this, parent))
        return false;
    AudioChannelTable* table = ScriptNew<AudioChannelTable>();
    table->Construct(8, comparer);
    m_Channels = table;
    m_Keys = ScriptListNew<int32_t>(8);
    m_IsEnabled = true;
    return true;
}

AudioChannel* AudioChannelManager::Find(int32_t key)
{
    if (!IsReady())
        return nullptr;
    ScriptingObject* channel = nullptr;
    AudioChannelTableOf(m_Channels)->TryGetValue(key, channel);
    return static_cast<AudioChannel*>(channel);
}

void AudioChannelManager::Register(int32_t key, ScriptingObject* clip, bool loop, float volume)
{
    if (!IsReady())
        return;
    AudioChannel* channel = Find(key);
    if (channel == nullptr)
    {
        channel = ScriptNew<AudioChannel>();
        AudioChannelTableOf(m_Channels)->Set(key, channel);
        ScriptListAdd(m_Keys, key);
    }
    channel->m_Clip = clip;
    channel->m_Loop = loop;
    channel->m_Volume = volume;
    s_AudioChannelHost->SetSource(this, key, clip, loop, volume * m_GroupVolume);
}

void AudioChannelManager::Play(int32_t key, bool restart, float delay, float fadeTime)
{
    AudioChannel* channel = Find(key);
    if (channel == nullptr)
        return;
    if (!restart && s_AudioChannelHost->IsPlaying(this, key))
        return;
    s_AudioChannelHost->Play(this, key, m_GroupVolume * channel->m_Volume, delay, fadeTime);
}

void AudioChannelManager::Stop(int32_t key, float fadeTime)
{
    if (Find(key) != nullptr)
        s_AudioChannelHost->Stop(this, key, fadeTime);
}

void AudioChannelManager::StopAll()
{
    for (int32_t i = 0; IsReady() && i < m_Keys->m_Size; ++i)
        s_AudioChannelHost->Stop(this, ScriptListGet(m_Keys, i), 0.0f);
}

void AudioChannelManager::PauseAll()
{
    for (int32_t i = 0; IsReady() && i < m_Keys->m_Size; ++i)
        s_AudioChannelHost->SetPaused(this, ScriptListGet(m_Keys, i), true);
}

void AudioChannelManager::ResumeAll()
{
    for (int32_t i = 0; IsReady() && i < m_Keys->m_Size; ++i)
        s_AudioChannelHost->SetPaused(this, ScriptListGet(m_Keys, i), false);
}

bool AudioChannelManager::IsPlaying(int32_t key)
{
    return Find(key) != nullptr && s_AudioChannelHost->IsPlaying(this, key);
}

void AudioChannelManager::SetClip(int32_t key, ScriptingObject* clip)
{
    AudioChannel* channel = Find(key);
    if (channel == nullptr)
        return;
    channel->m_Clip = clip;
    s_AudioChannelHost->SetSource(this, key, clip, channel->m_Loop, channel->m_Volume * m_GroupVolume);
}

void AudioChannelManager::SetGroupVolume(float volume)
{
    m_GroupVolume = volume;
    for (int32_t i = 0; IsReady() && i < m_Keys->m_Size; ++i)
    {
        const int32_t key = ScriptListGet(m_Keys, i);
        AudioChannel* channel = Find(key);
        s_AudioChannelHost->SetSource(this, key, channel->m_Clip, channel->m_Loop, channel->m_Volume * volume);
    }
}

void AudioChannelManager::Release()
{
    if (!IsReady())
        return;
    StopAll();
    for (int32_t i = 0; i < m_Keys->m_Size; ++i)
    {
        AudioChannel* channel = Find(ScriptListGet(m_Keys, i));
        if (channel->m_Clip != nullptr)
            s_AudioChannelHost->UnloadAudioData(channel->m_Clip);
    }
    s_AudioChannelHost->DestroySources(this);
    m_Channels = nullptr;
    m_Keys = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AudioChannel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AudioChannel");
NUVEX_SCRIPT_FIELD(Game::AudioChannel, m_Clip);
NUVEX_SCRIPT_CLASS(Game::AudioChannelManager, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AudioChannelManager");
NUVEX_SCRIPT_FIELD(Game::AudioChannelManager, m_Channels, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AudioChannelManager, m_Keys, kScriptingFieldPrivate);
