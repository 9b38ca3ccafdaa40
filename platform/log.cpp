/*
 * Funnels every severity through Emit, which hands the message to the current runtime or, when
 * there is none, prints it to stderr.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/runtime.h"

namespace engine {

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, which then reads as a plain log.
    return "Log";
}

namespace {
// The stack trace goes to the runtime only; the stderr line leaves it out. Views need not end in a
// null, hence the explicit lengths in the format.
void Emit(LogType type, std::string_view message, std::string_view stackTrace) {
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->ReportLog(type, message, stackTrace);
        return;
    }
    // Outside a runtime (start-up, tools) the message still has to reach a person.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                 static_cast<int>(message.size()), message.data());
}
}  // namespace

namespace Log {
void Info(std::string_view message) {
    Emit(LogType::Log, message, {});
}
void Warning(std::string_view message) {
    Emit(LogType::Warning, message, {});
}
void Error(std::string_view message) {
    Emit(LogType::Error, message, {});
}
void Exception(std::string_view message, std::string_view stackTrace) {
    Emit(LogType::Exception, message, stackTrace);
}
}  // namespace Log

}  // namespace engine
