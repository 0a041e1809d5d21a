#include "app/ProgramState.h"

namespace tallix::shell {

ProgramState& Program()
{
    static ProgramState state;
    return state;
}

void ResetProgramState()
{
    Program() = ProgramState{};
}

} // namespace tallix::shell
