// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include <cstdint>

namespace tallix {

// What a run of draws does to the random source's state: state -> multiplier * state + increment,
// modulo 2^32. Every run of draws is such a map, so a jump over any number of draws costs one
// multiplication and one addition once its map is known.
struct RandomJump
{
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;

    constexpr std::uint32_t Apply(std::uint32_t state) const { return multiplier * state + increment; }
    // This jump followed by `next`.
    constexpr RandomJump Then(const RandomJump& next) const
    {
        return {next.multiplier * multiplier, next.multiplier * increment + next.increment};
    }
};

// The program's one pseudo-random source: a 15-bit linear congruential generator.
// Every game and drill draws from the same instance, handed to it by reference, so
// that a test can seed it and replay a deal, a board or an exercise set exactly.
class RandomSource
{
public:
    explicit RandomSource(std::uint32_t seed = 1) : m_state(seed) {}

    void Seed(std::uint32_t seed) { m_state = seed; }
    // Seeds with the current calendar time in seconds, as the screens do when a game opens.
    void SeedWithTime();

    // 0..32767. Every choice among n is NextRandom() % n (written "r mod n" in the generators'
    // comments), so a seed and the order of the draws fix every exercise and board.
    int NextRandom()
    {
        m_state = kOneDraw.Apply(m_state);
        return LastDraw();
    }

    // The value the latest draw returned; after a jump, the last draw jumped over.
    int LastDraw() const { return static_cast<int>((m_state >> 16) & 0x7FFFu); }

    // The map of `draws` draws, built from the one-draw map by repeated squaring. The state runs
    // through all 2^32 values before it repeats, so JumpOver(2^32 - 1) goes back one draw.
    static constexpr RandomJump JumpOver(std::uint64_t draws)
    {
        RandomJump total;
        RandomJump power = kOneDraw;
        for (; draws != 0; draws >>= 1) {
            if ((draws & 1u) != 0)
                total = total.Then(power);
            power = power.Then(power);
        }
        return total;
    }

    // Moves the state on as `draws` calls of NextRandom would, in O(log draws).
    void Skip(std::uint64_t draws) { Jump(JumpOver(draws)); }
    void Jump(const RandomJump& jump) { m_state = jump.Apply(m_state); }

    std::uint32_t State() const { return m_state; }

private:
    static constexpr RandomJump kOneDraw{214013u, 2531011u}; // wraps modulo 2^32

    std::uint32_t m_state;
};

} // namespace tallix
