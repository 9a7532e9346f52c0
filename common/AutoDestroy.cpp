/*
 * Schedules the removal once, so changing DestroyTime after Start has no effect.
 */
#include "common/AutoDestroy.h"

#include "platform/engine/World.h"

void AutoDestroy::Start() { Destroy(*gameObject, DestroyTime); }

void AutoDestroy::Publish(Publisher<AutoDestroy>& p) { p.Field("DestroyTime", &AutoDestroy::DestroyTime); }
