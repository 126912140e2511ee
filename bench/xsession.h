#pragma once
// A virtual X display with a window manager for the benchmarks of what a
// user waits for in a window: Xvfb on a display it picks itself, openbox
// managing it, both ended with this object. And a child process talked to
// through its standard input and output, for the part of a benchmark that
// runs on that display.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace benchapp {

// The program's path on the PATH, or empty.
inline std::string onpath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return {};
}

// Reads one line from fd within the time given; nothing on timeout or end.
inline std::optional<std::string> readline(int fd, std::chrono::milliseconds timeout) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd waiting{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
      return std::nullopt;
    char c = 0;
    const ssize_t got = ::read(fd, &c, 1);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return std::nullopt;
    if (c == '\n')
      return line;
    line += c;
  }
}

// A started program; ended (terminated, then reaped) with this object.
class ChildProcess {
public:
  // Runs program with arguments and extra environment ("NAME=value"); keepfd,
  // when not -1, stays open in the child. With talk, the child's standard
  // input and output are pipes to this process.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, bool talk, int keepfd = -1)
      : talk_(talk) {
    // Everything the child needs is made before the fork: between fork and
    // exec a child of a threaded program may not allocate.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
      const std::string text = *variable;
      const std::string name = text.substr(0, text.find('=') + 1);
      bool replaced = false;
      for (const std::string& given : environment)
        replaced |= given.compare(0, name.size(), name) == 0;
      if (!replaced)
        variables.push_back(text);
    }
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    for (std::string& variable : variables)
      envp.push_back(variable.data());
    envp.push_back(nullptr);
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int input[2] = {-1, -1}, output[2] = {-1, -1};
    if (talk && (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0))
      return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (talk) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
      } else {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
      }
      if (keepfd != -1)
        ::fcntl(keepfd, F_SETFD, 0);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    if (talk) {
      ::close(input[0]);
      ::close(output[1]);
      in_ = input[1];
      out_ = output[0];
    }
  }
  ~ChildProcess() {
    if (in_ != -1)
      ::close(in_); // a child that serves requests ends at the end of its input
    if (pid_ > 0) {
      for (int wait = 0; talk_ && wait < 100 && running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (running()) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    if (out_ != -1)
      ::close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool running() {
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) != 0)
      pid_ = -1; // ended and reaped
    return pid_ > 0;
  }
  bool send(const std::string& line) const {
    const std::string text = line + "\n";
    return in_ != -1 && ::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  std::optional<std::string> receive(std::chrono::milliseconds timeout) const {
    return out_ == -1 ? std::nullopt : readline(out_, timeout);
  }

private:
  bool talk_;
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

class XSession {
public:
  XSession() {
    const std::string xvfb = onpath("Xvfb");
    const std::string openbox = onpath("openbox");
    if (xvfb.empty() || openbox.empty()) {
      problem_ = std::string(xvfb.empty() ? "Xvfb" : "openbox") +
                 " is not installed (apt-get install xvfb openbox): the benchmark on an X server did not run";
      return;
    }
    // Xvfb picks a free display and writes its number to the pipe when it is ready.
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
      return;
    server_.emplace(xvfb,
                    std::vector<std::string>{"-displayfd", std::to_string(ready[1]), "-screen", "0",
                                             "1280x1024x24", "-nolisten", "tcp"},
                    std::vector<std::string>{}, false, ready[1]);
    ::close(ready[1]);
    const std::optional<std::string> number = readline(ready[0], std::chrono::seconds(10));
    ::close(ready[0]);
    if (!number || number->empty()) {
      problem_ = "Xvfb did not start: the benchmark on an X server did not run";
      return;
    }
    display_ = ":" + *number;
    // openbox runs its start-up command once it manages the display.
    const std::filesystem::path managing =
        std::filesystem::temp_directory_path() / ("orvel-bench-openbox-" + std::to_string(::getpid()));
    windowmanager_.emplace(openbox, std::vector<std::string>{"--startup", "touch " + managing.string()},
                           std::vector<std::string>{"DISPLAY=" + display_}, false);
    for (int wait = 0; wait < 500 && !std::filesystem::exists(managing); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::remove(managing)) {
      problem_ = "openbox did not start on " + display_ + ": the benchmark on an X server did not run";
      return;
    }
    problem_.clear();
  }

  // Empty when the display and its window manager run.
  const std::string& problem() const { return problem_; }
  const std::string& display() const { return display_; }

private:
  std::string problem_ = "could not start Xvfb: the benchmark on an X server did not run";
  std::string display_;
  std::optional<ChildProcess> server_;
  std::optional<ChildProcess> windowmanager_;
};

} // namespace benchapp
