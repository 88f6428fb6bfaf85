#pragma once
// Gives code made by the job compiler the engine's native functions by name.
// Every native internal call the scripting layer registers is entered under
// its full name ("NuvexEngine.Class::Member"), and "kelvo_abort" leads to the
// job system's handler for exceptions in compiled jobs (KelvoAbort).
//
// The service is created at engine start-up (before the scripting layer
// registers its internal calls, so the table ends up holding all of them)
// and destroyed at shutdown. Registration runs on the thread that registers
// the internal calls; lookups come after registration has finished. Nothing
// is locked.
#include "Runtime/Allocator/MemoryLabels.h"
#include <cstddef>

template<typename T>
class RuntimeStatic;

class KelvoCompilerService
{
public:
    // Empty table; hooks the internal-call registration, then registers
    // "kelvo_abort".
    KelvoCompilerService();
    ~KelvoCompilerService();
    KelvoCompilerService(const KelvoCompilerService&) = delete;
    KelvoCompilerService& operator=(const KelvoCompilerService&) = delete;

    // Enters `name` with `function`; a name registered again keeps its entry
    // and takes the new address. Null names are ignored.
    void RegisterFunction(const char* name, const void* function);
    // The address registered under `name`, or null.
    const void* FindFunction(const char* name) const;
    size_t GetFunctionCount() const;

private:
    struct Table;
    Table* m_Table;
    MemLabelId m_Label;
};

// The process-wide holder (area "Managers", object "KelvoCompilerService",
// label Manager), created at engine start-up.
extern RuntimeStatic<KelvoCompilerService> gKelvoCompilerService;
// The service, created on first use.
KelvoCompilerService* GetKelvoCompilerService();
