/*
 * Passes jobs to one thread through _jobs and results back through _done, both guarded by _mutex.
 * Run lets go of the lock while a job executes, so disk work does not hold up Post or TryTakeDone.
 * _wake announces a job or the stop, and _idle an empty queue.
 */
#include "sdk/games/GamesWorker.h"

#include <utility>

namespace sdk {

GamesWorker::GamesWorker(std::string cloudFolder) : _store(std::move(cloudFolder)) {}

GamesWorker::~GamesWorker() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void GamesWorker::Post(std::uint64_t ticket, Job job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.emplace_back(ticket, std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
}

bool GamesWorker::TryTakeDone(std::vector<Done>* out) {
  std::unique_lock lock(_mutex, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  for (auto& d : _done) out->push_back(std::move(d));
  _done.clear();
  return true;
}

void GamesWorker::WaitAndTakeDone(std::vector<Done>* out) {
  std::unique_lock lock(_mutex);
  // An empty queue is not enough: the last job leaves it before running, and _running covers the
  // time until its result is in _done.
  _idle.wait(lock, [this] { return _jobs.empty() && !_running; });
  for (auto& d : _done) out->push_back(std::move(d));
  _done.clear();
}

void GamesWorker::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
    // Testing the queue rather than _stop lets jobs posted before the destructor still run.
    if (_jobs.empty()) break;  // stopping, and nothing left to do
    auto [ticket, job] = std::move(_jobs.front());
    _jobs.pop_front();
    _running = true;
    lock.unlock();
    Done done;
    done.ticket = ticket;
    done.answer = job(_store);
    done.notes = _store.TakeNotes();
    job = nullptr;  // what it captured goes on this thread, outside the lock
    lock.lock();
    _done.push_back(std::move(done));
    _running = false;
    if (_jobs.empty()) _idle.notify_all();
  }
}

}  // namespace sdk
