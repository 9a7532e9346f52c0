/*
 * Draws the help and debug windows into the ImGui frame already open when Build is called, so
 * Build has to run once in each frame that should show them. The two public flags decide which
 * windows appear, and ImGui clears a flag when the player closes its window. Pick and the
 * inspector's list both write the same picked object, and the inspector reads it back to show its
 * published fields as a tree.
 */
#include "app/debug/Overlays.h"

#include <imgui.h>

#include "app/debug/Picking.h"
#include "app/devices/Bindings.h"
#include "app/run/StateSnapshot.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {
// The count covers objects that pass the filter, so narrowing the filter brings up matches that
// the limit had cut off.
constexpr int kMaxListed = 400;  // the object list stays quick in a full city

// Objects become tree nodes and recurse, one level of nesting at a time; other values, arrays
// included, are dumped as JSON text on a single line beside their label.
void ShowJson(const char* label, const nlohmann::json& value) {
    if (value.is_object()) {
        if (ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_DefaultOpen)) {
            for (auto& [key, v] : value.items()) ShowJson(key.c_str(), v);
            // TreePop belongs only to a node that opened. Calling it for a collapsed one would
            // unbalance ImGui's stack.
            ImGui::TreePop();
        }
        return;
    }
    ImGui::TextUnformatted(label);
    ImGui::SameLine(180);
    ImGui::TextUnformatted(value.dump().c_str());
}
}  // namespace

void Overlays::Build(World& world, const FrameStats& stats) {
    if (showHelp) BuildHelp();
    if (showDebug) BuildDebug(world, stats);
}

void Overlays::Pick(World& world, Vector2 screenPoint) {
    picked_ = PickObject(world, screenPoint);
}

void Overlays::BuildHelp() {
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    ImGui::Begin("Controls (F1)", &showHelp, ImGuiWindowFlags_AlwaysAutoResize);
    if (ImGui::BeginTable("bindings", 2, ImGuiTableFlags_RowBg)) {
        for (const auto& [action, how] : BindingHelpLines()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(action.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(how.c_str());
        }
        ImGui::EndTable();
    }
    // End is called whatever Begin returned, unlike EndTable above, which runs only when
    // BeginTable returned true.
    ImGui::End();
}

void Overlays::BuildDebug(World& world, const FrameStats& stats) {
    // With a width of 420, starting 440 from the right edge leaves a 20 pixel margin: on a 1280
    // wide display the window spans 840 to 1260. FirstUseEver lets a place the player chose stand.
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - 440, 20), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 420), ImGuiCond_FirstUseEver);
    ImGui::Begin("Debug (F3)", &showDebug);
    int active = 0;
    for (const auto& o : world.Objects())
        if (o->IsAlive() && o->ActiveInHierarchy()) ++active;
    ImGui::Text("frame %.2f ms (%.0f fps)", stats.frameMilliseconds, stats.framesPerSecond);
    ImGui::Text("scene %s (%d)", world.activeSceneName.c_str(), world.activeSceneIndex);
    ImGui::Text("objects %d (%d active), components %zu", static_cast<int>(world.Objects().size()), active,
                world.ComponentCount());
    ImGui::Text("game time %.2f s, time scale %.2f, frame %d", Time::time(), Time::timeScale(),
                Time::frameCount());
    ImGui::Separator();
    BuildInspector(world);
    ImGui::End();
}

void Overlays::BuildInspector(World& world) {
    ImGui::InputText("filter", filter_, sizeof filter_);
    if (ImGui::BeginListBox("##objects", ImVec2(-1, 120))) {
        int listed = 0;
        for (const auto& o : world.Objects()) {
            if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
            // An empty filter lets every active object through; otherwise it is a case-sensitive
            // search anywhere in the name.
            if (filter_[0] && o->name.find(filter_) == std::string::npos) continue;
            if (++listed > kMaxListed) break;
            // ImGui tells widgets apart by label, and objects may share a name, so the object's
            // address keeps their rows distinct.
            ImGui::PushID(o.get());
            if (ImGui::Selectable(o->name.c_str(), picked_.get() == o.get())) picked_ = o.get();
            ImGui::PopID();
        }
        ImGui::EndListBox();
    }
    // The picked object is shown even when the filter or the list's limit leaves it out above.
    GameObject* o = picked_.get();
    if (!o) {
        ImGui::TextUnformatted("Ctrl+click an object, or choose one above.");
        return;
    }
    Vector3 p = o->transform.Position();
    ImGui::Text("%s  [%s]  (%.2f, %.2f, %.2f)", o->name.c_str(), o->tag.c_str(), p.x, p.y, p.z);
    nlohmann::json fields = PublishedFields(*o);
    if (fields.empty()) ImGui::TextUnformatted("no published fields");
    for (auto& [component, values] : fields.items()) ShowJson(component.c_str(), values);
}
