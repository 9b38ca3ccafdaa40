/*
 * Turns script text into a list of commands, or into the first error with its line number.
 * Script::Parse cuts the text into lines, SplitWords cuts a line into words, and a LineParser made
 * for that one line picks a reader by the first word. The reader checks the word count and values
 * and returns either a filled command or a message, to which Script::Parse adds the line number.
 * The help table stands apart from the parser, so a new command needs an entry in both.
 */
#include "platform/script.h"

#include "platform/script_text.h"

namespace engine {

namespace {

// Used by Pose when the line gives no tolerance. The help text below states the same 0.01 in
// words, so the two must change together.
constexpr float kDefaultTolerance = 0.01f;

// Static storage: the span that Script::Lines returns points straight into this table and stays
// valid for the whole run.
constexpr ScriptLineHelp kLines[] = {
    {"wait S", "plays S seconds"},
    {"tap X Y", "a finger down and up at screen pixel X Y (origin bottom left; the screen is 1080 x 1920)"},
    {"press X Y [FINGER], move X Y [FINGER], release X Y [FINGER]",
     "one frame each, of the first finger or, with FINGER 2, of a second one"},
    {"cancel [FINGER]", "the system cancels that finger's touch (one frame)"},
    {"drag X1 Y1 X2 Y2 S", "a finger dragged in a straight line over S seconds"},
    {"swipe left|right|up|down", "a quick drag across the middle of the screen"},
    {"click NAME", "a tap at the centre of the UI element on the active object NAME"},
    {"type \"TEXT\"", "types TEXT into the text field that has the input focus (one frame)"},
    {"key NAME", "a key pressed and released (two frames): Backspace erases a text field's last character"},
    {"video watched|skipped|unavailable", "what rewarded videos answer from now on"},
    {"clock YYYY-MM-DD HH:MM:SS", "sets the device clock (it then advances with game time)"},
    {"set int|float|string KEY VALUE",
     "writes a saved setting; before the first other line it is in place at start"},
    {"app pause|resume|focus|unfocus|memory",
     "the app goes to the background or comes back, loses or gets the focus, or is told memory is low"},
    {"expect scene N|NAME", "the active scene has that build index or name"},
    {"expect text NAME \"...\"", "the text on the active object NAME (or its first child with a text)"},
    {"expect key KEY VALUE", "the saved setting KEY holds VALUE"},
    {"expect shown NAME [X Y]",
     "the active object NAME shows a picture or text of its own; with X Y, its UI box is centred within a "
     "pixel of that screen point"},
    {"expect hidden NAME", "no active object NAME shows a picture or text of its own"},
    {"expect position NAME X Y Z [TOLERANCE]",
     "the world position of the active object NAME, each axis within TOLERANCE (default 0.01)"},
    {"expect angles NAME X Y Z [TOLERANCE]",
     "its world Euler angles in degrees, each within TOLERANCE (default 0.01), compared modulo 360"},
    {"quit", "leaves like a quitting app (settings saved)"},
};

struct Words {
    std::vector<std::string> words;
    // When true, `words` holds just what came before the open quote, so this must be tested before
    // the words are used.
    bool unclosedQuote = false;
};

// Splits a line into words up to a '#' outside quotes; a double-quoted word may hold blanks.
Words SplitWords(std::string_view line) {
    Words split;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        // A quote opens a quoted word only where a word starts. Inside a plain word it is an
        // ordinary character: a"b c" gives the two words a"b and c".
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                split.unclosedQuote = true;
                return split;
            }
            // The quotes themselves are dropped and there is no escape, so a word cannot hold a
            // double quote together with a blank. Two quotes side by side give an empty word,
            // which still counts as a word.
            split.words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        // find_first_of gives npos when the word runs to the end of the line; the min turns that
        // into the line's length. A '#' ends a word even without a blank before it: 12#x gives 12,
        // and the next round stops at the '#'.
        const size_t end = std::min(line.find_first_of(" \t#", i), line.size());
        split.words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return split;
}

// Rebuilds the line from its words for the journal, so runs of blanks shrink to one and the
// comment is gone: "wait   2  # x" becomes "wait 2".
std::string Rewritten(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += ' ';
        text += ScriptText::Word(word);
    }
    return text;
}

using Parsed = std::variant<ScriptCommand, std::string>;

// Parses one line. The word list must not be empty, since Parse and Bad read words_[0];
// Script::Parse skips lines without words before it gets here.
class LineParser {
  public:
    LineParser(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

    // Verbs are matched exactly, case included. A string in the result means failure, a
    // ScriptCommand success.
    Parsed Parse() {
        const std::string& verb = words_[0];
        using K = ScriptCommand::Kind;
        if (verb == "wait") return Seconds(K::Wait);
        if (verb == "tap") return Point(K::Tap);
        if (verb == "press") return FingerPoint(K::Press);
        if (verb == "move") return FingerPoint(K::Move);
        if (verb == "release") return FingerPoint(K::Release);
        if (verb == "cancel") return Finger(K::Cancel);
        if (verb == "drag") return Drag();
        if (verb == "swipe") return OneOf(K::Swipe, {"left", "right", "up", "down"});
        if (verb == "click") return Named(K::Click);
        if (verb == "type") return Typed();
        if (verb == "key") return Named(K::Key);
        if (verb == "video") return OneOf(K::Video, {"watched", "skipped", "unavailable"});
        if (verb == "clock") return Clock();
        if (verb == "set") return Set();
        if (verb == "app") return OneOf(K::App, {"pause", "resume", "focus", "unfocus", "memory"});
        if (verb == "expect") return Expect();
        if (verb == "quit") return Bare(K::Quit);
        return "unknown command " + ScriptText::Quote(verb);
    }

  private:
    // Starts a command with all other fields at their defaults. Readers rely on this: a finger
    // left out stays 0, and a scene given by name keeps sceneIndex -1.
    ScriptCommand Result(ScriptCommand::Kind kind) const {
        ScriptCommand c;
        c.kind = kind;
        c.line = line_;
        c.text = Rewritten(words_);
        return c;
    }
    // The count includes the verb, so "wait 2" has two words and its first argument is at index 1.
    bool Arity(size_t n) const { return words_.size() == n; }
    std::string Bad() const { return "wrong arguments for \"" + words_[0] + "\""; }

    // Each reader leaves `out` as it was when the word does not hold what it reads.
    template <class Number>
    bool Read(size_t at, Number& out) const {
        // There is no bounds check on `at`. Callers test the word count first and let || or &&
        // stop before a missing word is read.
        const std::optional<Number> number = ScriptText::ParseNumber<Number>(words_[at]);
        if (number) out = *number;
        return number.has_value();
    }
    bool ReadNonNegative(size_t at, float& out) const { return Read(at, out) && out >= 0; }
    bool ReadPoint(size_t at, Vector2& out) const { return Read(at, out.x) && Read(at + 1, out.y); }
    bool ReadVector(size_t at, Vector3& out) const {
        return Read(at, out.x) && Read(at + 1, out.y) && Read(at + 2, out.z);
    }

    Parsed Bare(ScriptCommand::Kind kind) const {
        if (!Arity(1)) return Bad() + ": it takes no words";
        return Result(kind);
    }
    Parsed Seconds(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        if (!Arity(2) || !ReadNonNegative(1, c.seconds)) return Bad() + ": expected seconds (0 or more)";
        return c;
    }
    Parsed Point(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        if (!Arity(3) || !ReadPoint(1, c.point)) return Bad() + ": expected X Y";
        return c;
    }
    // An optional last word: the finger, 1 (the first, as without it) or 2.
    bool ReadFinger(size_t at, int& out) const {
        // No word at `at` is a success that leaves `out` at its default, the first finger.
        if (words_.size() <= at) return true;
        // Also the upper limit on the word count for the callers: with `at` 3, "press 10 20 2 5"
        // has five words, more than four, and is refused.
        if (words_.size() > at + 1 || (words_[at] != "1" && words_[at] != "2")) return false;
        // Scripts count fingers from 1, commands from 0: the word 2 is stored as 1.
        out = words_[at] == "1" ? 0 : 1;
        return true;
    }
    Parsed FingerPoint(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        // Only the lower limit is tested here, so that ReadPoint has its two words; ReadFinger
        // refuses extra ones.
        if (words_.size() < 3 || !ReadPoint(1, c.point) || !ReadFinger(3, c.finger))
            return Bad() + ": expected X Y [FINGER] (FINGER 1 or 2)";
        return c;
    }
    Parsed Finger(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        if (!ReadFinger(1, c.finger)) return Bad() + ": expected [FINGER] (1 or 2)";
        return c;
    }
    Parsed Drag() const {
        ScriptCommand c = Result(ScriptCommand::Kind::Drag);
        // Words 1 and 2 are the start, 3 and 4 the end, 5 the duration. With the verb that makes
        // six.
        if (!Arity(6) || !ReadPoint(1, c.point) || !ReadPoint(3, c.to) || !ReadNonNegative(5, c.seconds))
            return Bad() + ": expected X1 Y1 X2 Y2 S (seconds, 0 or more)";
        return c;
    }
    Parsed OneOf(ScriptCommand::Kind kind, std::initializer_list<const char*> words) const {
        ScriptCommand c = Result(kind);
        // A wrong count and an unknown word both fall through to the message below, which is built
        // from the same list and so names the choices that are accepted.
        if (Arity(2))
            for (const char* w : words)
                if (words_[1] == w) {
                    c.word = w;
                    return c;
                }
        std::string options;
        for (const char* w : words) {
            if (!options.empty()) options += '|';
            options += w;
        }
        return Bad() + ": expected " + options;
    }
    Parsed Named(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        // A quoted empty name has the right word count, so it needs its own test.
        if (!Arity(2) || words_[1].empty()) return Bad() + ": expected a name";
        c.key = words_[1];
        return c;
    }
    Parsed Typed() const {
        ScriptCommand c = Result(ScriptCommand::Kind::Type);
        // An empty text in quotes is accepted. Text with blanks but no quotes splits into more
        // words and ends here: "type hello world" has three.
        if (!Arity(2)) return Bad() + ": expected the text, in double quotes when it holds blanks";
        c.value = words_[1];
        return c;
    }
    Parsed Clock() const {
        ScriptCommand c = Result(ScriptCommand::Kind::Clock);
        std::optional<DateTime> when;
        // The blank between date and time splits them into two words, joined again here. With
        // another word count `when` stays empty, which gives the same error as a date that does
        // not parse.
        if (Arity(3)) when = DateTime::ParseDateTime(words_[1] + " " + words_[2]);
        if (!when) return Bad() + ": expected YYYY-MM-DD HH:MM:SS";
        c.clock = *when;
        return c;
    }
    Parsed Set() const {
        ScriptCommand c = Result(ScriptCommand::Kind::Set);
        if (!Arity(4)) return Bad() + ": expected int|float|string KEY VALUE";
        c.word = words_[1];
        c.key = words_[2];
        // The value is kept as written for numbers too, because the player's journal line shows
        // this text rather than the parsed number.
        c.value = words_[3];
        if (c.word == "int" && !Read(3, c.intValue)) return ScriptText::Quote(c.value) + " is not an int";
        if (c.word == "float" && !Read(3, c.floatValue))
            return ScriptText::Quote(c.value) + " is not a finite float";
        // Tested after the number checks, which act only on their own type name, so an unknown
        // type gets this message whatever its value is.
        if (c.word != "int" && c.word != "float" && c.word != "string")
            return Bad() + ": expected int|float|string";
        return c;
    }
    Parsed Expect() const {
        using K = ScriptCommand::Kind;
        // A lone "expect" leaves this empty, matches no branch and reaches the message that lists
        // the forms.
        const std::string what = words_.size() < 2 ? std::string() : words_[1];
        if (what == "scene" && Arity(3)) {
            ScriptCommand c = Result(K::ExpectScene);
            // A word that reads as an int is always taken as a build index, even in quotes, since
            // SplitWords has removed them. Other words become the name and leave sceneIndex at -1.
            if (!Read(2, c.sceneIndex)) c.key = words_[2];
            // -1 is also the default, so the empty key tells a written -1 from a name: "expect
            // scene -1" sets the index to -1, leaves the key empty and is refused. Lower numbers
            // fail the first test.
            if (c.sceneIndex < -1 || (c.sceneIndex == -1 && c.key.empty()))
                return Bad() + ": a scene number is 0 or more";
            return c;
        }
        if ((what == "text" || what == "key") && Arity(4)) {
            ScriptCommand c = Result(what == "text" ? K::ExpectText : K::ExpectKey);
            c.key = words_[2];
            c.value = words_[3];
            return c;
        }
        // Either no point or a whole one: "expect shown Coin 5" has four words and falls through
        // to the general message.
        if (what == "shown" && (Arity(3) || Arity(5))) return Shown();
        if (what == "hidden" && Arity(3)) {
            ScriptCommand c = Result(K::ExpectHidden);
            c.key = words_[2];
            return c;
        }
        // The word count is left to Pose, which can then give a message for this one form.
        if (what == "position") return Pose(K::ExpectPosition);
        if (what == "angles") return Pose(K::ExpectAngles);
        return Bad() +
               ": expected scene N|NAME, text NAME \"...\", key KEY VALUE, shown NAME [X Y], hidden NAME, "
               "position NAME X Y Z [TOLERANCE] or angles NAME X Y Z [TOLERANCE]";
    }
    Parsed Shown() const {
        ScriptCommand c = Result(ScriptCommand::Kind::ExpectShown);
        c.key = words_[2];
        if (Arity(3)) return c;
        if (!ReadPoint(3, c.point)) return Bad() + ": expected shown NAME X Y";
        // Set only once both coordinates are read; the player compares the place only when this is
        // true.
        c.atPoint = true;
        return c;
    }
    Parsed Pose(ScriptCommand::Kind kind) const {
        ScriptCommand c = Result(kind);
        // Must come before the read below, which overwrites it only when a seventh word is there.
        // "expect position Coin 1 2 3" has six words and keeps 0.01; adding 0.5 makes seven and
        // replaces it.
        c.tolerance = kDefaultTolerance;
        const bool shaped = (Arity(6) || Arity(7)) && ReadVector(3, c.expected) &&
                            (Arity(6) || ReadNonNegative(6, c.tolerance));
        if (!shaped) return Bad() + ": expected " + words_[1] + " NAME X Y Z [TOLERANCE, 0 or more]";
        c.key = words_[2];
        return c;
    }

    std::vector<std::string> words_;
    int line_;
};

}  // namespace

// All or nothing: the first bad line returns its error and the commands gathered so far are
// dropped. An empty text gives a script without commands.
std::variant<Script, ScriptError> Script::Parse(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so the number matches what an editor shows.
        ++lineNumber;
        const size_t end = text.find('\n');
        // Without a final line break `end` is npos and substr takes all that is left; the next
        // line then empties the text and ends the loop.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Drops the carriage return of a Windows line ending, which SplitWords would otherwise
        // make part of the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Words split = SplitWords(line);
        // Must come before the empty test: a line that starts with an open quote has no words and
        // would pass as blank.
        if (split.unclosedQuote) return ScriptError{lineNumber, "unclosed double quote"};
        if (split.words.empty()) continue;
        auto parsed = LineParser(std::move(split.words), lineNumber).Parse();
        if (auto* message = std::get_if<std::string>(&parsed)) return ScriptError{lineNumber, *message};
        script.commands.push_back(std::get<ScriptCommand>(std::move(parsed)));
    }
    return script;
}

std::span<const ScriptLineHelp> Script::Lines() {
    return kLines;
}

}  // namespace engine
