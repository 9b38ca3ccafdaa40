#pragma once
// Input scripts: a run of the game written as lines of commands, played by the script player.
//
//   wait S                      play S seconds
//   tap X Y                     a finger down and up at a screen point
//   press X Y / move X Y / release X Y
//   drag X1 Y1 X2 Y2 S          a finger dragged in a straight line over S seconds
//   swipe left|right|up|down    a quick drag across the middle of the screen
//   click NAME                  a tap at the centre of the UI element on the active object NAME
//   video watched|skipped|unavailable     what the next rewarded videos answer
//   clock YYYY-MM-DD HH:MM:SS   sets the device clock
//   set int|float|string KEY VALUE        writes the settings store (before the first wait: in place at
//   start) expect scene N|NAME / expect text NAME "..." / expect key KEY VALUE expect shown NAME [X Y] /
//   expect hidden NAME   a picture or text on screen (centred at X Y) or not quit leaves like a quitting app
// Words with blanks are written in double quotes ("Coin Count"); '#' starts a comment line.

#include <optional>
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
        Drag,
        Swipe,
        Click,
        Video,
        Clock,
        Set,
        ExpectScene,
        ExpectText,
        ExpectKey,
        ExpectShown,
        ExpectHidden,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;     // wait, drag
    Vector2 point, to;     // tap, press, move, release, drag; expect shown at a point
    bool atPoint = false;  // expect shown: X Y given
    std::string word;      // swipe direction, video answer, set type
    std::string key;       // click / expect text: object name; set / expect key: key; expect scene: name
    std::string value;     // set, expect text, expect key
    int sceneIndex = -1;   // expect scene by number
    DateTime clock;

    // Commands that take effect without playing time: before the first of the others they shape the start.
    bool IsSetUp() const { return kind == Kind::Set || kind == Kind::Clock || kind == Kind::Video; }
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;

    // Parses the whole text; the first bad line is reported with its number.
    static std::variant<Script, ScriptError> Parse(std::string_view text);
};

}  // namespace engine
