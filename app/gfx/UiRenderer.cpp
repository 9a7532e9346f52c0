/*
 * Turns the UI's draw list into one batch of coloured triangles and draws it over the frame. Draw
 * empties the batch, lets the helpers below add triangles for texts, images and plain graphics in
 * list order, then sets the OpenGL state and a pixel projection. Since depth testing is off, what
 * is added later covers what came before, both between items and inside one picture. Coordinates
 * are screen pixels with y up, while the bitmap font runs y down, so text is flipped as it is laid
 * out. Draw needs a valid shader; the text functions do not.
 */
#include "app/gfx/UiRenderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "app/gfx/FlatShader.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

// The public-domain bitmap font, its functions static to this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {
constexpr float kFontBaseHeight = 12.0f;  // the bitmap font's line height at scale 1

ColorVertex V(float x, float y, Color c) {
    return {Vector3(x, y, 0), c};
}

void AddRect(ColorTriangles& out, const Rect& r, Color c) {
    out.Quad(V(r.x, r.y, c), V(r.x + r.width, r.y, c), V(r.x + r.width, r.y + r.height, c),
             V(r.x, r.y + r.height, c));
}

// The point where a ray from `origin` at `angle` (0 up, clockwise) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, Vector2 origin, float angle) {
    // Sine goes to x and cosine to y because the angle starts at up and turns clockwise: PI / 2
    // gives (1, 0), to the right.
    Vector2 dir(std::sin(angle), std::cos(angle));
    // The nearest side ahead of the ray wins. A direction within 1e-6 of parallel skips that pair
    // of sides, which matters for a half pie: it starts flat along the bottom edge, where a tiny
    // downward rounding error would otherwise give t = 0 and pull the first point back to the
    // origin.
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (r.x + r.width - origin.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.x - origin.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.y + r.height - origin.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.y - origin.y) / dir.y);
    return origin + dir * std::max(t, 0.0f);
}

// A pie of the rectangle: from `start` over `sweep` radians about `origin`, in steps.
void AddPie(ColorTriangles& out, const Rect& r, Vector2 origin, float start, float sweep, Color c) {
    // A chord between two edge points cuts across a corner of the rectangle, so steps stay within
    // about PI / 32 to keep that cut small. A half turn takes about 32 steps, and a tiny sweep
    // still gets one.
    int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (Mathf::PI / 32))));
    Vector2 prev = EdgePoint(r, origin, start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = EdgePoint(r, origin, start + sweep * static_cast<float>(i) / steps);
        out.Triangle(V(origin.x, origin.y, c), V(prev.x, prev.y, c), V(next.x, next.y, c));
        prev = next;
    }
}

// A crosshair: four ticks round an open centre and a dot, each on a dark
// backing one pixel wider, so it reads on sky, road and wall alike.
void AddReticle(ColorTriangles& out, const Rect& r, Color c) {
    const float cx = r.center().x, cy = r.center().y;
    // Sizes follow the shorter side: a 40 by 40 rectangle gives half 20, gap 6 and thick 2, so the
    // ticks run from 6 to 20 pixels off the centre.
    const float half = std::min(r.width, r.height) * 0.5f, gap = half * 0.3f, thick = std::max(2.0f, half * 0.1f);
    // The backing's alpha is tied to the colour's, so both fade together.
    const Color shade(0, 0, 0, c.a * 0.6f);
    auto bar = [&](float x, float y, float w, float h) {
        AddRect(out, {x - 1, y - 1, w + 2, h + 2}, shade);
        AddRect(out, {x, y, w, h}, c);
    };
    bar(cx - half, cy - thick * 0.5f, half - gap, thick);  // left
    bar(cx + gap, cy - thick * 0.5f, half - gap, thick);   // right
    bar(cx - thick * 0.5f, cy + gap, thick, half - gap);   // up
    bar(cx - thick * 0.5f, cy - half, thick, half - gap);  // down
    bar(cx - thick * 0.5f, cy - thick * 0.5f, thick, thick);
}

// A filled circle of `radius` about `centre`, as a fan.
void AddDisc(ColorTriangles& out, Vector2 centre, float radius, Color c) {
    constexpr int kSteps = 24;
    for (int i = 0; i < kSteps; ++i) {
        // Both ends of a slice come from its index, so neighbours share an edge and the last slice
        // closes on the first.
        float a = 2 * Mathf::PI * static_cast<float>(i) / kSteps, b = 2 * Mathf::PI * static_cast<float>(i + 1) / kSteps;
        out.Triangle(V(centre.x, centre.y, c), V(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), c),
                     V(centre.x + radius * std::cos(b), centre.y + radius * std::sin(b), c));
    }
}

// The sky button's pictures ("SkyDay", "SkyNight", "SkyRain", "SkyStorm"):
// a sun, a crescent moon, a cloud with rain, a cloud with a bolt, over the
// button's own colour. False for any other sprite.
bool AddSkyPicture(ColorTriangles& out, const std::string& sprite, const Rect& r, Color c) {
    const bool day = sprite == "SkyDay", night = sprite == "SkyNight", rain = sprite == "SkyRain",
               storm = sprite == "SkyStorm";
    // Nothing has been added yet when this returns false, so the caller can still draw the sprite
    // as an ordinary image.
    if (!day && !night && !rain && !storm) return false;
    AddRect(out, r, c);
    const Vector2 m = r.center();
    // Taking the shorter side keeps the picture whole on a long button: 100 by 60 gives u = 6, and
    // the sun's rays end at 24 of the 30 pixels available.
    const float u = std::min(r.width, r.height) / 10;  // a tenth of the picture
    const float a = c.a;
    if (day) {
        for (int i = 0; i < 8; ++i) {  // the rays, then the sun over them
            float t = Mathf::PI * 0.25f * static_cast<float>(i);
            // `side` is `d` turned a quarter and scaled to half a ray's width, so a ray is 0.8u
            // wide at any angle.
            Vector2 d(std::cos(t), std::sin(t)), side(-d.y * u * 0.4f, d.x * u * 0.4f);
            // Rays start at 2.6u and the sun's disc ends at 2.2u, which leaves a ring of the
            // button's colour between them.
            Vector2 from = m + d * (u * 2.6f), to = m + d * (u * 4.0f);
            Color ray(1, 0.85f, 0.2f, a);
            out.Quad(V(from.x - side.x, from.y - side.y, ray), V(from.x + side.x, from.y + side.y, ray),
                     V(to.x + side.x, to.y + side.y, ray), V(to.x - side.x, to.y - side.y, ray));
        }
        AddDisc(out, m, u * 2.2f, Color(1, 0.9f, 0.3f, a));
        return true;
    }
    if (night) {
        AddDisc(out, m, u * 3, Color(0.95f, 0.95f, 0.8f, a));
        // It is painted in the button's own colour, so it must come after both the background and
        // the moon. Its offset is up and to the right, which leaves the lit edge at the lower
        // left.
        AddDisc(out, m + Vector2(u * 1.4f, u * 0.9f), u * 2.6f, c);  // the shadow that leaves a crescent
        return true;
    }
    Color cloud = rain ? Color(0.85f, 0.88f, 0.92f, a) : Color(0.55f, 0.58f, 0.65f, a);
    // The cloud sits above the middle to leave room below: its base comes to 0.8u under the
    // centre, and the rain starts at 1.6u under it.
    Vector2 cm = m + Vector2(0, u * 1.2f);
    AddDisc(out, cm + Vector2(-u * 1.8f, -u * 0.4f), u * 1.6f, cloud);
    AddDisc(out, cm + Vector2(u * 1.8f, -u * 0.4f), u * 1.6f, cloud);
    AddDisc(out, cm + Vector2(0, u * 0.5f), u * 2.2f, cloud);
    // Fills the hollow between the two side discs and gives the cloud a flat base level with their
    // lowest points.
    AddRect(out, {cm.x - u * 1.8f, cm.y - u * 2.0f, u * 3.6f, u * 1.6f}, cloud);
    if (rain) {
        Color drop(0.35f, 0.65f, 1, a);
        for (float x : {-2.0f, 0.0f, 2.0f}) AddRect(out, {m.x + x * u - u * 0.3f, m.y - u * 3.8f, u * 0.6f, u * 2.2f}, drop);
    } else {
        Color bolt(1, 0.85f, 0.1f, a);
        out.Triangle(V(m.x + u * 0.6f, m.y - u * 0.6f, bolt), V(m.x - u * 1.4f, m.y - u * 2.6f, bolt),
                     V(m.x + u * 0.4f, m.y - u * 2.4f, bolt));
        out.Triangle(V(m.x - u * 0.4f, m.y - u * 2.2f, bolt), V(m.x + u * 1.2f, m.y - u * 2.4f, bolt),
                     V(m.x - u * 0.8f, m.y - u * 4.4f, bolt));
    }
    return true;
}

// The crosshair and the sky pictures are recognised by sprite name first and ignore the image's
// fill settings.
void AddImage(ColorTriangles& out, const Image& image, const Rect& r, Color c) {
    if (image.sprite == "Crosshair") {
        AddReticle(out, r, c);
        return;
    }
    if (AddSkyPicture(out, image.sprite, r, c)) return;
    float fill = image.fillAmount();
    if (image.type != ImageType::Filled || fill >= 1) {
        AddRect(out, r, c);
        return;
    }
    // An empty image must stop here, because AddPie adds at least one triangle even for a zero
    // sweep.
    if (fill <= 0) return;
    // The sign of the sweep sets the direction in which a pie opens.
    float turn = image.fillClockwise ? 1.0f : -1.0f;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            AddRect(out, {r.x, r.y, r.width * fill, r.height}, c);
            break;
        case FillMethod::Vertical:
            // With y up this grows from the bottom edge, as the horizontal fill grows from the
            // left.
            AddRect(out, {r.x, r.y, r.width, r.height * fill}, c);
            break;
        case FillMethod::Radial90:
            AddPie(out, r, r.min(), 0, turn * fill * Mathf::PI * 0.5f, c);
            break;
        case FillMethod::Radial180:
            // The pie stands on the middle of the bottom edge. Clockwise it opens from the left,
            // and at half fill its edge points straight up: -90 + 0.5 * 180 = 0 degrees.
            AddPie(out, r, {r.center().x, r.y}, -turn * Mathf::PI * 0.5f, turn * fill * Mathf::PI, c);
            break;
        case FillMethod::Radial360:
            AddPie(out, r, r.center(), 0, turn * fill * 2 * Mathf::PI, c);
            break;
    }
}
}  // namespace

void UiRenderer::AddOutlinedText(ColorTriangles& out, const Text& text, const Rect& rect, Color color) {
    // An outline in the opposite shade, drawn first round the letters: every
    // text reads on any background (white pavement, pale road, grass).
    float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // Yellow (1, 1, 0) weighs 0.89 and gets a dark outline; pure blue weighs 0.11 and gets a light
    // one.
    Color outline = luminance > 0.5f ? Color(0, 0, 0, color.a * 0.75f) : Color(1, 1, 1, color.a * 0.75f);
    // The outline widens with the text and is at least one pixel: size 16 gives 1, size 40 gives
    // 3.
    float o = std::max(1.0f, std::round(static_cast<float>(text.fontSize) / 16.0f));
    int alignment = static_cast<int>(text.alignment);
    // The shifted copies keep the rectangle's width, so they wrap at the same words as the text
    // they surround.
    for (Vector2 d : {Vector2(-o, 0), Vector2(o, 0), Vector2(0, -o), Vector2(0, o)})
        AddText(out, text.text, text.fontSize, alignment, {rect.x + d.x, rect.y + d.y, rect.width, rect.height},
                outline);
    AddText(out, text.text, text.fontSize, alignment, rect, color);
}

// The batch is made only when the shader is valid. Draw uses both without a check, so callers must
// look at Valid() first.
UiRenderer::UiRenderer(std::string& error) {
    shader_ = std::make_unique<Shader>(flatshader::kVertex, flatshader::kFragment, error);
    if (shader_->Valid()) triangles_ = std::make_unique<ColorTriangles>();
}

void UiRenderer::AddText(ColorTriangles& out, const std::string& text, int fontSize, int alignment,
                         const Rect& rect, Color color) {
    if (text.empty()) return;
    // The floor of 1 keeps the scale above zero, as the width is divided by it. Size 24 gives
    // scale 2, so a 300 pixel rectangle wraps at 150 font units.
    float scale = std::max(fontSize, 1) / kFontBaseHeight;
    std::vector<std::string> lines = WrapText(text, rect.width / scale);
    float lineHeight = kFontBaseHeight * scale;
    float h = lineHeight * static_cast<float>(lines.size());
    // An alignment of 5 gives column 2 and row 1: the right edge, middle height.
    int column = alignment % 3,
        row = alignment / 3;  // TextAnchor order: upper, middle, lower; left, centre, right
    // This is the upper edge of the first line. For y 100, height 60 and two lines of 12, the
    // middle row gives 160 - 18 = 142. Text taller than the rectangle is not clipped.
    float top = rect.y + rect.height - (row == 0 ? 0 : row == 1 ? (rect.height - h) * 0.5f : rect.height - h);
    // Must match the vertex layout stb_easy_font writes: three floats and four colour bytes. The
    // bytes are ignored in favour of `color`.
    struct FontVertex {
        float x, y, z;
        unsigned char rgba[4];
    };
    std::vector<char> buffer;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The font functions take a writable, zero-terminated char pointer, hence the copy.
        std::vector<char> chars(lines[i].begin(), lines[i].end());
        chars.push_back(0);
        buffer.assign(std::max<size_t>(chars.size() * 270 * 4, 1024),
                      0);  // the font's worst case a character
        int quads =
            stb_easy_font_print(0, 0, chars.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
        float w = static_cast<float>(stb_easy_font_width(chars.data())) * scale;
        // Measured for each line, so a short line is centred or set right on its own.
        float left = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - w) * 0.5f : rect.width - w);
        float lineTop = top - lineHeight * static_cast<float>(i);
        const auto* v = reinterpret_cast<const FontVertex*>(buffer.data());
        for (int q = 0; q < quads; ++q, v += 4) {
            auto at = [&](const FontVertex& f) {
                return V(left + f.x * scale, lineTop - f.y * scale, color);
            };
            out.Quad(at(v[0]), at(v[1]), at(v[2]), at(v[3]));
        }
    }
}

std::vector<std::string> UiRenderer::WrapText(const std::string& text, float width) {
    auto measure = [](const std::string& s) {
        std::vector<char> chars(s.begin(), s.end());
        chars.push_back(0);
        return static_cast<float>(stb_easy_font_width(chars.data()));
    };
    std::vector<std::string> lines;
    size_t start = 0;
    // The `<=` lets an empty text, or one ending in a line break, still give an empty last line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            std::string word =
                paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
            std::string joined = line.empty() ? word : line + " " + word;
            // The check for an empty line lets an overlong word in alone instead of pushing a
            // blank line before it.
            if (!line.empty() && measure(joined) > width) {
                lines.push_back(line);  // a word that does not fit starts the next line
                line = word;
            } else {
                line = joined;
            }
            // Leaving here is needed: npos + 1 wraps round to 0 and would start the paragraph
            // again.
            if (space == std::string::npos) break;
            pos = space + 1;
        }
        // Pushed even when empty, so a blank line in the text keeps its height.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void UiRenderer::Draw(World& world, int width, int height, int fromOrder, int toOrder) {
    triangles_->Clear();
    for (const UIDrawItem& item : UISystem::Current().DrawList(fromOrder, toOrder)) {
        // Text and images have their own drawing; any other graphic becomes a plain rectangle.
        if (auto* text = dynamic_cast<const Text*>(item.graphic))
            AddOutlinedText(*triangles_, *text, item.rect, item.color);
        else if (auto* image = dynamic_cast<const Image*>(item.graphic))
            AddImage(*triangles_, *image, item.rect, item.color);
        else
            AddRect(*triangles_, item.rect, item.color);
    }
    glViewport(0, 0, width, height);
    // The depth test stays off after Draw, while blending is switched off again, so a later pass
    // that needs depth must enable it.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_->Use();
    // One unit is one pixel with the origin at the bottom left, and the vertices' z of 0 lies
    // inside the -1 to 1 range.
    shader_->Set("viewProjection",
                 glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    triangles_->Draw();
    glDisable(GL_BLEND);
}
