#pragma once
// Input scripts: a run of the game written as lines of commands, played by the script player. Script::Lines()
// lists every line with what it does (the program's --help-script prints it).
//
// Words with blanks are written in double quotes ("Coin Count"); a '#' outside quotes starts a comment,
// anywhere on a line. Every number is read once, here, and every duration is finite and not negative.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/date_time.h"
#include "platform/math.h"

namespace engine {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Press,
        Move,
        Release,
        Cancel,
        Drag,
        Swipe,
        Click,
        Type,
        Key,
        Video,
        Clock,
        Set,
        App,
        ExpectScene,
        ExpectText,
        ExpectKey,
        ExpectShown,
        ExpectHidden,
        ExpectPosition,
        ExpectAngles,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;      // the line as written, without its comment (quoted words quoted again)
    float seconds = 0;     // wait, drag
    Vector2 point, to;     // tap, press, move, release, drag; expect shown at a point
    bool atPoint = false;  // expect shown: X Y given
    int finger = 0;        // press, move, release, cancel: 0 the first finger, 1 a second one
    std::string word;      // swipe direction, video answer, set type, app event
    std::string key;       // an object's name or path; set / expect key: key; expect scene: name; key
    std::string value;     // set string, expect text, expect key, type
    int intValue = 0;      // set int
    float floatValue = 0;  // set float
    Vector3 expected;      // expect position, expect angles
    float tolerance = 0;   // expect position, expect angles
    int sceneIndex = -1;   // expect scene by number
    DateTime clock;

    // Commands that take effect without playing time: before the first of the others they shape the start.
    bool IsSetUp() const { return kind == Kind::Set || kind == Kind::Clock || kind == Kind::Video; }
    bool IsCheck() const { return kind >= Kind::ExpectScene && kind <= Kind::ExpectAngles; }
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// One kind of script line, for the help: its form and what it does.
struct ScriptLineHelp {
    std::string_view form;
    std::string_view does;
};

struct Script {
    std::vector<ScriptCommand> commands;

    // Parses the whole text; the first bad line is reported with its number.
    static std::variant<Script, ScriptError> Parse(std::string_view text);

    // Every kind of line, in the order a person learns them.
    static std::span<const ScriptLineHelp> Lines();
};

}  // namespace engine
