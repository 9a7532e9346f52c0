/*
 * Runs the game's window behind the View interface, tying an SDL window and its OpenGL context to
 * the frame renderer, the ImGui overlays and an optional sound output. PumpEvents turns SDL's
 * queue into game input, and Draw renders the world, lays the overlays over it, swaps the buffers
 * and then feeds the sound. Both share the drawable size, which is refreshed at each pump and also
 * passed to Screen. Open has to succeed before events are pumped or frames drawn, because those
 * steps use the window and the devices without checking them.
 */
#include "app/window/WindowView.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>

#include "app/debug/Overlays.h"
#include "app/gfx/FrameRenderer.h"
#include "app/gfx/Gl.h"
#include "app/gfx/Screenshot.h"
#include "app/window/AudioOutput.h"
#include "app/window/SdlDevices.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"

namespace {
class WindowView : public View {
public:
    // The order matters: the ImGui backend and the renderer are released while the OpenGL context
    // still exists, then the context goes, then its window. Left to the members' own destructors,
    // the renderer would outlive the context. The checks let this also clean up after an Open that
    // stopped halfway.
    ~WindowView() override {
        audio_.reset();
        devices_.reset();
        if (imgui_) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        renderer_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const WindowSettings& s, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error);
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ =
            SDL_CreateWindow("robocity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail(error);
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail(error);
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(1);
        renderer_ = FrameRenderer::Create(error);
        if (!renderer_) return false;

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
        ImGui::StyleColorsDark();
        ImGui_ImplSDL2_InitForOpenGL(window_, context_);
        ImGui_ImplOpenGL3_Init("#version 330");
        // Set only once both backends are up, so the destructor never shuts down a backend that
        // was not started.
        imgui_ = true;

        devices_ = std::make_unique<SdlDevices>();
        if (s.audio) {
            // A sound device that fails to open is only logged. Open still succeeds, and the
            // object stays in place for Draw to pump.
            audio_ = std::make_unique<AudioOutput>();
            if (!audio_->Ok())
                Debug::LogWarning("No sound device (" + audio_->Error() + "); the game plays silent");
        }
        // Gives Width, Height and Screen real values before the first pump.
        UpdateSize();
        return true;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool DrawsEveryFrame() const override { return true; }
    ControlMapper* Mapper() override { return &devices_->Mapper(); }
    bool RecordDevices(std::function<void(const DeviceEvent&)> sink) override {
        devices_->SetSink(std::move(sink));
        return true;
    }

    // The events join SDL's own queue, so the next PumpEvents handles them like live input,
    // overlay filter included. The first one that cannot be converted or queued ends the call with
    // false, and those before it stay queued.
    bool Feed(const std::vector<DeviceEvent>& events) override {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        // Drawable pixels per window point: 2560 pixels over 1280 points give 2. A window of zero
        // width falls back to 1 instead of dividing by zero.
        const float scale = windowW > 0 ? static_cast<float>(width_) / windowW : 1.0f;
        for (const DeviceEvent& d : events) {
            SDL_Event e;
            if (!SdlDevices::ToSdlEvent(d, windowH, scale, e) || SDL_PushEvent(&e) < 0) return false;
        }
        return true;
    }

    // Returns false once a quit event has been seen, though the rest of the queue is still handled
    // and the cursor still updated.
    bool PumpEvents(World& world) override {
        // Comes first because the scale below is computed from width_.
        UpdateSize();
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        float scale = windowW > 0 ? static_cast<float>(width_) / windowW : 1.0f;
        ImGuiIO& io = ImGui::GetIO();
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_QUIT) open = false;
            // Only presses, wheel turns and key downs can be withheld. Releases always reach the
            // devices, so a control held while an overlay takes over the input can still be let
            // go.
            bool mouseEvent = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEWHEEL;
            bool keyEvent = e.type == SDL_KEYDOWN;
            // The overlays keep the clicks and typing meant for them.
            if ((mouseEvent && io.WantCaptureMouse) || (keyEvent && io.WantTextInput)) continue;
            devices_->Handle(world, e, windowH, scale);
        }
        devices_->EndEvents(world);
        ControlMapper& mapper = devices_->Mapper();
        if (mapper.TakeOverlayToggle("help")) overlays_.showHelp = !overlays_.showHelp;
        if (mapper.TakeOverlayToggle("debug")) overlays_.showDebug = !overlays_.showDebug;
        Vector2 pick;
        // TakePick is asked first, so a click made while the debug overlay is hidden is used up
        // rather than picking something when the overlay opens later.
        if (devices_->TakePick(pick) && overlays_.showDebug) overlays_.Pick(world, pick);
        ApplyCursor();
        return open;
    }

    // The result and `error` concern the screenshot alone; the frame is shown even when writing it
    // fails.
    bool Draw(World& world, const std::string* screenshotPath, std::string& error) override {
        auto now = std::chrono::steady_clock::now();
        Measure(now);
        SDL_GL_MakeCurrent(window_, context_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer_->Draw(world, width_, height_);
        bool ok = true;
        // Read before the overlays are drawn, which keeps them out of the picture, and before the
        // swap, after which the back buffer's contents are undefined.
        if (screenshotPath)
            ok = WritePng(*screenshotPath, width_, height_, ReadPixels(width_, height_), error);

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        overlays_.Build(world, stats_);
        ImGui::Render();
        glViewport(0, 0, width_, height_);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_);
        if (audio_) audio_->Pump(world);
        return ok;
    }

private:
    static bool Fail(std::string& error) {
        error = SDL_GetError();
        return false;
    }

    // Takes the size in drawable pixels, not window points; on a high-density display the two
    // differ.
    void UpdateSize() {
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
        Screen::SetSize(static_cast<float>(width_), static_cast<float>(height_));
    }

    // The game asks for a locked, hidden cursor in play and a free one in menus.
    void ApplyCursor() {
        InputSystem& input = InputSystem::Current();
        SDL_SetRelativeMouseMode(input.cursorLockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(input.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }

    // The first call has no earlier frame to measure from, so it leaves frameMilliseconds alone.
    // The frame rate is averaged over at least one second and keeps its last value in between: 61
    // frames in 1.02 seconds give about 59.8.
    void Measure(std::chrono::steady_clock::time_point now) {
        if (lastFrame_.time_since_epoch().count() != 0)
            stats_.frameMilliseconds = std::chrono::duration<double, std::milli>(now - lastFrame_).count();
        lastFrame_ = now;
        ++framesThisSecond_;
        double since = std::chrono::duration<double>(now - secondStart_).count();
        if (since >= 1.0) {
            stats_.framesPerSecond = framesThisSecond_ / since;
            framesThisSecond_ = 0;
            secondStart_ = now;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool imgui_ = false;
    int width_ = 0, height_ = 0;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<SdlDevices> devices_;
    std::unique_ptr<AudioOutput> audio_;
    Overlays overlays_;
    FrameStats stats_;
    std::chrono::steady_clock::time_point lastFrame_{}, secondStart_ = std::chrono::steady_clock::now();
    int framesThisSecond_ = 0;
};
}  // namespace

// When Open fails, the view's destructor releases whatever had already been created.
std::unique_ptr<View> OpenWindowView(const WindowSettings& settings, std::string& error) {
    auto view = std::make_unique<WindowView>();
    if (!view->Open(settings, error)) return nullptr;
    return view;
}
