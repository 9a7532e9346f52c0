// Writing the pixels of the bound framebuffer to a PNG file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The RGBA pixels of the bound framebuffer, top row first.
std::vector<uint8_t> ReadPixels(int width, int height);

// Writes RGBA pixels (top row first) as a PNG; false and `error` when it cannot.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);
