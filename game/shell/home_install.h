#pragma once
// Connects the home screen to the shell: its gadget references with the
// window's global set-up, its dispatcher rows, its screen set-up for the
// navigation, the title bar it calls and the career UI that lists the news.

// The home screen's and the date panel's references, the draw callback of
// the globe's stadium picture, and the image buttons and picture canvases
// that a colour change gives back their own colours. After the shell's
// gadgets are made.
void MakeHomeGlobals();
// The news list's rows of the dispatcher: tbl_News, btn_NewsDelete,
// btn_NewsDeleteAll and the two filter buttons (each drains the queue).
void AddHomeDispatchRows();
// Dispatcher rows, the "homescreen" set-up, the title bar hook and the
// career UI (TShellCareerUi). Once at start-up (again: nothing more).
void InstallHomeScreen();
