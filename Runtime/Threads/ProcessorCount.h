#pragma once
// Number of processors of the machine, read once and cached; at least 1.
// The job system sizes its worker pool from it.
int GetProcessorCount();
