/*
 * Turns the argument list into RunOptions, or into a message about the first fault found.
 * ParseCommandLine splits off names and values, checks each name against kFlags and kValued, and
 * sets the flags itself, while Parser::Value converts and range-checks the rest. Rules that tie
 * options together wait for Parser::Check, which runs once after the loop, so options may come in
 * any order. A failed parse can leave the options partly filled, so test the error before using
 * them.
 */
#include "app/run/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "platform/services/Url.h"

namespace {
constexpr double kMaxStep = 1.0;            // a frame longer than a second is not a game frame
constexpr double kMaxSeconds = 7 * 86400.0;  // a week of game time: longer is a typo, not a run
// The limit is that of int, the type --frames is stored in. Even within the week allowed above, a
// step under about 0.00028 s would need more frames than this.
constexpr long long kMaxFrames = std::numeric_limits<int>::max();

// The whole text must be a number: from_chars stops at the first character it cannot use, so
// "1.5s" fails the ptr == end test. It does accept "inf" and "nan", which isfinite then refuses.
// On failure out may already have been changed.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// As strict as ParseDouble: "1e3" stops at the e and fails, and a number too large for Int fails
// through ec instead of wrapping. For an unsigned Int a minus sign is not accepted, so a seed of
// -1 is refused.
template <class Int>
bool ParseInteger(const std::string& text, Int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// What a message quotes of a value: at most a short prefix.
std::string Quoted(const std::string& s) {
    constexpr size_t kShown = 60;
    return "'" + (s.size() <= kShown ? s : s.substr(0, kShown) + "...") + "'";
}

// Writes through a reference into the result's options, so it must not outlive that result.
struct Parser {
    RunOptions& o;
    std::string error;
    std::set<std::string> seen;

    // Keeps the first message and drops later ones. It returns false so that a check can report
    // and leave in one statement; the argument loop stops on the error text, not on that return
    // value.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    // The number is written to out before its range is tested, so callers pass a local and copy it
    // to the options only on success.
    bool Seconds(const std::string& name, const std::string& v, double& out, bool allowZero) {
        if (!ParseDouble(v, out) || out < 0 || (!allowZero && out == 0))
            return Fail(name + ": expected " +
                        (allowZero ? "a number of seconds (0 or more)" : "a positive number of seconds") +
                        ", got " + Quoted(v));
        return true;
    }

    // Expects a name from kValued. A name without a branch here falls through to true and its
    // value is dropped, so a new valued option needs both an entry in the set and a branch.
    bool Value(const std::string& name, const std::string& v) {
        if (name == "--scene") {
            // Empty text is refused because an empty field is how RunOptions says the option was
            // not given; the other text options follow the same rule.
            if (v.empty()) return Fail("--scene: expected a build index or a scene name");
            o.scene = v;
        } else if (name == "--seconds") {
            double s = 0;
            if (!Seconds(name, v, s, false)) return false;
            if (s > kMaxSeconds)
                return Fail("--seconds: at most " + std::to_string(static_cast<long long>(kMaxSeconds)) +
                            " seconds (a week), got " + Quoted(v));
            o.seconds = s;
        } else if (name == "--frames") {
            int n = 0;
            if (!ParseInteger(v, n) || n < 1)
                return Fail("--frames: expected a whole number of frames (1 or more), got " + Quoted(v));
            o.frames = n;
        } else if (name == "--step") {
            // Read as a double, then tested again as a float: 1e-50 is positive here but becomes 0
            // in o.step.
            double s = 0;
            if (!Seconds(name, v, s, false)) return false;
            if (s > kMaxStep) return Fail("--step: a frame step is at most 1 second, got " + Quoted(v));
            // The world steps in floats: a step that is 0 as a float would never advance.
            if (static_cast<float>(s) <= 0)
                return Fail("--step: " + Quoted(v) + " is too small to be a frame step");
            o.step = static_cast<float>(s);
            o.stepGiven = true;
        } else if (name == "--seed") {
            uint32_t seed = 0;
            if (!ParseInteger(v, seed))
                return Fail("--seed: expected a whole number from 0 to 4294967295, got " + Quoted(v));
            o.seed = seed;
        } else if (name == "--data-dir") {
            if (v.empty()) return Fail("--data-dir: expected a directory");
            o.dataDir = v;
        } else if (name == "--remote-config") {
            if (!ParseHttpUrl(v))
                return Fail("--remote-config: expected an http:// or https:// URL with a host (and a port in "
                            "1..65535, no spaces), got " + Quoted(v));
            o.remoteConfig = v;
        } else if (name == "--input") {
            if (v.empty()) return Fail("--input: expected a script file");
            o.inputFile = v;
        } else if (name == "--screenshot") {
            if (v.empty()) return Fail("--screenshot: expected a PNG file");
            o.screenshot = v;
        } else if (name == "--screenshot-at") {
            double s = 0;
            // Zero is allowed and makes the picture due on the first frame.
            if (!Seconds(name, v, s, true)) return false;
            o.screenshotAt = s;
        } else if (name == "--state") {
            if (v.empty()) return Fail("--state: expected a JSON file");
            o.state = v;
        } else if (name == "--record") {
            if (v.empty()) return Fail("--record: expected a script file to write");
            o.record = v;
        }
        return true;
    }

    // Needs every option read first, since --step may follow --seconds. The order inside matters
    // too: the frame count is bounded before FrameLimit rounds it to a long long, which a tiny
    // step could otherwise overflow.
    bool Check() {
        // FrameLimit would otherwise take the frames and silently ignore the seconds.
        if (o.seconds && o.frames) return Fail("--seconds and --frames: give one of them, not both");
        if (o.screenshotAt && o.screenshot.empty()) return Fail("--screenshot-at: needs --screenshot FILE");
        // The pilot is the exception because it produces device events of its own, which can be
        // recorded without a window.
        if (!o.record.empty() && o.headless && !o.pilot)
            return Fail("--record: records a window's devices; a headless run has none");
        if (o.pilot && o.bot) return Fail("--pilot and --bot: one of them plays, not both");
        if (o.pilot && !o.inputFile.empty()) return Fail("--pilot: plays through the devices itself; not with --input");
        if (!o.record.empty() && !o.inputFile.empty() && o.record == o.inputFile)
            return Fail("--record: would overwrite the --input script " + Quoted(o.inputFile));
        if (o.seconds && *o.seconds / o.step > static_cast<double>(kMaxFrames))
            return Fail("--seconds: " + std::to_string(*o.seconds) + " s at a step of " + std::to_string(o.step) +
                        " s is more than " + std::to_string(kMaxFrames) + " frames");
        if (auto limit = o.FrameLimit(); limit && o.screenshotAt) {
            // The end is counted in whole frames, not taken from --seconds: 1 second at a step of
            // 0.3 gives 3 frames and ends at 0.9, so a picture at 0.95 is refused.
            double end = static_cast<double>(*limit) * o.step;
            if (*o.screenshotAt > end + 1e-9)
                return Fail("--screenshot-at: " + std::to_string(*o.screenshotAt) +
                            " s is after the end of the run (" + std::to_string(end) + " s)");
        }
        return true;
    }
};

// Flags take no value and valued options require one; the parser decides by set membership, so a
// name belongs in just one of the two.
const std::set<std::string> kFlags = {"--headless", "--bot", "--pilot", "--version", "--help"};
const std::set<std::string> kValued = {"--scene",      "--seconds",       "--frames",        "--step",
                                       "--seed",       "--data-dir",      "--remote-config", "--input",
                                       "--screenshot", "--screenshot-at", "--state",      "--record"};
}  // namespace

// Rounds because the float step is slightly off: 10 s at 1/60 divides to just under 600, which
// truncation would make 599. A time shorter than half a step still gives one frame. Empty means
// the run has no bound.
std::optional<long long> RunOptions::FrameLimit() const {
    if (frames) return *frames;
    if (seconds) return std::max(1LL, std::llround(*seconds / step));
    return std::nullopt;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    Parser p{result.options, {}, {}};
    for (size_t i = 0; i < args.size() && p.error.empty(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign, so the value may contain more of them. inlineValue
        // tells "--bot=" from "--bot", which an empty value alone could not.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Done before the duplicate test, so -h together with --help counts as given twice.
        if (arg == "-h") arg = "--help";
        if (!kFlags.count(arg) && !kValued.count(arg)) {
            p.Fail(arg.rfind("-", 0) == 0 ? "unknown option " + Quoted(arg)
                                          : "unexpected argument " + Quoted(arg));
            break;
        }
        if (!p.seen.insert(arg).second) {
            p.Fail(arg + ": given more than once");
            break;
        }
        if (kFlags.count(arg)) {
            if (inlineValue) {
                p.Fail(arg + ": takes no value");
                break;
            }
            if (arg == "--headless") result.options.headless = true;
            if (arg == "--bot") result.options.bot = true;
            if (arg == "--pilot") result.options.pilot = true;
            if (arg == "--version") result.options.version = true;
            if (arg == "--help") result.options.help = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                p.Fail(arg + ": missing its value");
                break;
            }
            // The next argument is taken as it stands, so the -1 in "--seconds -1" reaches the
            // range check instead of being read as an unknown option.
            value = args[++i];
        }
        p.Value(arg, value);
    }
    if (p.error.empty()) p.Check();
    result.error = p.error;
    return result;
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// The defaults quoted for --step and --seed repeat the initial values in RunOptions, and the
// option list repeats kFlags and kValued; nothing ties them together, so change them together.
std::string UsageText() {
    return R"(usage: robocity [--headless] [--scene INDEX|NAME] [--seconds S | --frames N] [--step SECONDS] [--seed N]
                [--data-dir DIR] [--remote-config URL] [--input FILE] [--bot | --pilot]
                [--screenshot FILE [--screenshot-at SECONDS]] [--state FILE] [--record FILE] [--version] [--help]

  --headless            run without a window or an audio device (also when there is no display)
  --scene INDEX|NAME    after the start scene's start-up, load this scene instead of the splash chain
  --seconds S           run S / step frames, whatever the time scale
  --frames N            run N frames
  --step SECONDS        the frame step (default 1/60 s; the window runs real frames unless it is given)
  --seed N              the seed of the run's random generator (default 1)
  --data-dir DIR        where prefs.sqlite, analytics.jsonl and log.txt live
                        (default $XDG_DATA_HOME/robocity)
  --remote-config URL   the remote-configuration server (default $ROBOCITY_REMOTE_CONFIG_URL, else none)
  --input FILE          a JSON-lines script of timed input: press, release, axis, key, click, call, load
                        (and the device lines --record writes)
  --bot                 an autopilot that plays through the named controls
  --pilot               plays one city session through the devices only (a controller, keys, the mouse on
                        the buttons), for --record: the forms, the first quest and a police chase
  --screenshot FILE     write a PNG of a frame (also without a display)
  --screenshot-at S     the time of that frame (default: the last frame)
  --state FILE          write a JSON snapshot of the scene at the end
  --record FILE         write what the window's devices do as an input script; the session runs on fixed
                        steps paced to the clock, so a headless run of the script replays it frame for frame
  --version             print the version and leave
  --help                print this text and leave

Without --seconds or --frames, a window runs until it is closed and a headless run until the game quits
or it is interrupted (Ctrl-C). Exit codes: 0 done, 1 the run could not start, 2 a wrong command line or script.
)";
}
