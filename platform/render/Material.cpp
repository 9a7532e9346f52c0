/*
 * Stores a material's properties in one map per kind, keyed by property name. A setter adds or
 * replaces an entry; a getter that finds none warns through ReportMissing and returns a fixed
 * fallback, so a missing property never stops the caller. Copies own their maps, and changing one
 * leaves the other as it was.
 */
#include "platform/render/Material.h"

#include "platform/engine/Log.h"

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

// Shares the assignment's code, so a new member needs copying in one place only.
Material::Material(const Material& other) { *this = other; }

Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    name = other.name;
    shader = other.shader;
    renderQueue = other.renderQueue;
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    // The record of warnings is not copied: this material now has other properties, so each
    // missing one may be reported afresh. Assigning a material to itself returns earlier and keeps
    // its record.
    reported_.clear();
    return *this;
}

std::shared_ptr<Material> Material::Create(std::string shaderName, std::string materialName) {
    return std::make_shared<Material>(std::move(shaderName), std::move(materialName));
}

void Material::ReportMissing(const std::string& kind, const std::string& property) const {
    // insert tells whether the entry is new, so each kind and property pair warns once, even when
    // it is read every frame. The same name missing as a color and as a float warns twice.
    if (!reported_.insert(kind + ":" + property).second) return;
    Debug::LogWarning("Material '" + name + "' doesn't have a " + kind + " property '" + property + "'");
}

void Material::SetColor(const std::string& property, Color c) { colors_[property] = c; }

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    ReportMissing("color", property);
    return Color::white();
}

void Material::SetVector(const std::string& property, Vector4 v) { vectors_[property] = v; }

Vector4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    if (it != vectors_.end()) return it->second;
    ReportMissing("vector", property);
    return Vector4(0);
}

void Material::SetFloat(const std::string& property, float v) { floats_[property] = v; }

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    if (it != floats_.end()) return it->second;
    ReportMissing("float", property);
    return 0;
}

void Material::SetTexture(const std::string& property, std::string texture) { textures_[property] = std::move(texture); }

std::string Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    if (it != textures_.end()) return it->second;
    ReportMissing("texture", property);
    return {};
}

bool Material::HasProperty(const std::string& property) const {
    // Looks without ReportMissing, so callers can test for a property without causing a warning. A
    // name counts whichever kind it was set as.
    return colors_.count(property) || vectors_.count(property) || floats_.count(property) ||
           textures_.count(property);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces the maps instead of merging them: a property that other lacks is gone afterwards.
    // Name, shader, renderQueue and the record of warnings stay this material's own.
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}
