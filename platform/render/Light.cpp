/*
 * Publishes the light's type, intensity, range and nightOnly by name.
 */
#include "platform/render/Light.h"

void Light::Publish(Publisher<Light>& p) {
    p.Field("type", &Light::type).Field("intensity", &Light::intensity).Field("range", &Light::range).Field("nightOnly", &Light::nightOnly);
}
