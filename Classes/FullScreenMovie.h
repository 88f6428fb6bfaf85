#pragma once
// Full-screen movie playback as the application delegate asks about it.
// Movies do not play full screen in this build yet: nothing is ever
// playing, and resuming does nothing.
bool IsFullScreenMoviePlaying();
void ResumeFullScreenMovie();
