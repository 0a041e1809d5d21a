#pragma once

// A word-for-word reading of the evaluators' recursive definition: every candidate split
// re-validates both halves. It is far too slow for long texts, which is why the engine
// does not use it, but on short texts it is the yardstick the engine must match exactly.

#include <string>

namespace tallix::reference {

std::u16string ExactValueText(std::u16string t);
double FloatValue(std::u16string t);

} // namespace tallix::reference
