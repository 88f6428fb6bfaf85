#include "Runtime/Graphics/ParticleJobDataHead.h"

#include "Runtime/BaseClasses/Object.h"

void FillParticleJobDataHead(ParticleJobDataHead& head, const ParticleSystemJobSource* source)
{
    head.meshCount = 0;
    if (source == nullptr || source->system == nullptr)
    {
        head.particles = nullptr;
        return;
    }
    head.memLabel = static_cast<int32_t>(source->system->GetMemoryLabel().identifier);
    head.particles = source->particles;
    head.modules = source->modules;
}
