#pragma once
// The bridge to the optional VR vendor integrations. An application that
// ships a VR vendor's plugin also contains the vendor's integration class
// ("NuvexGoogleVRCardboardIntegration", "NuvexVuforiaVRIntegration"); the
// engine never links against it but finds it by name in the platform class
// runtime when it needs it, checks that it answers the selector, and only
// then sends the message.
//
// No state; each function runs on the caller's thread and takes no lock. A
// missing class or selector makes a load answer false and a notification do
// nothing; nothing is logged here (the VR devices report their own failures).

// The native entry function of a VR vendor plugin, as its integration hands
// it over. Its arguments belong to that plugin's own interface.
using VRPluginEntryFunction = void (*)(void*);

// Loads the plugin `pluginName` (the Cardboard device passes "gvr") through
// the Cardboard integration, which stores the plugin's entry function in
// `*entrySlot`. True when the integration reports the plugin loaded; the slot
// is left as the integration left it either way. A message that raises
// counts as a failed load.
bool GoogleCardboardLoadPlugin(VRPluginEntryFunction* entrySlot, const char* pluginName);
// The same through the Vuforia integration (the Vuforia device passes
// "VuforiaWrapper").
bool VuforiaLoadPlugin(VRPluginEntryFunction* entrySlot, const char* pluginName);
// Tells the Cardboard integration that VR was enabled or disabled.
void GoogleCardboardNotifyEnableStatus(bool enabled);
// Turns the Cardboard integration's transition view on or off.
void GoogleCardboardSetTransitionViewEnabled(bool enabled);
