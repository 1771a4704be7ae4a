#pragma once
// Random orders for the games, drawn from the program's random generator.
#include "platform/Random.h"
#include <cstdint>
#include <span>

namespace edu {

// Draws k distinct values of 0..n-1 into arr[0..k-1]: the first k steps of a Fisher-Yates
// shuffle. With fill, arr[0..n-1] is first set to 0..n-1; without it the draw shuffles the
// values already there. arr[k..n-1] keep the rest in no particular order.
// n is cut to the array's size and k to n, so a caller's slip never writes out of bounds.
void RandomPick(std::span<int16_t> arr, int16_t n, int16_t k, bool fill,
                Random &rnd = ProgramRandom());

// Fills arr[0..count-1] with an order of 0..count-1 whose first value is never 0.
// The first value b (1..count-1) is drawn once; every later position is then swapped with a
// position drawn from 1..count-1. count is cut to the array's size; below 2 there is no such
// order: count 1 gives just 0, count 0 writes nothing.
void RandomOrderNotFirst(std::span<int16_t> arr, int16_t count, Random &rnd = ProgramRandom());

} // namespace edu
