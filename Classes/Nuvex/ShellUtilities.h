#pragma once
// Small services of the shell that engine and script code call: the general
// pasteboard's text behind the script copy buffer. (The blocking debug alert
// is ShowBlockingDebugAlert of the host's alert, ASCII lower-casing is
// ToLowerASCIIInPlace of the engine's string helpers, and the session
// callbacks are GlobalCallbacks::playerSessionChanged.)
#include "Runtime/Utilities/CoreString.h"

// The general pasteboard's text; "" when it holds none.
// ("NuvexEngine.GUIUtility::get_systemCopyBuffer")
core::string GetPasteboardString();
// ("NuvexEngine.GUIUtility::set_systemCopyBuffer")
void SetPasteboardString(const core::string& text);
