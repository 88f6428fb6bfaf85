#pragma once
// Reports of the script runtime about what the build holds, for the
// player's start-up and its closing report (implemented with the runtime,
// Platform/Host/ScriptRuntime).

// Every assembly the runtime knows, ordered by file name, with the number
// of classes registered in it (nested classes included; classes only named
// as a parent are not counted). Answers how many there are; fills at most
// `capacity`. It takes the registry's lock.
struct ScriptingAssemblySummary
{
    const char* fileName;
    int classCount;
};
int ScriptingGetAssemblySummaries(ScriptingAssemblySummary* out, int capacity);

// What the Checked lookups (ScriptingApi.h) do with a miss. Listed (the
// default): each miss is logged as an error ("Unable to find ..."). Not
// listed: a missing class, or a member of a missing class, is only counted
// by assembly, until ScriptingReportMissingLookups prints one console line
// per assembly (kScriptingMissingLookupsSummary) and starts the counts
// again; a missing member of a class that exists is always logged. The
// player summarises unless asked to list (its "-list-missing-script-members"
// option).
void ScriptingSetMissingLookupsListed(bool listed);
// Prints the counted misses and answers their number.
int ScriptingReportMissingLookups();
constexpr const char* kScriptingMissingLookupsSummary =
    "%d script types and members of [%s] are not in this build (their subsystems are not built yet)\n";
