#pragma once
// Where the headless host keeps the user's folders. The phone gives each
// application its own documents and caches folders; here they are the
// application's folders under the XDG base directories:
//   documents: $XDG_DATA_HOME/nuvex  (else $HOME/.local/share/nuvex)
//   caches:    $XDG_CACHE_HOME/nuvex (else $HOME/.cache/nuvex)
// As the XDG rules say, a base directory that is not an absolute path is
// ignored. The folders are not created here.
#include <string>

enum class UserDirectoryKind
{
    kDocuments,
    kCaches
};

// Reads an environment variable; null when unset.
using EnvironmentReader = const char* (*)(const char* name);

// The folder of `kind`, or "" when neither the XDG variable nor HOME gives
// an absolute path.
std::string ResolveUserDirectory(UserDirectoryKind kind, EnvironmentReader readEnvironment);
