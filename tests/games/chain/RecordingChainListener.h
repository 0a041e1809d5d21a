// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Hears everything the chain game tells its screen, and drives the falling blocks frame by frame
// through an animator the way the screen does, counting the frames. The animator keeps the blocks
// where the last fall left them, so that a test sees where they landed.

#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainAnimator.h"

#include <string>
#include <vector>

namespace tallix::test {

class RecordingChainListener : public chain::ChainGameListener
{
public:
    void PlaySound(chain::ChainSound sound) override { sounds.push_back(sound); }
    bool ConfirmRestart(std::u16string_view, std::u16string_view) override
    {
        ++questions;
        return answer;
    }
    void Changed(chain::ChainChanges change) override { changes.push_back(change); }
    void AnimationsReset() override
    {
        ++resets;
        animator.Settle();
    }
    void ClearFadeStep() override { ++fadeSteps; }
    void RunFall(chain::ChainGame& game) override
    {
        fallFrames = 0;
        moves = game.FallMoves();
        animator.StartFall(game.Board(), game.FallMoves(), game.LandingList());
        while (animator.FallFrame()) {
            ++fallFrames;
            if (animator.LandingBlock() != chain::kNoBlock)
                ++landings;
            if (fallFrames == 15)
                game.ShiftHistory();
        }
    }
    void ShowLifeChange() override { ++lifeChanges; }
    void ShowHintStep() override { ++hintSteps; }
    void ShowGameOver() override { ++gameOvers; }
    void RunLevelComplete(chain::ChainGame&) override { ++levelsCompleted; }

    std::vector<chain::ChainSound> sounds;
    std::vector<chain::ChainChanges> changes;
    chain::ChainAnimator animator;
    std::vector<chain::ChainMove> moves; // those of the last fall
    bool answer = false;
    int questions = 0;
    int resets = 0;
    int fadeSteps = 0;
    int fallFrames = 0;
    int landings = 0;
    int lifeChanges = 0;
    int hintSteps = 0;
    int gameOvers = 0;
    int levelsCompleted = 0;
};

} // namespace tallix::test
