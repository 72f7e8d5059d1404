/*
 * Searches breadth first through the positions a stage can reach, so wins turn up in order of shot
 * count. Lines of shots wait in a queue and are replayed on the one shared Range before further
 * shots are tried, while a set of pictures keeps a position from being queued twice. A win that is
 * kept has its aim steps turned into drags.
 */
#include "Search.h"

#include <deque>
#include <set>

#include "Range.h"

namespace {

using Outcome = Range::Outcome;

struct Line {
    std::vector<int> steps;
    int bounces = 0;
};

/// Each drag takes the shorter way round.
std::vector<int> ToDrags(const std::vector<int>& steps) {
    constexpr int HALF = Range::AIM_STEPS / 2;
    std::vector<int> drags;
    int facing = 0;
    for (const int step : steps) {
        // Adding 3 * HALF keeps the dividend positive, so drags run from -HALF to HALF - 1. With
        // 32 steps, turning from 0 to 30 gives 78 % 32 - 16 = -2.
        drags.push_back((step - std::exchange(facing, step) + 3 * HALF) % Range::AIM_STEPS - HALF);
    }
    return drags;
}

char Letter(Outcome outcome, bool changed) {
    if (outcome == Outcome::Open) return changed ? '+' : '.';
    return outcome == Outcome::Won ? 'W' : 'L';
}

/// Of two wins in as many shots, the one with fewer bounces is the easier, and so the one that a player finds.
bool IsBetter(const Line& win, const Findings& findings) {
    return findings.solution.empty() ||
           std::pair(win.steps.size(), win.bounces) < std::pair(findings.solution.size(), findings.bounces);
}

}  // namespace

Findings Search(Range& range) {
    Findings findings;
    std::set<std::vector<bool>> seen{range.Picture()};
    for (std::deque<Line> open(1); !open.empty(); open.pop_front()) {
        const Line from = open.front();
        // From here on wins could only be longer, but until a loss is seen the search continues to
        // settle canBeLost.
        if (!findings.solution.empty() && findings.canBeLost && from.steps.size() >= findings.solution.size()) break;

        bool disturbed = true;
        for (int step = 0; step < Range::AIM_STEPS; ++step) {
            if (disturbed) {
                range.Reset();
                for (const int earlier : from.steps) range.Shoot(earlier);
            }
            const std::vector<bool> before = range.Picture();
            const Outcome outcome = range.Shoot(step);
            // An open shot that left the picture unchanged needs no replay before the next.
            disturbed = outcome != Outcome::Open || range.Picture() != before;

            Line line{from.steps, std::max(from.bounces, range.Bounces())};
            line.steps.push_back(step);
            if (from.steps.empty()) findings.firstShots += Letter(outcome, disturbed);
            findings.canBeLost |= outcome == Outcome::Lost;
            if (outcome == Outcome::Won && IsBetter(line, findings)) {
                findings.solution = ToDrags(line.steps);
                findings.bounces = line.bounces;
            }
            if (outcome == Outcome::Open && seen.insert(range.Picture()).second) open.push_back(line);
        }
    }
    return findings;
}
