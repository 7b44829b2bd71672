#pragma once
// The thread the local games service does its disk work on, so a slow disk never holds up a
// frame. Jobs run one at a time in the order posted, each against the cloud database; what a job
// hands back (the answer to run on the main thread and its log lines) waits in an outbox the
// frame hook empties. The thread starts with the first job and, when the worker goes, finishes
// the jobs already posted before it is joined: a save asked for just before quitting is kept.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/games/CloudStore.h"

namespace sdk {

class GamesWorker {
 public:
  using Answer = std::function<void()>;
  using Job = std::function<Answer(CloudStore&)>;
  struct Done {
    std::uint64_t ticket = 0;
    Answer answer;
    std::vector<CloudStore::Note> notes;
  };

  explicit GamesWorker(std::string cloudFolder);
  ~GamesWorker();
  GamesWorker(const GamesWorker&) = delete;
  GamesWorker& operator=(const GamesWorker&) = delete;

  void Post(std::uint64_t ticket, Job job);
  // Moves the finished jobs into *out. Never waits: when the worker holds the outbox just now,
  // returns false and the jobs come next time.
  bool TryTakeDone(std::vector<Done>* out);
  // Waits until every job posted so far has run, then moves them into *out.
  void WaitAndTakeDone(std::vector<Done>* out);

 private:
  void Run();

  CloudStore _store;  // the worker thread's alone
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::pair<std::uint64_t, Job>> _jobs;
  std::vector<Done> _done;
  bool _running = false;  // a job is between its queue and the outbox
  bool _stop = false;
  std::thread _thread;
};

}  // namespace sdk
