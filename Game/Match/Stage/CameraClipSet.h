#pragma once
// CameraClipSet: the match camera's shots, one entry per view id 0 to 164
// from the camera shot table (rows up to the set's level), the player-
// selectable views 97 to 107 kept apart in view order, and the application
// of a view's shot to the camera: local pose (mirrored on request), lens,
// clip planes, the two shot flags and the optional legacy animation clip.
// The camera director owns one, made with level 2.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class CameraShotRow;
class ShotEntry;

class CameraClipSet : public ScriptingObject
{
public:
    static constexpr int32_t kViewCount = 165;
    static constexpr int32_t kFirstSelectable = 97;
    static constexpr int32_t kLastSelectable = 107;
    static constexpr int32_t kDefaultKind = 2;
    // The resource folder of the camera's animation clips (a prefix of the clip's name).
    static constexpr const char* kClipFolder = "CameraClips/";

    // Slots by view id; null: the view has no shot.
    ScriptingArrayOf<ShotEntry*>* m_Shots;
    // The entries of views 97 to 107 in view order.
    ScriptingListOf<ShotEntry*>* m_SelectableShots;
    // A table row is used only when its minimum level is at most this.
    int32_t m_Kind;
    CameraShotRow* m_CurrentShot;
    bool m_ShotFlagA;
    // The current shot's second flag (the catcher reacts to calls under it).
    bool m_ShotFlagB;
    // The camera object whose legacy animation takes the clips, and whether
    // it has that component.
    ScriptingObject* m_CameraObject;
    bool m_HasAnimation;

    void Construct();
    void Init(ScriptingObject* cameraObject, int32_t kind);
    void LoadClips();
    // The view's row (a random one of a multi-row entry), or null: views
    // outside 0 to 164 and selectable views past the list have none.
    CameraShotRow* GetShot(int32_t view);
    void SelectShot(int32_t view) { m_CurrentShot = GetShot(view); }
    // Applies the view's shot to the camera object; its mode, or 0 with
    // nothing changed when the view has no shot.
    int32_t Play(ScriptingObject* cameraObject, int32_t view, bool mirror);
    int32_t get_SelectableCount();
    void ClearShots() { m_Shots = nullptr; }
    CameraShotRow* get_CurrentShot() { return m_CurrentShot; }
    bool get_ShotFlagA() { return m_ShotFlagA; }
    bool get_ShotFlagB() { return m_ShotFlagB; }
};
}  // namespace Game
