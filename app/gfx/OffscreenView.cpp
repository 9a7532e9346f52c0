// The offscreen target: Mesa's surfaceless EGL platform gives an OpenGL 3.3
// core context without any display; the frame is drawn into a framebuffer
// object of the screen's size and read back for the screenshot.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <chrono>
#include <cstdlib>

#include "app/gfx/FrameRenderer.h"
#include "app/gfx/Gl.h"
#include "app/gfx/Screenshot.h"
#include "app/gfx/View.h"

namespace {
class OffscreenView : public View {
public:
    OffscreenView(int width, int height) : width_(width), height_(height) {}

    ~OffscreenView() override {
        if (context_ != EGL_NO_CONTEXT) {
            renderer_.reset();
            if (framebuffer_) {
                glDeleteFramebuffers(1, &framebuffer_);
                glDeleteRenderbuffers(2, buffers_);
            }
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
        }
        // The display stays initialised: it is the process's one surfaceless display, and
        // terminating it unloads Mesa's driver while the driver still holds a few allocations.
    }

    bool Open(std::string& error) {
        // The offscreen target draws a frame or two a run, so Mesa's software rasteriser may work on
        // the calling thread: no worker threads of it are left for the leak check at exit to trip over.
        setenv("LP_NUM_THREADS", "0", 0);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return Fail(error, "EGL has no eglGetPlatformDisplayEXT");
        display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
            return Fail(error, "no surfaceless EGL display (is Mesa's libegl-mesa0 installed?)");
        if (!eglBindAPI(EGL_OPENGL_API)) return Fail(error, "EGL has no desktop OpenGL");
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                            3,
                                            EGL_CONTEXT_MINOR_VERSION,
                                            3,
                                            EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                            EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
        if (context_ == EGL_NO_CONTEXT) return Fail(error, "no OpenGL 3.3 core context from EGL");
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            return Fail(error, "cannot make the EGL context current");

        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return Fail(error, "the offscreen framebuffer is incomplete");
        renderer_ = FrameRenderer::Create(error);
        return renderer_ != nullptr;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool DrawsEveryFrame() const override { return false; }

    bool Draw(World& world, const std::string* screenshotPath, std::string& error) override {
        auto start = std::chrono::steady_clock::now();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        renderer_->Draw(world, width_, height_);
        glFinish();
        stats_ = renderer_->Stats();
        stats_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!screenshotPath) return true;
        return WritePng(*screenshotPath, width_, height_, ReadPixels(width_, height_), error);
    }

    DrawStats LastDrawStats() const override { return stats_; }

private:
    static bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }

    int width_, height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {0, 0};
    std::unique_ptr<FrameRenderer> renderer_;
    DrawStats stats_;
};
}  // namespace

std::unique_ptr<View> OpenOffscreenView(int width, int height, std::string& error) {
    auto view = std::make_unique<OffscreenView>(width, height);
    if (!view->Open(error)) return nullptr;
    return view;
}
