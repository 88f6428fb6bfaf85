#include "Game/Match/Stage/MatchAudio.h"
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Stage/StageTables.h"

namespace Game
{
// --- Key comparers -----------------------------------------------------------

namespace
{
MatchCueKeyComparer* s_MatchAudioCueComparer = nullptr;
MatchClipKeyComparer* s_MatchAudioClipComparer = nullptr;
MatchFreeKeyComparer* s_MatchAudioFreeComparer = nullptr;

float MatchAudioRowVolume(SoundRow* row) { return static_cast<float>(row->m_Volume) / 100.0f; }
}  // namespace

MatchCueKeyComparer* MatchCueKeyComparer::get_Shared()
{
    if (s_MatchAudioCueComparer == nullptr)
        s_MatchAudioCueComparer = ScriptNew<MatchCueKeyComparer>();
    return s_MatchAudioCueComparer;
}

MatchClipKeyComparer* MatchClipKeyComparer::get_Shared()
{
    if (s_MatchAudioClipComparer == nullptr)
        s_MatchAudioClipComparer = ScriptNew<MatchClipKeyComparer>();
    return s_MatchAudioClipComparer;
}

MatchFreeKeyComparer* MatchFreeKeyComparer::get_Shared()
{
    if (s_MatchAudioFreeComparer == nullptr)
        s_MatchAudioFreeComparer = ScriptNew<MatchFreeKeyComparer>();
    return s_MatchAudioFreeComparer;
}

// --- Groups --------------------------------------------------------------------

void MatchCueChannels::Init(ScriptingObject* parent)
{
    if (!Initialize(parent, MatchCueKeyComparer::get_Shared()))
        return;
    for (int32_t key = kFirstKey; key <= kLastKey; ++key)
        RegisterCue(key);
}

void MatchCueChannels::RegisterCue(int32_t key)
{
    SoundRow* row = GameSound::GetSoundRow(kSoundGroup, key);
    IAudioChannelHost* host = GetAudioChannelHost();
    if (row == nullptr || host == nullptr)
        return;
    const std::string path = std::string(kResourcePrefix) + ScriptingStringToUtf8(row->m_ClipName);
    ScriptingObject* clip = host->LoadResourceClip(ScriptingStringNew(path.c_str()));
    if (clip != nullptr)
        Register(key, clip, row->m_Loop, MatchAudioRowVolume(row));
}

void MatchNamedClipChannels::MakeNameTable()
{
    m_ClipsByName = ScriptNew<ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>>();
    m_ClipsByName->Construct(8, nullptr);
}

void MatchNamedClipChannels::PlayNamed(ScriptingStringPtr folder, int32_t key, ScriptingStringPtr name)
{
    ScriptingObject* clip = nullptr;
    if (m_ClipsByName != nullptr && name != nullptr && m_ClipsByName->TryGetValue(name, clip) && clip != nullptr)
    {
        SetClip(key, clip);
        Play(key, true, 0.0f, 0.0f);
        return;
    }
    IAudioChannelHost* host = GetAudioChannelHost();
    clip = host != nullptr && name != nullptr ? host->LoadAssetClip(folder, name) : nullptr;
    if (clip == nullptr)
        return;
    if (m_ClipsByName != nullptr)
        m_ClipsByName->Set(name, clip);
    SetClip(key, clip);
    Play(key, true, 0.0f, 0.0f);
}

void MatchNamedClipChannels::Release()
{
    AudioChannelManager::Release();
    if (m_ClipsByName == nullptr)
        return;
    IAudioChannelHost* host = GetAudioChannelHost();
    if (host != nullptr)
        m_ClipsByName->ForEach([host](ScriptingStringPtr, ScriptingObject* clip) {
            if (clip != nullptr)
                host->UnloadAudioData(clip);
        });
    m_ClipsByName->Clear();
}

void MatchClipChannels::Init(ScriptingObject* parent)
{
    MakeNameTable();
    if (!Initialize(parent, MatchClipKeyComparer::get_Shared()))
        return;
    for (int32_t key = kFirstKey; key <= kLastKey; ++key)
        RegisterClip(key);
    Register(kNamedKey, nullptr, false, 1.0f);
}

void MatchClipChannels::RegisterClip(int32_t key)
{
    SoundRow* row = GameSound::GetSoundRow(kSoundGroup, key);
    IAudioChannelHost* host = GetAudioChannelHost();
    if (row == nullptr || host == nullptr)
        return;
    ScriptingObject* clip = host->LoadAssetClip(ScriptingStringNew(kFolder), row->m_ClipName);
    if (clip == nullptr)
        return;
    if (row->m_ClipName != nullptr && !m_ClipsByName->ContainsKey(row->m_ClipName))
        m_ClipsByName->Add(row->m_ClipName, clip);
    Register(key, clip, row->m_Loop, MatchAudioRowVolume(row));
}

void MatchClipChannels::PlayByName(ScriptingStringPtr name) { PlayNamed(ScriptingStringNew(kFolder), kNamedKey, name); }

void MatchClipChannels::StopKeys(float fadeTime)
{
    for (int32_t key = kFirstKey; key <= kNamedKey; ++key)
        Stop(key, fadeTime);
}

void MatchFreeChannel::Init(ScriptingObject* parent)
{
    MakeNameTable();
    if (!Initialize(parent, MatchFreeKeyComparer::get_Shared()))
        return;
    Register(kKey, nullptr, false, 1.0f);
}

void MatchFreeChannel::PlayByName(ScriptingStringPtr name) { PlayNamed(ScriptingStringNew(kFolder), kKey, name); }

void MatchFreeChannel::StopFree() { Stop(kKey, 0.0f); }

// --- MatchAudio ----------------------------------------------------------------

bool MatchAudio::Initialize()
{
    m_Cues = ScriptNew<MatchCueChannels>();
    m_Cues->Init(nullptr);
    m_Clips = ScriptNew<MatchClipChannels>();
    m_Clips->Init(nullptr);
    m_Free = ScriptNew<MatchFreeChannel>();
    m_Free->Init(nullptr);
    ApplyVolumes();
    return true;
}

float MatchAudio::GroupVolume(int32_t flag, int32_t baseKey, int32_t volumeOption)
{
    if (!GameOptions::GetBool(flag))
        return 0.0f;
    return static_cast<float>(SoundVolumeTable::Get(baseKey)) * GameOptions::GetFloat(volumeOption) * 0.01f;
}

void MatchAudio::ApplyVolumes()
{
    if (m_Cues != nullptr)
        m_Cues->SetGroupVolume(GroupVolume(kCueFlag, kCueBaseKey, kCueVolumeOption));
    if (m_Clips != nullptr)
        m_Clips->SetGroupVolume(GroupVolume(kClipFlag, kClipBaseKey, kClipVolumeOption));
    if (m_Free != nullptr)
        m_Free->SetGroupVolume(GroupVolume(kFreeFlag, kFreeBaseKey, kFreeVolumeOption));
}

void MatchAudio::ClearGroups()
{
    m_Cues = nullptr;
    m_Clips = nullptr;
    m_Free = nullptr;
}

void MatchAudio::PlayCue(int32_t key)
{
    if (m_Cues != nullptr && GameOptions::GetFloat(kCueVolumeOption) != 0.0f)
        m_Cues->Play(key, true, 0.0f, 0.0f);
}

void MatchAudio::StopCue(int32_t key)
{
    if (m_Cues != nullptr)
        m_Cues->Stop(key, 0.0f);
}

void MatchAudio::PlayClip(int32_t key)
{
    if (m_Clips == nullptr || GameOptions::GetFloat(kClipVolumeOption) == 0.0f)
        return;
    m_Clips->StopAll();
    m_Clips->Play(key, true, 0.0f, 0.0f);
}

void MatchAudio::PlayClipByName(ScriptingStringPtr name)
{
    if (m_Clips == nullptr || GameOptions::GetFloat(kClipVolumeOption) == 0.0f)
        return;
    m_Clips->StopAll();
    m_Clips->PlayByName(name);
}

void MatchAudio::StopClips(float fadeTime)
{
    if (m_Clips != nullptr)
        m_Clips->StopKeys(fadeTime);
}

void MatchAudio::PlayFreeByName(ScriptingStringPtr name)
{
    if (m_Free != nullptr && GameOptions::GetFloat(kFreeVolumeOption) != 0.0f)
        m_Free->PlayByName(name);
}

bool MatchAudio::IsClipPlaying() { return m_Clips != nullptr && m_Clips->IsPlaying(MatchClipChannels::kNamedKey); }

bool MatchAudio::IsFreePlaying() { return m_Free != nullptr && m_Free->IsPlaying(MatchFreeChannel::kKey); }

void MatchAudio::PauseAll()
{
    if (m_Cues != nullptr)
        m_Cues->PauseAll();
    if (m_Clips != nullptr)
        m_Clips->PauseAll();
    if (m_Free != nullptr)
        m_Free->PauseAll();
}

void MatchAudio::ResumeAll()
{
    if (m_Cues != nullptr)
        m_Cues->ResumeAll();
    if (m_Clips != nullptr)
        m_Clips->ResumeAll();
    if (m_Free != nullptr)
        m_Free->ResumeAll();
    ApplyVolumes();
}

void MatchAudio::ServicePlaySound(int32_t key, bool restart, float fadeIn, float delay)
{
    if (s_Service != nullptr)
        s_Service->PlaySound(key, restart, fadeIn, delay);
}

void MatchAudio::ServiceStopSound(int32_t key, float fadeTime)
{
    if (s_Service != nullptr)
        s_Service->StopSound(key, fadeTime);
}

void MatchAudio::ServiceStopAllSounds()
{
    if (s_Service != nullptr)
        s_Service->StopAllSounds();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchCueKeyComparer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCueKeyComparer");
NUVEX_SCRIPT_CLASS(Game::MatchClipKeyComparer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchClipKeyComparer");
NUVEX_SCRIPT_CLASS(Game::MatchFreeKeyComparer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchFreeKeyComparer");
NUVEX_SCRIPT_CLASS(Game::MatchCueChannels, Game::AudioChannelManager, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCueChannels");
NUVEX_SCRIPT_CLASS(Game::MatchNamedClipChannels, Game::AudioChannelManager, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchNamedClipChannels");
NUVEX_SCRIPT_FIELD(Game::MatchNamedClipChannels, m_ClipsByName, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchClipChannels, Game::MatchNamedClipChannels, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchClipChannels");
NUVEX_SCRIPT_CLASS(Game::MatchFreeChannel, Game::MatchNamedClipChannels, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchFreeChannel");
NUVEX_SCRIPT_CLASS(Game::MatchAudio, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchAudio");
NUVEX_SCRIPT_FIELD(Game::MatchAudio, m_Cues);
NUVEX_SCRIPT_FIELD(Game::MatchAudio, m_Clips);
NUVEX_SCRIPT_FIELD(Game::MatchAudio, m_Free);
