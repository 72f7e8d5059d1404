#pragma once

#include <string>
#include <vector>

class Range;

struct Findings {
    /// The drags of a shortest win, in steps, clockwise when positive; empty when the stage cannot be won.
    std::vector<int> solution;
    /// The most bounces in any of those shots.
    int bounces = 0;
    /// A letter for each of the first shots, from no turn on: W wins, L loses, + changes something and . nothing.
    std::string firstShots;
    bool canBeLost = false;
};

/// Tries every shot from every position that can be reached, the nearest first.
Findings Search(Range& range);
