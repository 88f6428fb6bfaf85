#pragma once
// Numbered shortcuts: the registry of GameBootstrap (RegisterShortcut,
// OpenShortcut) maps ids to ShortcutTarget objects. A SceneShortcut changes
// scene through the scene loader; a ShortcutLink opens a screen by kind.
// Main thread only.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ShortcutTarget
{
public:
    virtual void Open() = 0;

protected:
    ~ShortcutTarget() = default;
};

// A scene change: (scene, parameter) or, with extras, (scene, parameter,
// extra 1..3). Open closes the holder screens, then loads the scene at once.
class SceneShortcut : public ScriptingObject, public ShortcutTarget
{
public:
    int32_t sceneId;
    int32_t parameter;
    bool hasExtras;
    int32_t extra1;
    int32_t extra2;
    int32_t extra3;

    void Construct() { ScriptingObject::Construct(); }
    // The sub-index tells registered ids apart and is not kept.
    void Construct(int32_t scene, int32_t param, int32_t subIndex);
    void Construct(int32_t scene, int32_t param);
    void Construct(int32_t scene, int32_t param, int32_t e1, int32_t e2, int32_t e3);
    void Open() override;
    // The same change as Open, by the name other code calls it.
    void Execute() { Open(); }
};

// A screen link: the screen kind and two arguments. Execute backs out of
// every open screen of the main holder, then opens the kind's screen (17,
// 91, 10, 12, 25, 26, 27); any other kind opens nothing.
class ShortcutLink : public ScriptingObject, public ShortcutTarget
{
public:
    int32_t Kind;
    int32_t First;
    int32_t Second;

    void Construct() { ScriptingObject::Construct(); }
    void Construct(int32_t kind, int32_t first, int32_t second);
    void Execute();
    // The registry's open: Execute.
    void Open() override { Execute(); }
};
}  // namespace Game
