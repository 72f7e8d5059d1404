#pragma once

#include "core/scene/MonoSingleton.h"

namespace Trackmire {

/// The player's gems. Every change is saved at once, announced, and mirrored into the kit's bank.
class GemManager final : public TQCore::Utils::MonoSingleton<GemManager> {
public:
    int gems() const;
    void AddGems(int amount);
    /// Does not check the balance, which can go below zero.
    void SpendGems(int amount);

private:
    void ChangeBalance(int64_t change);
};

}  // namespace Trackmire
