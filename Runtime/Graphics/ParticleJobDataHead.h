#pragma once
// The head of a particle system's geometry job record. Before the particle
// renderer schedules the geometry job of a particle system it fills these
// fields from the system's component; the mesh-particle set-up later stores
// how many meshes it uses (at most four).
#include <cstdint>

class Object;
struct ParticleSystemParticles;
struct InitialModule;

struct ParticleJobDataHead
{
    int32_t memLabel;                   // the system's memory label identifier
    int32_t meshCount;                  // 0 until the mesh set-up stores it
    ParticleSystemParticles* particles; // the particle store; the renderer reads the count from it
    const InitialModule* modules;       // the module settings, which begin with InitialModule
};

// What a particle system component gives the renderer's job.
struct ParticleSystemJobSource
{
    const Object* system;
    ParticleSystemParticles* particles;
    const InitialModule* modules;
};

// Fills the head from the system. Without a system (null) only the particle
// store and the mesh count are cleared; the label and the module settings
// keep their earlier values.
void FillParticleJobDataHead(ParticleJobDataHead& head, const ParticleSystemJobSource* source);
