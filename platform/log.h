#pragma once
// Console log of the game and the platform. Every message is raised on App's log-message event
// (the crash breadcrumbs listen to it) and written to the journal's "log" channel.

#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// "Log", "Warning", "Error", "Exception"
std::string_view LogTypeName(LogType type);

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// An uncaught failure: the stack trace is the text the platform has for where it happened.
void Exception(std::string_view message, std::string_view stackTrace = {});
}  // namespace Log

}  // namespace engine
