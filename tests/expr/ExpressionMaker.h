// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include "common/RandomSource.h"

#include <iterator>
#include <string>

namespace tallix::test {

// Random well-formed expressions in the shapes the games and drills produce: signs at the
// front of a group, decimals written every way, nested groups, zero divisors.
class ExpressionMaker
{
public:
    explicit ExpressionMaker(std::uint32_t seed) : m_random(seed) {}

    std::u16string Make(int depth)
    {
        std::u16string t;
        const int r = Pick(6);
        if (r == 0)
            t += u'-';
        else if (r == 1)
            t += u'+';
        const int terms = 1 + Pick(3);
        for (int i = 0; i < terms; ++i) {
            if (i > 0)
                t += Pick(2) ? u'+' : u'-';
            const int factors = 1 + Pick(3);
            for (int f = 0; f < factors; ++f) {
                if (f > 0)
                    t += Pick(2) ? u'*' : u'/';
                if (depth > 0 && Pick(3) == 0)
                    t += u"(" + Make(depth - 1) + u")";
                else
                    t += kNumbers[Pick(std::size(kNumbers))];
            }
        }
        return t;
    }

private:
    int Pick(int n) { return m_random.NextRandom() % n; }

    static constexpr const char16_t* kNumbers[] = {u"0",   u"1",    u"2",   u"3",   u"4",  u"7",
                                                   u"12",  u"24",   u"0.5", u"2.5", u"5.", u".25",
                                                   u"0.1", u"3.75", u"10",  u"1.2"};
    tallix::RandomSource m_random;
};

} // namespace tallix::test
