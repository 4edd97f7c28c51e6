#pragma once
// Ending the program from anywhere in the start-up, the main loop or the
// shutdown, and starting it again.

// Closes the sound and the window and ends the process with code.
[[noreturn]] void EndProgram(int code = 0);
// Closes the sound and the window and runs the program's own executable
// again in this process, with the same arguments; when that fails the
// program ends (code 0) and the user starts it again.
[[noreturn]] void RestartProgram();
// The arguments the program was started with (kept for RestartProgram).
void SetProgramArguments(int argc, char** argv);
