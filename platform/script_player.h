#pragma once
// Plays an input script against a runtime: the program's --script and the scenario tests use it.
//
// Each line played is journaled on the "input" channel as it is written ("tap 540 960"; a check with "held"
// or "failed" after it), and a run ends with one line that says how it ended
// ("script: 64 lines, ended at quit"). A NAME in a line is an object's name or a path of names from a parent
// down ("rewardPanel/option0"); when more than one active object answers to it, the line fails and lists
// them.

#include <string>

#include "platform/runtime.h"
#include "platform/script.h"

namespace engine {

struct ScriptOutcome {
    enum class Status { Finished, Quit, Failed, TimedOut };
    Status status = Status::Finished;
    int line = 0;         // the line that failed or was cut
    std::string message;  // what was expected and what was seen

    bool Passed() const { return status == Status::Finished || status == Status::Quit; }
};

class ScriptPlayer {
  public:
    // `name` names the script in the journal's closing line and its failures ("tour", a file's path).
    ScriptPlayer(Runtime& runtime, Script script, std::string name = "script")
        : runtime_(runtime), script_(std::move(script)), name_(std::move(name)) {}

    // Puts in place the set-up lines (set, clock, video) that come before the first other line, so a saved
    // game is there when the first scene starts. Call before Runtime::Start.
    void ApplySetUp();
    // Plays the remaining lines. Stops at a failed expect or click, at quit, or once `maxSeconds` of game
    // time have passed: every line stops there, also in the middle of a wait or a drag (TimedOut).
    ScriptOutcome Play(double maxSeconds);

  private:
    // The one active object a NAME or path answers to; else null, and `problem` says what was seen.
    struct Found {
        GameObject* object = nullptr;
        size_t count = 0;  // the active objects that answer to it
        std::string problem;
    };

    ScriptOutcome PlayLines(double maxSeconds);
    // Empty when the command went well, else what went wrong.
    std::string Run(const ScriptCommand& command);
    std::string Set(const ScriptCommand& command);
    void App(const std::string& event);
    std::string Click(const std::string& name);
    void Drag(Vector2 from, Vector2 to, float seconds);
    void Wait(double seconds);
    // Plays one frame unless the run has reached its time limit (then marks it cut) or has quit.
    bool Frame();
    double Seconds() const;
    Found FindOne(const std::string& name) const;
    std::string ExpectScene(const ScriptCommand& command) const;
    std::string ExpectText(const ScriptCommand& command) const;
    std::string ExpectKey(const ScriptCommand& command) const;
    std::string ExpectShown(const ScriptCommand& command) const;
    std::string ExpectHidden(const ScriptCommand& command) const;
    std::string ExpectPose(const ScriptCommand& command) const;
    void Journal(const std::string& text);
    std::string Closing(const ScriptOutcome& outcome) const;

    Runtime& runtime_;
    Script script_;
    std::string name_;
    size_t next_ = 0;
    int played_ = 0;
    double deadline_ = 0;
    bool cut_ = false;  // the line under way reached the time limit
};

}  // namespace engine
