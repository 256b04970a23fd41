#include "sprigel_cli/soak_workers.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sprigel::cli {

namespace {

struct Worker {
  int from = 0;
  int count = 0;
  pid_t pid = -1;
  int out = -1;      // read end of its standard output
  std::string text;  // what came after its last whole line
  int reported = 0;  // the lives it has reported
};

// Prints the worker's whole lines that report a life, as they come; with `final`, also the last one
// without its line break.
void Report(Worker& worker, bool final) {
  std::size_t start = 0;
  for (std::size_t end = worker.text.find('\n'); end != std::string::npos;
       start = end + 1, end = worker.text.find('\n', start)) {
    const std::string_view line(worker.text.data() + start, end - start);
    if (line.rfind("life ", 0) != 0) continue;  // the worker's own closing line
    std::cout << line << std::endl;
    ++worker.reported;
  }
  worker.text.erase(0, start);
  if (final && worker.text.rfind("life ", 0) == 0) {
    std::cout << worker.text << std::endl;
    ++worker.reported;
  }
  if (final) worker.text.clear();
}

// Starts this program again as `soak --lives count --seed seed --from from`, its output into a pipe.
bool Start(Worker& worker, std::int64_t seed) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The worker's standard output becomes the pipe's write end; the original descriptors are then
  // closed in the worker. Standard error is inherited, so its failure messages appear directly.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // Without --jobs the worker plays its share itself instead of starting workers of its own. Every
  // worker gets the same base seed, as the index is added to it: with seed 100, a share from 3
  // starts with seed 103.
  std::vector<std::string> args = {"sprigel-cli", "soak",
                                   "--lives",     std::to_string(worker.count),
                                   "--seed",      std::to_string(seed),
                                   "--from",      std::to_string(worker.from)};
  std::vector<char*> argv;
  // These pointers point into `args`, which must stay unchanged until the spawn call returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&worker.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or the read end would never report end of file and
  // Drain would not finish.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    std::cerr << "soak: a worker could not be started: " << std::strerror(rc) << '\n';
    return false;
  }
  worker.out = fds[0];
  return true;
}

// Reads every worker's output until all have closed it, printing each life's line as it comes.
void Drain(std::vector<Worker>& workers) {
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<Worker*> owners;
    for (Worker& w : workers) {
      if (w.out < 0) continue;
      fds.push_back({w.out, POLLIN, 0});
      owners.push_back(&w);
    }
    if (fds.empty()) return;
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        owners[i]->text.append(buffer, static_cast<std::size_t>(n));
        Report(*owners[i], false);
      } else if (n == 0 || errno != EINTR) {
        close(owners[i]->out);
        owners[i]->out = -1;
        Report(*owners[i], true);
      }
    }
  }
}

}  // namespace

SoakShares RunSoakWorkers(std::int64_t seed, int from, int lives, int jobs) {
  const int count = std::min(jobs, lives);
  std::vector<Worker> workers(static_cast<std::size_t>(count));
  int next = from;
  for (int j = 0; j < count; ++j) {
    Worker& w = workers[static_cast<std::size_t>(j)];
    w.from = next;
    w.count = lives / count + (j < lives % count ? 1 : 0);
    next += w.count;
  }
  for (Worker& w : workers) Start(w, seed);
  Drain(workers);
  SoakShares shares;
  for (Worker& w : workers) {
    const int reported = w.reported;
    int status = 0;
    bool clean = false;
    if (w.pid > 0 && waitpid(w.pid, &status, 0) == w.pid) {
      clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (WIFSIGNALED(status)) {
        std::cerr << "soak: the worker for lives " << w.from + 1 << " to " << w.from + w.count
                  << " was killed by signal " << WTERMSIG(status) << '\n';
      } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1) {
        std::cerr << "soak: the worker for lives " << w.from + 1 << " to " << w.from + w.count
                  << " ended with code " << WEXITSTATUS(status) << '\n';
      }
    } else {
      std::cerr << "soak: the worker for lives " << w.from + 1 << " to " << w.from + w.count
                << " did not run\n";
    }
    // A clean worker reported every life; otherwise each life it did not report has failed.
    const int unreported = std::max(w.count - reported, 0);
    shares.passed += reported;
    shares.failures += clean ? unreported : std::max(unreported, 1);
  }
  std::cout.flush();
  return shares;
}

}  // namespace sprigel::cli
