/*
 * Stores listeners by event name and makes sure that those sharing a name take the same argument
 * types. A stored list is not edited in place: AddSlot and RemoveSlot copy it, change the copy and
 * put that in its place. A list obtained from Snapshot therefore stays intact while listeners come
 * and go.
 */
#include "game/frame/EventManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace game {
namespace detail {

// Common types get short fixed names; the rest are demangled, and the raw type name is used if
// that fails.
std::string ArgTypeName(std::type_index type) {
  static const std::pair<std::type_index, const char*> kNames[] = {
      {typeid(int), "int"},           {typeid(float), "float"},        {typeid(double), "double"},
      {typeid(bool), "bool"},         {typeid(char), "char"},          {typeid(long), "long"},
      {typeid(unsigned), "unsigned"}, {typeid(std::string), "string"},
  };
  for (const auto& [t, name] : kNames) {
    if (t == type) return name;
  }
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = (status == 0 && demangled) ? demangled : type.name();
  // The demangler allocates its result with malloc, so free is the matching release; it also
  // accepts the null left by a failure.
  std::free(demangled);
  return result;
}

// No arguments give "Callback"; an int and a std::string give "Callback<int, string>".
std::string CallableName(const Signature& sig) {
  std::string result = "Callback";
  if (sig.types.empty()) return result;
  result += '<';
  for (std::size_t i = 0; i < sig.types.size(); ++i) {
    if (i > 0) result += ", ";
    result += ArgTypeName(sig.types[i]);
  }
  result += '>';
  return result;
}

}  // namespace detail

namespace {

std::string MismatchText(const char* verb, const std::string& name, const detail::Signature& stored,
                         const detail::Signature& given) {
  return std::string("trying to ") + verb + " incorrect eventCode Is " + name +
         "  need Listener eventCode Is " + detail::CallableName(stored) +
         " , given listener eventCode Is " + detail::CallableName(given) + ".";
}

}  // namespace

void EventManager::AddSlot(const std::string& name, std::shared_ptr<const detail::SlotBase> slot,
                           bool emptyListener) {
  // Indexing creates the entry, so even an ignored empty listener makes IsContainsEvent true for
  // this name.
  SharedList& list = _eventDict[name];
  if (emptyListener) {
    engine::Log::Warning("event " + name + ": empty listener ignored");
    return;
  }
  // Checking the front slot is enough, as each later one had to match it to get in.
  if (list && !list->empty() && !(*list->front()->sig == *slot->sig)) {
    throw EventBusError(MismatchText("add", name, *list->front()->sig, *slot->sig));
  }
  auto next = list ? std::make_shared<SlotList>(*list) : std::make_shared<SlotList>();
  next->push_back(std::move(slot));
  list = std::move(next);
}

void EventManager::RemoveSlot(const std::string& name, const detail::Signature& sig,
                              const detail::ListenerId& id) {
  const auto it = _eventDict.find(name);
  if (it == _eventDict.end() || !it->second || it->second->empty()) return;
  const SlotList& list = *it->second;
  if (!(*list.front()->sig == sig)) {
    throw EventBusError(MismatchText("remove", name, *list.front()->sig, sig));
  }
  // The search runs from the back, so of several slots with the same id the latest added is
  // removed first.
  const auto last =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& slot) { return slot->id == id; });
  if (last == list.rend()) return;
  auto next = std::make_shared<SlotList>(list);
  // Turns the reverse position into an index: with four slots and a match at index 2, the distance
  // to rend is 3, and 3 - 1 = 2.
  next->erase(next->begin() + (std::distance(last, list.rend()) - 1));
  // Back to an empty value, so a listener of another type may come next.
  if (next->empty()) {
    it->second.reset();
  } else {
    it->second = std::move(next);
  }
}

// Returns null both for an unknown name and for one without listeners, so a non-null list holds at
// least one slot.
EventManager::SharedList EventManager::Snapshot(const std::string& name) const {
  const auto it = _eventDict.find(name);
  if (it == _eventDict.end() || !it->second || it->second->empty()) return nullptr;
  return it->second;
}

// The wording depends on the number of arguments given; with none, only the general sentence is
// thrown.
void EventManager::ThrowTriggerMismatch(const std::string& name, const detail::Signature& needed,
                                        const detail::Signature& given) {
  std::string text = "triggerEvnet " + name + " error : eventCode of parameters are not match.";
  const auto& g = given.types;
  const std::string neededName = detail::CallableName(needed);
  if (g.size() == 1) {
    text += " Needed type " + neededName + ", given p1 type " + detail::ArgTypeName(g[0]) + ".";
  } else if (g.size() == 2) {
    text += " Needed type" + neededName + ", given p1 p2 type [" + detail::ArgTypeName(g[0]) +
            "], [type" + detail::ArgTypeName(g[1]) + "].";
  } else if (g.size() >= 3) {
    text += " Needed type" + neededName + ", given p1 p2 p3 type [" + detail::ArgTypeName(g[0]) +
            "], [type" + detail::ArgTypeName(g[1]) + "],[4].";
  }
  throw EventBusError(text);
}

void EventManager::ReportListenerFailure(const std::string& name, const char* what) {
  if (what) {
    engine::Log::Error(what);
  } else {
    engine::Log::Error("event " + name + ": listener threw a non-standard exception");
  }
}

// Stays true after the last listener is removed, because RemoveSlot resets the value but keeps the
// name.
bool EventManager::IsContainsEvent(const std::string& name) const {
  return _eventDict.count(name) > 0;
}

// Lists already handed out by Snapshot survive this, since they share ownership.
void EventManager::Clear() { _eventDict.clear(); }

std::size_t EventManager::ListenerCount(const std::string& name) const {
  const auto it = _eventDict.find(name);
  return (it == _eventDict.end() || !it->second) ? 0 : it->second->size();
}

}  // namespace game
