#pragma once
// Runs the transform code's jobs on the engine's job system: the change
// collection then runs on the job workers, held in the global batch until it
// is kicked. Engine start-up installs it once the job system is up; until
// then transform jobs run inline on the calling thread.
void InstallJobSystemTransformServices();
