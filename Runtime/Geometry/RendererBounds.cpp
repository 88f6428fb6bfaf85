#include "Runtime/Geometry/RendererBounds.h"

#include <atomic>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/BoxTransform.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
    std::atomic<const RendererBoundsServices*> s_Services{nullptr};

    Renderer* FindRenderer(GameObject& gameObject, const RendererBoundsServices*& services)
    {
        services = s_Services.load(std::memory_order_acquire);
        if (services == nullptr || services->findRenderer == nullptr)
            return nullptr;
        return services->findRenderer(gameObject);
    }
}

const RendererBoundsServices* SetRendererBoundsServices(const RendererBoundsServices* services)
{
    return s_Services.exchange(services, std::memory_order_acq_rel);
}

bool RendererWorldBoxOf(GameObject& gameObject, AABB& out)
{
    const RendererBoundsServices* services;
    Renderer* renderer = FindRenderer(gameObject, services);
    if (renderer == nullptr || services->worldBounds == nullptr)
    {
        out = AABB::zero;
        return false;
    }
    out = services->worldBounds(*renderer);
    return true;
}

bool RendererBoxInOwnSpace(GameObject& gameObject, AABB& out)
{
    const RendererBoundsServices* services;
    Renderer* renderer = FindRenderer(gameObject, services);
    if (renderer == nullptr || services->transformInfo == nullptr ||
        services->worldToLocalOfRendererTransform == nullptr)
    {
        out = AABB::zero;
        return false;
    }
    Matrix4x4f worldMatrix;
    AABB localBounds;
    services->transformInfo(*renderer, worldMatrix, localBounds);
    // Exact comparison: only a renderer with no bounds at all is refused.
    if (localBounds.m_Extent == Vector3f::zero)
    {
        out = AABB::zero;
        return false;
    }
    const Matrix4x4f toOwnSpace = services->worldToLocalOfRendererTransform(*renderer) * worldMatrix;
    out = TransformBox(localBounds, toOwnSpace);
    return true;
}
