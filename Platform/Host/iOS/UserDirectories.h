#pragma once
// Where the headless host keeps the user's folders. The phone gives each
// application its own documents, library and caches folders; here they are
// the application's folders under the XDG base directories:
//   documents: $XDG_DATA_HOME/nuvex  (else $HOME/.local/share/nuvex)
//   library:   $XDG_STATE_HOME/nuvex (else $HOME/.local/state/nuvex): data
//              the application keeps for itself, not the user's documents
//   caches:    $XDG_CACHE_HOME/nuvex (else $HOME/.cache/nuvex)
// As the XDG rules say, a base directory that is not an absolute path is
// ignored. The folders are not created here.
#include <string>

enum class UserDirectoryKind
{
    kDocuments,
    kLibrary,
    kCaches
};

// Reads an environment variable; null when unset.
using EnvironmentReader = const char* (*)(const char* name);

// The folder of `kind`, or "" when neither the XDG variable nor HOME gives
// an absolute path.
std::string ResolveUserDirectory(UserDirectoryKind kind, EnvironmentReader readEnvironment);
