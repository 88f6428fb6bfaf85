#pragma once
// The classic input model's key codes, 0 to 669 (0 is "none"), and their
// names as the input settings asset and the name queries spell them:
// keyboard keys, mouse buttons 0 to 6 (323 + i), any joystick's buttons 0 to
// 19 (330 + b) and joystick J's (1 to 16) buttons (330 + 20 J + b).
//
// The name table is fixed; the map from name to code is built once per
// process by InitializeKeyNames (the input manager's class initialisation)
// and freed by CleanupKeyNames. Main thread only.
#include <cstdint>

inline constexpr int32_t kKeyCodeCount = 670;
inline constexpr int32_t kKeyCodeMouse0 = 323;
inline constexpr int32_t kKeyCodeJoystickButton0 = 330;
inline constexpr int32_t kJoystickMaxButton = 19;
inline constexpr int32_t kJoystickMaxIndex = 16;

// Builds the name-to-code map (every named code, in code order; the first
// code of a name wins) and stores the joystick-button base; later calls find
// them built.
void InitializeKeyNames();
void CleanupKeyNames();

// The code of a name; 0 for null, the empty name or a name not in the map.
// Builds the map when no one has yet.
int32_t KeyNameToCode(const char* name);
// The name of a code; "" outside 0 to 669 and for unnamed codes.
const char* KeyCodeToName(int32_t code);
// The code of "joystick button 0" (330), stored at class initialisation.
int32_t GetJoystickButtonBase();
// 330 + 20 * joystick + button; 0 when the button is outside 0 to 19 or the
// joystick, as an unsigned number, is above 16.
int32_t GetJoystickButtonKeyCode(int32_t joystick, int32_t button);
