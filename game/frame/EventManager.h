#pragma once
// The game's string-keyed event bus. Each event name maps to one list of listeners that all take
// the same argument types (the name's "callable type"); a trigger must pass exactly those types.
//
// Types are compared decayed: a Listener<const std::string&> and a Listener<std::string> have the
// same callable type, and a trigger passing a string literal (or any const char*) counts as
// std::string. No other conversion is made: an int literal matches an int listener, a double
// never matches a float one.
//
// Type names in error texts: int, float, double, bool, char, long, unsigned, string; any other
// type is shown by its demangled C++ name. Callable types read "Callback" (no arguments) or
// "Callback<string, int, bool>".
//
// Single-threaded, like the rest of the frame code. Triggers work on a snapshot of the list, so
// listeners may add or remove listeners (or clear the bus) while they run; changes show from
// the next trigger on.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Thrown on a listener or trigger whose argument types do not fit the event.
class EventBusError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

// The type an argument is compared and passed as: text always travels as std::string.
template <class T>
struct BusArg {
  using type = std::decay_t<T>;
};
template <>
struct BusArg<const char*> {
  using type = std::string;
};
template <>
struct BusArg<char*> {
  using type = std::string;
};
template <class T>
using BusArgT = typename BusArg<std::decay_t<T>>::type;

template <class T>
decltype(auto) ToBusArg(T&& value) {
  if constexpr (std::is_same_v<std::decay_t<T>, const char*> ||
                std::is_same_v<std::decay_t<T>, char*>) {
    // A null C string would be undefined behaviour in std::string; treat it as empty text.
    return value ? std::string(value) : std::string();
  } else {
    return std::forward<T>(value);
  }
}

// The argument types of a listener or a trigger, in order.
struct Signature {
  std::vector<std::type_index> types;
};

inline bool operator==(const Signature& a, const Signature& b) {
  return &a == &b || a.types == b.types;
}

template <class... D>
const Signature& SignatureOf() {
  static const Signature sig{{std::type_index(typeid(D))...}};
  return sig;
}

// "Callback" / "Callback<int, string>".
std::string CallableName(const Signature& sig);
// "int", "string", or the demangled name.
std::string ArgTypeName(std::type_index type);

// Who a listener is, for removal. Kind keeps explicit tokens apart from function addresses.
struct ListenerId {
  enum class Kind : std::uint8_t { Explicit, Function, Member, ConstMember };
  Kind kind = Kind::Explicit;
  const void* owner = nullptr;
  std::uintptr_t tag = 0;
  std::uintptr_t tag2 = 0;
  bool operator==(const ListenerId&) const = default;
};

// One stored listener; Invoke gets a std::tuple of the decayed argument types, which the bus has
// checked against sig before calling.
struct SlotBase {
  const Signature* sig = nullptr;
  ListenerId id;
  virtual ~SlotBase() = default;
  virtual void Invoke(const void* packedArgs) const = 0;
};

}  // namespace detail

// A callable with an identity, so the same listener can be found again to remove it.
// Arguments are taken by value or by const reference.
template <class... Args>
class Listener {
  static_assert(((!std::is_reference_v<Args> ||
                  std::is_const_v<std::remove_reference_t<Args>>)&&...),
                "listener arguments are values or const references");
  static_assert((std::is_same_v<std::decay_t<Args>, detail::BusArgT<Args>> && ...),
                "text arguments of listeners are std::string");

 public:
  // Identity is (owner, tag); two listeners built with the same pair are the same listener.
  Listener(std::function<void(Args...)> fn, const void* owner, std::uintptr_t tag)
      : _fn(std::move(fn)) {
    _id.kind = detail::ListenerId::Kind::Explicit;
    _id.owner = owner;
    _id.tag = tag;
  }

  // Identity is (obj, method). The method may belong to a base class of C.
  template <class C, class B>
  static Listener Bind(C* obj, void (B::*method)(Args...)) {
    static_assert(std::is_base_of_v<B, C>, "method of another class");
    Listener l([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); });
    l._id.kind = detail::ListenerId::Kind::Member;
    l._id.owner = obj;
    StoreMethod(l._id, method);
    return l;
  }
  template <class C, class B>
  static Listener Bind(const C* obj, void (B::*method)(Args...) const) {
    static_assert(std::is_base_of_v<B, C>, "method of another class");
    Listener l([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); });
    l._id.kind = detail::ListenerId::Kind::ConstMember;
    l._id.owner = obj;
    StoreMethod(l._id, method);
    return l;
  }

  // Identity is fn.
  static Listener FromFunction(void (*fn)(Args...)) {
    Listener l(fn);
    l._id.kind = detail::ListenerId::Kind::Function;
    l._id.tag = reinterpret_cast<std::uintptr_t>(fn);
    return l;
  }

  bool operator==(const Listener& other) const { return _id == other._id; }
  void operator()(Args... a) const { _fn(std::forward<Args>(a)...); }
  explicit operator bool() const { return static_cast<bool>(_fn); }
  const detail::ListenerId& Id() const { return _id; }

 private:
  explicit Listener(std::function<void(Args...)> fn) : _fn(std::move(fn)) {}

  // Member pointers are one or two words; their bits are the identity.
  template <class M>
  static void StoreMethod(detail::ListenerId& id, M method) {
    std::uintptr_t bits[2] = {0, 0};
    static_assert(sizeof(M) <= sizeof(bits), "member pointer wider than two words");
    std::memcpy(bits, &method, sizeof(M));
    id.tag = bits[0];
    id.tag2 = bits[1];
  }

  std::function<void(Args...)> _fn;
  detail::ListenerId _id;
};

class EventManager {
 public:
  EventManager() = default;
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // Appends l to name's list (the same listener twice is called twice). A name seen once stays
  // known. Throws EventBusError when the name already has listeners of another callable type;
  // nothing is added then. An empty listener is ignored with a warning.
  template <class... Args>
  void AddEventListener(const std::string& name, Listener<Args...> l) {
    static_assert(sizeof...(Args) <= 3, "listeners take at most three arguments");
    auto slot = std::make_shared<Slot<Args...>>(std::move(l));
    slot->sig = &detail::SignatureOf<std::decay_t<Args>...>();
    slot->id = slot->listener.Id();
    const bool empty = !slot->listener;
    AddSlot(name, std::move(slot), empty);
  }

  // Removes the last occurrence of l. Unknown name, empty list or a listener never added: no
  // effect. Throws EventBusError when the name's listeners are of another callable type.
  template <class... Args>
  void RemoveEventListener(const std::string& name, Listener<Args...> l) {
    RemoveSlot(name, detail::SignatureOf<std::decay_t<Args>...>(), l.Id());
  }

  // Calls name's listeners in registration order. Unknown name or no listeners: nothing.
  // Throws EventBusError (and stops) at a listener whose argument types differ from the
  // trigger's. A listener that throws is logged and the next one still runs.
  template <class... Args>
  void TriggerEvent(const std::string& name, Args... args) {
    static_assert(sizeof...(Args) <= 4, "triggers pass at most four arguments");
    const auto snapshot = Snapshot(name);
    if (!snapshot) return;
    const std::tuple<detail::BusArgT<Args>...> packed{detail::ToBusArg(std::move(args))...};
    const detail::Signature& given = detail::SignatureOf<detail::BusArgT<Args>...>();
    for (const auto& slot : *snapshot) {
      if (!(*slot->sig == given)) ThrowTriggerMismatch(name, *slot->sig, given);
      try {
        slot->Invoke(&packed);
      } catch (const std::exception& e) {
        ReportListenerFailure(name, e.what());
      } catch (...) {
        ReportListenerFailure(name, nullptr);
      }
    }
  }

  bool IsContainsEvent(const std::string& name) const;
  // Forgets every name and listener.
  void Clear();
  std::size_t ListenerCount(const std::string& name) const;

 private:
  template <class... Args>
  struct Slot final : detail::SlotBase {
    explicit Slot(Listener<Args...> l) : listener(std::move(l)) {}
    void Invoke(const void* packedArgs) const override {
      const auto& args = *static_cast<const std::tuple<std::decay_t<Args>...>*>(packedArgs);
      std::apply(listener, args);
    }
    Listener<Args...> listener;
  };

  // Lists are never changed in place: edits build a new list, so a running trigger keeps its
  // own. An empty value is a null list.
  using SlotList = std::vector<std::shared_ptr<const detail::SlotBase>>;
  using SharedList = std::shared_ptr<const SlotList>;

  void AddSlot(const std::string& name, std::shared_ptr<const detail::SlotBase> slot,
               bool emptyListener);
  void RemoveSlot(const std::string& name, const detail::Signature& sig,
                  const detail::ListenerId& id);
  SharedList Snapshot(const std::string& name) const;
  [[noreturn]] static void ThrowTriggerMismatch(const std::string& name,
                                                const detail::Signature& needed,
                                                const detail::Signature& given);
  static void ReportListenerFailure(const std::string& name, const char* what);

  // eventDict: event name -> its listeners.
  std::unordered_map<std::string, SharedList> _eventDict;
};

}  // namespace game
