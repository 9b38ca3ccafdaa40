#pragma once
// The application around the game: its folders, its life (pause, focus, quit, low memory), its log, the
// screen and the game's random numbers (platform/random.h).

#include <filesystem>
#include <string>

#include "platform/event.h"
#include "platform/log.h"
#include "platform/random.h"

namespace engine {

namespace App {
// The persistent data folder (the program's --data folder + "/files").
std::filesystem::path DataFolder();
// Ends the application after this frame, like a user leaving it (OnAppQuit, settings saved).
void Quit();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
bool IsPaused();
bool HasFocus();

Event<>& LowMemory();
// Every log message: text, stack trace text, type.
Event<const std::string&, const std::string&, LogType>& LogMessage();
}  // namespace App

namespace Screen {
int Width();
int Height();
}  // namespace Screen

}  // namespace engine
