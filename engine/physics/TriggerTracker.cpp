/*
 * Compares this update's trigger overlaps with the last ones and reports the difference. Update
 * gathers the pairs that pass Qualifies, sorts them into exits, enters and stays against _pairs,
 * replaces _pairs, and only then makes the calls through Notify and Deliver. A callback may lead
 * back in through Forget, so a pair is looked up afresh before its enter or stay. The entered flag
 * records that the enter call was begun, and an exit is sent only for such pairs.
 */
#include "engine/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerInfo.h"

namespace engine {
namespace {
int LayerIndex(const GameObject* g) {
  const int l = g->layer();
  return l >= 0 && l < kLayerCount ? l : kLayerDefault;
}

// A body that is not in the world counts as none, so it does not make its colliders move.
Rigidbody* BodyAbove(Collider& c) {
  auto* rb = c.gameObject()->GetComponentInParent<Rigidbody>();
  return rb && rb->IsInWorld() ? rb : nullptr;
}

bool Moves(Collider& c) { return dynamic_cast<CharacterController*>(&c) || BodyAbove(c); }
}  // namespace

bool TriggerTracker::Qualifies(Collider& trigger, Collider& other,
                               const std::array<LayerMask, kLayerCount>& matrix) {
  GameObject* tg = trigger.gameObject();
  GameObject* og = other.gameObject();
  if (&trigger == &other || !tg || !og || tg == og) return false;
  // Only the trigger's row of the matrix is read: it must hold the other object's layer.
  if (!(matrix[static_cast<std::size_t>(LayerIndex(tg))] & LayerBit(LayerIndex(og)))) return false;
  Rigidbody* tb = BodyAbove(trigger);
  Rigidbody* ob = BodyAbove(other);
  if (tb && tb == ob) return false;  // parts of one body
  return tb || ob || Moves(trigger) || Moves(other);
}

TriggerTracker::Pair* TriggerTracker::Find(Collider* a, Collider* b) {
  auto it = std::find(_pairs.begin(), _pairs.end(), Pair{a, b});
  return it == _pairs.end() ? nullptr : &*it;
}

void TriggerTracker::Update(btCollisionWorld& world, const std::vector<Collider*>& colliders,
                            const std::array<LayerMask, kLayerCount>& matrix) {
  std::vector<Pair> now;
  for (Collider* t : colliders) {
    if (!t->isTrigger || !t->_object) continue;
    QueryFilter filter;
    filter.hitTriggers = true;
    ContactCollector found(t->_object.get(), filter);
    world.contactTest(t->_object.get(), found);
    for (auto& c : found.contacts) {
      // The contact test can also report shapes that are near but apart; exact touch, distance 0,
      // counts as overlap.
      if (c.distance > 0.0f) continue;
      Collider* o = Physics::ColliderOf(c.object, c.child);
      if (!o || !o->IsRegistered() || !Qualifies(*t, *o, matrix)) continue;
      Pair p{t, o};
      // Two overlapping triggers can be found once from each side. Putting the lower address first
      // makes both finds the same pair, and std::less gives pointers a well-defined order.
      if (o->isTrigger && std::less<Collider*>()(o, t)) p = {o, t};
      if (std::find(now.begin(), now.end(), p) == now.end()) now.push_back(p);
    }
  }

  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> enters, stays, exits;
  for (auto& old : _pairs) {
    const bool still = std::find(now.begin(), now.end(), old) != now.end();
    if (!still && old.entered) exits.emplace_back(old.a, old.b);
  }
  for (auto& p : now) {
    if (Pair* old = Find(p.a, p.b)) {
      // A pair whose enter call was not reached last time still has entered false and goes to
      // enters again.
      p.entered = old->entered;
      (p.entered ? stays : enters).emplace_back(p.a, p.b);
    } else {
      enters.emplace_back(p.a, p.b);
    }
  }
  _pairs = std::move(now);

  // The calls may disable or destroy anything; a pair whose collider left meanwhile has had its
  // exit already (Forget) and is skipped here.
  for (auto& [a, b] : exits)
    if (a && b) Notify(Call::Exit, *a, *b);
  for (auto& [a, b] : enters) {
    if (!a || !b) continue;
    Pair* p = Find(a.get(), b.get());
    if (!p || p->entered) continue;
    // Set before the call: if the callback removes either collider, Forget then sees an entered
    // pair and can send its exit.
    p->entered = true;
    Notify(Call::Enter, *a, *b);
  }
  for (auto& [a, b] : stays) {
    if (!a || !b) continue;
    Pair* p = Find(a.get(), b.get());
    if (p && p->entered) Notify(Call::Stay, *a, *b);
  }
}

void TriggerTracker::Forget(Collider& c, bool notify) {
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
  // Pairs are erased before the calls, so a callback that leads back here finds them gone and
  // sends no second exit.
  std::erase_if(_pairs, [&](const Pair& p) {
    if (p.a != &c && p.b != &c) return false;
    if (p.entered) ended.emplace_back(p.a, p.b);
    return true;
  });
  if (!notify) return;
  for (auto& [a, b] : ended)
    if (a && b) Notify(Call::Exit, *a, *b);
}

void TriggerTracker::Notify(Call call, Collider& a, Collider& b) {
  GameObject* ga = a.gameObject();
  GameObject* gb = b.gameObject();
  Deliver(ga, call, TriggerInfo{gb, &b});
  Deliver(gb, call, TriggerInfo{ga, &a});
}

void TriggerTracker::Deliver(GameObject* to, Call call, const TriggerInfo& info) {
  // A dying object hears nothing more; the other side still learns that it left.
  if (!to || to->IsDestroyPending() || to->IsDestroyed()) return;
  auto components = to->Components();  // a callback may add or remove components
  for (auto& c : components) {
    // Tested at each turn because an earlier callback in this loop may have disabled or destroyed
    // this component.
    if (!c->enabled() || c->IsDestroyPending()) continue;
    switch (call) {
      case Call::Enter:
        c->OnTriggerEnter(info);
        break;
      case Call::Stay:
        c->OnTriggerStay(info);
        break;
      case Call::Exit:
        c->OnTriggerExit(info);
        break;
    }
  }
}

}  // namespace engine
