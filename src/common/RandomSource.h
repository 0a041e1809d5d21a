#pragma once

#include <cstdint>

namespace tallix {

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

    // 0..32767. "r mod n" in the rules means NextRandom() % n.
    int NextRandom()
    {
        m_state = m_state * 214013u + 2531011u; // wraps modulo 2^32
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

    std::uint32_t State() const { return m_state; }

private:
    std::uint32_t m_state;
};

} // namespace tallix
