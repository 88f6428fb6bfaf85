#pragma once
// The engine modules' part of engine initialisation and shutdown, main
// thread only. Player start-up calls InitializeEngineCore once the job
// system, memory, object model and file services are up; player shutdown
// calls CleanupEngine after its own clean-ups. The other steps of the two
// sequences join them as their services are built.

// Makes sure every linked module has registered (RegisterModulesOnce), then
// runs the modules' initialise callbacks.
void InitializeEngineCore();
// RegisterModulesOnce (nothing once done), then the modules' cleanup
// callbacks.
void CleanupEngine();
