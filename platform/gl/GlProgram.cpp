/*
 * Compiles and links a vertex and fragment shader pair into a program and remembers its uniform
 * locations by name. Build reports a failure both to the log and to the caller's optional error
 * string. Uniform is meant to be called after a successful Build.
 */
#include "platform/gl/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length counts the closing null, so 1 means an empty log.
  if (length <= 1) return {};
  std::vector<char> text(static_cast<std::size_t>(length));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

// Returns 0 on failure, a name GL never gives to a shader.
GLuint Compile(GLenum stage, const char* source, const std::string& name, std::string* error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string why = name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                            " shader: " + InfoLog(shader, false);
    engine::Log::Error("gl: " + why);
    if (error) *error = why;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (_id != 0) glDeleteProgram(_id);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& name,
                      std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
  if (vs == 0) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them when the program itself
  // goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string why = name + " program: " + InfoLog(program, true);
    engine::Log::Error("gl: " + why);
    if (error) *error = why;
    glDeleteProgram(program);
    return false;
  }
  // The old program is replaced only after the new one has linked, so a failed rebuild leaves the
  // earlier one usable.
  if (_id != 0) glDeleteProgram(_id);
  _id = program;
  // Locations belong to the program they were asked from and may differ in the new one.
  _uniforms.clear();
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = _uniforms.find(name);
  if (it != _uniforms.end()) return it->second;
  const GLint location = glGetUniformLocation(_id, name);
  // A missing uniform's -1 is stored too, so it is not looked up again.
  _uniforms.emplace(name, location);
  return location;
}

}  // namespace platform
