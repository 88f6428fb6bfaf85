#include "Modules/AssetBundle/CachingManager.h"

namespace
{
std::atomic<CachingManager*> s_CachingManager{nullptr};
}

void SetCachingManager(CachingManager* manager)
{
    s_CachingManager.store(manager, std::memory_order_release);
}

CachingManager* GetCachingManager()
{
    return s_CachingManager.load(std::memory_order_acquire);
}
