// Helper program of the random-generator tests: prints the first draws of the program's
// generator, as a program that never seeds it makes them.
#include "platform/Random.h"
#include <cstdio>

int main() {
  for (int i = 0; i < 5; ++i) std::printf("%.7f\n", double(edu::ProgramRandom().next()));
  return 0;
}
