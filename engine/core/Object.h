#pragma once
// Base of everything the scene holds. Objects live in shared ownership of
// their parent (or scene); everyone else keeps a Ref, which reads as missing
// once the object is destroyed.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() { ++_liveCount; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { --_liveCount; }

  // Objects and components in memory, in a scene or not: a long session must give them back.
  static std::size_t LiveCount() { return _liveCount; }

  // True once the end of the frame has freed it (or its owner dropped it).
  bool IsDestroyed() const { return _destroyed; }
  // True from the Destroy call until the end of the frame frees it.
  bool IsDestroyPending() const { return _destroyPending; }

 protected:
  friend class World;
  bool _destroyed = false;
  bool _destroyPending = false;

 private:
  static inline std::size_t _liveCount = 0;  // main thread only, like the objects
};

// A weak, checked reference: get() is null after the object was destroyed.
// Only Object needs to be complete where get() is used, so headers can hold
// Refs to types they merely declare.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {
    if (!obj) return;
    // Objects not yet owned (still being built) have no weak self: the Ref stays empty.
    if (auto self = static_cast<Object*>(obj)->weak_from_this().lock()) {
      _obj = self;
      _raw = obj;
    }
  }
  Ref(const std::shared_ptr<T>& obj) : _obj(obj), _raw(obj.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _obj(other._obj), _raw(other._raw) {}

  T* get() const {
    auto p = _obj.lock();
    if (!p || p->IsDestroyed()) return nullptr;
    return _raw;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    _obj.reset();
    _raw = nullptr;
  }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<Object> _obj;
  T* _raw = nullptr;
};

}  // namespace engine
