#pragma once
// The serialized form of TimeManager (the time settings asset, no version
// number): four 32-bit floats in this order, with nothing between them:
// "Fixed Timestep" (the fixed line's delta), "Maximum Allowed Timestep",
// "m_TimeScale", "Maximum Particle Timestep". A reader that finds fields by
// name leaves a missing one unchanged.
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Input/TimeManager.h"

template<typename TransferFunction>
void TimeManager::Transfer(TransferFunction& transfer)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_FixedTime.deltaTime, "Fixed Timestep");
    transfer.Transfer(m_MaximumDeltaTime, "Maximum Allowed Timestep");
    transfer.Transfer(m_TimeScale, "m_TimeScale");
    transfer.Transfer(m_MaximumParticleDeltaTime, "Maximum Particle Timestep");
}
