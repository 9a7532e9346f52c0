// A material: a shader name and named properties (textures, colours, vectors,
// floats). Materials are shared assets: renderers hold them by shared pointer,
// and Renderer::material() gives a renderer its own copy before it is changed.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Color.h"

class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string materialName = "");
    // A copy of another material's shader and properties.
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string name;
    std::string shader;  // the shader's name; SetShader swaps it and keeps the properties
    int renderQueue = 2000;

    static std::shared_ptr<Material> Create(std::string shaderName = "Standard", std::string materialName = "");

    void SetShader(std::string shaderName) { shader = std::move(shaderName); }

    // The main colour ("_Color") and main texture ("_MainTex").
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    // Properties by name. Reading one the material lacks gives the default
    // (white, zero, no texture) and one log line per material and name.
    void SetColor(const std::string& property, Color c);
    Color GetColor(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 v);
    Vector4 GetVector(const std::string& property) const;
    void SetFloat(const std::string& property, float v);
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int v) { SetFloat(property, static_cast<float>(v)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(const std::string& property, std::string texture);
    std::string GetTexture(const std::string& property) const;
    // True when the material has a property of that name, of any kind.
    bool HasProperty(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }

    // Keyword switches of the shader.
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

    // Copies every property of another material onto this one (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, std::string>& Textures() const { return textures_; }

private:
    void ReportMissing(const std::string& kind, const std::string& property) const;

    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> textures_;
    std::set<std::string> keywords_;
    mutable std::set<std::string> reported_;
};
