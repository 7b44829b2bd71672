#pragma once
// One linked shader program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Logs the compiler's complaint and returns false when either stage fails.
  bool Build(const char* vertexSource, const char* fragmentSource, const std::string& name,
             std::string* error);
  void Use() const { glUseProgram(_id); }
  // -1 for a name the program does not use (GL ignores writes to -1).
  GLint Uniform(const char* name);
  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
  std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace platform
