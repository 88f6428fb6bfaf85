#include "Modules/AssetBundle/BundleCachingService.h"

namespace
{
std::atomic<IBundleCaching*> s_BundleCaching{nullptr};
}

void SetBundleCaching(IBundleCaching* manager)
{
    s_BundleCaching.store(manager, std::memory_order_release);
}

IBundleCaching* GetBundleCaching()
{
    return s_BundleCaching.load(std::memory_order_acquire);
}
