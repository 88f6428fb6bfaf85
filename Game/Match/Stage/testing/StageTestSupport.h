#pragma once
// Test-only support of the match presentation: an in-memory preferences
// store behind the script API's natives, a scripted random source and
// clock, a user-options store, a recording audio host, a recording camera
// rig and recording stage links. Everything notes its calls in one log.
#include <deque>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Stage/AudioChannelManager.h"
#include "Game/Match/Stage/MatchCameraRig.h"
#include "Game/Match/Stage/StageLinks.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace StageTesting
{
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(const std::string& call) { Calls().push_back(call); }
inline std::string Num(float value)
{
    char text[32];
    snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}
inline std::string Vec(NuvexEngine::Vector3 v) { return "(" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + ")"; }
inline std::string Text(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : std::string("<null>"); }

// --- Preferences -------------------------------------------------------------
inline std::map<std::string, int32_t>& Preferences()
{
    static std::map<std::string, int32_t> values;
    return values;
}
inline bool StagePrefsTrySetInt(ScriptingStringPtr key, int32_t value)
{
    Preferences()[Text(key)] = value;
    return true;
}
inline int32_t StagePrefsGetInt(ScriptingStringPtr key, int32_t fallback)
{
    auto it = Preferences().find(Text(key));
    return it != Preferences().end() ? it->second : fallback;
}
inline bool StagePrefsHasKey(ScriptingStringPtr key) { return Preferences().count(Text(key)) != 0; }
inline void InstallPreferences()
{
    Preferences().clear();
    AddInternalCall("NuvexEngine.PlayerPrefs::TrySetInt(System.String,System.Int32)", reinterpret_cast<const void*>(&StagePrefsTrySetInt));
    AddInternalCall("NuvexEngine.PlayerPrefs::GetInt(System.String,System.Int32)", reinterpret_cast<const void*>(&StagePrefsGetInt));
    AddInternalCall("NuvexEngine.PlayerPrefs::HasKey(System.String)", reinterpret_cast<const void*>(&StagePrefsHasKey));
}
// The float preferences beside them (a play mode's saved batted ball).
inline std::map<std::string, float>& FloatPreferences()
{
    static std::map<std::string, float> values;
    return values;
}
inline bool StagePrefsTrySetFloat(ScriptingStringPtr key, float value)
{
    FloatPreferences()[Text(key)] = value;
    return true;
}
inline float StagePrefsGetFloat(ScriptingStringPtr key, float fallback)
{
    auto it = FloatPreferences().find(Text(key));
    return it != FloatPreferences().end() ? it->second : fallback;
}
inline void InstallFloatPreferences()
{
    FloatPreferences().clear();
    AddInternalCall("NuvexEngine.PlayerPrefs::TrySetFloat(System.String,System.Single)", reinterpret_cast<const void*>(&StagePrefsTrySetFloat));
    AddInternalCall("NuvexEngine.PlayerPrefs::GetFloat(System.String,System.Single)", reinterpret_cast<const void*>(&StagePrefsGetFloat));
}

// --- Random and clock ----------------------------------------------------------
// The script API binds each native once per process, so the presentation
// tests share the match tests' scripted random source and clock: draws
// note "rnd(min,max)" / "rndi(min,max)" in ControlTesting::Log() and answer
// the next scripted value (the lower bound when none is left).
using PitchTesting::Randoms;
inline void InstallRandomAndClock()
{
    ControlTesting::InstallClock();
    ControlTesting::Clock().deltaTime = 0.1f;
    ControlTesting::Clock().fixedDeltaTime = 0.02f;
    PitchTesting::InstallRandom();
    ControlTesting::Log().clear();
}
inline bool DrawLogged(const std::string& draw) { return ControlTesting::Log().find(draw) != std::string::npos; }

// --- User options ----------------------------------------------------------------
class OptionsStore : public Game::IGameOptionsStore
{
public:
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, float> floats;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        auto it = ints.find(option);
        if (it == ints.end())
            return false;
        value = it->second;
        return true;
    }
    bool TryGetFloat(int32_t option, float& value) override
    {
        auto it = floats.find(option);
        if (it == floats.end())
            return false;
        value = it->second;
        return true;
    }
};

// --- Audio host ------------------------------------------------------------------
// Managers are named by the test (names), clips are any script object whose
// name the host keeps; a key plays from Play until Stop.
class AudioHost : public Game::IAudioChannelHost
{
public:
    std::map<const Game::AudioChannelManager*, std::string> names;
    std::map<std::string, ScriptingObject*> clips;  // by path or folder/name
    std::map<const ScriptingObject*, std::string> clipNames;
    std::map<std::pair<const Game::AudioChannelManager*, int32_t>, bool> playing;
    std::map<const Game::AudioChannelManager*, float> volumes;
    bool canCreate = true;
    int loads = 0;

    ScriptingObject* AddClip(const std::string& key)
    {
        ScriptingObject* clip = ScriptNew<ScriptingObject>();
        clips[key] = clip;
        clipNames[clip] = key;
        return clip;
    }
    std::string Name(Game::AudioChannelManager* manager) { return names.count(manager) ? names[manager] : std::string("?"); }
    std::string ClipName(ScriptingObject* clip) { return clip == nullptr ? std::string("none") : clipNames[clip]; }

    bool CreateSources(Game::AudioChannelManager*, ScriptingObject*) override { return canCreate; }
    void SetSource(Game::AudioChannelManager* manager, int32_t key, ScriptingObject*, bool, float volume) override
    {
        volumes[manager] = volume;
        (void)key;
    }
    void Play(Game::AudioChannelManager* manager, int32_t key, float volume, float, float) override
    {
        Note("play " + Name(manager) + " " + std::to_string(key) + " " + Num(volume));
        playing[{manager, key}] = true;
    }
    void Stop(Game::AudioChannelManager* manager, int32_t key, float fadeTime) override
    {
        Note("stop " + Name(manager) + " " + std::to_string(key) + " " + Num(fadeTime));
        playing[{manager, key}] = false;
    }
    void SetPaused(Game::AudioChannelManager* manager, int32_t key, bool paused) override
    {
        Note(std::string(paused ? "pause " : "resume ") + Name(manager) + " " + std::to_string(key));
    }
    bool IsPlaying(Game::AudioChannelManager* manager, int32_t key) override { return playing[{manager, key}]; }
    void DestroySources(Game::AudioChannelManager* manager) override { Note("destroy " + Name(manager)); }
    ScriptingObject* LoadResourceClip(ScriptingStringPtr path) override
    {
        ++loads;
        auto it = clips.find(Text(path));
        return it != clips.end() ? it->second : nullptr;
    }
    ScriptingObject* LoadAssetClip(ScriptingStringPtr folder, ScriptingStringPtr name) override
    {
        ++loads;
        auto it = clips.find(Text(folder) + "/" + Text(name));
        return it != clips.end() ? it->second : nullptr;
    }
    void UnloadAudioData(ScriptingObject* clip) override { Note("unload " + ClipName(clip)); }
};

// --- Camera rig ----------------------------------------------------------------------
class CameraRig : public Game::IMatchCameraRig
{
public:
    std::map<std::string, ScriptingObject*> objects;
    std::map<const ScriptingObject*, NuvexEngine::Vector3> positions;
    std::map<const ScriptingObject*, NuvexEngine::Vector3> localPositions;
    std::map<const ScriptingObject*, NuvexEngine::Vector3> localEulers;
    ScriptingObject* cameraObject = nullptr;
    bool hasCamera = true;
    bool hasAnimation = true;
    float fov = 40.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    std::vector<std::string> animationClips;   // added to the camera's animation
    std::map<std::string, ScriptingObject*> resourceClips;
    bool bound = false;
    NuvexEngine::Vector3 boundPosition;
    NuvexEngine::Vector3 boundOffset;
    NuvexEngine::Vector3 lookedAt;
    // Log only the listed kinds of call ("" logs everything).
    bool logPoses = false;

    ScriptingObject* MakeCamera()
    {
        cameraObject = ScriptNew<ScriptingObject>();
        objects["MatchCamera"] = cameraObject;
        return cameraObject;
    }
    ScriptingObject* FindObject(ScriptingStringPtr name) override
    {
        auto it = objects.find(Text(name));
        return it != objects.end() ? it->second : nullptr;
    }
    bool HasCamera(ScriptingObject*) override { return hasCamera; }
    float GetFieldOfView(ScriptingObject*) override { return fov; }
    void SetFieldOfView(ScriptingObject*, float degrees) override { fov = degrees; }
    void SetClipPlanes(ScriptingObject*, float nearValue, float farValue) override
    {
        nearPlane = nearValue;
        farPlane = farValue;
    }
    NuvexEngine::Vector3 GetPosition(ScriptingObject* object) override { return positions[object]; }
    void SetPosition(ScriptingObject* object, NuvexEngine::Vector3 position) override
    {
        positions[object] = position;
        if (logPoses)
            Note("setPosition " + Vec(position));
    }
    NuvexEngine::Quaternion GetRotation(ScriptingObject*) override { return NuvexEngine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f); }
    void SetLocalPose(ScriptingObject* object, NuvexEngine::Vector3 position, NuvexEngine::Vector3 euler) override
    {
        localPositions[object] = position;
        localEulers[object] = euler;
    }
    void LookAt(ScriptingObject*, NuvexEngine::Vector3 point) override
    {
        lookedAt = point;
        if (logPoses)
            Note("lookAt " + Vec(point));
    }
    void BindTarget(ScriptingObject*, int32_t key, ScriptingObject* target, NuvexEngine::Vector3 offset, float follow) override
    {
        Note("bind " + std::to_string(key) + " " + (target != nullptr ? "target" : "none") + " " + Vec(offset) + " " + Num(follow));
    }
    bool GetBoundTarget(ScriptingObject*, NuvexEngine::Vector3& position, NuvexEngine::Vector3& offset) override
    {
        position = boundPosition;
        offset = boundOffset;
        return bound;
    }
    void MoveTween(ScriptingObject*, NuvexEngine::Vector3 to, float value, float duration) override
    {
        Note("move " + Vec(to) + " " + Num(value) + " " + Num(duration));
    }
    void StopMoveTween(ScriptingObject*) override { Note("stopMove"); }
    void AimTween(ScriptingObject*, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float value, float duration) override
    {
        Note("aim " + Vec(from) + " " + Vec(to) + " " + Num(value) + " " + Num(duration));
    }
    void SetAimEnd(ScriptingObject*, NuvexEngine::Vector3 to) override { Note("aimEnd " + Vec(to)); }
    void FovTween(ScriptingObject*, float from, float to, float value, float duration) override
    {
        Note("fov " + Num(from) + " " + Num(to) + " " + Num(value) + " " + Num(duration));
    }
    void AuxTween(ScriptingObject*, float a, float b, float c, float d) override
    {
        Note("aux " + Num(a) + " " + Num(b) + " " + Num(c) + " " + Num(d));
    }
    void StopAuxTween2(ScriptingObject*) override { Note("stopAux2"); }
    bool EnsureAnimation(ScriptingObject*) override { return hasAnimation; }
    bool HasAnimationClip(ScriptingObject*, ScriptingStringPtr name) override
    {
        for (const std::string& clip : animationClips)
            if (clip == Text(name))
                return true;
        return false;
    }
    ScriptingObject* LoadAnimationClip(ScriptingStringPtr path) override
    {
        Note("loadClip " + Text(path));
        auto it = resourceClips.find(Text(path));
        return it != resourceClips.end() ? it->second : nullptr;
    }
    void AddAnimationClip(ScriptingObject*, ScriptingObject*, ScriptingStringPtr name) override { animationClips.push_back(Text(name)); }
    bool HasAnimationState(ScriptingObject* object, ScriptingStringPtr name) override { return HasAnimationClip(object, name); }
    void PlayAnimation(ScriptingObject*, ScriptingStringPtr name) override { Note("animate " + Text(name)); }
    void StopAnimation(ScriptingObject*) override { Note("stopAnimation"); }
};

// --- Stage links ---------------------------------------------------------------------
class Links : public Game::StageLinks
{
public:
    NuvexEngine::Vector3 m_FirstPoint;
    float m_HangTime;
    bool m_HasMarker;
    NuvexEngine::Vector3 m_Marker;
    bool m_HasPlan;
    bool m_ExpectsCatch;
    NuvexEngine::Vector3 m_CatchPoint;
    float m_CatchFirst;
    float m_CatchSecond;

    NuvexEngine::Vector3 BallFirstPoint(Game::MatchController*) override { return m_FirstPoint; }
    float BallHangTime(Game::MatchController*) override { return m_HangTime; }
    bool BallLandingMarker(Game::MatchController*, NuvexEngine::Vector3& position) override
    {
        position = m_Marker;
        return m_HasMarker;
    }
    bool HasCatchPlan(Game::MatchController*) override { return m_HasPlan; }
    bool ExpectsCatch(Game::MatchController*) override { return m_ExpectsCatch; }
    NuvexEngine::Vector3 CatchPoint(Game::MatchController*) override { return m_CatchPoint; }
    void CatchTimes(Game::MatchController*, float& first, float& second) override
    {
        first = m_CatchFirst;
        second = m_CatchSecond;
    }
    void PlayReaction(Game::MatchController*, int32_t position, int32_t value, int32_t variant) override
    {
        Note("reaction " + std::to_string(position) + " " + std::to_string(value) + " " + std::to_string(variant));
    }
    void PlayAction(Game::MatchController*, int32_t position, int32_t value, int32_t variant) override
    {
        Note("action " + std::to_string(position) + " " + std::to_string(value) + " " + std::to_string(variant));
    }
    void ResetPose(Game::MatchController*, Game::MatchPlayer*) override { Note("resetPose"); }
    void SetActorPosition(Game::MatchPlayer*, NuvexEngine::Vector3 position) override { Note("place " + Vec(position)); }
    NuvexEngine::Vector3 ActorPosition(Game::MatchPlayer*) override { return m_ActorPosition; }
    NuvexEngine::Vector3 m_ActorPosition;
    void RefreshCatcherDisplay(Game::MatchController*, Game::MatchPlayer*, bool flagB) override
    {
        Note(std::string("catcher ") + (flagB ? "1" : "0"));
    }
    ScriptingObject* PlayerObject(Game::MatchPlayer* player) override { return player; }
};
}  // namespace StageTesting
