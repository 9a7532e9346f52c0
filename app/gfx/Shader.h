// A compiled and linked GLSL program with its uniforms looked up by name.
#pragma once
#include <string>

#include "app/gfx/Gl.h"
#include "platform/engine/Mathf.h"

class Shader {
public:
    // A program that failed to build reports why through `error` and is not Valid().
    Shader(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    bool Valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, Vector3 v) const;
    void Set(const char* name, Vector4 v) const;
    void Set(const char* name, float v) const;
    void Set(const char* name, int v) const;

private:
    GLuint program_ = 0;
};
