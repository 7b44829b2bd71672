#pragma once
// A file written by appending only and kept to a size. When the next write would take it past
// the limit it becomes "name.1" (name.1 becomes name.2 and so on; the oldest kept one is
// dropped) and a new file starts. Bytes are counted as they are written, so no write asks the
// disk for the size. Every write is flushed: a crash loses at most the text being written.
// Not thread-safe; callers that share one serialise.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class RotatingFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = std::uintmax_t{1} << 20;
  static constexpr int kDefaultKeep = 3;

  explicit RotatingFile(std::string path, std::uintmax_t limit = kDefaultLimit,
                        int keep = kDefaultKeep);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // Opens the file now (Append opens it when needed). False when it cannot be opened.
  bool Open();
  // Appends text as it is; the caller ends its lines. False when it could not be written.
  bool Append(std::string_view text);
  const std::string& Path() const { return _path; }
  // The nth older file: "name.n".
  std::string OldPath(int n) const;

 private:
  void Rotate();
  void Close();

  std::string _path;
  std::uintmax_t _limit;
  int _keep;
  std::uintmax_t _size = 0;
  std::FILE* _file = nullptr;
};

}  // namespace engine
