// Forced into every layer below platform/ and app/: the console and the
// calculator reach the terminal only through the Platform interface. Any of
// these names in a later declaration (curses.h, termios.h, unistd.h declare
// them) stops the compile.
#pragma GCC poison initscr newterm endwin getch wgetch tcgetattr tcsetattr isatty
