#include "timers/HideUIWhenEnable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/Analytics.h"
#include "platform/ui/CanvasGroup.h"

void HideUIWhenEnable::Start() {
    Analytics::LogEvent("SM_Boss_Arrive");
    Debug::Log("SM_Boss_Arrive");
}

void HideUIWhenEnable::UI_Status(int val) {
    // The scene's own interface: the global timer's canvas is kept across loads and is not the scene's.
    for (CanvasGroup* group : FindObjectsOfType<CanvasGroup>()) {
        GameObject* root = group->transform().Root().gameObject;
        if (root && root->IsPersistent()) continue;
        group->alpha = static_cast<float>(val);
        return;
    }
}

void HideUIWhenEnable::Publish(Publisher<HideUIWhenEnable>& p) { p.Op("UI_Status", &HideUIWhenEnable::UI_Status); }
