#include "app/gfx/Screenshot.h"

#include <algorithm>

#include <stb_image_write.h>

#include "app/gfx/Gl.h"

std::vector<uint8_t> ReadPixels(int width, int height) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's rows run bottom to top; a PNG's top to bottom.
    std::vector<uint8_t> out(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, out.data() + y * row);
    for (size_t i = 3; i < out.size(); i += 4)
        out[i] = 255;  // the frame is opaque, whatever blending left in alpha
    return out;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "--screenshot: cannot write " + path;
        return false;
    }
    return true;
}
