#pragma once
// The base classes of the engine's managers: objects that exist once and sit
// in the manager slot table (ManagerContext.h). GlobalGameManager: stored once
// in the global managers file; LevelGameManager: stored in each scene.
#include "Runtime/BaseClasses/Object.h"

class GameManager : public Object
{
public:
    GameManager(MemLabelId label, ObjectCreationMode mode) : Object(label) { (void)mode; }
    ~GameManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<GameManager>(); }
    // Empties every slot that holds this manager; overrides call this version.
    void ReleaseOnMainThread() override;

    virtual bool IsGameManager() const { return true; }
    virtual void InitializeManager() {}
    virtual void CleanupManager() {}

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer) { (void)transfer; }
};

class GlobalGameManager : public GameManager
{
public:
    GlobalGameManager(MemLabelId label, ObjectCreationMode mode) : GameManager(label, mode) {}
    ~GlobalGameManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<GlobalGameManager>(); }
    // The class name.
    const char* GetName() const override;
};

class LevelGameManager : public GameManager
{
public:
    LevelGameManager(MemLabelId label, ObjectCreationMode mode) : GameManager(label, mode) {}
    ~LevelGameManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<LevelGameManager>(); }
    const char* GetName() const override;
};
