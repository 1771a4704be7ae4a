// A stand-in game for the launcher's tests: it records in "ran.txt" beside itself that it
// ran (with the window state it was asked for), then stays until a file "release" appears
// there, or 20 seconds have passed.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

int main() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  {
    std::ofstream out(folder / "ran.txt", std::ios::app);
    const char *state = std::getenv("EDU_WINDOW_STATE");
    out << "ran " << getpid() << ' ' << (state ? state : "-") << '\n';
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(folder / "release") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return 0;
}
