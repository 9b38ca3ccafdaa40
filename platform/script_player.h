#pragma once
// Plays an input script against a runtime: the program's --script and the scenario tests use it.

#include <string>

#include "platform/runtime.h"
#include "platform/script.h"

namespace engine {

struct ScriptOutcome {
    enum class Status { Finished, Quit, Failed, TimedOut };
    Status status = Status::Finished;
    int line = 0;         // the line that failed
    std::string message;  // what was expected and what was seen

    bool Passed() const { return status == Status::Finished || status == Status::Quit; }
};

class ScriptPlayer {
  public:
    ScriptPlayer(Runtime& runtime, Script script) : runtime_(runtime), script_(std::move(script)) {}

    // Puts in place the set-up lines (set, clock, video) that come before the first other line, so a saved
    // game is there when the first scene starts. Call before Runtime::Start.
    void ApplySetUp();
    // Plays the remaining lines. Stops at a failed expect or click, at quit, or once `maxSeconds` of game
    // time have passed.
    ScriptOutcome Play(double maxSeconds);

  private:
    // Empty when the command went well, else what went wrong.
    std::string Run(const ScriptCommand& command);
    std::string Click(const std::string& name);
    void Drag(Vector2 from, Vector2 to, float seconds);
    std::string ExpectScene(const ScriptCommand& command) const;
    std::string ExpectText(const ScriptCommand& command) const;
    std::string ExpectKey(const ScriptCommand& command) const;
    std::string ExpectShown(const ScriptCommand& command) const;
    std::string ExpectHidden(const ScriptCommand& command) const;

    Runtime& runtime_;
    Script script_;
    size_t next_ = 0;
    double deadline_ = 0;
};

}  // namespace engine
