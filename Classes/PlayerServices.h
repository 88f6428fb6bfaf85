#pragma once
// The services the player's start-up installs into the engine and its
// modules, and its shut-down takes away again: the shell's own (installed
// by InstallPlayerShellServices at launch, removed by
// RemovePlayerShellServices at termination) and the engine's (the player's
// start-up stages, Runtime/Misc/Player). GetPlayerServiceStates tells, for
// the run's report and the tests, which of them are installed now.
#include <vector>

// The bundle setting ("Info.keys") naming the PEM file of an authority the
// player trusts: an absolute path or one in the bundle folder.
inline constexpr const char kPlayerTrustedAuthorityKey[] = "NuvexTrustedAuthorityFile";

// The Game Center module's view presentation and focus, the web view's
// pause, the game controllers of the classic input manager, the on-screen
// keyboard and the orientation refresh of the screen manager; the
// usage-analytics kit's recording stand-in; and, when the bundle's settings
// name one (kPlayerTrustedAuthorityKey), a PEM file of a certificate
// authority the player trusts beside the system's store.
void InstallPlayerShellServices();
void RemovePlayerShellServices();

struct PlayerServiceState
{
    const char* name;
    bool installed;
    // False for what stays for the whole process once installed (the
    // script natives); shut-down does not remove it.
    bool removedAtShutdown;
};
std::vector<PlayerServiceState> GetPlayerServiceStates();
