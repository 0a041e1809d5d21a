// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The four operations an expansion step may use, in the order "r mod 4" names them.

#include "drills/mixed/MixedGenerator.h"

namespace tallix::mixed {

enum Operation
{
    kAdd = 0,
    kSubtract = 1,
    kMultiply = 2,
    kDivide = 3,
};

constexpr int kOperationCount = 4;

inline bool IsAllowed(const MixedExpansionLimits& limits, int operation)
{
    switch (operation) {
    case kAdd:
        return limits.allowAdd;
    case kSubtract:
        return limits.allowSubtract;
    case kMultiply:
        return limits.allowMultiply;
    default:
        return limits.allowDivide;
    }
}

inline bool IsAdditive(int operation)
{
    return operation == kAdd || operation == kSubtract;
}

// Whether the two-operand sub-expression replacing a number between the operators `left` and
// `right` needs brackets to keep its value; a bracket or the text's end counts as '+'.
inline bool NeedsBrackets(int operation, char16_t left, char16_t right)
{
    if (IsAdditive(operation))
        return left == u'*' || left == u'/' || left == u'-' || right == u'*' || right == u'/';
    return left == u'/';
}

} // namespace tallix::mixed
