#include "help/help_window.h"
#include "shell/program_windows.h"
#include "player/player_window.h"
#include "spelling/speller.h"
