#pragma once
// AppKeyHandler: the component that runs the managers' frame tick every
// frame and, on the platforms with a hardware back key or a development
// keyboard (Android 11, the Windows editor 7), maps three keys to game
// actions: Escape the back key (ignored while the input blocker shows, and
// at most once per 0.5 s of unscaled time), F2 the tables unloaded and
// loaded again (with the running match's camera shots rebuilt from them),
// Tab the debug screen. GameBootstrap.Initialize installs it on a scene
// object of its own kept across scenes. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class AppKeyHandler : public NuvexEngine::CodeBehaviour
{
public:
    static constexpr int32_t kAndroidPlatform = 11;
    static constexpr int32_t kEditorPlatform = 7;
    static constexpr int32_t kEscapeKey = 27;
    static constexpr int32_t kReloadKey = 283;  // F2
    static constexpr int32_t kDebugKey = 9;     // Tab
    static constexpr float kBackInterval = 0.5f;
    static constexpr const char* kObjectName = "AppKeys";

    // The unscaled time of the last back key taken; 0 at start.
    float m_LastBackTime;

    // The handler start-up made, on its own scene object kept across
    // scenes.
    static inline AppKeyHandler* s_Instance = nullptr;
    // Makes it when there is none or its object was destroyed.
    static AppKeyHandler* Install();

    void Update();
    // Every non-persistent screen closed, then the game reset.
    static void ReturnToTitle();
};
}  // namespace Game
