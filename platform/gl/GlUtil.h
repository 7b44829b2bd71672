#pragma once
// Small helpers shared by the GL passes.
#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>

namespace platform {

// Unit vector along `d`, or `fallback` when `d` is zero or not a number.
inline glm::vec3 SafeDirection(glm::vec3 d, glm::vec3 fallback) {
  const float len = glm::length(d);
  return (std::isfinite(len) && len > 1e-6f) ? d / len : fallback;
}

// One float attribute of an interleaved vertex: its component count and byte offset.
struct FloatAttribute {
  GLint components;
  std::size_t offset;
};

// Makes a vertex array with its own vertex and index buffers for vertices of `stride`
// bytes, attributes numbered in order from 0; the buffers are filled each frame.
inline void MakeStreamedVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, GLsizei stride,
                                    std::initializer_list<FloatAttribute> attributes) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  GLuint index = 0;
  for (const auto& a : attributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, a.components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(a.offset));
    ++index;
  }
  glBindVertexArray(0);
}

}  // namespace platform
