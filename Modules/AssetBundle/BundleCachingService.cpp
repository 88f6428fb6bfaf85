#include "Modules/AssetBundle/BundleCachingService.h"

namespace
{
std::atomic<IBundleCaching*> s_CachingManager{nullptr};
}

void SetBundleCaching(IBundleCaching* manager)
{
    s_CachingManager.store(manager, std::memory_order_release);
}

IBundleCaching* GetBundleCaching()
{
    return s_CachingManager.load(std::memory_order_acquire);
}
