/*
 * Compiles two GLSL sources, links them into one program and sets its uniforms by name. A failed
 * step writes the driver's log into the error text and leaves the program id at 0, which is what
 * Valid() tests.
 */
#include "app/gfx/Shader.h"

#include <glm/gtc/type_ptr.hpp>

namespace {
// The info log of a shader or a program that failed.
template <class GetLog>
std::string InfoLog(GLuint object, GetLog getLog) {
    // Zeroed, so an empty log gives an empty string. Text past 1023 characters is cut.
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    return log;
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + InfoLog(s, glGetShaderInfoLog);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a vertex failure, so the first error is not overwritten.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion; OpenGL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader link: " + InfoLog(program_, glGetProgramInfoLog);
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the program a second time.
        program_ = 0;
    }
}

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

// Like the other overloads, it writes to the program in use, so call Use() first. A name the
// program lacks gives location -1, which OpenGL ignores.
void Shader::Set(const char* name, const glm::mat4& m) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::Set(const char* name, Vector3 v) const {
    glUniform3f(Uniform(name), v.x, v.y, v.z);
}
void Shader::Set(const char* name, Vector4 v) const {
    glUniform4f(Uniform(name), v.x, v.y, v.z, v.w);
}
void Shader::Set(const char* name, float v) const {
    glUniform1f(Uniform(name), v);
}
void Shader::Set(const char* name, int v) const {
    glUniform1i(Uniform(name), v);
}
