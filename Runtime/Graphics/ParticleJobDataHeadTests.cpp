#include "Runtime/Graphics/ParticleJobDataHead.h"

#include <gtest/gtest.h>
#include "Runtime/BaseClasses/Object.h"

namespace
{
class FakeParticleSystem : public Object
{
public:
    FakeParticleSystem() : Object(kMemParticles) {}
};

TEST(ParticleJobDataHead, FilledFromTheParticleSystem)
{
    FakeParticleSystem system;
    int particles = 0;
    int modules = 0;
    ParticleSystemJobSource source{&system, reinterpret_cast<ParticleSystemParticles*>(&particles),
                                   reinterpret_cast<const InitialModule*>(&modules)};
    ParticleJobDataHead head{-1, 3, nullptr, nullptr};
    FillParticleJobDataHead(head, &source);
    EXPECT_EQ(head.memLabel, kMemParticlesId);
    EXPECT_EQ(head.meshCount, 0);
    EXPECT_EQ(head.particles, source.particles);
    EXPECT_EQ(head.modules, source.modules);
}

TEST(ParticleJobDataHead, WithoutASystemOnlyTheStoreAndMeshCountAreCleared)
{
    int particles = 0;
    int modules = 0;
    const ParticleJobDataHead before{kMemParticlesId, 4, reinterpret_cast<ParticleSystemParticles*>(&particles),
                                     reinterpret_cast<const InitialModule*>(&modules)};
    ParticleJobDataHead head = before;
    FillParticleJobDataHead(head, nullptr);
    EXPECT_EQ(head.particles, nullptr);
    EXPECT_EQ(head.meshCount, 0);
    EXPECT_EQ(head.memLabel, before.memLabel);
    EXPECT_EQ(head.modules, before.modules);
}
} // namespace
