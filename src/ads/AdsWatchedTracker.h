#pragma once

/// Counts the paid ads that were watched to their end, and tells the analytics SDK of every fifth.
struct AdsWatchedTracker {
    static void AdWatchedEvent();
};
