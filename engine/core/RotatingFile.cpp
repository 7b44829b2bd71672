#include "engine/core/RotatingFile.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

RotatingFile::RotatingFile(std::string path, std::uintmax_t limit, int keep)
    : _path(std::move(path)), _limit(limit), _keep(keep < 0 ? 0 : keep) {}

RotatingFile::~RotatingFile() { Close(); }

std::string RotatingFile::OldPath(int n) const { return _path + "." + std::to_string(n); }

bool RotatingFile::Open() {
  if (_file) return true;
  if (_path.empty()) return false;
  std::error_code ec;
  const fs::path parent = fs::path(_path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  _file = std::fopen(_path.c_str(), "ab");
  if (!_file) return false;
  // The one size question, asked when the file opens; from here on writes are counted.
  const auto size = fs::file_size(_path, ec);
  _size = ec ? 0 : size;
  return true;
}

void RotatingFile::Close() {
  if (_file) std::fclose(_file);
  _file = nullptr;
}

void RotatingFile::Rotate() {
  Close();
  std::error_code ec;
  if (_keep == 0) {
    fs::remove(_path, ec);
  } else {
    fs::remove(OldPath(_keep), ec);
    for (int n = _keep - 1; n >= 1; --n) fs::rename(OldPath(n), OldPath(n + 1), ec);
    fs::rename(_path, OldPath(1), ec);
  }
  Open();
  // When the file could not be moved aside it goes on growing; counting from zero tries
  // again after another limit's worth instead of on every write.
  _size = 0;
}

bool RotatingFile::Append(std::string_view text) {
  if (!Open()) return false;
  if (_size > 0 && _size + text.size() > _limit) {
    Rotate();
    if (!_file) return false;
  }
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), _file);
  _size += written;
  return std::fflush(_file) == 0 && written == text.size();
}

}  // namespace engine
