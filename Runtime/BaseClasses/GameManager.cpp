#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerContext.h"

GameManager::~GameManager() = default;
GlobalGameManager::~GlobalGameManager() = default;
LevelGameManager::~LevelGameManager() = default;

void GameManager::ReleaseOnMainThread()
{
    // A manager may sit in more than one slot.
    ManagerSlotTable& table = GetManagerSlotTable();
    for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
        if (table.managers[slot] == this)
            table.managers[slot] = nullptr;
}

const char* GlobalGameManager::GetName() const
{
    return GetType()->className;
}

const char* LevelGameManager::GetName() const
{
    return GetType()->className;
}
