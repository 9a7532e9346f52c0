/*
 * Writes one line of text per live object, in the world's object order, so two cities compare with
 * plain vector equality.
 */
#include "tests/city/Fingerprint.h"

#include <sstream>

#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

std::vector<std::string> Fingerprint(const World& world) {
    std::vector<std::string> lines;
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive()) continue;
        // The stream's default precision keeps six significant digits, so smaller differences
        // don't show.
        std::ostringstream s;
        Vector3 p = o->transform.Position(), k = o->transform.LocalScale();
        s << o->name << ' ' << o->tag << ' ' << o->layer << ' ' << p.x << ',' << p.y << ',' << p.z << ' '
          << k.x << ',' << k.y << ',' << k.z;
        // Only objects with a renderer get a shape and colour.
        if (auto* r = o->GetComponent<Renderer>()) {
            Color c = r->DrawColor();
            s << ' ' << static_cast<int>(r->shape) << ' ' << c.r << ',' << c.g << ',' << c.b;
        }
        lines.push_back(s.str());
    }
    return lines;
}
