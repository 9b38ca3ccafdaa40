#include "platform/script.h"

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

// Splits a line into words; a double-quoted word may hold blanks. Nullopt for an unclosed quote.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const size_t end = line.find_first_of(" \t", i);
            word =
                std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseInt(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

class LineParser {
  public:
    LineParser(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

    std::variant<ScriptCommand, std::string> Parse() {
        const std::string& verb = words_[0];
        using K = ScriptCommand::Kind;
        if (verb == "wait") return Seconds(K::Wait);
        if (verb == "tap") return Point(K::Tap);
        if (verb == "press") return Point(K::Press);
        if (verb == "move") return Point(K::Move);
        if (verb == "release") return Point(K::Release);
        if (verb == "drag") return Drag();
        if (verb == "swipe") return OneOf(K::Swipe, {"left", "right", "up", "down"});
        if (verb == "click") return Named(K::Click, 1);
        if (verb == "video") return OneOf(K::Video, {"watched", "skipped", "unavailable"});
        if (verb == "clock") return Clock();
        if (verb == "set") return Set();
        if (verb == "expect") return Expect();
        if (verb == "quit") {
            if (!Arity(1)) return Bad();
            return Result(K::Quit);
        }
        return "unknown command \"" + verb + "\"";
    }

  private:
    ScriptCommand Result(ScriptCommand::Kind kind) const {
        ScriptCommand c;
        c.kind = kind;
        c.line = line_;
        return c;
    }
    bool Arity(size_t n) const { return words_.size() == n; }
    std::string Bad() const { return "wrong arguments for \"" + words_[0] + "\""; }

    std::variant<ScriptCommand, std::string> Seconds(ScriptCommand::Kind kind) {
        ScriptCommand c = Result(kind);
        if (!Arity(2) || !ParseFloat(words_[1], c.seconds) || c.seconds < 0)
            return Bad() + ": expected seconds";
        return c;
    }
    std::variant<ScriptCommand, std::string> Point(ScriptCommand::Kind kind) {
        ScriptCommand c = Result(kind);
        if (!Arity(3) || !ParseFloat(words_[1], c.point.x) || !ParseFloat(words_[2], c.point.y))
            return Bad() + ": expected X Y";
        return c;
    }
    std::variant<ScriptCommand, std::string> Drag() {
        ScriptCommand c = Result(ScriptCommand::Kind::Drag);
        if (!Arity(6) || !ParseFloat(words_[1], c.point.x) || !ParseFloat(words_[2], c.point.y) ||
            !ParseFloat(words_[3], c.to.x) || !ParseFloat(words_[4], c.to.y) ||
            !ParseFloat(words_[5], c.seconds) || c.seconds < 0)
            return Bad() + ": expected X1 Y1 X2 Y2 S";
        return c;
    }
    std::variant<ScriptCommand, std::string> OneOf(ScriptCommand::Kind kind,
                                                   std::initializer_list<const char*> words) {
        ScriptCommand c = Result(kind);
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
    std::variant<ScriptCommand, std::string> Named(ScriptCommand::Kind kind, size_t at) {
        ScriptCommand c = Result(kind);
        if (!Arity(at + 1) || words_[at].empty()) return Bad() + ": expected a name";
        c.key = words_[at];
        return c;
    }
    std::variant<ScriptCommand, std::string> Clock() {
        ScriptCommand c = Result(ScriptCommand::Kind::Clock);
        std::optional<DateTime> when;
        if (Arity(3)) when = DateTime::ParseDateTime(words_[1] + " " + words_[2]);
        if (!when) return Bad() + ": expected YYYY-MM-DD HH:MM:SS";
        c.clock = *when;
        return c;
    }
    std::variant<ScriptCommand, std::string> Set() {
        ScriptCommand c = Result(ScriptCommand::Kind::Set);
        if (!Arity(4)) return Bad() + ": expected int|float|string KEY VALUE";
        c.word = words_[1];
        c.key = words_[2];
        c.value = words_[3];
        int i;
        float f;
        if (c.word == "int" && !ParseInt(c.value, i)) return "\"" + c.value + "\" is not an int";
        if (c.word == "float" && !ParseFloat(c.value, f)) return "\"" + c.value + "\" is not a float";
        if (c.word != "int" && c.word != "float" && c.word != "string")
            return Bad() + ": expected int|float|string";
        return c;
    }
    std::variant<ScriptCommand, std::string> Expect() {
        using K = ScriptCommand::Kind;
        if (words_.size() < 2) return Bad() + ": expected scene, text, key, shown or hidden";
        const std::string& what = words_[1];
        if (what == "scene" && Arity(3)) {
            ScriptCommand c = Result(K::ExpectScene);
            if (!ParseInt(words_[2], c.sceneIndex)) c.key = words_[2];
            return c;
        }
        if ((what == "text" || what == "key") && Arity(4)) {
            ScriptCommand c = Result(what == "text" ? K::ExpectText : K::ExpectKey);
            c.key = words_[2];
            c.value = words_[3];
            return c;
        }
        if (what == "shown" && (Arity(3) || Arity(5))) return Shown();
        if (what == "hidden" && Arity(3)) {
            ScriptCommand c = Result(K::ExpectHidden);
            c.key = words_[2];
            return c;
        }
        return Bad() +
               ": expected scene N|NAME, text NAME \"...\", key KEY VALUE, shown NAME [X Y] or hidden NAME";
    }
    std::variant<ScriptCommand, std::string> Shown() {
        ScriptCommand c = Result(ScriptCommand::Kind::ExpectShown);
        c.key = words_[2];
        if (Arity(3)) return c;
        if (!ParseFloat(words_[3], c.point.x) || !ParseFloat(words_[4], c.point.y))
            return Bad() + ": expected shown NAME X Y";
        c.atPoint = true;
        return c;
    }

    std::vector<std::string> words_;
    int line_;
};

}  // namespace

std::variant<Script, ScriptError> Script::Parse(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::optional<std::vector<std::string>> words = SplitWords(line);
        if (!words) return ScriptError{lineNumber, "unclosed double quote"};
        auto parsed = LineParser(std::move(*words), lineNumber).Parse();
        if (auto* message = std::get_if<std::string>(&parsed)) return ScriptError{lineNumber, *message};
        script.commands.push_back(std::get<ScriptCommand>(std::move(parsed)));
    }
    return script;
}

}  // namespace engine
