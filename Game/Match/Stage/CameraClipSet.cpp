#include "Game/Match/Stage/CameraClipSet.h"
#include <string>
#include "Game/Match/Stage/MatchCameraRig.h"
#include "Game/Match/Stage/StageTables.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void CameraClipSet::Construct()
{
    ScriptingObject::Construct();
    m_Kind = kDefaultKind;
}

void CameraClipSet::Init(ScriptingObject* cameraObject, int32_t kind)
{
    m_Kind = kind;
    m_CameraObject = cameraObject;
    m_HasAnimation = cameraObject != nullptr && MatchCameraRig().EnsureAnimation(cameraObject);
    LoadClips();
}

void CameraClipSet::LoadClips()
{
    IMatchCameraRig& rig = MatchCameraRig();
    m_Shots = ScriptNewArray<ShotEntry*>(kViewCount);
    m_SelectableShots = ScriptListNew<ShotEntry*>(kLastSelectable - kFirstSelectable + 1);
    for (int32_t view = 0; view < kViewCount; ++view)
    {
        ScriptingListOf<CameraShotRow*>* rows = ScriptListNew<CameraShotRow*>(4);
        CameraShotTable::Select(view, m_Kind, rows);
        if (rows->m_Size == 0)
            continue;
        ShotEntry* entry = nullptr;
        if (rows->m_Size == 1)
        {
            entry = ScriptNew<ShotEntry>();
            entry->m_Row = ScriptListGet(rows, 0);
        }
        else
        {
            MultiShotEntry* multi = ScriptNew<MultiShotEntry>();
            multi->Construct(rows);
            entry = multi;
        }
        if (view >= kFirstSelectable && view <= kLastSelectable)
            ScriptListAdd(m_SelectableShots, entry);
        else
            m_Shots->Begin()[view] = entry;
        for (int32_t i = 0; i < rows->m_Size; ++i)
        {
            ScriptingStringPtr name = ScriptListGet(rows, i)->m_ClipName;
            if (name == nullptr || ScriptingStringLength(name) == 0 || !m_HasAnimation || rig.HasAnimationClip(m_CameraObject, name))
                continue;
            const std::string path = std::string(kClipFolder) + ScriptingStringToUtf8(name);
            ScriptingObject* clip = rig.LoadAnimationClip(ScriptingStringNew(path.c_str()));
            if (clip != nullptr)
                rig.AddAnimationClip(m_CameraObject, clip, name);
        }
    }
}

CameraShotRow* CameraClipSet::GetShot(int32_t view)
{
    // Views past the slots, and selectable views past the list's end, have
    // no shot rather than an index fault.
    ShotEntry* entry = nullptr;
    const int32_t selectable = get_SelectableCount();
    if (view >= kFirstSelectable && view < kLastSelectable)
        entry = view - kFirstSelectable < selectable ? ScriptListGet(m_SelectableShots, view - kFirstSelectable) : nullptr;
    else if (view == kLastSelectable)
        entry = selectable > 0 ? ScriptListGet(m_SelectableShots, selectable - 1) : nullptr;
    else if (m_Shots != nullptr && view >= 0 && view < m_Shots->Length())
        entry = m_Shots->Begin()[view];
    return entry != nullptr ? entry->GetRow() : nullptr;
}

int32_t CameraClipSet::get_SelectableCount() { return m_SelectableShots != nullptr ? m_SelectableShots->m_Size : 0; }

int32_t CameraClipSet::Play(ScriptingObject* cameraObject, int32_t view, bool mirror)
{
    m_CurrentShot = GetShot(view);
    CameraShotRow* shot = m_CurrentShot;
    if (shot == nullptr)
        return 0;
    IMatchCameraRig& rig = MatchCameraRig();
    NuvexEngine::Vector3 position = shot->m_Position;
    NuvexEngine::Vector3 euler = shot->m_Euler;
    if (mirror)
    {
        position.x = -position.x;
        euler.y = -euler.y;
    }
    rig.SetLocalPose(cameraObject, position, euler);
    rig.SetFieldOfView(cameraObject, shot->m_FieldOfView);
    rig.SetClipPlanes(cameraObject, shot->m_NearClip, shot->m_FarClip);
    m_ShotFlagA = shot->m_FlagA;
    m_ShotFlagB = shot->m_FlagB;
    if (shot->m_ClipName == nullptr || ScriptingStringLength(shot->m_ClipName) == 0)
        rig.StopAnimation(cameraObject);
    else if (rig.HasAnimationState(cameraObject, shot->m_ClipName))
        rig.PlayAnimation(cameraObject, shot->m_ClipName);
    return shot->m_Mode;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CameraClipSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CameraClipSet");
NUVEX_SCRIPT_FIELD(Game::CameraClipSet, m_Shots);
NUVEX_SCRIPT_FIELD(Game::CameraClipSet, m_SelectableShots);
NUVEX_SCRIPT_FIELD(Game::CameraClipSet, m_CurrentShot);
NUVEX_SCRIPT_FIELD(Game::CameraClipSet, m_CameraObject);
NUVEX_SCRIPT_LIST(Game::ShotEntry*);
