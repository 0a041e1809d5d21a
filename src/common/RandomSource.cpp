#include "common/RandomSource.h"

#include <ctime>

namespace tallix {

void RandomSource::SeedWithTime()
{
    Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

} // namespace tallix
