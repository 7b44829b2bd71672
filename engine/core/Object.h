#pragma once
// Base of everything the scene holds. Objects live in shared ownership of
// their parent (or scene); everyone else keeps a Ref, which reads as missing
// once the object is destroyed.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // True once the end of the frame has freed it (or its owner dropped it).
  bool IsDestroyed() const { return _destroyed; }
  // True from the Destroy call until the end of the frame frees it.
  bool IsDestroyPending() const { return _destroyPending; }

 protected:
  friend class World;
  bool _destroyed = false;
  bool _destroyPending = false;
};

// A weak, checked reference: get() is null after the object was destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {
    if (obj) {
      // Objects not yet owned (still being built) have no weak self: the Ref stays empty.
      if (auto self = obj->weak_from_this().lock()) _ptr = std::static_pointer_cast<T>(self);
    }
  }
  Ref(const std::shared_ptr<T>& obj) : _ptr(obj) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.weak()) {}

  T* get() const {
    auto p = _ptr.lock();
    if (!p || p->IsDestroyed()) return nullptr;
    return p.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { _ptr.reset(); }
  const std::weak_ptr<T>& weak() const { return _ptr; }

 private:
  std::weak_ptr<T> _ptr;
};

}  // namespace engine
