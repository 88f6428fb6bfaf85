#include "Tools/DataBuilder/SampleDataEngine.h"
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/VersionText.h"

namespace DataBuilder
{
SampleDataEngine::SampleDataEngine()
{
    // The memory file system plugs into the registry when it is created.
    if (GetFileSystem() == nullptr)
    {
        InstallMemoryFileSystemServices();
        CreateFileSystem();
        m_CreatedFileSystem = true;
    }
    SetArchiveEngineVersion(GetEngineVersionText());
    InitializeEngineNoGraphics();
    InitPersistentManager();
}

SampleDataEngine::~SampleDataEngine()
{
    // Open files close through the asynchronous reader, which the engine's
    // clean-up releases.
    CleanupPersistentManager();
    CleanupEngine();
    DestroyAssetBundleFileSystem();
    SetArchiveEngineVersion("");
    if (m_CreatedFileSystem)
        DestroyFileSystem();
}
} // namespace DataBuilder
