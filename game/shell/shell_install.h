#pragma once
// Connects the shell's dispatcher rows and the services it reaches in the
// layers below it (career files, the day loop). Safe to call more than once.
void InstallShell();
