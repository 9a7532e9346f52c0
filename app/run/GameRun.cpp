#include "app/run/GameRun.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/bot/Bot.h"
#include "app/devices/ControlMapper.h"
#include "app/gfx/View.h"
#include "app/pilot/Pilot.h"
#include "app/run/LogFile.h"
#include "app/run/RunStats.h"
#include "app/run/SessionLog.h"
#include "app/run/StartChain.h"
#include "app/run/StateSnapshot.h"
#include "app/script/DeviceRecorder.h"
#include "app/script/ScriptPlayer.h"
#include "app/window/WindowView.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"

namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr double kTimeEpsilon = 1e-6;
constexpr float kLongestRealFrame = 0.1f;  // a stalled window frame does not become a leap in game time

std::atomic<bool> interrupted{false};

void OnInterrupt(int) {
    interrupted = true;
    std::signal(SIGINT, SIG_DFL);  // a second Ctrl-C ends it at once
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// A build index or a registered scene name; -1 when neither.
int ResolveScene(const World& world, const std::string& scene) {
    int index = 0;
    auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec == std::errc() && ptr == scene.data() + scene.size()) return world.HasScene(index) ? index : -1;
    return world.SceneIndexOf(scene);
}

// Why a file the run will write at its end cannot be written there, or "".
std::string CannotWrite(const std::string& option, const std::string& path) {
    if (path.empty()) return "";
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return option + ": no directory " + dir.string() + " for " + path;
    if (std::filesystem::is_directory(path, ec)) return option + ": " + path + " is a directory";
    return "";
}

// A script fault in the middle of a run: the run stops here and the process
// ends without the quit-time save, so the preference store keeps what it held.
[[noreturn]] void LeaveWithoutSaving(std::ostream& err, const std::string& message) {
    err << "robocity: " << message << std::endl;
    std::fflush(nullptr);
    std::_Exit(kExitUsage);
}

// Poses are written only when a frame is drawn. Before the snapshot every
// animator's pose is written (hidden ones too, as their last drawn frame left
// them), so a drawn run and a headless one of the same input leave the same state.
void WriteEveryPose(World& world) {
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive()) continue;
        for (const auto& c : o->Components())
            if (auto* animator = dynamic_cast<Animator*>(c.get()); animator && animator->IsAlive()) animator->ApplyPose();
    }
}

std::string Fixed(double v, int digits) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(digits) << v;
    return s.str();
}

class Run {
public:
    Run(const RunOptions& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    int Execute(const SceneRegistrar& registerScenes) {
        world_ = std::make_unique<World>(o_.step, o_.seed);
        if (registerScenes) registerScenes();
        if (!world_->HasScene(0))
            return Fail(kExitCannotStart, "no start scene (build index 0) is registered");
        int target = -1;
        if (!o_.scene.empty()) {
            target = ResolveScene(*world_, o_.scene);
            if (target < 0)
                return Fail(kExitUsage, "--scene: no scene with build index or name '" + o_.scene + "'");
        }
        for (auto [option, path] : {std::pair{"--state", o_.state}, std::pair{"--screenshot", o_.screenshot},
                                    std::pair{"--record", o_.record}})
            if (std::string error = CannotWrite(option, path); !error.empty()) return Fail(kExitUsage, error);
        if (!o_.inputFile.empty()) {
            InputScript script = ReadInputScript(o_.inputFile);
            if (!script) return Fail(kExitUsage, script.error);
            script_.emplace(std::move(script));
            if (std::string error = script_->Check(*world_); !error.empty()) return Fail(kExitUsage, error);
        }
        if (int code = OpenView(); code != kExitDone) return code;
        if (script_ && view_ && view_->Mapper()) script_->UseMapper(*view_->Mapper());
        if (int code = OpenRecorder(); code != kExitDone) return code;

        // From here on the data directory is in use.
        ServiceOptions services;
        services.dataDirectory =
            o_.dataDir.empty() ? Services::DefaultDataDirectory() : std::filesystem::path(o_.dataDir);
        services.remoteConfigUrl = Services::RemoteConfigUrl(o_.remoteConfig);
        std::error_code ec;
        std::filesystem::create_directories(services.dataDirectory, ec);
        logFile_ = std::make_unique<LogFile>(services.dataDirectory / "log.txt");
        scope_ = std::make_unique<ServiceScope>(services);
        if (o_.bot) bot_ = std::make_unique<Bot>(o_.seed);
        if (o_.pilot) pilot_ = std::make_unique<Pilot>();

        // Each load is a line of log.txt, so a run's way through the scenes reads from it.
        world_->sceneLoaded.Subscribe([this] {
            Debug::Log("Loaded scene " + std::to_string(world_->activeSceneIndex) + " (" +
                       world_->activeSceneName + ")");
        });
        auto wallStart = std::chrono::steady_clock::now();
        {
            StartChain chain(*world_, target);
            if (int code = Loop(); code != kExitDone) return code;
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!Finish()) return kExitCannotStart;
        if (recorder_) ReportRecording();
        out_ << "robocity: scene " << world_->activeSceneName << " (" << world_->activeSceneIndex << "), "
             << Time::frameCount() << " frames, " << Fixed(Time::timeAsDouble(), 2) << " game s, "
             << Fixed(wall, 2) << " wall s" << std::endl;
        return kExitDone;
    }

    ~Run() {
        // The scenes go before the log file and the services they may still use; the store saves last.
        view_.reset();
        world_.reset();
        logFile_.reset();
        scope_.reset();
        if (consoleSink_) Console::RemoveSink(consoleSink_);
        Console::SetEcho(true);  // as it was before the run, for a program that runs more than one
    }

private:
    int Fail(int code, const std::string& message) {
        err_ << "robocity: " << message << "\n";
        if (code == kExitUsage) err_ << "Try 'robocity --help'.\n";
        return code;
    }

    int OpenRecorder() {
        if (o_.record.empty()) return kExitDone;
        std::string error;
        recorder_ = DeviceRecorder::Open(o_.record, error);
        if (!recorder_) return Fail(kExitCannotStart, error);
        DeviceRecorder* recorder = recorder_.get();
        // Without a window the pilot's hands are the only devices, and it writes them itself.
        if ((!view_ || !view_->RecordDevices([recorder](const DeviceEvent& e) { recorder->Write(e); })) && !o_.pilot)
            return Fail(kExitCannotStart, "--record: no window opened, so there are no devices to record");
        return kExitDone;
    }

    // How to replay what was recorded: the same start, seed, step and frames, headless.
    void ReportRecording() {
        std::ostringstream replay;
        replay << "robocity --headless";
        if (!o_.scene.empty()) replay << " --scene " << o_.scene;
        replay << " --seed " << o_.seed << " --step " << std::setprecision(9) << o_.step << " --frames "
               << Time::frameCount() << (o_.bot ? " --bot" : "") << " --data-dir NEW_DIR --input " << o_.record;
        out_ << "robocity: recorded " << recorder_->Count() << " device events to " << o_.record
             << (recorder_->Failed() ? " (writing failed part way)" : "") << "; replay: " << replay.str()
             << std::endl;
    }

    int OpenView() {
        bool headless = o_.headless;
        if (!headless && !HasDisplay()) {
            err_ << "robocity: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n";
            headless = true;
        }
        std::string error;
        if (!headless) {
            view_ = OpenWindowView(WindowSettings{kDefaultWidth, kDefaultHeight, true}, error);
            if (!view_) {
                err_ << "robocity: cannot open a window (" << error << "); running headless\n";
                headless = true;
            }
        }
        if (headless && !o_.screenshot.empty()) {
            view_ = OpenOffscreenView(kDefaultWidth, kDefaultHeight, error);
            if (!view_)
                return Fail(kExitCannotStart, "--screenshot: cannot render without a display: " + error);
        }
        // A recorded session steps fixed frames (paced to the clock) so its replay meets the same frames.
        realTime_ = view_ && view_->DrawsEveryFrame() && !o_.stepGiven && o_.record.empty();
        paced_ = view_ && view_->DrawsEveryFrame() && !o_.record.empty();
        // Only a window has a sound device: a headless run's sounds are silent clips of their lengths.
        world_->GetModule<AudioSystem>().heard = !headless;
        int w = view_ ? view_->Width() : kDefaultWidth, h = view_ ? view_->Height() : kDefaultHeight;
        Screen::SetSize(static_cast<float>(w), static_cast<float>(h));
        // The console's lines all go to log.txt; warnings and errors show here too.
        Console::SetEcho(false);
        consoleSink_ = Console::AddSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) err_ << line << "\n";
        });
        return kExitDone;
    }

    bool Ended(long long frames) const {
        if (interrupted) return true;
        if (realTime_ && o_.seconds) return Time::unscaledTimeAsDouble() + kTimeEpsilon >= *o_.seconds;
        if (auto limit = o_.FrameLimit()) return frames >= *limit;
        return false;
    }

    bool ScreenshotDue(bool last) const {
        if (o_.screenshot.empty() || screenshotTaken_) return false;
        if (!o_.screenshotAt) return last;
        return Time::unscaledTimeAsDouble() + kTimeEpsilon >= *o_.screenshotAt;
    }

    int Loop() {
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        if (!o_.FrameLimit() && !realTime_) err_ << "robocity: running until the game quits or Ctrl-C\n";
        long long frames = 0;
        auto last = std::chrono::steady_clock::now();
        const auto loopStart = last;
        while (!Ended(frames)) {
            double now = Time::unscaledTimeAsDouble();
            if (recorder_) recorder_->SetTime(now);
            if (pilot_) Steer();
            if (view_ && !view_->PumpEvents(*world_)) break;
            if (script_)
                if (std::string error = script_->RunDue(*world_, now); !error.empty())
                    LeaveWithoutSaving(err_, error);
            if (bot_) bot_->Tick(*world_, now);
            float step = o_.step;
            if (realTime_) {
                auto t = std::chrono::steady_clock::now();
                step = std::min(kLongestRealFrame, std::chrono::duration<float>(t - last).count());
                last = t;
            }
            world_->Frame(step);
            ++frames;
            stats_.AfterFrame(*world_, Time::unscaledTimeAsDouble());
            sessionLog_.AfterFrame(*world_, Time::unscaledTimeAsDouble());
            if (paced_)
                std::this_thread::sleep_until(
                    loopStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(Time::unscaledTimeAsDouble())));
            bool quit = Application::QuitRequested();
            bool lastFrame = quit || Ended(frames);
            bool capture = ScreenshotDue(lastFrame);
            if (view_ && (capture || view_->DrawsEveryFrame())) {
                std::string error;
                if (!view_->Draw(*world_, capture ? &o_.screenshot : nullptr, error)) {
                    err_ << "robocity: " << error << "\n";
                    return kExitCannotStart;
                }
                screenshotTaken_ = screenshotTaken_ || capture;
                if (capture && o_.afterScreenshot) o_.afterScreenshot(*world_, *view_);
            }
            if (int code = DrawBotMoment(); code != kExitDone) return code;
            if (PilotFinished()) break;
            if (quit) {
                Application::ClearQuitRequest();
                break;
            }
        }
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        return kExitDone;
    }

    // The pilot's hands for this frame: into the window's own devices, which apply and
    // record them; without a window, applied (and recorded) here the same way.
    void Steer() {
        std::vector<DeviceEvent> events = pilot_->Tick(*world_, Time::unscaledTimeAsDouble());
        if (view_ && view_->Mapper()) {
            if (!view_->Feed(events)) Debug::LogWarning("Pilot: the window did not take this frame's device events");
            return;
        }
        for (const DeviceEvent& e : events) {
            ApplyDeviceEvent(*world_, pilotMapper_, e);
            if (recorder_) recorder_->Write(e);
        }
    }

    // A played-out session ends a second later, once its last let-go has reached the game.
    bool PilotFinished() {
        if (!pilot_ || !pilot_->Done()) return false;
        const double now = Time::unscaledTimeAsDouble();
        if (pilotEnd_ < 0) pilotEnd_ = now + 1;
        return now >= pilotEnd_;
    }

    // With --bot and --screenshot FILE, each moment the bot marks is a picture beside FILE as
    // FILE's stem + "-" + the moment (out/demo-fight.png), so a headless run shows its way.
    int DrawBotMoment() {
        if (!bot_ || !view_ || o_.screenshot.empty()) return kExitDone;
        std::string moment = bot_->TakeMoment(Time::unscaledTimeAsDouble());
        if (moment.empty()) return kExitDone;
        std::filesystem::path shot(o_.screenshot);
        std::string path = (shot.parent_path() / (shot.stem().string() + "-" + moment + shot.extension().string())).string();
        std::string error;
        if (!view_->Draw(*world_, &path, error)) {
            err_ << "robocity: " << error << "\n";
            return kExitCannotStart;
        }
        Debug::Log("Bot: a picture of the " + moment + ": " + path);
        return kExitDone;
    }

    bool Finish() {
        if (!o_.screenshot.empty() && !screenshotTaken_) {
            // The run ended before the asked time (the window closed, the game quit): take the last frame.
            std::string error;
            if (!view_ || !view_->Draw(*world_, &o_.screenshot, error)) {
                err_ << "robocity: " << (view_ ? error : "--screenshot: nothing to draw with") << "\n";
                return false;
            }
        }
        if (!o_.state.empty()) {
            WriteEveryPose(*world_);
            std::string error;
            if (!WriteStateSnapshot(*world_, o_.state, error)) {
                err_ << "robocity: " << error << "\n";
                return false;
            }
        }
        return true;
    }

    const RunOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    int consoleSink_ = 0;
    std::unique_ptr<ServiceScope> scope_;
    std::unique_ptr<LogFile> logFile_;
    std::unique_ptr<World> world_;
    std::optional<ScriptPlayer> script_;
    std::unique_ptr<Bot> bot_;
    std::unique_ptr<Pilot> pilot_;
    ControlMapper pilotMapper_;
    double pilotEnd_ = -1;
    std::unique_ptr<View> view_;
    std::unique_ptr<DeviceRecorder> recorder_;
    RunStats stats_;
    SessionLog sessionLog_;
    bool realTime_ = false;
    bool paced_ = false;
    bool screenshotTaken_ = false;
};
}  // namespace

int RunGame(const RunOptions& options, const SceneRegistrar& registerScenes, std::ostream& out,
            std::ostream& err) {
    interrupted = false;
    Run run(options, out, err);
    return run.Execute(registerScenes);
}

int RobocityMain(int argc, char** argv, const SceneRegistrar& registerScenes) {
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed) {
        std::cerr << "robocity: " << parsed.error << "\nTry 'robocity --help'.\n";
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return kExitDone;
    }
    if (parsed.options.version) {
        std::cout << "robocity " << Application::version() << "\n";
        return kExitDone;
    }
    return RunGame(parsed.options, registerScenes, std::cout, std::cerr);
}
