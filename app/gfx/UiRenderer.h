// Draws the UI from the UI module's draw list, back to front, in screen pixels:
// images as coloured rectangles cut to their fill (horizontal, vertical,
// radial), texts in a small built-in bitmap font at their size and alignment.
// Canvas-group alpha is already in each item's colour.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/gfx/GpuMeshes.h"
#include "app/gfx/Shader.h"

class World;
struct Rect;
class Image;
class Text;

class UiRenderer {
public:
    explicit UiRenderer(std::string& error);
    bool Valid() const { return shader_ && shader_->Valid(); }

    // The canvases whose sortingOrder lies in [fromOrder, toOrder).
    void Draw(World& world, int width, int height, int fromOrder, int toOrder);

    // Adds a text's quads to `out`, wrapped to and laid out in `rect` (screen pixels, y up).
    static void AddText(ColorTriangles& out, const std::string& text, int fontSize, int alignment,
                        const Rect& rect, Color color);
    // A text with an outline in the opposite shade, so it reads on any background.
    static void AddOutlinedText(ColorTriangles& out, const Text& text, const Rect& rect, Color color);
    // The lines of a text broken at spaces so each fits `width` font units
    // (a word longer than the width keeps a line of its own), and at line breaks.
    static std::vector<std::string> WrapText(const std::string& text, float width);

private:
    std::unique_ptr<Shader> shader_;
    std::unique_ptr<ColorTriangles> triangles_;
};
