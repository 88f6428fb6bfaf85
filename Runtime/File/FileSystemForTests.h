#pragma once
// Test helper: a file-system registry for the length of a scope, as player
// start-up makes one. Header only; nothing here is built into the library.
#include "Runtime/File/FileSystem.h"

class ScopedFileSystem
{
public:
    // Creates the registry unless one exists already (then it is left alone).
    ScopedFileSystem() : m_Created(GetFileSystem() == nullptr)
    {
        CreateFileSystem();
        m_PreviousDirectory = FileSystem::GetCurrentDirectory();
    }
    ~ScopedFileSystem()
    {
        FileSystem::SetCurrentDirectory(m_PreviousDirectory.c_str());
        if (m_Created)
            DestroyFileSystem();
    }
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

    FileSystem& Get() { return *GetFileSystem(); }

private:
    bool m_Created;
    core::string m_PreviousDirectory;
};
