#include "app/ProgramState.h"

namespace tallix::app {

ProgramState& Program()
{
    static ProgramState state;
    return state;
}

void ResetProgramState()
{
    Program() = ProgramState{};
}

} // namespace tallix::app
